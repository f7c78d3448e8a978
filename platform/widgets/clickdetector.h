#pragma once

class QMouseEvent;
class QWidget;

// Tells a click as the controls of the program count it: a press and a release of the left
// button, both inside the same control. A control forwards its press and release events here.
class TClickDetector
{
public:
    void Press(QMouseEvent* event);
    // True when this release completes a click inside control.
    bool Release(QMouseEvent* event, const QWidget& control);

private:
    bool m_pressed = false;
};
