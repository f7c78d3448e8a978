#include "groupbox.h"

// own
#include "colors.h"
#include "mirroring.h"

// Qt
#include <QPainter>

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(clBtnHighlight);
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(clBtnShadow);
    painter.drawRect(frame);
    if (title().isEmpty())
        return;
    // The title stands where the box's text starts: at the right in a right-to-left window.
    const QRect caption
        = VisualRect(this, QRect(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height()));
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}
