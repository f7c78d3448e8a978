/*
 * Gives TRxSlider what screen readers need. ReadSliderValueAs hangs a TSliderReading on the slider
 * as its child. That object holds the text function and turns each Changed signal into an
 * accessibility value-change event. RxSliderAccessible wraps the slider in TSliderAccessible,
 * which reports the slider role and the value interface. Each time its value text is asked for, it
 * looks up the reading among the slider's children. A value set through the interface is rounded
 * to the nearest whole step first.
 */
#include "rxslideraccessible.h"

// own
#include "rxslider.h"

// Qt
#include <QAccessibleWidget>

// Std
#include <utility>

namespace {

// How a slider's value reads, held by the slider; it tells screen readers of each change.
class TSliderReading : public QObject
{
public:
    TSliderReading(TRxSlider& slider, std::function<QString(int)> text)
        : QObject(&slider)
        , m_text(std::move(text))
    {
        // The reading is a child of the slider and goes with it, so the slider this lambda refers
        // to outlives the connection.
        connect(&slider, &TRxSlider::Changed, this, [&slider] {
            QAccessibleValueChangeEvent event(&slider, slider.Value());
            QAccessible::updateAccessibility(&event);
        });
    }

    QString Text(int value) const { return m_text(value); }

private:
    std::function<QString(int)> m_text;
};

// A slider given ReadSliderValueAs more than once has several readings; the first one found among
// its children is used.
const TSliderReading* ReadingOf(const TRxSlider& slider)
{
    for (QObject* child : slider.children()) {
        if (const auto* reading = dynamic_cast<const TSliderReading*>(child))
            return reading;
    }
    return nullptr;
}

class TSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TSliderAccessible(TRxSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    { }

    // The value interface is this same object, seen through its second base.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const TSliderReading* reading = ReadingOf(*Slider());
            return reading ? reading->Text(Slider()->Value()) : QString::number(Slider()->Value());
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Slider()->Value(); }
    void setCurrentValue(const QVariant& value) override
    {
        // As the player's keys do: a whole step within the range.
        const int step = Slider()->Increment();
        // With minimum 0 and step 10, a wanted 37 gives (37 + 5) / 10 * 10 = 40, and 34 gives 30;
        // a result past the maximum is pulled back into range by SetValue.
        const int wanted = qBound(Slider()->MinValue(), value.toInt(), Slider()->MaxValue());
        Slider()->SetValue(
            Slider()->MinValue() + (wanted - Slider()->MinValue() + step / 2) / step * step);
    }
    QVariant maximumValue() const override { return Slider()->MaxValue(); }
    QVariant minimumValue() const override { return Slider()->MinValue(); }
    QVariant minimumStepSize() const override { return Slider()->Increment(); }

private:
    TRxSlider* Slider() const { return static_cast<TRxSlider*>(widget()); }
};

} // namespace

void ReadSliderValueAs(TRxSlider& slider, std::function<QString(int)> valueText)
{
    new TSliderReading(slider, std::move(valueText));
}

QAccessibleInterface* RxSliderAccessible(QWidget* widget)
{
    auto* slider = qobject_cast<TRxSlider*>(widget);
    return slider ? new TSliderAccessible(slider) : nullptr;
}
