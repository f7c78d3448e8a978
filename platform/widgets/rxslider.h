#pragma once

// Qt
#include <QWidget>

// A horizontal slider over whole numbers, drawn in the classic style: a lowered groove with
// tick points at its steps below it and a pointed thumb, and a dotted focus frame while it has
// the focus. The player moves it in whole steps of Increment: by dragging the thumb, by a click
// on the groove, which jumps to the step nearest the click (and drags on from there while the
// button is held), by the wheel, or by keys: Right and Up one step up, Left and Down one step
// down, Page Up and Page Down four steps, Home and End to the ends. In a right-to-left window
// it is mirrored: the smallest value at the right, and Left one step up.
class TRxSlider : public QWidget
{
    Q_OBJECT

public:
    explicit TRxSlider(QWidget* parent = nullptr);

    int MinValue() const { return m_minValue; }
    int MaxValue() const { return m_maxValue; }
    int Increment() const { return m_increment; }
    int Value() const { return m_value; }

    // The range; the value is moved into it when it lies outside (which notifies a change).
    void SetRange(int minValue, int maxValue);
    // The size of one step, at least 1.
    void SetIncrement(int increment);
    // Sets the value, kept within the range but not moved to a step. Notifies Changed when the
    // value differs from the current one, and only then.
    void SetValue(int value);

    QSize sizeHint() const override;

signals:
    // The value changed, by the player or by the program.
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The track's ends and the positions on it count from its left, the smallest value's end;
    // in a right-to-left window the smallest value lies at the right, and Mirrored turns such a
    // position into the widget's x and back.
    int Mirrored(int x) const;
    int TrackLeft() const;
    int TrackRight() const;
    int PositionOf(int value) const;
    int StepNearest(int x) const;
    int StepAbove(int value, int steps) const;
    int StepBelow(int value, int steps) const;
    QRect ThumbRect() const;

    int m_minValue = 0;
    int m_maxValue = 100;
    int m_increment = 10;
    int m_value = 0;
    bool m_dragging = false;
    int m_dragOffset = 0;
};
