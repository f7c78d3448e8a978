// own
#include "fakegame.h"
#include "hint.h"
#include "tileclick.h"

// Qt
#include <QTest>

// Drives TileClick and ShowHint against a FakeBoard and checks both the game state and the ordered
// log of loads, score updates, pauses and messages that each click produces.
class TestTurns : public QObject
{
    Q_OBJECT

private slots:
    void ignoredClicksChangeNothing_data();
    void ignoredClicksChangeNothing();
    void firstTileWaitsWithoutScoring();
    void matchScoresAndKeepsBothUp();
    void mismatchShowsPausesAndTurnsBackSecondFirst();
    void scoreGoesBelowZero();
    void endOfGame_data();
    void endOfGame();
    void failedPictureTakesTheTurnBack_data();
    void failedPictureTakesTheTurnBack();
    void clicksLetThroughByThePauseAreTurnedAway();
};

// Each row starts from the same board: score 90, cell 5 waiting, and ClearPairs(1) already matched
// cells 1 and 2, so ClearedCount starts at 2.
void TestTurns::ignoredClicksChangeNothing_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("busy");
    // Cells 1 and 2 are matched and 5 is waiting in every row.
    QTest::newRow("busy") << 9 << true;
    QTest::newRow("cell 0") << 0 << false;
    QTest::newRow("cell 37") << 37 << false;
    // 255 is the largest value the std::uint8_t cell argument can take, so this row also checks
    // that the conversion does not wrap onto a board cell.
    QTest::newRow("cell 255") << 255 << false;
    QTest::newRow("matched, first of pair") << 1 << false;
    QTest::newRow("matched, second of pair") << 2 << false;
    QTest::newRow("the waiting tile") << 5 << false;
}

void TestTurns::ignoredClicksChangeNothing()
{
    QFETCH(int, cell);
    QFETCH(bool, busy);
    FakeBoard board;
    board.ClearPairs(1);
    board.Game.OpenCell = 5;
    board.Game.Score = 90;
    board.Game.InputState = busy ? InputState::Busy : InputState::Ready;
    // A snapshot of the whole Cleared list, so that a write into any slot fails the comparison
    // below, not only a change of ClearedCount.
    const auto cleared = board.Game.Cleared;

    TileClick(board.Game, board.Ports(), std::uint8_t(cell));

    QVERIFY(board.Log.isEmpty());
    QCOMPARE(board.Game.Cleared, cleared);
    QCOMPARE(board.Game.ClearedCount, 2);
    QCOMPARE(board.Game.OpenCell, 5);
    QCOMPARE(board.Game.Score, 90);
    QCOMPARE(board.Game.InputState, busy ? InputState::Busy : InputState::Ready);
}

void TestTurns::firstTileWaitsWithoutScoring()
{
    FakeBoard board;
    // The picture name comes from the cell's face number, so face 12 must show up as Set/12.bmp in
    // the log.
    board.Game.Faces[17] = 12;
    TileClick(board.Game, board.Ports(), 17);
    QCOMPARE(board.Game.OpenCell, 17);
    QCOMPARE(board.Log, QStringList { QStringLiteral("load 17 Set/12.bmp") });
    QCOMPARE(board.Game.Score, 0);
    QCOMPARE(board.Game.InputState, InputState::Ready);
}

void TestTurns::matchScoresAndKeepsBothUp()
{
    FakeBoard board;
    board.ClearPairs(1);
    // Cells 1 and 2 are already matched, so 4 and 3 are the first free pair on the board; the log
    // below shows that both have face 2.
    TileClick(board.Game, board.Ports(), 4);
    TileClick(board.Game, board.Ports(), 3);

    QCOMPARE(board.Game.Score, 100);
    // The score changes before the second face appears.
    QCOMPARE(board.Log, (QStringList { "load 4 Set/2.bmp", "score 100", "load 3 Set/2.bmp" }));
    QCOMPARE(board.Game.ClearedCount, 4);
    // The new pair lands in slots 3 and 4, just past the two cells that ClearPairs(1) filled, and
    // slot 5 stays 0.
    QCOMPARE(board.Game.Cleared[3], 4); // the first-turned tile takes the lower slot
    QCOMPARE(board.Game.Cleared[4], 3);
    QCOMPARE(board.Game.Cleared[5], 0);
    // OpenCell 0 means that no tile is waiting for its partner.
    QCOMPARE(board.Game.OpenCell, 0);
    QCOMPARE(board.Game.InputState, InputState::Ready);
    QCOMPARE(board.Tile(3).Shown, QStringLiteral("Set/2.bmp"));
    QCOMPARE(board.Tile(4).Shown, QStringLiteral("Set/2.bmp"));
}

void TestTurns::mismatchShowsPausesAndTurnsBackSecondFirst()
{
    FakeBoard board;
    // The pause length is taken from Game.Delay and shows up as "sleep 1250" in the log.
    board.Game.Delay = 1250;
    board.Game.Score = 30;
    TileClick(board.Game, board.Ports(), 1);
    TileClick(board.Game, board.Ports(), 36);

    // 30 - 10 = 20 is posted before the second face loads. "update 36" and "process" paint that
    // face before the sleep, and the tiles then go back in reverse order: 36 first, then 1.
    QCOMPARE(board.Log,
        (QStringList { "load 1 Set/1.bmp", "score 20", "load 36 Set/18.bmp", "update 36", "process",
            "sleep 1250", "load 36 Set/Space.bmp", "load 1 Set/Space.bmp" }));
    QCOMPARE(board.Game.Score, 20);
    QCOMPARE(board.Game.OpenCell, 0);
    QCOMPARE(board.Game.ClearedCount, 0);
    QCOMPARE(board.Game.InputState, InputState::Ready);
}

void TestTurns::scoreGoesBelowZero()
{
    // A fresh board starts at 0. A mismatch of cells 1 and 3 leaves -10, because the score is not
    // clamped at zero, and the caption keeps the minus sign.
    FakeBoard board;
    TileClick(board.Game, board.Ports(), 1);
    TileClick(board.Game, board.Ports(), 3);
    QCOMPARE(board.Game.Score, -10);
    QCOMPARE(board.View.ScoreCaption, QStringLiteral("-10"));
}

// The name prompt appears when scoreBefore + 100 >= lowest. For example, 1400 + 100 = 1500 ties
// with 1500 and asks, 1399 + 100 = 1499 does not, -100 + 100 = 0 ties with 0 and asks, and -300 +
// 100 = -200 beats -250.
void TestTurns::endOfGame_data()
{
    QTest::addColumn<int>("scoreBefore");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<bool>("asksForName");
    // The last pair adds 100 to scoreBefore.
    QTest::newRow("equal to the tenth place") << 1400 << 1500 << true;
    QTest::newRow("one point below") << 1399 << 1500 << false;
    QTest::newRow("above") << 1700 << 0 << true;
    QTest::newRow("exactly 0 against a fresh table") << -100 << 0 << true;
    QTest::newRow("negative against a fresh table") << -110 << 0 << false;
    QTest::newRow("negative tenth place") << -300 << -250 << true;
}

void TestTurns::endOfGame()
{
    QFETCH(int, scoreBefore);
    QFETCH(int, lowest);
    QFETCH(bool, asksForName);
    FakeBoard board;
    // ClearPairs(17) leaves only cells 35 and 36, so the pair clicked next ends the game.
    board.ClearPairs(17);
    board.Game.Score = scoreBefore;
    board.Leaders.Lowest = lowest;

    TileClick(board.Game, board.Ports(), 36);
    TileClick(board.Game, board.Ports(), 35);

    QCOMPARE(board.Game.ClearedCount, 36);
    QCOMPARE(board.Log.filter(QStringLiteral("message")),
        QStringList { QStringLiteral("message Congratulations!!!||plain") });
    // The last face is on the board while the box is up, and the board is closed to input.
    QVERIFY(board.Log.indexOf(QStringLiteral("load 35 Set/18.bmp"))
        < board.Log.indexOf(QStringLiteral("message Congratulations!!!||plain")));
    // Exactly one message box is shown, and input is Busy while it is up.
    QCOMPARE(board.Dialogs.InputStateDuringMessages, QList<InputState> { InputState::Busy });
    QCOMPARE(board.Log.contains(QStringLiteral("name entry")), asksForName);
    QCOMPARE(board.Game.InputState, InputState::Ready);

    // Only what the next click adds to the log is checked here.
    board.Log.clear();
    TileClick(board.Game, board.Ports(), 1);
    QVERIFY2(board.Log.isEmpty(), "a finished board took a click");
}

void TestTurns::failedPictureTakesTheTurnBack_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("failingCell");
    QTest::addColumn<QString>("failingFile");
    // A second value of 0 means that only the first click is made, so that click is the one that
    // fails. The missing file belongs to failingCell, and in the last row it is the back picture
    // needed to turn cell 9 down again.
    QTest::newRow("first face missing") << 5 << 0 << 5 << "Set/3.bmp";
    QTest::newRow("matching face missing") << 5 << 6 << 6 << "Set/3.bmp";
    QTest::newRow("mismatched face missing") << 5 << 9 << 9 << "Set/5.bmp";
    QTest::newRow("back missing after a mismatch") << 5 << 9 << 9 << "Set/Space.bmp";
}

// Whatever fails, the player gets a board that can go on: no tile waits, input is ready, and
// the score and the matched pairs are those from before the click.
void TestTurns::failedPictureTakesTheTurnBack()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, failingCell);
    QFETCH(QString, failingFile);
    FakeBoard board;
    board.ClearPairs(1);
    board.Game.Score = 100;
    board.Tile(failingCell).Missing.insert(failingFile);

    // With a second value set, the failing click is the second one; otherwise it is the first.
    const int failingClick = second ? second : first;
    if (second)
        TileClick(board.Game, board.Ports(), std::uint8_t(first));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
        TileClick(board.Game, board.Ports(), std::uint8_t(failingClick)));

    QCOMPARE(board.Game.OpenCell, 0);
    QCOMPARE(board.Game.InputState, InputState::Ready);
    // 100 is kept whether the failed turn would have added 100 for a match or taken off 10 for a
    // mismatch.
    QCOMPARE(board.Game.Score, 100);
    QCOMPARE(board.View.ScoreCaption, QStringLiteral("100"));
    QCOMPARE(board.Game.ClearedCount, 2);
    // A failed match leaves slot 3 empty, so no half-recorded pair is left behind.
    QCOMPARE(board.Game.Cleared[3], 0);
    for (const int cell : { first, second }) {
        // When the back picture is the file that fails, that tile cannot be shown face down, so
        // the check is skipped.
        if (cell && failingFile != QStringLiteral("Set/Space.bmp"))
            QVERIFY2(
                board.Tile(cell).Shown.isEmpty() || board.Tile(cell).Shown.endsWith("Space.bmp"),
                qPrintable(QStringLiteral("tile %1 stayed face up").arg(cell)));
    }

    // The board goes on: a fresh pair scores as usual.
    board.Log.clear();
    TileClick(board.Game, board.Ports(), 11);
    TileClick(board.Game, board.Ports(), 12);
    // Cells 11 and 12 form a pair, so the score goes from 100 to 200.
    QCOMPARE(board.Game.Score, 200);
}

void TestTurns::clicksLetThroughByThePauseAreTurnedAway()
{
    // A window that closes in the pass before the pause sets input ready (the leaders window
    // does on hiding). The clicks the same pass delivers must still be ignored: one that
    // matched the waiting tile would leave the turn without its first tile.
    FakeBoard board;
    TileClick(board.Game, board.Ports(), 1);
    // The hook runs inside the event pass of the mismatch pause, and it clears itself first so
    // that it fires only once. It then marks input ready and sends a click on 2, which would match
    // the waiting 1, and a hint request.
    board.System.DuringPass = [&board] {
        board.System.DuringPass = nullptr;
        board.Game.InputState = InputState::Ready;
        TileClick(board.Game, board.Ports(), 2);
        ShowHint(board.Game, board.Ports());
    };
    TileClick(board.Game, board.Ports(), 3);

    // Only the 1–3 mismatch counts: 0 - 10 = -10.
    QCOMPARE(board.Game.Score, -10);
    QCOMPARE(board.Game.ClearedCount, 0);
    QCOMPARE(board.Game.OpenCell, 0);
    // The hint sent during the pause was turned away, so none of the game's hints is used.
    QCOMPARE(board.Game.HintsLeft, HintsPerGame);
    QCOMPARE(board.Game.InputState, InputState::Ready);
    // Tile 2 was never loaded, so its Shown stays empty, while 1 and 3 are back face down.
    for (const int cell : { 1, 2, 3 })
        QCOMPARE(board.Tile(cell).Shown, cell == 2 ? QString() : QStringLiteral("Set/Space.bmp"));

    // Once the turn is over, clicks count again.
    TileClick(board.Game, board.Ports(), 1);
    TileClick(board.Game, board.Ports(), 2);
    // The pair 1 and 2 now matches: -10 + 100 = 90.
    QCOMPARE(board.Game.Score, 90);
    QCOMPARE(board.Game.ClearedCount, 2);
}

QTEST_GUILESS_MAIN(TestTurns)
#include "tst_turns.moc"
