// own
#include "fakegame.h"
#include "hint.h"
#include "newgame.h"
#include "tileclick.h"

// Qt
#include <QTest>

// What the rules report to their listener, and where each report falls among the pictures, the
// pauses and the message boxes: a screen reader speaks from these alone.
class TestGameEvents : public QObject
{
    Q_OBJECT

private slots:
    void reportsInOrder_data();
    void reportsInOrder();
    void failedTurnReportsTheRestoredScore();
    void noListenerIsNeeded();
};

void TestGameEvents::reportsInOrder_data()
{
    // Pairs cleared first (odd cell and its right neighbour), the score, then the commands: a
    // number clicks that cell, "hint" uses "Show!", "deal" deals a new game. Only what the
    // commands log is compared.
    QTest::addColumn<int>("clearedPairs");
    QTest::addColumn<int>("score");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("first tile of a turn")
        << 0 << 0 << QStringList { "7" }
        << QStringList { "load 7 Set/4.bmp", "> up 7 face 4 first" };
    QTest::newRow("pair") << 0 << 0 << QStringList { "8", "7" }
                          << QStringList { "load 8 Set/4.bmp", "> up 8 face 4 first", "score 100",
                                 "load 7 Set/4.bmp", "> up 7 face 4 second", "> pair 8 7",
                                 "> points 100 (pair)" };
    // The mismatch is told before the pause, while both faces show; the turn back after it.
    QTest::newRow("mismatch") << 0 << 30 << QStringList { "1", "36" }
                              << QStringList { "load 1 Set/1.bmp", "> up 1 face 1 first",
                                     "score 20", "load 36 Set/18.bmp", "update 36",
                                     "> up 36 face 18 second", "> no match 1 36",
                                     "> points 20 (mismatch)", "process", "sleep 500",
                                     "load 36 Set/Space.bmp", "load 1 Set/Space.bmp",
                                     "> back 1 36" };
    // The cost comes once the highlight is over.
    QTest::newRow("hint without a waiting tile")
        << 1 << 200 << QStringList { "hint" }
        << QStringList { "blue 4", "blue 3", "> hint 4 3", "process", "sleep 600", "grey 4",
               "grey 3", "> hint over", "process", "score 125", "> points 125 (hint)" };
    QTest::newRow("hint with a waiting tile")
        << 0 << 0 << QStringList { "5", "hint" }
        << QStringList { "load 5 Set/3.bmp", "> up 5 face 3 first", "blue 6", "> hint 6", "process",
               "sleep 600", "grey 6", "> hint over", "process", "score -75",
               "> points -75 (hint)" };
    // The end is told with the final score before the congratulation.
    QTest::newRow("last pair") << 17 << 1600 << QStringList { "36", "35" }
                               << QStringList { "load 36 Set/18.bmp", "> up 36 face 18 first",
                                      "score 1700", "load 35 Set/18.bmp", "> up 35 face 18 second",
                                      "> pair 36 35", "> points 1700 (pair)", "> over 1700",
                                      "message Congratulations!!!||plain", "name entry" };
    QTest::newRow("clicks that change nothing tell nothing")
        << 1 << 100 << QStringList { "1", "5", "5", "0", "37" }
        << QStringList { "load 5 Set/3.bmp", "> up 5 face 3 first" };
    // Every tile shows its back before the deal is told (the 36 backs are left out here).
    QTest::newRow("deal") << 3 << 250 << QStringList { "9", "deal" }
                          << QStringList { "load 9 Set/5.bmp", "> up 9 face 5 first", "hint on",
                                 "score 0", "> dealt" };
}

void TestGameEvents::reportsInOrder()
{
    QFETCH(int, clearedPairs);
    QFETCH(int, score);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, expected);
    FakeBoard board;
    board.ClearPairs(clearedPairs);
    board.Game.Score = score;
    board.Listen();

    for (const QString& command : commands) {
        if (command == QLatin1String("hint"))
            ShowHint(board.Game, board.Ports());
        else if (command == QLatin1String("deal"))
            NewGame(board.Game, board.Ports());
        else
            TileClick(board.Game, board.Ports(), std::uint8_t(command.toInt()));
    }
    const QRegularExpression dealtBack(QStringLiteral("^load \\d+ Set/SPACE.bmp$"));
    QStringList log = board.Log;
    log.removeIf([&](const QString& line) { return dealtBack.match(line).hasMatch(); });
    QCOMPARE(log, expected);
    if (commands.contains(QStringLiteral("deal")))
        QVERIFY(board.Log.lastIndexOf(dealtBack) < board.Log.indexOf(QStringLiteral("> dealt")));
}

void TestGameEvents::failedTurnReportsTheRestoredScore()
{
    FakeBoard board;
    board.Game.Score = 100;
    board.Listen();
    board.Tile(9).Missing.insert(QStringLiteral("Set/5.bmp"));
    TileClick(board.Game, board.Ports(), 5);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
        TileClick(board.Game, board.Ports(), 9));
    // Nothing of the failed face is told; the score is put back and told so.
    const QStringList told = board.Log.filter(QRegularExpression(QStringLiteral("^> ")));
    QCOMPARE(told, (QStringList { "> up 5 face 3 first", "> points 100 (taken back)" }));
}

void TestGameEvents::noListenerIsNeeded()
{
    FakeBoard board;
    TileClick(board.Game, board.Ports(), 1);
    TileClick(board.Game, board.Ports(), 3);
    ShowHint(board.Game, board.Ports());
    QCOMPARE(board.Game.Score, -85);
    QVERIFY(board.Log.filter(QRegularExpression(QStringLiteral("^> "))).isEmpty());
}

QTEST_GUILESS_MAIN(TestGameEvents)
#include "tst_gameevents.moc"
