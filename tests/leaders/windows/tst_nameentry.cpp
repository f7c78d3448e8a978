// own
#include "codepage.h"
#include "environment.h"
#include "leaderstable.h"
#include "leaderstestsupport.h"
#include "leaderswindow.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "nameentry.h"
#include "program.h"
#include "testsystem.h"
#include "windowcontrols.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Std
#include <memory>
#include <optional>

namespace {

// Ten one-letter names, used wherever a test needs a full table whose rows are easy to tell apart.
const QList<QByteArray> Letters { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J" };

// The default table with one result entered above the ten rows "none".
TLeadersRecord FirstResult(const QByteArray& name, std::int32_t points)
{
    // The entered name takes place 1 and the nine "none" rows with 0 points follow, so
    // FirstResult("Ann", 300) reads Ann=300, then none=0 nine times, the shape a fresh table has
    // after one result is stored.
    return Table({ name, "none", "none", "none", "none", "none", "none", "none", "none", "none" },
        { points, 0, 0, 0, 0, 0, 0, 0, 0, 0 });
}

// Types text into the box one character per key, as a keyboard does; a character outside the
// basic plane comes as one key with both halves of its pair.
void Type(QWidget* box, const QString& text)
{
    // toUcs4 yields whole code points, so for U+1F600 fromUcs4 builds both halves of the pair and
    // a single key event carries them; Key_unknown leaves only the event's text for the box to act
    // on.
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(
            QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
}

} // namespace

// The name entry inside the whole program, from the end of a game to the table on file.
class TestNameEntry : public QObject
{
    Q_OBJECT

private slots:
    // Builds the whole program in a fresh folder for every test, so each one starts from the
    // default table on file.
    void init();
    // Tears the program down before reading which boxes nobody expected, so boxes raised while its
    // windows are destroyed are counted too.
    void cleanup();

    void frame();
    void gameEndReadsTheTableAsItStandsThen_data();
    void gameEndReadsTheTableAsItStandsThen();
    void opensEmptyWithTheFocus();
    void typing_data();
    void typing();
    void pasting_data();
    void pasting();
    void enterStoresTheResultAndShowsTheTable_data();
    void enterStoresTheResultAndShowsTheTable();
    void scoreAtEnterIsStored_data();
    void scoreAtEnterIsStored();
    void fileChangedBeforeEnterIsNotRewritten();
    void furtherQualifyingGameOnlyBringsItToTheFront();
    void onlyEnterClosesIt();
    void enterWithModifiers_data();
    void enterWithModifiers();
    void leavingTheProgramStoresNothing_data();
    void leavingTheProgramStoresNothing();
    void failingFileIsReportedAndTheTableStillOpens();
    void languagesWithoutACodePageKeepTheWesternOne_data();
    void languagesWithoutACodePageKeepTheWesternOne();

private:
    // Entered for the length of a test, so "Leads.dat" is created and read inside it; it is reset
    // last, after the program has let go of the file.
    std::optional<CurrentTempDir> m_folder;
    TestSystem m_system;
    std::unique_ptr<MessageBoxes> m_boxes;
    // Owns the main window, the name entry, the leaders window, the game and the leaders table
    // that the accessors below reach into.
    std::unique_ptr<Program> m_program;

    TMainWindow& mainWindow() { return *m_program->MainWindow; }
    TNameEntry& entry() { return *m_program->NameEntry; }
    TLeadersWindow& leaders() { return *m_program->LeadersWindow; }
    GameState& game() { return m_program->Game; }
    // EnsureContents runs before every lookup of "Edit1", so the box can be reached through this
    // helper in any test step, whether or not the entry has been shown yet.
    QLineEdit* box()
    {
        entry().EnsureContents();
        return entry().findChild<QLineEdit*>(QStringLiteral("Edit1"));
    }
    // The end of a game whose score reaches the table.
    void openEntry();
    void pressEnter(Qt::Key key = Qt::Key_Return);
};

// Every test of this class relies on these steps running in this order.
void TestNameEntry::init()
{
    m_folder.emplace();
    QVERIFY(m_folder->IsEntered());
    m_boxes = std::make_unique<MessageBoxes>();
    m_program
        = std::make_unique<Program>(m_system, *m_boxes, ProgramPlaces::OfThisSystem(QString()));
    mainWindow().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow()));
    // Starting the program leaves the default table on file, the baseline that later checks
    // against DefaultLeaders rely on.
    QCOMPARE(ReadLeadsFile(), Image(DefaultLeaders()));
}

void TestNameEntry::cleanup()
{
    // The program holds references to the boxes and works in the folder, so it must go before
    // either of them.
    m_program.reset();
    const QStringList unexpected = m_boxes->Unexpected;
    m_boxes.reset();
    m_folder.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
}

// Opens the entry the way the program does at the end of a qualifying game, then waits until the
// window is on screen.
void TestNameEntry::openEntry()
{
    m_program->Dialogs.ShowNameEntry();
    QVERIFY(QTest::qWaitForWindowExposed(&entry()));
}

// Keypad Enter is sent with KeypadModifier, as a real keypad delivers it; Return goes with no
// modifier.
void TestNameEntry::pressEnter(Qt::Key key)
{
    QTest::keyClick(box(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

void TestNameEntry::frame()
{
    openEntry();
    QCOMPARE(entry().windowTitle(), QStringLiteral("Input your name"));
    QCOMPARE(entry().size(), QSize(185, 33));
    QCOMPARE(entry().windowType(), Qt::Tool);
    QVERIFY(entry().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!entry().windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!entry().windowFlags().testFlag(Qt::WindowSystemMenuHint));
    const QColor moneyGreen(192, 220, 192);
    QVERIFY(entry().autoFillBackground());
    QCOMPARE(entry().palette().color(QPalette::Window), moneyGreen);

    QCOMPARE(entry().findChild<QLineEdit*>(QStringLiteral("Edit1")), box());
    QCOMPARE(box()->geometry(), QRect(0, 0, 185, 33));
    QVERIFY(!box()->hasFrame());
    QCOMPARE(box()->palette().color(QPalette::Base), moneyGreen);
    QCOMPARE(box()->palette().color(QPalette::Text), QColor(0, 0, 255));
    QCOMPARE(box()->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(box()->font().pixelSize(), 24);
    QVERIFY(box()->font().bold());
    // The box is painted in its own colours, frame or none.
    const QImage shot = entry().grab().toImage();
    QCOMPARE(QColor(shot.pixel(1, 1)), moneyGreen);
    QCOMPARE(QColor(shot.pixel(183, 31)), moneyGreen);
}

void TestNameEntry::gameEndReadsTheTableAsItStandsThen_data()
{
    QTest::addColumn<bool>("cleared");
    QTest::newRow("a table that 1800 points do not reach") << false;
    QTest::newRow("the same table cleared during the game") << true;
}

// Whether a finished game enters the table is decided by its lowest place when the last pair is
// found: a "Clear" in the middle of the game counts.
void TestNameEntry::gameEndReadsTheTableAsItStandsThen()
{
    QFETCH(bool, cleared);
    // For each face value in the range, finds the cells showing it and clicks the first two, which
    // takes cells[0] and cells[1] to be a matching pair.
    const auto playPairs = [this](int from, int to) {
        for (int face = from; face <= to; ++face) {
            QList<int> cells;
            for (int cell = 1; cell <= CellCount; ++cell) {
                if (game().Faces[cell] == face)
                    cells << cell;
            }
            mainWindow().TileClicked(cells[0]);
            mainWindow().TileClicked(cells[1]);
        }
    };
    // Faces 1 to 10 are matched before the table is replaced, so the switch happens in the middle
    // of the game.
    playPairs(1, 10);

    // The lowest place holds 4500, above the 1800 this game ends with, so only a cleared table
    // lets the result in.
    QVERIFY(WriteLeadsFile(
        Image(Table(Letters, { 9000, 8500, 8000, 7500, 7000, 6500, 6000, 5500, 5000, 4500 }))));
    // Opening the leaders window reads the table from the file; "Clear" with the answer Yes then
    // empties it before the window is closed.
    mainWindow().LeadsClick();
    QVERIFY(leaders().isVisible());
    if (cleared) {
        m_boxes->Answers << MsgResult::Yes;
        leaders().ClearClick();
    }
    leaders().OkClick();

    // Answers the "Congratulations!!!" box that finishing the last pairs raises.
    m_boxes->Answers << MsgResult::Ok;
    playPairs(11, FaceCount);
    QCOMPARE(game().Score, 1800);
    QCOMPARE(m_boxes->Shown.last().Text, QStringLiteral("Congratulations!!!"));
    QCOMPARE(m_boxes->Shown.last().Owner, static_cast<QWidget*>(&mainWindow()));
    QCOMPARE(entry().isVisible(), cleared);
}

void TestNameEntry::opensEmptyWithTheFocus()
{
    openEntry();
    // Waits until the entry is the active window, because only then does the application report a
    // focus widget.
    QVERIFY(QTest::qWaitForWindowActive(&entry()));
    QCOMPARE(QApplication::focusWidget(), box());
    Type(box(), QStringLiteral("Ann"));
    pressEnter();
    // Enter opens the leaders window; closing it first lets the next openEntry start from the same
    // state as the first.
    leaders().OkClick();

    // The next qualifying game asks afresh.
    openEntry();
    QCOMPARE(box()->text(), QString());
    QCOMPARE(entry().focusWidget(), box());
}

void TestNameEntry::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("ten characters") << "Ann-Marie1" << "Ann-Marie1";
    // The box keeps at most ten characters, so "k" is refused and the cursor stays after "j".
    QTest::newRow("eleventh refused") << "abcdefghijk" << "abcdefghij";
    QTest::newRow("spaces kept") << " a b " << " a b ";
    // Neither has a byte in any 8-bit code page, so neither could be stored.
    QTest::newRow("CJK refused") << QStringLiteral("a\u4E2Db") << "ab";
    QTest::newRow("emoji refused") << QStringLiteral("a\U0001F600b") << "ab";
    // clang-format on
}

void TestNameEntry::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    openEntry();
    Type(box(), typed);
    QCOMPARE(box()->text(), expected);
    QCOMPARE(box()->cursorPosition(), expected.size());
}

void TestNameEntry::pasting_data()
{
    QTest::addColumn<QString>("typed");
    // Where the paste goes in; -1 at the end.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");

    const QString cjk = QStringLiteral("\u4E2D");
    const QString emoji = QStringLiteral("\U0001F600");
    // clang-format off
    QTest::newRow("fits") << "Al" << -1 << "ice" << "Alice";
    QTest::newRow("cut at ten") << "abcdefgh" << -1 << "XYZ" << "abcdefghXY";
    QTest::newRow("cut in the middle") << "abcdefgh" << 0 << "XYZ" << "XYabcdefgh";
    // What was pasted lies before the cursor, though the letters after it repeat it.
    QTest::newRow("repeated letters") << "xxxxxxxab" << 8 << "ba" << "xxxxxxxabb";
    QTest::newRow("refused ones left out") << "" << -1 << "a" + cjk + "b" + emoji + "c" << "abc";
    // The refused CJK character takes no place, so twelve letters remain and ten of them, "a" to
    // "j", are kept.
    QTest::newRow("refused ones take no room") << "" << -1 << cjk + "abcdefghijkl" << "abcdefghij";
    QTest::newRow("full box") << "abcdefghij" << -1 << "XY" << "abcdefghij";
    QTest::newRow("nothing storable") << "ab" << -1 << cjk + cjk << "ab";
    // clang-format on
}

void TestNameEntry::pasting()
{
    QFETCH(QString, typed);
    QFETCH(int, cursor);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);

    openEntry();
    Type(box(), typed);
    if (cursor >= 0)
        box()->setCursorPosition(cursor);
    QGuiApplication::clipboard()->setText(clipboard);
    // The clipboard is read back first, so a platform that cannot hold the text fails here and not
    // as a wrong paste.
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box()->text(), expected);
}

void TestNameEntry::enterStoresTheResultAndShowsTheTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("score");
    QTest::addColumn<Qt::Key>("enter");

    // clang-format off
    QTest::newRow("name") << "Ann" << 250 << Qt::Key_Return;
    QTest::newRow("ten characters, keypad Enter") << "abcdefghij" << 1800 << Qt::Key_Enter;
    // 0 reaches a fresh table and goes above the rows with 0 points.
    QTest::newRow("empty name, no points") << "" << 0 << Qt::Key_Return;
    // clang-format on
}

void TestNameEntry::enterStoresTheResultAndShowsTheTable()
{
    QFETCH(QString, name);
    QFETCH(int, score);
    QFETCH(Qt::Key, enter);

    // The score is set before the entry opens; what is stored is the score as it stands when Enter
    // is pressed.
    game().Score = score;
    openEntry();
    // The main window stays usable while the name is typed.
    QCOMPARE(game().InputState, InputState::Ready);
    Type(box(), name);
    pressEnter(enter);

    QVERIFY(!entry().isVisible());
    QVERIFY(leaders().isVisible());
    // The names in these rows are ASCII, so toLatin1 gives the same bytes the program stores.
    const TLeadersRecord expected = FirstResult(name.toLatin1(), score);
    QCOMPARE(ReadLeadsFile(), Image(expected));
    QCOMPARE(m_program->Leaders.Record(), expected);
    QCOMPARE(ControlOf<TLeadersTable>(leaders(), "Panel1")->Cell(0, 1)->text(), name);
    QCOMPARE(
        ControlOf<TLeadersTable>(leaders(), "Panel1")->Cell(0, 2)->text(), QString::number(score));
    QCOMPARE(
        ControlOf<TLeadersTable>(leaders(), "Panel1")->Cell(1, 1)->text(), QStringLiteral("none"));
    // The leaders window is now open, and while it is, the game stays busy.
    QCOMPARE(game().InputState, InputState::Busy);
}

void TestNameEntry::scoreAtEnterIsStored_data()
{
    QTest::addColumn<int>("tablePoints");
    QTest::addColumn<bool>("stored");

    QTest::newRow("new game's 0 still reaches the table") << 0 << true;
    QTest::newRow("new game's 0 no longer reaches it") << 100 << false;
}

void TestNameEntry::scoreAtEnterIsStored()
{
    QFETCH(int, tablePoints);
    QFETCH(bool, stored);

    // All ten rows hold the same points, so a score of 0 reaches this table only when those points
    // are 0 too.
    const TLeadersRecord table = Table(Letters, QList<std::int32_t>(10, tablePoints));
    QVERIFY(WriteLeadsFile(Image(table)));
    // Backdating lets the test prove an untouched file by its unchanged time, not only by its
    // unchanged bytes.
    QVERIFY(BackdateLeadsFile());
    game().Score = 1800;
    openEntry();
    Type(box(), QStringLiteral("Bob"));
    // A new game resets the score to 0 while the name is still being typed, so Enter must use this
    // 0 and not the 1800 the entry opened with.
    ControlOf<QAction>(mainWindow(), "newCommand")->trigger();
    QCOMPARE(game().Score, 0);
    pressEnter();

    if (stored) {
        // Bob takes place 1 with 0 points, "A" to "I" move down one place each and "J" drops out.
        QCOMPARE(ReadLeadsFile(),
            Image(Table({ "Bob", "A", "B", "C", "D", "E", "F", "G", "H", "I" },
                QList<std::int32_t>(10, 0))));
    } else {
        QCOMPARE(ReadLeadsFile(), Image(table));
        QCOMPARE(LeadsFileTime(), LongAgo());
    }
    QVERIFY(leaders().isVisible());
}

// The table is written again after the entry opened; 50 points fall below its lowest row of 60, so
// Enter must neither add the result nor rewrite the file, and the window shows the newer table.
void TestNameEntry::fileChangedBeforeEnterIsNotRewritten()
{
    game().Score = 50;
    openEntry();
    Type(box(), QStringLiteral("Zed"));
    // Another copy of the program stores better results meanwhile.
    const TLeadersRecord other
        = Table(Letters, { 900, 800, 700, 600, 500, 400, 300, 200, 100, 60 });
    QVERIFY(WriteLeadsFile(Image(other)));
    QVERIFY(BackdateLeadsFile());
    pressEnter();

    QCOMPARE(ReadLeadsFile(), Image(other));
    QCOMPARE(LeadsFileTime(), LongAgo());
    QCOMPARE(m_program->Leaders.Record(), other);
    QVERIFY(leaders().isVisible());
    QCOMPARE(
        ControlOf<TLeadersTable>(leaders(), "Panel1")->Cell(9, 1)->text(), QStringLiteral("J"));
    QCOMPARE(
        ControlOf<TLeadersTable>(leaders(), "Panel1")->Cell(9, 2)->text(), QStringLiteral("60"));
}

void TestNameEntry::furtherQualifyingGameOnlyBringsItToTheFront()
{
    game().Score = 100;
    openEntry();
    Type(box(), QStringLiteral("Ann"));
    // A second qualifying game while the entry is open keeps the typed name; the result stored is
    // 300, the score at Enter.
    game().Score = 300;
    m_program->Dialogs.ShowNameEntry();
    QVERIFY(entry().isVisible());
    QCOMPARE(box()->text(), QStringLiteral("Ann"));
    pressEnter();
    QCOMPARE(ReadLeadsFile(), Image(FirstResult("Ann", 300)));
}

void TestNameEntry::onlyEnterClosesIt()
{
    openEntry();
    Type(box(), QStringLiteral("Ann"));
    // Neither the window manager's close request nor Escape, sent to the box or to the window, may
    // close the entry, store anything or open the leaders window.
    QVERIFY(!entry().close());
    QTest::keyClick(box(), Qt::Key_Escape);
    QTest::keyClick(&entry(), Qt::Key_Escape);
    QVERIFY(entry().isVisible());
    QCOMPARE(box()->text(), QStringLiteral("Ann"));
    QVERIFY(!leaders().isVisible());
    QCOMPARE(ReadLeadsFile(), Image(DefaultLeaders()));
}

void TestNameEntry::enterWithModifiers_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");

    // Enter types the Enter character alone or with Shift; with Ctrl or Alt it types none.
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    // clang-format off
    QTest::newRow("Shift+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Shift+keypad Enter") << Qt::Key_Enter << (keypad | Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    QTest::newRow("Ctrl+keypad Enter") << Qt::Key_Enter << (keypad | Qt::ControlModifier) << false;
    QTest::newRow("Alt+keypad Enter") << Qt::Key_Enter << (keypad | Qt::AltModifier) << false;
    // Shift together with Ctrl still counts as Ctrl, so the entry stays open.
    QTest::newRow("Ctrl+Shift+Enter") << Qt::Key_Return << (Qt::ControlModifier | Qt::ShiftModifier) << false;
    // clang-format on
}

void TestNameEntry::enterWithModifiers()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);

    game().Score = 120;
    openEntry();
    Type(box(), QStringLiteral("Ann"));
    QTest::keyClick(box(), key, modifiers);
    QCOMPARE(entry().isVisible(), !closes);
    QCOMPARE(leaders().isVisible(), closes);
    QCOMPARE(box()->text(), QStringLiteral("Ann"));
    // When the entry stays open, the file still holds the default table the program started with.
    QCOMPARE(ReadLeadsFile(), Image(closes ? FirstResult("Ann", 120) : DefaultLeaders()));
}

void TestNameEntry::leavingTheProgramStoresNothing_data()
{
    QTest::addColumn<bool>("exitCommand");

    // clang-format off
    QTest::newRow("F10 while the name is typed") << true;
    QTest::newRow("windows destroyed at the end") << false;
    // clang-format on
}

void TestNameEntry::leavingTheProgramStoresNothing()
{
    QFETCH(bool, exitCommand);

    // Backdated first, so the time check below shows that leaving wrote nothing.
    QVERIFY(BackdateLeadsFile());
    game().Score = 500;
    openEntry();
    Type(box(), QStringLiteral("Ann"));
    if (exitCommand) {
        // F10 reaches the main window's exit command even though the focus is in the name box.
        QTest::keyClick(box(), Qt::Key_F10);
        QVERIFY(!mainWindow().isVisible());
    }
    // Destroying the program with a name typed and Enter not pressed must store nothing.
    m_program.reset();
    QCOMPARE(ReadLeadsFile(), Image(DefaultLeaders()));
    QCOMPARE(LeadsFileTime(), LongAgo());
}

void TestNameEntry::failingFileIsReportedAndTheTableStillOpens()
{
    game().Score = 500;
    openEntry();
    Type(box(), QStringLiteral("Ann"));
    // A folder in the file's place can be neither read nor recreated, even by root.
    QVERIFY(QFile::remove(LeadsFileName));
    QVERIFY(QDir().mkdir(LeadsFileName));
    // Two Ok answers, one for each error box that the test expects.
    m_boxes->Answers << MsgResult::Ok << MsgResult::Ok;
    pressEnter();

    // One report from storing the result, one from the leaders window's own load.
    QCOMPARE(m_boxes->Shown.size(), 2);
    for (const MessageRequest& shown : std::as_const(m_boxes->Shown)) {
        QCOMPARE(shown.Caption, QStringLiteral("Tavilo"));
        QCOMPARE(shown.Icon, MsgIcon::Error);
    }
    QVERIFY(!entry().isVisible());
    QVERIFY(leaders().isVisible());
    // The leaders store keeps the default table it held before the failed attempt.
    QCOMPARE(m_program->Leaders.Record(), DefaultLeaders());
}

void TestNameEntry::languagesWithoutACodePageKeepTheWesternOne_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    // Arabic and Hebrew have no code page among the table's: their players' names are kept in
    // the Western one, as for any such locale, so the table stays readable wherever it is
    // copied; their own letters are refused as they are typed, the Western ones kept.
    QTest::newRow("Arabic letters") << "ar"
                                    << "LANG=ar_EG.UTF-8" << u"سارة Sara"_qs << QByteArray(" Sara");
    QTest::newRow("Hebrew letters") << "he"
                                    << "LANG=he_IL.UTF-8" << u"Dana דנה"_qs << QByteArray("Dana ");
    QTest::newRow("Western accents") << "ar"
                                     << "LANG=ar_MA.UTF-8" << u"Zoé"_qs << QByteArray("Zo\xE9");
}

// A right-to-left game enters a name, stores it in its code page and shows it again as read back.
void TestNameEntry::languagesWithoutACodePageKeepTheWesternOne()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    // The program is rebuilt with a language and an environment made from the locale string, so
    // its places come from them.
    m_program.reset();
    const ProgramPlaces places = ProgramPlaces::OfThisSystem(language, EnvironmentOf(locale));
    // No code page belongs to these locales, so the places must settle on 1252.
    QCOMPARE(places.CodePage, 1252);
    m_program = std::make_unique<Program>(m_system, *m_boxes, places);
    mainWindow().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow()));
    QVERIFY(mainWindow().isRightToLeft());

    game().Score = 250;
    openEntry();
    Type(box(), typed);
    pressEnter();
    QCOMPARE(ReadLeadsFile(), Image(FirstResult(stored, 250)));
    // The shown name is the stored bytes decoded with the same code page, so refused letters are
    // missing from it too.
    QCOMPARE(ControlOf<TLeadersTable>(leaders(), "Panel1")->Cell(0, 1)->text(),
        DecodeName(stored, 1252));
}

// Creates the application object that the windows need and runs each private slot in turn, with
// init and cleanup around each.
QTEST_MAIN(TestNameEntry)
#include "tst_nameentry.moc"
