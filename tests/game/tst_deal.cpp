// own
#include "fakegame.h"
#include "newgame.h"

// Qt
#include <QTest>

// Std
#include <algorithm>
#include <map>

// Tests the deal. ShuffleFaces must give one cycle through every position, and a seed must always
// give the same deal. NewGame must reset every piece of game state, take a new seed from the clock
// on each call, leave the panels alone and halt when a back picture is missing. Each test builds a
// FakeBoard, sets its fake clock, calls NewGame through board.Ports(), then checks the GameState
// and the shared call log.
class TestDeal : public QObject
{
    Q_OBJECT

private slots:
    void shuffleIsOneCycleThroughAllCells_data();
    void shuffleIsOneCycleThroughAllCells();
    void shufflePinsTheDealOfASeed();
    void dealResetsTheWholeGame();
    void dealReseedsFromTheClockEveryTime();
    void dealLeavesPanelColoursAlone();
    void missingBackPictureEndsTheProgram();
};

void TestDeal::shuffleIsOneCycleThroughAllCells_data()
{
    QTest::addColumn<quint32>("seed");
    // high is the last index shuffled: 35 covers all 36 cells, and the rows with 0 and 1 try the
    // smallest spans.
    QTest::addColumn<int>("high");
    for (const quint32 seed : { 0u, 1u, 12345u, 86399999u, 0xFFFFFFFFu })
        QTest::addRow("seed %u", seed) << seed << 35;
    QTest::newRow("one position") << 7u << 0;
    QTest::newRow("two positions") << 7u << 1;
}

// A single cycle is what guarantees that no cell is dealt its own number before the fold.
void TestDeal::shuffleIsOneCycleThroughAllCells()
{
    QFETCH(quint32, seed);
    QFETCH(int, high);
    std::array<std::int32_t, 36> a {};
    LcgRandom random { seed };
    // Only the first high + 1 entries go in; they start at zero, so any entry the shuffle skips
    // fails the check below.
    ShuffleFaces(std::span(a).first(std::size_t(high + 1)), high, random);

    std::vector<std::int32_t> values(a.begin(), a.begin() + high + 1);
    std::sort(values.begin(), values.end());
    // Sorted, the values must be exactly 1 to high + 1, so the result is a one-based permutation.
    for (int k = 0; k <= high; ++k)
        QCOMPARE(values[std::size_t(k)], k + 1);

    // With one position, the only permutation maps it to itself, so the cycle walk cannot apply.
    if (high == 0) {
        QCOMPARE(a[0], 1);
        return;
    }
    int position = 0;
    // Walks from position 0 through the cycle. For high 1, the only valid result is {2, 1}: 0 goes
    // to 1, then 1 goes back to 0 after exactly two steps.
    for (int step = 1; step <= high + 1; ++step) {
        QVERIFY2(a[std::size_t(position)] != position + 1, "a position kept its own number");
        position = a[std::size_t(position)] - 1;
        if (step <= high)
            QVERIFY2(position != 0, "the cycle closed before visiting every position");
    }
    QCOMPARE(position, 0);
}

// The same seed must give the same deal on every platform and build.
void TestDeal::shufflePinsTheDealOfASeed()
{
    FakeBoard board;
    board.System.Clock = 12345;
    NewGame(board.Game, board.Ports());
    // These values pin the deal for clock 12345, so any change to the generator or the shuffle
    // shows up here.
    const std::array<std::int32_t, 36> expected { 12, 12, 5, 3, 7, 4, 14, 5, 16, 4, 8, 2, 6, 17, 10,
        11, 1, 18, 15, 17, 9, 13, 15, 6, 8, 9, 7, 1, 16, 13, 11, 2, 18, 3, 10, 14 };
    QCOMPARE(board.Game.Faces.Items, expected);
}

void TestDeal::dealResetsTheWholeGame()
{
    FakeBoard board;
    GameState& game = board.Game;
    // Every field is dirtied first, so each reset can be seen; a hint switched off must come back
    // on.
    board.ClearPairs(3);
    game.OpenCell = 9;
    game.Score = -345;
    game.HintsLeft = 0;
    game.InputState = InputState::Busy;
    board.View.HintEnabled = false;
    board.System.Clock = 4711;

    NewGame(game, board.Ports());

    QCOMPARE(game.ClearedCount, 0);
    QVERIFY(std::all_of(game.Cleared.begin(), game.Cleared.end(), [](auto c) { return c == 0; }));
    QCOMPARE(game.OpenCell, 0);
    QCOMPARE(game.Score, 0);
    QCOMPARE(board.View.ScoreCaption, QStringLiteral("0"));
    QCOMPARE(game.HintsLeft, HintsPerGame);
    QVERIFY(board.View.HintEnabled);
    QCOMPARE(game.InputState, InputState::Ready);
    for (int cell = 1; cell <= CellCount; ++cell)
        QCOMPARE(board.Tile(cell).Shown, QStringLiteral("Set/SPACE.bmp"));

    // Counts each face, so a face dealt once or three times fails.
    std::map<int, int> count;
    for (const int face : game.Faces)
        ++count[face];
    QCOMPARE(int(count.size()), FaceCount);
    for (const auto& [face, times] : count) {
        QVERIFY(face >= 1 && face <= FaceCount);
        QCOMPARE(times, 2);
    }
    // The back pictures come first, the score last: the deal is one uninterrupted step.
    QCOMPARE(board.Log.first(), QStringLiteral("load 1 Set/SPACE.bmp"));
    QCOMPARE(board.Log.last(), QStringLiteral("score 0"));
    // The deal never lets window messages through.
    QVERIFY(!board.Log.contains(QStringLiteral("process")));
}

void TestDeal::dealReseedsFromTheClockEveryTime()
{
    FakeBoard board;
    board.System.Clock = 1000;
    NewGame(board.Game, board.Ports());
    const auto first = board.Game.Faces;
    board.System.Clock = 2000;
    NewGame(board.Game, board.Ports());
    // The second deal reseeds from the new clock, and clock 1000 then repeats the first deal
    // exactly.
    QVERIFY(board.Game.Faces != first);
    board.System.Clock = 1000;
    NewGame(board.Game, board.Ports());
    QCOMPARE(board.Game.Faces, first);
}

void TestDeal::dealLeavesPanelColoursAlone()
{
    FakeBoard board;
    NewGame(board.Game, board.Ports());
    // FakePanel logs each colour change as "blue N" or "grey N".
    QVERIFY(!board.Log.filter(QRegularExpression(QStringLiteral("^(blue|grey) "))).size());
}

void TestDeal::missingBackPictureEndsTheProgram()
{
    FakeBoard board;
    // Only tile 7's back fails. Seven loads show the deal stops at that tile. The one stop
    // message, the halt and the unchanged score show the program ends before the score is reset.
    board.Tile(7).Missing.insert(QStringLiteral("Set/SPACE.bmp"));
    board.Game.Score = 250;
    try {
        NewGame(board.Game, board.Ports());
        QFAIL("the deal went on without its back picture");
    } catch (const Halted& halted) {
        QCOMPARE(halted.ExitCode, 0);
    }
    QCOMPARE(board.Log.filter(QStringLiteral("load")).size(), 7);
    QCOMPARE(board.Log.filter(QStringLiteral("message")),
        QStringList { QStringLiteral("message Please reinstall Tavilo|Tavilo: Error!|stop") });
    QCOMPARE(board.Log.last(), QStringLiteral("halt 0"));
    QCOMPARE(board.Game.Score, 250);
}

QTEST_GUILESS_MAIN(TestDeal)
#include "tst_deal.moc"
