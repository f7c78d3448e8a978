// own
#include "fakegame.h"
#include "hint.h"
#include "newgame.h"
#include "players.h"
#include "tileclick.h"

// Qt
#include <QTest>

namespace {

PlayersChoice Choice(QStringList names) { return { int(names.size()), std::move(names) }; }

// Seats the players on the fake board, as a deal would leave them: player 1 on turn, all at 0.
void Seat(FakeBoard& board, const QStringList& names)
{
    SeatPlayers(board.Game, Choice(names));
    board.Game.Score = 0;
}

// Plays one turn of two cells.
void Turn(FakeBoard& board, int first, int second)
{
    TileClick(board.Game, board.Ports(), std::uint8_t(first));
    TileClick(board.Game, board.Ports(), std::uint8_t(second));
}

QList<std::int32_t> AllPoints(const GameState& game)
{
    QList<std::int32_t> points;
    for (int player = 0; player < game.Players.Count; ++player)
        points << PointsOf(game, player);
    return points;
}

} // namespace

class TestPlayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void turns_data();
    void turns();
    void mismatchPassesTheTurnAfterThePause();
    void hintChargesThePlayerOnTurn();
    void endNamesTheWinners_data();
    void endNamesTheWinners();
    void soloGameKeepsItsEnd();
    void choosingPlayersDealsOnlyOnAChange();
    void newGameStartsWithPlayerOne();
    void choiceFromSettings_data();
    void choiceFromSettings();
    void settingsRoundTrip();
};

void TestPlayers::initTestCase()
{
    // The final message lists the winners of a draw as the player's language joins words.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestPlayers::turns_data()
{
    // Cells 2k - 1 and 2k hold face k: "1 2" is a pair, "1 3" a mismatch.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QList<int>>>("moves");
    QTest::addColumn<int>("onTurn");
    QTest::addColumn<QList<std::int32_t>>("points");

    const QStringList two { "Anna", "Ben" };
    const QStringList four { "Anna", "Ben", "Cleo", "Dan" };
    QTest::newRow("a pair keeps the turn")
        << two << QList<QList<int>> { { 1, 2 } } << 0 << QList<std::int32_t> { 100, 0 };
    QTest::newRow("two pairs in a row")
        << two << QList<QList<int>> { { 1, 2 }, { 3, 4 } } << 0 << QList<std::int32_t> { 200, 0 };
    QTest::newRow("a mismatch passes it")
        << two << QList<QList<int>> { { 1, 3 } } << 1 << QList<std::int32_t> { -10, 0 };
    QTest::newRow("the next player scores for themself")
        << two << QList<QList<int>> { { 1, 3 }, { 1, 2 }, { 3, 5 } } << 0
        << QList<std::int32_t> { -10, 90 };
    QTest::newRow("four players wrap to player 1")
        << four << QList<QList<int>> { { 1, 3 }, { 1, 3 }, { 1, 3 }, { 1, 3 } } << 0
        << QList<std::int32_t> { -10, -10, -10, -10 };
    QTest::newRow("three players, pairs and mismatches")
        << QStringList { "A", "B", "C" }
        << QList<QList<int>> { { 1, 2 }, { 3, 5 }, { 3, 4 }, { 5, 8 }, { 5, 6 } } << 2
        << QList<std::int32_t> { 90, 90, 100 };
}

void TestPlayers::turns()
{
    QFETCH(QStringList, names);
    QFETCH(QList<QList<int>>, moves);
    QFETCH(int, onTurn);
    QFETCH(QList<std::int32_t>, points);
    FakeBoard board;
    Seat(board, names);

    for (const QList<int>& move : moves)
        Turn(board, move.at(0), move.at(1));

    QCOMPARE(int(board.Game.Players.OnTurn), onTurn);
    QCOMPARE(AllPoints(board.Game), points);
    // The score display stands for the player on turn.
    QCOMPARE(board.View.ScoreCaption, QString::number(points.at(onTurn)));
    QCOMPARE(board.Game.InputState, InputState::Ready);
}

void TestPlayers::mismatchPassesTheTurnAfterThePause()
{
    FakeBoard board;
    board.Listen();
    Seat(board, { "Anna", "Ben" });
    board.Game.Score = 300;

    Turn(board, 1, 3);

    // The mismatch is Anna's, shown and paused with her score; Ben's turn begins once the pair
    // has turned back, and the display then stands for him.
    const int back = int(board.Log.indexOf(QStringLiteral("> back 1 3")));
    QVERIFY(back > board.Log.indexOf(QStringLiteral("sleep 500")));
    QCOMPARE(board.Log.mid(back),
        QStringList({ "> back 1 3", "score 0", "players Anna 290, Ben 0*", "> turn 1 Ben 0" }));
    QVERIFY(board.Log.contains(QStringLiteral("> points 290 (mismatch)")));
    QVERIFY(board.Log.indexOf(QStringLiteral("players Anna 290*, Ben 0"))
        < board.Log.indexOf(QStringLiteral("sleep 500")));
}

void TestPlayers::hintChargesThePlayerOnTurn()
{
    FakeBoard board;
    Seat(board, { "Anna", "Ben" });
    Turn(board, 1, 3);
    board.Log.clear();

    ShowHint(board.Game, board.Ports());
    TileClick(board.Game, board.Ports(), 5);
    ShowHint(board.Game, board.Ports());

    QCOMPARE(AllPoints(board.Game), QList<std::int32_t>({ -10, -150 }));
    QCOMPARE(int(board.Game.Players.OnTurn), 1);
    QCOMPARE(int(board.Game.HintsLeft), HintsPerGame - 2);
    QVERIFY(board.Log.contains(QStringLiteral("players Anna -10, Ben -75*")));

    // The hints are counted per game, not per player.
    board.Game.HintsLeft = 0;
    TileClick(board.Game, board.Ports(), 7);
    ShowHint(board.Game, board.Ports());
    QCOMPARE(AllPoints(board.Game), QList<std::int32_t>({ -10, -160 }));
    QCOMPARE(int(board.Game.Players.OnTurn), 0);
}

void TestPlayers::endNamesTheWinners_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<std::int32_t>>("before");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("over");

    // Anna is on turn and finds the last pair (+100).
    QTest::newRow("one winner") << QStringList { "Anna", "Ben" } << QList<std::int32_t> { 800, 850 }
                                << "Anna wins!\n\nAnna: 900 points\nBen: 850 points"
                                << "> over Anna 900*, Ben 850 won by 0";
    QTest::newRow("the last pair decides for another")
        << QStringList { "Anna", "Ben", "Cleo" } << QList<std::int32_t> { -20, 950, 30 }
        << "Ben wins!\n\nAnna: 80 points\nBen: 950 points\nCleo: 30 points"
        << "> over Anna 80*, Ben 950, Cleo 30 won by 1";
    QTest::newRow("a draw of three")
        << QStringList { "Anna", "Ben", "Cleo" } << QList<std::int32_t> { 400, 500, 500 }
        << "A draw: Anna, Ben and Cleo share the highest score!\n\nAnna: 500 points\n"
           "Ben: 500 points\nCleo: 500 points"
        << "> over Anna 500*, Ben 500, Cleo 500 won by 0 1 2";
    QTest::newRow("a draw below zero")
        << QStringList { "A", "B", "C", "D" } << QList<std::int32_t> { -300, -200, -500, -200 }
        << "A draw: A, B and D share the highest score!\n\nA: -200 points\nB: -200 points\n"
           "C: -500 points\nD: -200 points"
        << "> over A -200*, B -200, C -500, D -200 won by 0 1 3";
}

void TestPlayers::endNamesTheWinners()
{
    QFETCH(QStringList, names);
    QFETCH(QList<std::int32_t>, before);
    QFETCH(QString, message);
    QFETCH(QString, over);
    FakeBoard board;
    board.Listen();
    Seat(board, names);
    for (int player = 1; player < names.size(); ++player)
        board.Game.Players.Points.at(std::size_t(player)) = before.at(player);
    board.Game.Score = before.at(0);
    board.ClearPairs(17);
    // A table that any result enters: a game of several never asks for a name all the same.
    board.Leaders.Lowest = -1'000'000;

    Turn(board, 35, 36);

    QCOMPARE(board.Log.filter(QStringLiteral("message")),
        QStringList { QStringLiteral("message %1||plain").arg(message) });
    QVERIFY(!board.Log.contains(QStringLiteral("name entry")));
    QVERIFY(board.Log.filter(QStringLiteral("> over")).size() == 1);
    QVERIFY(board.Log.indexOf(over) >= 0);
    QVERIFY(board.Log.indexOf(over) < board.Log.indexOf(board.Log.filter("message").front()));
    QCOMPARE(board.Dialogs.InputStateDuringMessages, QList<InputState> { InputState::Busy });
    QCOMPARE(board.Game.InputState, InputState::Ready);
}

void TestPlayers::soloGameKeepsItsEnd()
{
    // Back to one player after a game of two: the design's end, with no trace of the players.
    FakeBoard board;
    board.Listen();
    Seat(board, { "Anna", "Ben" });
    QVERIFY(ChoosePlayers(board.Game, board.Ports(), Choice({ "Anna" })));
    board.SetFaces("1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10 11 11 12 12 13 13 14 14 15 15 "
                   "16 16 17 17 18 18");
    board.ClearPairs(17);
    board.Game.Score = 500;
    board.Log.clear();

    Turn(board, 35, 36);

    QCOMPARE(board.Log,
        QStringList({ "load 35 Set/18.bmp", "> up 35 face 18 first", "score 600",
            "load 36 Set/18.bmp", "> up 36 face 18 second", "> pair 35 36", "> points 600 (pair)",
            "> over 600", "message Congratulations!!!||plain", "name entry" }));
}

void TestPlayers::choosingPlayersDealsOnlyOnAChange()
{
    FakeBoard board;
    board.Listen();
    Seat(board, { "Anna", "Ben" });
    Turn(board, 1, 2);

    // The same players, however typed, change nothing.
    QVERIFY(!ChoosePlayers(board.Game, board.Ports(), Choice({ " Anna ", "Ben" })));
    QCOMPARE(board.Game.Score, 100);

    board.Log.clear();
    QVERIFY(ChoosePlayers(board.Game, board.Ports(), Choice({ "Anna", "Ben", "" })));
    QCOMPARE(CurrentChoice(board.Game), Choice({ "Anna", "Ben", "Player 3" }));
    QCOMPARE(AllPoints(board.Game), QList<std::int32_t>({ 0, 0, 0 }));
    QCOMPARE(board.Log.mid(board.Log.indexOf(QStringLiteral("> dealt"))),
        QStringList({ "> dealt", "players Anna 0*, Ben 0, Player 3 0", "> turn 0 Anna 0" }));

    // Back to one player: the players' display is emptied before the deal.
    board.Log.clear();
    QVERIFY(ChoosePlayers(board.Game, board.Ports(), Choice({ "Anna" })));
    QCOMPARE(board.Log.front(), QStringLiteral("players "));
    QCOMPARE(board.Log.filter(QStringLiteral("players")).size(), 1);
    QVERIFY(board.Log.filter(QStringLiteral("> turn")).isEmpty());
}

void TestPlayers::newGameStartsWithPlayerOne()
{
    FakeBoard board;
    Seat(board, { "Anna", "Ben", "Cleo" });
    Turn(board, 1, 2);
    Turn(board, 3, 5);
    QCOMPARE(int(board.Game.Players.OnTurn), 1);

    NewGame(board.Game, board.Ports());

    QCOMPARE(int(board.Game.Players.OnTurn), 0);
    QCOMPARE(AllPoints(board.Game), QList<std::int32_t>({ 0, 0, 0 }));
    QVERIFY(board.Log.endsWith(QStringLiteral("players Anna 0*, Ben 0, Cleo 0")));
}

void TestPlayers::choiceFromSettings_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QStringList>("players");

    const QStringList solo { "Player 1" };
    QTest::newRow("nothing") << QVariantMap {} << solo;
    QTest::newRow("garbage count") << QVariantMap { { "players/count", "two" } } << solo;
    QTest::newRow("0 players") << QVariantMap { { "players/count", "0" } } << solo;
    QTest::newRow("9 players") << QVariantMap { { "players/count", "9" } } << solo;
    QTest::newRow("a list for a count")
        << QVariantMap { { "players/count", QStringList { "2", "3" } } } << solo;
    QTest::newRow("names missing")
        << QVariantMap { { "players/count", "3" }, { "players/name2", "Ben" } }
        << QStringList { "Player 1", "Ben", "Player 3" };
    QTest::newRow("four, names kept") << QVariantMap { { "players/count", "4" },
        { "players/name1", "Anna" }, { "players/name2", "Ben" }, { "players/name3", "Cleo" },
        { "players/name4", "Dan" }, { "players/name5", "Eve" } }
                                      << QStringList { "Anna", "Ben", "Cleo", "Dan" };
    QTest::newRow("too long, blank, a list")
        << QVariantMap { { "players/count", "3" }, { "players/name1", "Maximiliane Meier" },
               { "players/name2", "   " }, { "players/name3", QStringList { "a", "b" } } }
        << QStringList { "Maximilian", "Player 2", "Player 3" };
    QTest::newRow("control characters, a cut pair of UTF-16 units")
        << QVariantMap { { "players/count", "2" }, { "players/name1", "An\nna" },
               { "players/name2", QString::fromUtf8("Bernadett\xF0\x9F\x98\x80") } }
        << QStringList { "An na", "Bernadett" };
}

void TestPlayers::choiceFromSettings()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QStringList, players);

    QCOMPARE(ChoiceFromSettings(settings), Choice(players));
}

void TestPlayers::settingsRoundTrip()
{
    const PlayersChoice choice = Choice({ "Anna", QString::fromUtf8("Łucja"), "Ben" });
    QCOMPARE(ChoiceFromSettings(SettingsOfChoice(choice)), choice);
    // A solo choice keeps no names of an earlier game of several.
    QCOMPARE(SettingsOfChoice(Choice({ "Anna" })).value("players/count").toString(), "1");
}

QTEST_GUILESS_MAIN(TestPlayers)
#include "tst_players.moc"
