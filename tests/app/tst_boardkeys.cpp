// own
#include "board.h"
#include "boardkeys.h"
#include "boardtiles.h"
#include "colors.h"
#include "leaderswindow.h"
#include "mainwindow.h"
#include "pictures.h"
#include "programfixture.h"
#include "system.h"
#include "windowcontrols.h"

// Qt
#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QTest>

// Std
#include <memory>

// Keyboard play on the board: a frame that the arrow keys move, and Space or Enter, which act
// as a click on the framed tile would at that moment.
class TestBoardKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstKeyShowsTheFrameOnCellOne_data();
    void firstKeyShowsTheFrameOnCellOne();
    void arrowsMoveTheFrameAndStopAtTheEdges_data();
    void arrowsMoveTheFrameAndStopAtTheEdges();
    void spaceAndEnterTurnAsAClickWould();
    void firstKeyFramesTheTileTheMouseLastTurned();
    void keysWithModifiersOrHeldDownDoNotTurn();
    void keysDoNothingWhileTheGameIsBusy();
    void keyDuringTheHintsHighlightIsDropped();
    void keyDuringTheMismatchPauseCountsAfterTheTurn();
    void focusFollowsTheFrame();
    void frameLeavesTheGreyAndTheHintsBlueWhole();
    void menuShortcutsAndAccessKeysStillAct();

private:
    std::unique_ptr<ProgramFixture> m_fixture;

    TMainWindow& form() { return *m_fixture->Running->MainWindow; }
    GameState& game() { return m_fixture->Running->Game; }
    TBoardKeys& keys() { return form().BoardKeys(); }
    void start()
    {
        m_fixture->Start();
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&form(), key, modifiers);
    }
    // Moves the frame to cell with the arrow keys; shows it first when needed.
    void frameTo(int cell)
    {
        if (keys().FocusCell() == 0)
            key(Qt::Key_Right);
        while (keys().FocusCell() != cell) {
            const int at = keys().FocusCell();
            if ((at - 1) / 6 < (cell - 1) / 6)
                key(Qt::Key_Down);
            else if ((at - 1) / 6 > (cell - 1) / 6)
                key(Qt::Key_Up);
            else
                key((at - 1) % 6 < (cell - 1) % 6 ? Qt::Key_Right : Qt::Key_Left);
        }
    }
    int partnerOf(int cell) { return PartnerOf(game(), cell); }
    int nonPartnerOf(int cell) { return NonPartnerOf(game(), cell); }
    QImage back() { return AnimalsBackOnTile(form()); }
    QImage face(int cell) { return AnimalsFaceOnTile(form(), game(), cell); }
    const QImage& shown(int cell) { return ShownOnTile(form(), cell); }
    void clickTile(int cell) { ClickTile(form(), cell); }
};

void TestBoardKeys::init() { m_fixture = std::make_unique<ProgramFixture>(); }

void TestBoardKeys::cleanup()
{
    const QStringList unexpected = m_fixture->Finish();
    m_fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
}

void TestBoardKeys::firstKeyShowsTheFrameOnCellOne_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

// The first key only shows where the keyboard stands; it neither moves nor turns anything.
void TestBoardKeys::firstKeyShowsTheFrameOnCellOne()
{
    QFETCH(int, key);
    start();
    QCOMPARE(keys().FocusCell(), 0);
    QCOMPARE(form().Board().FramedCell(), 0);
    this->key(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(keys().FocusCell(), 1);
    QCOMPARE(form().Board().FramedCell(), 1);
    QCOMPARE(game().OpenCell, 0);
    QCOMPARE(shown(1), back());
}

void TestBoardKeys::arrowsMoveTheFrameAndStopAtTheEdges_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("to");
    QTest::newRow("left at the left edge") << 1 << "L" << 1;
    QTest::newRow("up at the top") << 4 << "U" << 4;
    QTest::newRow("along the top row") << 1 << "RRRRRRRR" << 6;
    QTest::newRow("down the right column") << 6 << "DDDDDDDD" << 36;
    QTest::newRow("right at the right edge") << 12 << "R" << 12;
    QTest::newRow("down at the bottom") << 33 << "D" << 33;
    QTest::newRow("to the bottom left") << 36 << "LLLLLLLL" << 31;
    QTest::newRow("round a square") << 8 << "RDLU" << 8;
    QTest::newRow("one row down") << 3 << "D" << 9;
}

void TestBoardKeys::arrowsMoveTheFrameAndStopAtTheEdges()
{
    QFETCH(int, from);
    QFETCH(QString, moves);
    QFETCH(int, to);
    start();
    frameTo(from);
    for (const QChar move : moves) {
        const char m = move.toLatin1();
        key(m == 'L'       ? Qt::Key_Left
                : m == 'R' ? Qt::Key_Right
                : m == 'U' ? Qt::Key_Up
                           : Qt::Key_Down);
    }
    QCOMPARE(keys().FocusCell(), to);
    QCOMPARE(form().Board().FramedCell(), to);
    QCOMPARE(game().OpenCell, 0);
}

void TestBoardKeys::spaceAndEnterTurnAsAClickWould()
{
    start();
    game().Delay = 0;
    frameTo(1);
    key(Qt::Key_Space);
    QCOMPARE(game().OpenCell, 1);
    QCOMPARE(shown(1), face(1));
    // The waiting tile again: nothing.
    key(Qt::Key_Return);
    QCOMPARE(game().OpenCell, 1);
    QCOMPARE(game().Score, 0);

    const int partner = partnerOf(1);
    frameTo(partner);
    key(Qt::Key_Return);
    QCOMPARE(game().Score, 100);
    QCOMPARE(game().OpenCell, 0);
    QCOMPARE(shown(partner), face(1));
    // A matched tile: nothing, as a click on it.
    key(Qt::Key_Space);
    QCOMPARE(game().Score, 100);
    QCOMPARE(game().OpenCell, 0);

    int first = 2;
    while (first == partner)
        ++first;
    int second = nonPartnerOf(first);
    while (second == 1 || second == partner || game().Faces[second] == game().Faces[first])
        ++second;
    frameTo(first);
    key(Qt::Key_Space);
    frameTo(second);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(game().Score, 90);
    QCOMPARE(shown(first), back());
    QCOMPARE(shown(second), back());
    QCOMPARE(game().OpenCell, 0);
    QCOMPARE(game().InputState, InputState::Ready);
}

void TestBoardKeys::firstKeyFramesTheTileTheMouseLastTurned()
{
    start();
    clickTile(8);
    QCOMPARE(game().OpenCell, 8);
    key(Qt::Key_Down);
    QCOMPARE(keys().FocusCell(), 8);
    QCOMPARE(game().OpenCell, 8);

    // A turn by the mouse takes the frame away until the next key, which frames that tile.
    const int other = nonPartnerOf(8) == 14 ? partnerOf(8) : 14;
    game().Delay = 0;
    clickTile(other);
    QCOMPARE(keys().FocusCell(), 0);
    QCOMPARE(form().Board().FramedCell(), 0);
    key(Qt::Key_Space);
    QCOMPARE(keys().FocusCell(), other);

    // A click that turns nothing (the game is busy) does not move where the keys start.
    key(Qt::Key_Left);
    const int framed = keys().FocusCell();
    game().InputState = InputState::Busy;
    clickTile(20);
    game().InputState = InputState::Ready;
    QCOMPARE(keys().FocusCell(), framed);
    QCOMPARE(form().Board().FramedCell(), framed);
}

void TestBoardKeys::keysWithModifiersOrHeldDownDoNotTurn()
{
    start();
    frameTo(1);
    key(Qt::Key_Space, Qt::ControlModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(game().OpenCell, 0);
    QCOMPARE(keys().FocusCell(), 1);
    // A held key repeats; it must not turn the tile back up after a mismatch took it down.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(&form(), &repeat);
    QCOMPARE(game().OpenCell, 0);
}

void TestBoardKeys::keysDoNothingWhileTheGameIsBusy()
{
    start();
    QTest::keyClick(&form(), Qt::Key_F3);
    QTRY_VERIFY(m_fixture->Running->LeadersWindow->isVisible());
    // The main window, clicked while the leaders window is open.
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    key(Qt::Key_Space);
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    QCOMPARE(keys().FocusCell(), 0);
    QCOMPARE(game().OpenCell, 0);
}

// Keys that reach the program during the highlight are handled by the pass of message
// processing after it, while the game is still busy: dropped, as clicks are.
void TestBoardKeys::keyDuringTheHintsHighlightIsDropped()
{
    start();
    frameTo(2);
    QCoreApplication::postEvent(
        &form(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
    QCoreApplication::postEvent(
        &form(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
    ControlOf<QAction>(form(), "hintCommand")->trigger();
    QCOMPARE(m_fixture->System.Pauses, QList<int> { HintMilliseconds });
    QCoreApplication::processEvents();
    QCOMPARE(game().Score, -75);
    QCOMPARE(game().OpenCell, 0);
    QCOMPARE(keys().FocusCell(), 2);
    QCOMPARE(shown(2), back());
}

// A key pressed while the mismatched pair is on show waits, and counts once the pair has
// turned back, as a click does.
void TestBoardKeys::keyDuringTheMismatchPauseCountsAfterTheTurn()
{
    start();
    game().Delay = 1000;
    const int second = nonPartnerOf(1);
    frameTo(1);
    key(Qt::Key_Space);
    frameTo(second);
    // Pressed in the middle of the pause, while the program's one thread sleeps; the pass of
    // message processing before the pause is over by then.
    m_fixture->System.DuringPauses << [this] {
        QCoreApplication::postEvent(
            &form(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
    };
    key(Qt::Key_Return);
    QCOMPARE(m_fixture->System.Pauses, QList<int> { 1000 });
    QVERIFY(m_fixture->System.DuringPauses.isEmpty());
    QCOMPARE(game().OpenCell, 0);
    QCOMPARE(shown(second), back());
    QCOMPARE(game().Score, -10);
    QCoreApplication::processEvents();
    // The waiting Space turned the framed tile up again, as the first of a new pair.
    QCOMPARE(game().OpenCell, second);
    QCOMPARE(shown(second), face(second));
}

void TestBoardKeys::focusFollowsTheFrame()
{
    start();
    frameTo(9);
    // The board holds the keyboard focus, and screen readers find it on the framed tile.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&form().Board());
    QCOMPARE(QApplication::focusWidget(), &form().Board());
    QCOMPARE(board->focusChild(), board->child(8));
    QVERIFY(board->child(8)->state().focused);
    key(Qt::Key_Right);
    QCOMPARE(board->focusChild(), board->child(9));
    QVERIFY(!board->child(8)->state().focused);
    QVERIFY(board->child(9)->state().focused);
    clickTile(10);
    QVERIFY(QApplication::focusWidget() != &form().Board());
    QVERIFY(!board->child(9)->state().focused);
}

void TestBoardKeys::frameLeavesTheGreyAndTheHintsBlueWhole()
{
    start();
    frameTo(1);
    const auto grabTile
        = [this] { return form().Board().grab(form().Board().TileRect(1)).toImage(); };
    QImage tile = grabTile();
    // The panel's own face, between its bevel and the picture, keeps the grey.
    for (const QPoint at : { QPoint(2, 35), QPoint(4, 35), QPoint(35, 2), QPoint(35, 66) })
        QCOMPARE(QColor(tile.pixel(at)), clMedGray);
    // The frame lies over the edge of the picture: dark, then light.
    QCOMPARE(QColor(tile.pixel(5, 35)), QColor(Qt::black));
    QCOMPARE(QColor(tile.pixel(6, 35)), QColor(Qt::black));
    QCOMPARE(QColor(tile.pixel(7, 35)), QColor(Qt::white));
    QCOMPARE(QColor(tile.pixel(64, 35)), QColor(Qt::black));

    form().Board().Panel(1).SetColor(PanelColor::Blue);
    tile = grabTile();
    for (const QPoint at : { QPoint(2, 35), QPoint(4, 35), QPoint(35, 2), QPoint(35, 66) })
        QCOMPARE(QColor(tile.pixel(at)), clBlue);
    QCOMPARE(QColor(tile.pixel(5, 35)), QColor(Qt::black));
    form().Board().Panel(1).SetColor(PanelColor::MedGray);

    key(Qt::Key_Right);
    tile = grabTile();
    QCOMPARE(tile.copy(5, 5, 60, 60), back().convertToFormat(tile.format()));
    QCOMPARE(form().Board().FramedCell(), 2);
}

void TestBoardKeys::menuShortcutsAndAccessKeysStillAct()
{
    start();
    frameTo(5);
    key(Qt::Key_Space);
    QCOMPARE(game().OpenCell, 5);
    key(Qt::Key_F2);
    QCOMPARE(game().OpenCell, 0);
    QCOMPARE(keys().FocusCell(), 5);
    key(Qt::Key_F4);
    QCOMPARE(game().Score, -75);
    key(Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(ControlOf<QMenu>(form(), "gameMenu")->isVisible());
    QTest::keyClick(ControlOf<QMenu>(form(), "gameMenu"), Qt::Key_Escape);
    QTRY_VERIFY(!ControlOf<QMenu>(form(), "gameMenu")->isVisible());
}

QTEST_MAIN(TestBoardKeys)
#include "tst_boardkeys.moc"
