/*
 * A horizontal slider in the classic three-dimensional look: a lowered groove, a tick per step and
 * a pointed raised thumb. Its value stays within the range. A mouse position snaps to the nearest
 * step counted from the minimum; wheel and keys go to the next step above or below. PositionOf and
 * StepNearest convert between values and pixels through Mirrored, so a right-to-left slider has
 * its smaller values on the right. Changed is emitted only when the value really changes.
 */
#include "rxslider.h"

// own
#include "colors.h"

// Qt
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

// Std
#include <algorithm>
#include <cmath>

namespace {

// The classic three-dimensional edges: a highlight and a light line on the lit sides, a shadow
// and a dark shadow on the others.
const QColor Light(223, 223, 223);
const QColor DarkShadow(64, 64, 64);

// The groove is a lowered bevel EdgeSize pixels either side of its centre line.
constexpr int EdgeSize = 4;
// The groove stays this far inside the widget, and the track, where the thumb's centre runs,
// starts ThumbHalfWidth further in so the thumb fits at both ends.
constexpr int Margin = 4;
constexpr int ThumbHalfWidth = 5;
constexpr int ThumbTop = 4;
// The thumb has straight sides from ThumbTop to ThumbShoulder, then narrows to a point at
// ThumbTip, just above the ticks.
constexpr int ThumbShoulder = 19;
constexpr int ThumbTip = 24;
constexpr int GrooveCentre = 12;
constexpr int TicksTop = 27;
constexpr int TickLength = 3;
constexpr int StepsPerPage = 4;

} // namespace

TRxSlider::TRxSlider(QWidget* parent)
    : QWidget(parent)
{
    // Focus by Tab and by click, which the keys and the dotted focus frame need.
    setFocusPolicy(Qt::StrongFocus);
}

void TRxSlider::SetRange(int minValue, int maxValue)
{
    m_minValue = minValue;
    // A maximum below the minimum collapses the range to the minimum alone; SetValue then clamps
    // the current value into the new range, emitting Changed only if it moved.
    m_maxValue = std::max(minValue, maxValue);
    update();
    SetValue(m_value);
}

void TRxSlider::SetIncrement(int increment)
{
    // At least 1, so the step divisions never divide by zero.
    m_increment = std::max(1, increment);
    update();
}

void TRxSlider::SetValue(int value)
{
    value = std::clamp(value, m_minValue, m_maxValue);
    if (value == m_value)
        return;
    m_value = value;
    update();
    emit Changed();
}

QSize TRxSlider::sizeHint() const { return QSize(150, 33); }

int TRxSlider::TrackLeft() const { return Margin + ThumbHalfWidth; }

int TRxSlider::TrackRight() const
{
    // Never left of TrackLeft, so a narrow slider gets a zero-length track; at width 150 the track
    // runs from 9 to 140.
    return std::max(TrackLeft(), width() - 1 - Margin - ThumbHalfWidth);
}

// Its own inverse, so it serves both directions: at width 150, 9 becomes 140 and 140 becomes 9.
int TRxSlider::Mirrored(int x) const { return isRightToLeft() ? width() - 1 - x : x; }

int TRxSlider::PositionOf(int value) const
{
    const int span = m_maxValue - m_minValue;
    if (span == 0)
        return Mirrored(TrackLeft());
    // For a range of 0 to 100 at width 150, value 50 is at 9 + round(50 × 131 / 100) = 9 + 66 =
    // 75.
    return Mirrored(TrackLeft()
        + int(std::lround(double(value - m_minValue) * (TrackRight() - TrackLeft()) / span)));
}

int TRxSlider::StepNearest(int x) const
{
    x = Mirrored(x);
    const int length = TrackRight() - TrackLeft();
    if (length == 0)
        return m_minValue;
    // PositionOf reversed, then rounded to whole increments from the minimum and clamped: for 0 to
    // 100 by 10, x 75 gives 66 × 100 / 131 ≈ 50.4, five steps, value 50.
    const double raw = double(x - TrackLeft()) * (m_maxValue - m_minValue) / length;
    const long step = std::lround(raw / m_increment);
    return int(std::clamp<long>(m_minValue + step * m_increment, m_minValue, m_maxValue));
}

int TRxSlider::StepAbove(int value, int steps) const
{
    // Rounds down to the step below first, so a value off the steps reaches the next step: by 10
    // from 0, 23 and 20 both go to 30; capped at the maximum.
    const int below = (value - m_minValue) / m_increment;
    return std::min(m_maxValue, m_minValue + (below + steps) * m_increment);
}

int TRxSlider::StepBelow(int value, int steps) const
{
    // Rounds up to the step above first: 23 goes to 20 and 20 to 10; floored at the minimum.
    const int above = (value - m_minValue + m_increment - 1) / m_increment;
    return std::max(m_minValue, m_minValue + (above - steps) * m_increment);
}

QRect TRxSlider::ThumbRect() const
{
    const int x = PositionOf(m_value);
    return QRect(x - ThumbHalfWidth, ThumbTop, 2 * ThumbHalfWidth + 1, ThumbTip - ThumbTop + 1);
}

void TRxSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    const QColor text = palette().color(
        isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);

    // The groove, lowered: shadow and dark shadow above and left, light and highlight below and
    // right.
    QRect groove(Margin, GrooveCentre - EdgeSize, width() - 2 * Margin, 2 * EdgeSize);
    painter.fillRect(groove, face);
    // Draws one bevel ring and shrinks r, so the second ring lies inside the first and the fill
    // inside both.
    const auto bevel = [&painter](QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    };
    bevel(groove, clBtnShadow, clBtnHighlight);
    bevel(groove, DarkShadow, Light);
    painter.fillRect(groove, palette().color(isEnabled() ? QPalette::Base : QPalette::Button));

    // A tick at every step, and longer ones at the two ends.
    painter.setPen(text);
    for (long value = m_minValue; value <= m_maxValue; value += m_increment) {
        const int x = PositionOf(int(value));
        // The first tick and the last one on the step grid are a pixel longer.
        const bool end = value == m_minValue || value + m_increment > m_maxValue;
        painter.drawLine(x, TicksTop, x, TicksTop + TickLength - (end ? 0 : 1));
    }
    // When the range is not a whole number of steps, the maximum gets a long tick of its own: 0 to
    // 95 by 10 adds one at 95.
    if ((m_maxValue - m_minValue) % m_increment != 0) {
        const int x = PositionOf(m_maxValue);
        painter.drawLine(x, TicksTop, x, TicksTop + TickLength);
    }

    // The thumb: a raised body whose lower end points at the ticks.
    const QRect thumb = ThumbRect();
    const int left = thumb.left();
    const int right = thumb.right();
    const int centre = PositionOf(m_value);
    QPainterPath body;
    body.moveTo(left, ThumbTop);
    body.lineTo(right + 1, ThumbTop);
    body.lineTo(right + 1, ThumbShoulder + 1);
    body.lineTo(centre + 0.5, ThumbTip + 1);
    body.lineTo(left, ThumbShoulder + 1);
    body.closeSubpath();
    painter.fillPath(body, face);
    const auto edge = [&painter](const QColor& colour, QPoint from, QPoint to) {
        painter.setPen(colour);
        painter.drawLine(from, to);
    };
    const int half = ThumbHalfWidth;
    // Lit edges on the top and left, dark ones on the right; both diagonals end at ThumbShoulder +
    // 5, which is ThumbTip.
    edge(clBtnHighlight, QPoint(left, ThumbTop), QPoint(right - 1, ThumbTop));
    edge(clBtnHighlight, QPoint(left, ThumbTop), QPoint(left, ThumbShoulder));
    edge(clBtnHighlight, QPoint(left, ThumbShoulder), QPoint(centre, ThumbShoulder + half));
    edge(Light, QPoint(left + 1, ThumbTop + 1), QPoint(right - 2, ThumbTop + 1));
    edge(Light, QPoint(left + 1, ThumbTop + 1), QPoint(left + 1, ThumbShoulder));
    edge(DarkShadow, QPoint(right, ThumbTop), QPoint(right, ThumbShoulder));
    edge(DarkShadow, QPoint(right, ThumbShoulder), QPoint(centre, ThumbShoulder + half));
    edge(clBtnShadow, QPoint(right - 1, ThumbTop + 1), QPoint(right - 1, ThumbShoulder));
    edge(clBtnShadow, QPoint(right - 1, ThumbShoulder), QPoint(centre, ThumbShoulder + half - 1));

    if (hasFocus()) {
        QPen dotted(text, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TRxSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int x = event->position().toPoint().x();
    // Grabbing the thumb keeps the pointer's offset from its centre, so the thumb does not jump; a
    // press elsewhere moves to the nearest step, and dragging goes on from there.
    if (ThumbRect().contains(event->position().toPoint())) {
        m_dragOffset = x - PositionOf(m_value);
    } else {
        m_dragOffset = 0;
        SetValue(StepNearest(x));
    }
    m_dragging = true;
    event->accept();
}

void TRxSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Dragging lasts until the left button is released; each move snaps to a step.
    SetValue(StepNearest(event->position().toPoint().x() - m_dragOffset));
    event->accept();
}

void TRxSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TRxSlider::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // One step per event, whatever the delta's size; turning up raises the value.
    if (delta > 0)
        SetValue(StepAbove(m_value, 1));
    else if (delta < 0)
        SetValue(StepBelow(m_value, 1));
    event->accept();
}

void TRxSlider::keyPressEvent(QKeyEvent* event)
{
    // Left and Right move the thumb the way they point, towards the smaller values on the right
    // in a right-to-left window.
    int key = event->key();
    if (isRightToLeft() && (key == Qt::Key_Left || key == Qt::Key_Right))
        key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        SetValue(StepAbove(m_value, 1));
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        SetValue(StepBelow(m_value, 1));
        break;
    case Qt::Key_PageUp:
        SetValue(StepAbove(m_value, StepsPerPage));
        break;
    case Qt::Key_PageDown:
        SetValue(StepBelow(m_value, StepsPerPage));
        break;
    case Qt::Key_Home:
        SetValue(m_minValue);
        break;
    case Qt::Key_End:
        SetValue(m_maxValue);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TRxSlider::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void TRxSlider::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
