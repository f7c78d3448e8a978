#pragma once

// Std
#include <functional>

class QAccessibleInterface;
class QString;
class QWidget;
class TRxSlider;

// The slider as screen readers see it: a slider whose value they read and may set, in whole
// steps as its keys move it.

// Says how the slider's value reads ("500 ms") and tells screen readers of every change of its
// value from now on. A slider never given one reads its plain number and tells of no change.
void ReadSliderValueAs(TRxSlider& slider, std::function<QString(int)> valueText);

// The accessible interface of a TRxSlider, or nullptr for any other widget.
QAccessibleInterface* RxSliderAccessible(QWidget* widget);
