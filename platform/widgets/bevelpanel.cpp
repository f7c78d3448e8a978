#include "bevelpanel.h"

// own
#include "colors.h"

// Qt
#include <QPainter>

namespace {

// Each edge is one pixel wide and filled as a rectangle: the same pixels as a line drawn with a
// one-pixel pen, at a fraction of the cost, which counts with 36 tiles painted at every deal.
void DrawBevel(QPainter& painter, QRect& rect, TBevel bevel)
{
    if (bevel == TBevel::None)
        return;
    const QColor& topLeft = bevel == TBevel::Raised ? clBtnHighlight : clBtnShadow;
    const QColor& bottomRight = bevel == TBevel::Raised ? clBtnShadow : clBtnHighlight;
    painter.fillRect(QRect(rect.topLeft(), rect.topRight()), topLeft);
    painter.fillRect(QRect(rect.topLeft(), rect.bottomLeft()), topLeft);
    painter.fillRect(QRect(rect.bottomLeft(), rect.bottomRight()), bottomRight);
    painter.fillRect(QRect(rect.topRight(), rect.bottomRight()), bottomRight);
    rect.adjust(1, 1, -1, -1);
}

} // namespace

void PaintBevels(QPainter& painter, QRect& rect, const QColor& face, TBevel outer, TBevel inner)
{
    painter.fillRect(rect, face);
    DrawBevel(painter, rect, outer);
    DrawBevel(painter, rect, inner);
}

TBevelPanel::TBevelPanel(QWidget* parent)
    : QWidget(parent)
    , m_color(palette().color(QPalette::Button))
{ }

void TBevelPanel::SetColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TBevelPanel::SetCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

int TBevelPanel::BorderWidth() const
{
    return (BevelOuter != TBevel::None ? 1 : 0) + (BevelInner != TBevel::None ? 1 : 0);
}

void TBevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect rect = this->rect();
    PaintBevels(painter, rect, m_color, BevelOuter, BevelInner);
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect, Qt::AlignCenter, m_caption);
    }
}

void TBevelPanel::mousePressEvent(QMouseEvent* event) { m_click.Press(event); }

void TBevelPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_click.Release(event, *this))
        emit Click();
}
