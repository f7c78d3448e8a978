// own
#include "fakegame.h"
#include "optionsrules.h"
#include "windowrules.h"

// Qt
#include <QTest>

// The rules the windows call instead of writing the game state: the start, the windows that
// hold the game while they are open, and the options' choices.
class TestWindowRules : public QObject
{
    Q_OBJECT

private slots:
    void startTakesTheDefaultsReadsTheTableAndDeals();
    void startWhoseTableFailsLeavesTheBoardClosed();
    void lockingWindowsHoldTheGameWhileOpen();
    void choosingASetNamesItsFolder_data();
    void choosingASetNamesItsFolder();
    void optionsOpeningHoldsTheGameAndRewindsThePreview();
    void cellsAndPlacesOnTheBoardMatchOneToOne();
};

void TestWindowRules::startTakesTheDefaultsReadsTheTableAndDeals()
{
    FakeBoard board;
    board.Game = GameState {};
    StartGame(board.Game, board.Ports(), QStringLiteral("/opt/tavilo/Gfx"));
    QCOMPARE(board.Game.SetName, QStringLiteral("Animals/"));
    QCOMPARE(board.Game.SetDir, QStringLiteral("/opt/tavilo/Gfx/Animals/"));
    QCOMPARE(board.Game.Delay, DefaultDelay);
    QCOMPARE(board.Leaders.Loads, 1);
    QCOMPARE(board.Log.first(), QStringLiteral("load 1 /opt/tavilo/Gfx/Animals/SPACE.bmp"));
    QCOMPARE(board.Game.InputState, InputState::Ready);
}

// A table that can be neither read nor made stops the start before the deal: the player sees the
// failure and a board that takes no clicks.
void TestWindowRules::startWhoseTableFailsLeavesTheBoardClosed()
{
    FakeBoard board;
    board.Game = GameState {};
    board.Leaders.Failure = QStringLiteral("Permission denied");
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error, StartGame(board.Game, board.Ports(), QStringLiteral("Gfx")));
    QVERIFY(board.Log.isEmpty());
    QCOMPARE(board.Game.InputState, InputState::Busy);
    QCOMPARE(board.Game.SetName, QStringLiteral("Animals/"));
}

void TestWindowRules::lockingWindowsHoldTheGameWhileOpen()
{
    FakeBoard board;
    const GameState before = board.Game;
    LockingWindowShown(board.Game);
    QVERIFY(!InputAccepted(board.Game));
    QVERIFY(!ClickWouldTurn(board.Game, 1));
    LockingWindowHidden(board.Game);
    QVERIFY(InputAccepted(board.Game));
    QCOMPARE(board.Game, before);
}

void TestWindowRules::choosingASetNamesItsFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("setName");
    QTest::addColumn<QString>("setDir");
    QTest::newRow("bundled") << "Fruits" << "/opt/Gfx" << "Fruits/" << "/opt/Gfx/Fruits/";
    QTest::newRow("own, with a space")
        << "Grandma's garden" << "/home/a/.local/share/tavilo/Gfx" << "Grandma's garden/"
        << "/home/a/.local/share/tavilo/Gfx/Grandma's garden/";
    // The list selects nothing: the set is nameless, and its folder the folder of sets itself.
    QTest::newRow("none selected") << "" << "/opt/Gfx" << "/" << "/opt/Gfx//";
}

void TestWindowRules::choosingASetNamesItsFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, setName);
    QFETCH(QString, setDir);
    FakeBoard board;
    board.Game.PreviewFrame = 9;
    GameState expected = board.Game;
    ChooseSet(board.Game, name, folder);
    expected.SetName = setName;
    expected.SetDir = setDir;
    expected.PreviewFrame = 0;
    QCOMPARE(board.Game, expected);
    QVERIFY(board.Log.isEmpty());
}

void TestWindowRules::optionsOpeningHoldsTheGameAndRewindsThePreview()
{
    FakeBoard board;
    board.Game.PreviewFrame = 12;
    OptionsShown(board.Game);
    QCOMPARE(board.Game.InputState, InputState::Busy);
    QCOMPARE(board.Game.PreviewFrame, 0);
    ChooseDelay(board.Game, 1250);
    QCOMPARE(board.Game.Delay, 1250);
    // Without a change OK frees the game at once; hiding then deals nothing.
    OptionsOk(board.Game, false);
    OptionsHidden(board.Game, board.Ports(), false);
    QCOMPARE(board.Game.InputState, InputState::Ready);
    QVERIFY(board.Log.isEmpty());
}

// The board's windows, keys and screen reader find a cell by its row and column and back again.
void TestWindowRules::cellsAndPlacesOnTheBoardMatchOneToOne()
{
    QCOMPARE(PlaceOf(1).Row, 0);
    QCOMPARE(PlaceOf(1).Column, 0);
    QCOMPARE(PlaceOf(6).Column, BoardColumns - 1);
    QCOMPARE(PlaceOf(7).Row, 1);
    QCOMPARE(PlaceOf(7).Column, 0);
    QCOMPARE(PlaceOf(CellCount).Row, BoardRows - 1);
    for (int cell = 1; cell <= CellCount; ++cell)
        QCOMPARE(CellAt(PlaceOf(cell).Row, PlaceOf(cell).Column), cell);
}

QTEST_GUILESS_MAIN(TestWindowRules)
#include "tst_windowrules.moc"
