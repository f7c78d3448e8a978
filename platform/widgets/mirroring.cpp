// own
#include "mirroring.h"

// Qt
#include <QStyle>
#include <QWidget>

QRect VisualRect(const QWidget* parent, const QRect& rect)
{
    // In a right-to-left parent 200 wide, a rect at x 10 that is 50 wide lands at x 140.
    return QStyle::visualRect(parent->layoutDirection(), parent->rect(), rect);
}

void PlaceAt(QWidget* widget, const QRect& rect)
{
    // The widget needs a parent; the rect is mirrored within it.
    widget->setGeometry(VisualRect(widget->parentWidget(), rect));
}

void MoveTo(QWidget* widget, QPoint start) { PlaceAt(widget, QRect(start, widget->size())); }

void FitToContents(QWidget* widget)
{
    if (!widget->isRightToLeft()) {
        widget->adjustSize();
        return;
    }
    // The right edge is read before the resize: right 149 and a new width of 80 put the left edge
    // at 70.
    const int right = widget->geometry().right();
    widget->adjustSize();
    widget->move(right - widget->width() + 1, widget->y());
}
