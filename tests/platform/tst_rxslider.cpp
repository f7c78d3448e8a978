// own
#include "rxslider.h"
#include "rxslideraccessible.h"

// Qt
#include <QAccessible>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

// Factory handed to QAccessible::installFactory. It ignores the class name and passes whatever
// qobject_cast yields to RxSliderAccessible, which is null for an object that is not a widget.
QAccessibleInterface* SliderFactory(const QString&, QObject* object)
{
    return RxSliderAccessible(qobject_cast<QWidget*>(object));
}

// The delay slider of the options window.
struct DelaySlider
{
    // Held by value, so each test row gets a fresh slider that is destroyed when the row's scope
    // ends.
    TRxSlider Slider;
    // Builds a 297 by 33 pixel slider over 0 to 2000 in steps of 50, starting at 100. Every pixel
    // column and expected value in the rows below assumes exactly this setup.
    DelaySlider()
    {
        Slider.resize(297, 33);
        Slider.SetRange(0, 2000);
        Slider.SetIncrement(50);
        Slider.SetValue(100);
    }
};

} // namespace

// Each test builds its own slider, so no state carries over from one row or test to the next.
class TestRxSlider : public QObject
{
    Q_OBJECT

private slots:
    void setValueNotifiesOnlyRealChanges_data();
    void setValueNotifiesOnlyRealChanges();
    void keysMoveInWholeSteps_data();
    void keysMoveInWholeSteps();
    void clickOnTheTrackJumpsToTheNearestStep_data();
    void clickOnTheTrackJumpsToTheNearestStep();
    void draggingMovesInWholeSteps();
    void mirroredRightToLeft_data();
    void mirroredRightToLeft();
    void rangeChangeKeepsTheValueInside();
    void focusFrameOnlyWhileFocused();
    void screenReadersReadAndSetTheValue();
};

// Each row gives the start value, the argument to SetValue, the value then expected, and how many
// Changed signals must fire. Values outside 0 to 2000 are clamped, and values between steps are
// kept as given. A clamp that lands on the current value, as 9999 does from 2000, counts as no
// change.
void TestRxSlider::setValueNotifiesOnlyRealChanges_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("notifications");
    // An opening with the delay the slider already shows must not count as a change.
    QTest::newRow("same value") << 500 << 500 << 500 << 0;
    QTest::newRow("new value") << 100 << 500 << 500 << 1;
    QTest::newRow("value between steps is kept") << 100 << 120 << 120 << 1;
    QTest::newRow("above the range") << 100 << 2500 << 2000 << 1;
    QTest::newRow("below the range") << 100 << -50 << 0 << 1;
    QTest::newRow("above the range at the top") << 2000 << 9999 << 2000 << 0;
}

void TestRxSlider::setValueNotifiesOnlyRealChanges()
{
    QFETCH(int, start);
    QFETCH(int, set);
    QFETCH(int, expected);
    QFETCH(int, notifications);
    DelaySlider delay;
    delay.Slider.SetValue(start);
    // The spy is attached after the start value is set, so only the SetValue under test is
    // counted.
    QSignalSpy changed(&delay.Slider, &TRxSlider::Changed);
    // Whoever listens reads the new value already.
    int seen = -1;
    connect(&delay.Slider, &TRxSlider::Changed, this, [&] { seen = delay.Slider.Value(); });
    delay.Slider.SetValue(set);
    QCOMPARE(delay.Slider.Value(), expected);
    QCOMPARE(changed.count(), notifications);
    // seen stays -1 when no signal fired, so it is checked only when one did.
    if (notifications > 0)
        QCOMPARE(seen, expected);
}

// Arrows move one increment of 50 and page keys move 200, so PageUp takes 100 to 300. Home and End
// jump to the range ends. From 120, which is between steps, the value snaps to the next step in
// the direction of travel (150 or 100) rather than moving by a full 50.
void TestRxSlider::keysMoveInWholeSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("right") << 100 << int(Qt::Key_Right) << 150;
    QTest::newRow("up") << 100 << int(Qt::Key_Up) << 150;
    QTest::newRow("left") << 100 << int(Qt::Key_Left) << 50;
    QTest::newRow("down") << 100 << int(Qt::Key_Down) << 50;
    QTest::newRow("page up") << 100 << int(Qt::Key_PageUp) << 300;
    QTest::newRow("page down stops at the bottom") << 100 << int(Qt::Key_PageDown) << 0;
    QTest::newRow("home") << 1250 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 1250 << int(Qt::Key_End) << 2000;
    QTest::newRow("right at the top") << 2000 << int(Qt::Key_Right) << 2000;
    QTest::newRow("left at the bottom") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("right from between steps") << 120 << int(Qt::Key_Right) << 150;
    QTest::newRow("left from between steps") << 120 << int(Qt::Key_Left) << 100;
}

void TestRxSlider::keysMoveInWholeSteps()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    DelaySlider delay;
    delay.Slider.SetValue(start);
    QSignalSpy changed(&delay.Slider, &TRxSlider::Changed);
    QTest::keyClick(&delay.Slider, Qt::Key(key));
    QCOMPARE(delay.Slider.Value(), expected);
    // A key that leaves the value unchanged, at either end of the range, must emit nothing.
    QCOMPARE(changed.count(), expected == start ? 0 : 1);
}

// x is a pixel column of the 297-wide slider. The rows place 0 at column 0 and 2000 at column 296,
// with the value snapped to the nearest step.
void TestRxSlider::clickOnTheTrackJumpsToTheNearestStep_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("left edge") << 0 << 0;
    QTest::newRow("right edge") << 296 << 2000;
    QTest::newRow("middle") << 148 << 1000;
    QTest::newRow("a quarter") << 79 << 500;
}

void TestRxSlider::clickOnTheTrackJumpsToTheNearestStep()
{
    QFETCH(int, x);
    QFETCH(int, expected);
    DelaySlider delay;
    QSignalSpy changed(&delay.Slider, &TRxSlider::Changed);
    // y of 12 lies inside the 33-pixel height. None of the expected values equals the starting
    // 100, so every click must notify exactly once.
    QTest::mouseClick(&delay.Slider, Qt::LeftButton, {}, QPoint(x, 12));
    QCOMPARE(delay.Slider.Value(), expected);
    QCOMPARE(changed.count(), 1);
}

void TestRxSlider::draggingMovesInWholeSteps()
{
    DelaySlider delay;
    QList<int> seen;
    connect(&delay.Slider, &TRxSlider::Changed, this, [&] { seen << delay.Slider.Value(); });
    // Grab the thumb where it stands, at 100, and pull it right a pixel at a time.
    QTest::mouseClick(&delay.Slider, Qt::LeftButton, {}, QPoint(148, 12));
    // The click moves the thumb to 1000 at the middle column. seen is then cleared so that only
    // the drag's notifications are checked.
    QCOMPARE(delay.Slider.Value(), 1000);
    seen.clear();
    // The drag starts two columns right of the middle and moves one column at a time. Each
    // notification must land on a step and exceed the previous one by exactly 50, so no step is
    // skipped or repeated.
    QTest::mousePress(&delay.Slider, Qt::LeftButton, {}, QPoint(150, 12));
    for (int x = 151; x <= 200; ++x)
        QTest::mouseMove(&delay.Slider, QPoint(x, 12));
    QTest::mouseRelease(&delay.Slider, Qt::LeftButton, {}, QPoint(200, 12));
    QVERIFY(!seen.isEmpty());
    for (int value : seen)
        QVERIFY2(value % 50 == 0, qPrintable(QString::number(value)));
    for (qsizetype i = 1; i < seen.size(); ++i)
        QCOMPARE(seen[i], seen[i - 1] + 50);
    QCOMPARE(delay.Slider.Value(), seen.last());
    // Column 200 is 52 columns past the 1000 mark at 148. At about 6.76 per column (2000 over
    // 296), that is roughly 1351, hence the bounds.
    QVERIFY(delay.Slider.Value() > 1250 && delay.Slider.Value() < 1450);
    // Once released, moving the mouse does nothing.
    QTest::mouseMove(&delay.Slider, QPoint(20, 12));
    QCOMPARE(delay.Slider.Value(), seen.last());
}

// A key of 0 means a click at x instead. Left raises 100 to 150 and Right lowers it to 50. The
// clicks mirror the left-to-right table: column 217 is 296 minus 79, and gives 500 just as 79 does
// unmirrored.
void TestRxSlider::mirroredRightToLeft_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("Left goes up") << int(Qt::Key_Left) << 0 << 150;
    QTest::newRow("Right goes down") << int(Qt::Key_Right) << 0 << 50;
    QTest::newRow("click at the right edge") << 0 << 296 << 0;
    QTest::newRow("click at the left edge") << 0 << 0 << 2000;
    QTest::newRow("click a quarter from the right") << 0 << 217 << 500;
}

// In a right-to-left window the smallest value lies at the right, and the arrows move the thumb
// the way they point; a key of 0 is a click at x.
void TestRxSlider::mirroredRightToLeft()
{
    QFETCH(int, key);
    QFETCH(int, x);
    QFETCH(int, expected);
    DelaySlider delay;
    // The direction is set on the slider alone; no window is needed.
    delay.Slider.setLayoutDirection(Qt::RightToLeft);
    if (key != 0)
        QTest::keyClick(&delay.Slider, Qt::Key(key));
    else
        QTest::mouseClick(&delay.Slider, Qt::LeftButton, {}, QPoint(x, 12));
    QCOMPARE(delay.Slider.Value(), expected);
}

// Shrinking the range below the current value pulls 1500 down to the new maximum of 1000, and that
// counts as one change.
void TestRxSlider::rangeChangeKeepsTheValueInside()
{
    DelaySlider delay;
    delay.Slider.SetValue(1500);
    QSignalSpy changed(&delay.Slider, &TRxSlider::Changed);
    delay.Slider.SetRange(0, 1000);
    QCOMPARE(delay.Slider.Value(), 1000);
    QCOMPARE(changed.count(), 1);
}

// The focus frame is detected by counting dark pixels in the top row of a grab of the slider.
// There must be none while another widget holds focus, and more than 50 of the 297 while the
// slider holds it.
void TestRxSlider::focusFrameOnlyWhileFocused()
{
    QWidget window;
    window.resize(320, 60);
    auto* slider = new TRxSlider(&window);
    slider->setGeometry(10, 10, 297, 33);
    auto* other = new QWidget(&window);
    // The second widget must accept focus so that focus can be taken away from the slider.
    other->setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    // Focus only lands once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const auto darkPixelsOnTopRow = [slider] {
        const QImage image = slider->grab().toImage();
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, 0)) < 100 ? 1 : 0;
        return dark;
    };
    other->setFocus();
    // QTRY_VERIFY polls, because the focus change arrives through events.
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(darkPixelsOnTopRow(), 0);
    slider->setFocus();
    QTRY_VERIFY(slider->hasFocus());
    QVERIFY(darkPixelsOnTopRow() > 50);
}

// The slider serves screen readers its value, which they may set in whole steps, and reads it
// as its window says once the window has said so. (That they hear of each change needs a screen
// reader's bridge, which the end-to-end runs have: Qt tells no one otherwise.)
void TestRxSlider::screenReadersReadAndSetTheValue()
{
    QAccessible::installFactory(SliderFactory);
    // The scope guard removes the factory on every exit from the test, including the early return
    // of a failed check.
    const auto removeFactory = qScopeGuard([] { QAccessible::removeFactory(SliderFactory); });
    DelaySlider delay;
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(&delay.Slider);
    QVERIFY(slider);
    QCOMPARE(slider->role(), QAccessible::Slider);
    // Before any formatter is given, the value text is the bare number.
    QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("100"));
    QAccessibleValueInterface* value = slider->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 2000);
    QCOMPARE(value->minimumStepSize().toInt(), 50);
    // The key moves the value from 100 to 150 before the formatter is installed, so the text that
    // follows shows that the formatter applies to the current value.
    QTest::keyClick(&delay.Slider, Qt::Key_Right);

    ReadSliderValueAs(
        delay.Slider, [](int milliseconds) { return QStringLiteral("%1 ms").arg(milliseconds); });
    QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("150 ms"));
    // A value between steps goes to the nearest; one outside the range to its end.
    value->setCurrentValue(730);
    QCOMPARE(value->currentValue().toInt(), 750);
    value->setCurrentValue(2600);
    // 2600 clamps to the maximum of 2000, and the formatted text follows it.
    QCOMPARE(delay.Slider.Value(), 2000);
    QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("2000 ms"));
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestRxSlider)
#include "tst_rxslider.moc"
