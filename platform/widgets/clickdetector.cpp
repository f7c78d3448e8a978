/*
 * Press notes whether the left button went down; Release reports a click only after such a press,
 * for a left release inside the control, and always clears the note.
 */
#include "clickdetector.h"

// Qt
#include <QMouseEvent>
#include <QWidget>

void TClickDetector::Press(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

bool TClickDetector::Release(QMouseEvent* event, const QWidget& control)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && control.rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    return click;
}
