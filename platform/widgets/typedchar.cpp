/*
 * Turns a key press into one character. Enter is judged by its modifiers, ignoring Shift and
 * keypad; any other key gives its text's first character.
 */
#include "typedchar.h"

// Qt
#include <QKeyEvent>

QChar TypedChar(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        const Qt::KeyboardModifiers others
            = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        return others == Qt::NoModifier ? QChar(13) : QChar();
    }
    const QString text = event.text();
    return text.isEmpty() ? QChar() : text.front();
}
