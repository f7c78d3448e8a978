// own
#include "fakegame.h"
#include "hint.h"
#include "tileclick.h"

// Qt
#include <QTest>

// A board whose pairs lie apart: the partner of cell n is n + 9 in the first half.
constexpr const char* SpreadPairs = R"(
     1  2  3  4  5  6
     7  8  9  1  2  3
     4  5  6  7  8  9
    10 11 12 13 14 15
    16 17 18 10 11 12
    13 14 15 16 17 18)";

class TestHint : public QObject
{
    Q_OBJECT

private slots:
    void waitingTileFlashesOnlyItsPartner();
    void withoutWaitingTileLowestUnmatchedPairFlashes();
    void fiftyUsesThenTheCommandDisablesItself();
    void completeBoardSpendsAUseAndShowsNothing();
    void busyGameIgnoresTheCommand();
    void hintCanTakeScoreBelowZero();
};

void TestHint::waitingTileFlashesOnlyItsPartner()
{
    FakeBoard board;
    board.SetFaces(SpreadPairs);
    board.Game.Delay = 2000;
    TileClick(board.Game, board.Ports(), 3);
    board.Log.clear();

    ShowHint(board.Game, board.Ports());

    // The highlight has its own fixed length, whatever the mismatch delay is.
    QCOMPARE(board.Log,
        (QStringList { "blue 12", "process", "sleep 600", "grey 12", "process", "score -75" }));
    QCOMPARE(board.Game.Score, -75);
    QCOMPARE(board.Game.HintsLeft, HintsPerGame - 1);
    QCOMPARE(board.Game.InputState, InputState::Ready);
    QCOMPARE(board.Game.OpenCell, 3);
}

void TestHint::withoutWaitingTileLowestUnmatchedPairFlashes()
{
    FakeBoard board;
    board.SetFaces(SpreadPairs);
    board.Game.Cleared[1] = 1;
    board.Game.Cleared[2] = 10;
    board.Game.ClearedCount = 2;
    board.Game.Score = 200;

    ShowHint(board.Game, board.Ports());

    QCOMPARE(board.Log,
        (QStringList { "blue 11", "blue 2", "process", "sleep 600", "grey 11", "grey 2", "process",
            "score 125" }));
    QCOMPARE(board.Game.Score, 125);
}

void TestHint::fiftyUsesThenTheCommandDisablesItself()
{
    FakeBoard board;
    board.View.HintEnabled = true;
    for (int use = 1; use <= HintsPerGame; ++use)
        ShowHint(board.Game, board.Ports());
    QCOMPARE(board.Game.HintsLeft, 0);
    QCOMPARE(board.Game.Score, -75 * HintsPerGame);
    QVERIFY(board.View.HintEnabled);

    board.Log.clear();
    board.Game.InputState = InputState::Ready;
    ShowHint(board.Game, board.Ports());
    QCOMPARE(board.Log, QStringList { QStringLiteral("hint off") });
    QCOMPARE(board.Game.Score, -75 * HintsPerGame);
    QCOMPARE(board.Game.HintsLeft, 0);
    QCOMPARE(board.Game.InputState, InputState::Ready);
}

void TestHint::completeBoardSpendsAUseAndShowsNothing()
{
    FakeBoard board;
    board.ClearPairs(18);
    board.Game.Score = 1800;
    ShowHint(board.Game, board.Ports());
    QVERIFY(board.Log.isEmpty());
    QCOMPARE(board.Game.HintsLeft, HintsPerGame - 1);
    QCOMPARE(board.Game.Score, 1800);
    QCOMPARE(board.Game.InputState, InputState::Ready);
}

void TestHint::busyGameIgnoresTheCommand()
{
    FakeBoard board;
    board.Game.InputState = InputState::Busy;
    board.Game.HintsLeft = 0;
    ShowHint(board.Game, board.Ports());
    QVERIFY(board.Log.isEmpty());
    QCOMPARE(board.Game.HintsLeft, 0);
    QCOMPARE(board.Game.InputState, InputState::Busy);
}

void TestHint::hintCanTakeScoreBelowZero()
{
    FakeBoard board;
    board.Game.Score = 50;
    ShowHint(board.Game, board.Ports());
    QCOMPARE(board.Game.Score, -25);
    QCOMPARE(board.View.ScoreCaption, QStringLiteral("-25"));
}

QTEST_GUILESS_MAIN(TestHint)
#include "tst_hint.moc"
