// own
#include "fakegame.h"
#include "newgame.h"
#include "optionsrules.h"
#include "ownsets.h"
#include "setnames.h"
#include "tileclick.h"

// Qt
#include <QTest>

// The rules behind the window of the player's own sets: the names they may take, and the game
// while the set in play is renamed or taken away.

namespace {

const QString Own = QStringLiteral("/home/ana/.local/share/tavilo/Gfx");
const QString Bundled = QStringLiteral("/opt/tavilo/Gfx");

// A game dealt with the player's set "Family", its tile 1 turned up.
void PlayFamily(FakeBoard& board)
{
    board.Game.SetName = QStringLiteral("Family/");
    board.Game.SetDir = Own + QStringLiteral("/Family/");
    NewGame(board.Game, board.Ports());
    TileClick(board.Game, board.Ports(), 1);
    board.Log.clear();
}

// The picture the next tile turned shows: the folder the game in progress takes faces from.
QString NextTurnedFrom(FakeBoard& board)
{
    board.Log.clear();
    int cell = 2;
    while (board.Game.Faces[cell] == board.Game.Faces[board.Game.OpenCell])
        ++cell;
    TileClick(board.Game, board.Ports(), std::uint8_t(cell));
    for (const QString& call : board.Log) {
        if (call.startsWith(QStringLiteral("load %1 ").arg(cell)))
            return call.section(' ', 2, -1);
    }
    return QString();
}

} // namespace

class TestOwnSets : public QObject
{
    Q_OBJECT

private slots:
    void namesTakenOrRefused_data();
    void namesTakenOrRefused();
    void renamingTheSetInPlayKeepsTheGame();
    void removingTheSetInPlayLeavesTheGameAndDealsTheStartSetNext();
    void removingAnotherSetChangesNothing();
    void aChoiceInOptionsStandsOverTheStartSet();
};

void TestOwnSets::namesTakenOrRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("renaming");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("free name") << "Garden" << QString() << QString();
    QTest::newRow("a bundled set's") << "Animals" << QString() << "Tavilo comes with a set named";
    QTest::newRow("another own set's") << "Family" << QString() << "you have a set named";
    QTest::newRow("another own set's, renaming") << "Family"
                                                 << "Holiday"
                                                 << "you have a set named";
    QTest::newRow("its own name in other case") << "holiday"
                                                << "Holiday" << QString();
    QTest::newRow("its own name") << "Holiday"
                                  << "Holiday" << QString();
    QTest::newRow("a hidden name") << ".Garden" << QString() << NameRefusal(".Garden");
    QTest::newRow("a path") << "a/b"
                            << "Holiday" << NameRefusal("a/b");
}

void TestOwnSets::namesTakenOrRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, renaming);
    QFETCH(QString, refusal);
    const QList<TPictureSetEntry> bundled { { "Animals", Bundled }, { "Fruits", Bundled } };
    const QList<TPictureSetEntry> own { { "Family", Own }, { "Holiday", Own } };
    const QString given = OwnSetNameRefusal(name, bundled, own, renaming);
    if (refusal.isEmpty())
        QCOMPARE(given, QString());
    else
        QVERIFY2(!refusal.isEmpty() && given.startsWith(refusal), qPrintable(given));
}

void TestOwnSets::renamingTheSetInPlayKeepsTheGame()
{
    FakeBoard board;
    PlayFamily(board);
    const GameState before = board.Game;
    QVERIFY(!OwnSetRenamed(board.Game, Own, "Holiday", "Summer"));
    QCOMPARE(board.Game, before);
    QVERIFY(OwnSetRenamed(board.Game, Own, "Family", "Our family"));
    QCOMPARE(board.Game.SetName, QStringLiteral("Our family/"));
    QCOMPARE(board.Game.DealtSetName, QStringLiteral("Our family/"));
    QCOMPARE(board.Game.OpenCell, before.OpenCell);
    QCOMPARE(board.Game.Score, before.Score);
    // The game goes on with its pictures in the folder's new place, and so does the next deal.
    QVERIFY(NextTurnedFrom(board).startsWith(Own + "/Our family/"));
    NewGame(board.Game, board.Ports());
    QCOMPARE(board.Game.SetDir, Own + "/Our family/");
}

void TestOwnSets::removingTheSetInPlayLeavesTheGameAndDealsTheStartSetNext()
{
    FakeBoard board;
    PlayFamily(board);
    const GameState before = board.Game;
    const QString trash = QStringLiteral("/home/ana/.local/share/Trash/files/Family.2");
    QVERIFY(OwnSetRemoved(board.Game, Own, "Family", trash, Bundled));
    // Nothing of the game in progress changes but where its pictures lie.
    QCOMPARE(board.Game.OpenCell, before.OpenCell);
    QCOMPARE(board.Game.Score, before.Score);
    QCOMPARE(board.Game.Faces, before.Faces);
    QCOMPARE(board.Game.SetName, before.SetName);
    QVERIFY(board.Log.isEmpty());
    QCOMPARE(NextTurnedFrom(board).section('/', 0, -2), trash);
    // The next deal, by New or after Options, is the start set's.
    NewGame(board.Game, board.Ports());
    QCOMPARE(board.Game.SetName, QStringLiteral("Animals/"));
    QCOMPARE(board.Game.SetDir, Bundled + "/Animals/");
    QCOMPARE(board.Game.DealtSetDir, Bundled + "/Animals/");
    QVERIFY(board.Log.contains("load 1 " + Bundled + "/Animals/SPACE.bmp"));
    // The main window names the set from this deal on.
    QVERIFY(board.Log.contains("set Animals"));
    // And the one after it too.
    NewGame(board.Game, board.Ports());
    QCOMPARE(board.Game.SetDir, Bundled + "/Animals/");
}

void TestOwnSets::removingAnotherSetChangesNothing()
{
    FakeBoard board;
    PlayFamily(board);
    const GameState before = board.Game;
    QVERIFY(!OwnSetRemoved(board.Game, Own, "Holiday", "/trash/Holiday", Bundled));
    // A bundled set of the same name is no own set.
    QVERIFY(!OwnSetRemoved(board.Game, Bundled + "/x", "Family", "/trash/Family", Bundled));
    QCOMPARE(board.Game, before);
    NewGame(board.Game, board.Ports());
    QCOMPARE(board.Game.SetDir, Own + "/Family/");
    QVERIFY(!board.Log.join(' ').contains("set "));
}

void TestOwnSets::aChoiceInOptionsStandsOverTheStartSet()
{
    FakeBoard board;
    PlayFamily(board);
    OwnSetRemoved(board.Game, Own, "Family", "/trash/Family", Bundled);
    ChooseSet(board.Game, "Fruits", Bundled);
    NewGame(board.Game, board.Ports());
    QCOMPARE(board.Game.SetDir, Bundled + "/Fruits/");
}

QTEST_GUILESS_MAIN(TestOwnSets)
#include "tst_ownsets.moc"
