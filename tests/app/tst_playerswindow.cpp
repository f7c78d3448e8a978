// own
#include "boardaccessibility.h"
#include "boardtiles.h"
#include "mainwindow.h"
#include "nameentry.h"
#include "playerswindow.h"
#include "programfixture.h"
#include "scoreboard.h"
#include "usersettings.h"
#include "windowcontrols.h"

// Qt
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

// Std
#include <sys/stat.h>

// The players window in the running program, driven by keys as a player without a mouse would,
// and the game of several players it deals, to its end.
class TestPlayersWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosingPlayersByKeysDealsAndKeepsThem();
    void noChangeChangesNothing_data();
    void noChangeChangesNothing();
    void commandIsGatedLikeTheOthers();
    void settingsFileAtStart_data();
    void settingsFileAtStart();
    void gameOfTwoToTheEndLeavesTheTableAlone();

private:
    std::unique_ptr<ProgramFixture> m_fixture;

    TMainWindow& form() { return *m_fixture->Running->MainWindow; }
    TPlayersWindow& window() { return *m_fixture->Running->PlayersWindow; }
    GameState& game() { return m_fixture->Running->Game; }
    QString settingsPath() { return m_fixture->FilePath(QStringLiteral("tavilo.conf")); }

    void openWindow()
    {
        // Waiting for the window to be both exposed and active makes sure the keys sent afterwards
        // reach its focused control and not the main window.
        ControlOf<QAction>(form(), "playersCommand")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }
    // Types text over what the focused control holds.
    static void typeOver(const QString& text)
    {
        QWidget* focused = QApplication::focusWidget();
        // Ctrl+A selects the whole content first, so the typed text replaces the old value in a
        // spin box or line edit instead of being added to it.
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, text);
    }
    // What screen readers were told, in every notification that holds something.
    QStringList told()
    {
        QStringList texts;
        for (QWidget* notice : form().BoardAccessibility().Notices()) {
            const QString text
                = QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name);
            // Notices that are still empty are skipped, so callers can match on text with contains
            // or filter.
            if (!text.isEmpty())
                texts << text;
        }
        return texts;
    }
};

// Only builds the fixture; each test calls Start itself, so settingsFileAtStart and the game of
// two can lay down the settings file before the program first reads it.
void TestPlayersWindow::init() { m_fixture = std::make_unique<ProgramFixture>(); }

void TestPlayersWindow::cleanup()
{
    // Finish hands back whatever the fixture saw that no test asked for, and any entry fails the
    // test here, after its own checks.
    QCOMPARE(m_fixture->Finish(), QStringList());
    m_fixture.reset();
}

void TestPlayersWindow::choosingPlayersByKeysDealsAndKeepsThem()
{
    m_fixture->Start();
    QVERIFY(!ControlOf<TScoreboard>(form(), "scoreboard")->isVisible());
    openWindow();
    // The game waits while the window is open.
    QVERIFY(!InputAccepted(game()));

    // The keys go count, then each name in turn, with Tab between; the third name is left empty,
    // so the program seats its default name for that place.
    typeOver(QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeOver(QStringLiteral("Anna"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeOver(QStringLiteral("Bartholomew Bean"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeOver(QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QTRY_VERIFY(!window().isVisible());
    QVERIFY(InputAccepted(game()));
    // "Bartholomew Bean" has 16 characters and is kept as its first ten, "Bartholome"; the third
    // field is true only for Anna, the first seat.
    const QList<PlayerStanding> players { { "Anna", 0, true }, { "Bartholome", 0, false },
        { "Player 3", 0, false } };
    QCOMPARE(ControlOf<TScoreboard>(form(), "scoreboard")->Players(), players);
    QVERIFY(ControlOf<TScoreboard>(form(), "scoreboard")->isVisible());
    QVERIFY(told().contains(QStringLiteral("New game, Points 0. Anna's turn, 0 points")));
    const QVariantMap stored = ReadUserSettings(settingsPath());
    QCOMPARE(stored.value("players/count").toString(), "3");
    QCOMPARE(stored.value("players/name2").toString(), "Bartholome");

    // A mismatch hands the turn on; the score shown is then the next player's.
    game().Delay = 0;
    // With no delay the mismatched pair settles at once, so the turn has passed before the checks
    // that follow.
    ClickTile(form(), 1);
    const int second = NonPartnerOf(game(), 1);
    ClickTile(form(), second);
    QCOMPARE(int(game().Players.OnTurn), 1);
    // The label shows 0 for Bartholome while the scoreboard keeps Anna's -10, the penalty for one
    // mismatch.
    QCOMPARE(ControlOf<QLabel>(form(), "scoreLabel")->text(), "0");
    QCOMPARE(ControlOf<TScoreboard>(form(), "scoreboard")->Players().at(0).Points, -10);
    // The mismatch and whose turn it is now, said together.
    const QRegularExpression mismatch(QStringLiteral(
        "^Tile %1, [^,]+, no match\\. Anna, points -10\\. Bartholome's turn, 0 points$")
                                          .arg(second));
    QVERIFY2(!told().filter(mismatch).isEmpty(), qPrintable(told().join('|')));

    // The next run seats the same players.
    m_fixture->Running.reset();
    m_fixture->Start();
    QCOMPARE(CurrentChoice(game()).Names, QStringList({ "Anna", "Bartholome", "Player 3" }));
}

void TestPlayersWindow::noChangeChangesNothing_data()
{
    QTest::addColumn<Qt::Key>("close");
    QTest::addColumn<bool>("typeFirst");
    QTest::newRow("Enter without a change") << Qt::Key_Return << false;
    QTest::newRow("Escape after typing") << Qt::Key_Escape << true;
}

void TestPlayersWindow::noChangeChangesNothing()
{
    QFETCH(Qt::Key, close);
    QFETCH(bool, typeFirst);
    m_fixture->Start();
    ClickTile(form(), 1);
    ClickTile(form(), PartnerOf(game(), 1));
    // A full copy of the game state, compared as a whole later, so any field a cancelled window
    // touched would show.
    const GameState before = game();

    openWindow();
    if (typeFirst)
        typeOver(QStringLiteral("4"));
    QTest::keyClick(QApplication::focusWidget(), close);

    QTRY_VERIFY(!window().isVisible());
    QCOMPARE(game(), before);
    // Neither way of closing may write the settings file.
    QVERIFY(!QFile::exists(settingsPath()));
}

void TestPlayersWindow::commandIsGatedLikeTheOthers()
{
    m_fixture->Start();
    // After F3 the game no longer accepts input, and the players command must then leave its
    // window closed like the other gated commands.
    QTest::keyClick(&form(), Qt::Key_F3);
    QVERIFY(!InputAccepted(game()));
    ControlOf<QAction>(form(), "playersCommand")->trigger();
    QVERIFY(!window().isVisible());
}

void TestPlayersWindow::settingsFileAtStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("players");
    QTest::newRow("two players") << "two" << 2;
    QTest::newRow("garbage") << "garbage" << 1;
    QTest::newRow("nine players") << "nine" << 1;
    QTest::newRow("a FIFO") << "fifo" << 1;
    QTest::newRow("a link to /dev/zero") << "zero" << 1;
}

// Whatever the settings file is, the program starts, with one player unless it names more.
void TestPlayersWindow::settingsFileAtStart()
{
    QFETCH(QString, kind);
    QFETCH(int, players);
    const QString path = settingsPath();
    // Each kind gives the program a settings path it cannot simply parse: a FIFO with no writer,
    // an endless link, binary bytes with an unclosed section, or a count of nine, which is refused
    // like the others and leaves one player.
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kind == "two" ? "[players]\ncount=2\nname1=Anna\n"
                : kind == "nine" ? "[players]\ncount=9\n"
                                 : "\x7f\x45\x4c\x46\x02\x01\x01\x00[players\ncount=\xff\n");
    }

    m_fixture->Start();

    QCOMPARE(int(game().Players.Count), players);
    QCOMPARE(ControlOf<TScoreboard>(form(), "scoreboard")->isVisible(), players > 1);
    QCOMPARE(ControlOf<QLabel>(form(), "scoreLabel")->text(), "0");
}

void TestPlayersWindow::gameOfTwoToTheEndLeavesTheTableAlone()
{
    // The fixture is pointed at this file before it is written, so the program started next reads
    // these two players.
    m_fixture->Settings = settingsPath();
    QVERIFY(StoreUserSettings(settingsPath(),
        { { "players/count", "2" }, { "players/name1", "Anna" }, { "players/name2", "Ben" } }));
    m_fixture->Start();
    // The leaders table is read before play, so the check at the end can prove a game of several
    // players leaves it byte for byte unchanged.
    QFile leads(QStringLiteral("Leads.dat"));
    QVERIFY(leads.open(QIODevice::ReadOnly));
    const QByteArray table = leads.readAll();
    leads.close();
    game().Delay = 0;
    // One Ok is queued for the single box the finished game shows.
    m_fixture->Boxes->Answers << MsgResult::Ok;

    // Anna misses once, then Ben finds every pair.
    ClickTile(form(), 1);
    ClickTile(form(), NonPartnerOf(game(), 1));
    // Anna's mismatch hands the turn to Ben, who then turns every remaining pair; at 100 points a
    // pair, 1800 points means he found all 18.
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (!IsCleared(game(), cell)) {
            ClickTile(form(), cell);
            ClickTile(form(), PartnerOf(game(), cell));
        }
    }

    QCOMPARE(m_fixture->Boxes->Shown.size(), 1);
    QCOMPARE(m_fixture->Boxes->Shown.front().Text,
        QStringLiteral("Ben wins!\n\nAnna: -10 points\nBen: 1800 points"));
    QVERIFY(m_fixture->Boxes->Shown.front().Owner == &form());
    QVERIFY(told().contains(QStringLiteral(
        "All pairs found. Ben wins with 1800 points. Anna, -10 points; Ben, 1800 points.")));
    // The short wait lets queued events run, so a name entry that was going to open would be
    // visible by now.
    QTest::qWait(50);
    QVERIFY(!m_fixture->Running->NameEntry->isVisible());
    QVERIFY(leads.open(QIODevice::ReadOnly));
    QCOMPARE(leads.readAll(), table);
    QVERIFY(InputAccepted(game()));
}

QTEST_MAIN(TestPlayersWindow)
#include "tst_playerswindow.moc"
