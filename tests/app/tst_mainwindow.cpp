// own
#include "aboutbox.h"
#include "board.h"
#include "boardtiles.h"
#include "leaderswindow.h"
#include "mainwindow.h"
#include "nameentry.h"
#include "optionswindow.h"
#include "pictures.h"
#include "picturesetswindow.h"
#include "playerswindow.h"
#include "programfixture.h"
#include "system.h"
#include "windowcontrols.h"

// Qt
#include <QAction>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

// Std
#include <functional>
#include <memory>

// Something the player does to the running program, as a row of a test table carries it.
using PlayerAction = std::function<void(TMainWindow&)>;
// Registers the std::function type with Qt's meta-type system so that
// QTest::addColumn<PlayerAction> and QFETCH can carry an action in a row of a data table.
Q_DECLARE_METATYPE(PlayerAction)

namespace {

// The action sends one key press and release to the main window, so a shortcut such as F2 goes
// through the window as a player's key would.
PlayerAction Key(Qt::Key key)
{
    return [key](TMainWindow& form) { QTest::keyClick(&form, key); };
}

// The command's action, by the name it is made with.
PlayerAction Trigger(const char* command)
{
    // The action is looked up by its object name only when the row runs, on the form of that test,
    // not when the table is built.
    return [command](TMainWindow& form) { ControlOf<QAction>(form, command)->trigger(); };
}

// A factory for a data row, by the same name as the global helper that clicks a tile; the call in
// the lambda is qualified so that it reaches that helper with the form and the cell.
PlayerAction ClickTile(int cell)
{
    return [cell](TMainWindow& form) { ::ClickTile(form, cell); };
}

} // namespace

// Each test gets a new fixture from init and either starts the program or only creates it; cleanup
// then fails the test if the fixture's Finish reports anything that was not expected.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no game state or window carries over
    // between them.
    void init();
    // Finish is read while the program still exists; the check comes after the reset, so the
    // fixture is torn down even when QVERIFY2 fails and returns early.
    void cleanup();

    void firstSightIsAFreshBoard();
    void scoreIsInTheComicFontThatIsInstalled();
    void windowsAreCreatedInOrder();
    void boardIsLaidOutOnItsGrid_data();
    void boardIsLaidOutOnItsGrid();
    void windowHasFixedSizeWithoutMaximise();
    void boardLooksAsItsTilesBuiltOfWidgets();
    void tileGivesThePointingHandOnceTheBoardIsPainted();
    void menuHasAccessKeysAndShortcuts();
    void clickOnPictureReachesItsCell_data();
    void clickOnPictureReachesItsCell();
    void clickOnFrameOrBetweenTilesChangesNothing();
    void pairAndMismatchOnTheRealBoard();
    void newDealsAgainAndClosesTheWaitingTile();
    void gatedCommandsDoNothingWhileBusy_data();
    void gatedCommandsDoNothingWhileBusy();
    void pictureSetsOpenFromTheGameMenuAndHoldTheGame();
    void exitEndsTheProgramWhateverIsOpen();
    void unreadableLeadersFileLeavesBoardBlankAndLocked();
    void missingFacePictureIsReportedAndTheBoardGoesOn();
    void missingBackPictureIsFatal();

private:
    std::unique_ptr<ProgramFixture> m_fixture;

    // Valid only after start() or m_fixture->Create() has made the running program.
    TMainWindow& form() { return *m_fixture->Running->MainWindow; }
    GameState& game() { return m_fixture->Running->Game; }
    // The full start; tests that must act before the window is shown call Create instead.
    void start() { m_fixture->Start(); }
    QImage back() { return AnimalsBackOnTile(form()); }
    QImage face(int cell) { return AnimalsFaceOnTile(form(), game(), cell); }
    int partnerOf(int cell) { return PartnerOf(game(), cell); }
    int nonPartnerOf(int cell) { return NonPartnerOf(game(), cell); }
    // The qualifier picks the global helper that takes the form, not the one-argument row factory
    // above.
    void clickTile(int cell) { ::ClickTile(form(), cell); }
};

void TestMainWindow::init() { m_fixture = std::make_unique<ProgramFixture>(); }

void TestMainWindow::cleanup()
{
    const QStringList unexpected = m_fixture->Finish();
    m_fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
}

// The score asks only for the comic families that are installed, and shows exactly what asking
// for "Comic Sans MS" with "Comic Neue" in its stead shows.
void TestMainWindow::scoreIsInTheComicFontThatIsInstalled()
{
    start();
    // The only two families that the score labels may ask for.
    const QStringList comic { QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue") };
    for (QLabel* label :
        { ControlOf<QLabel>(form(), "pointsLabel"), ControlOf<QLabel>(form(), "scoreLabel") }) {
        const QFont font = label->font();
        // Each family asked for must be one of the two; one that is not installed is allowed only
        // when the font asks for exactly both, in that order.
        QVERIFY(!font.families().isEmpty());
        for (const QString& family : font.families()) {
            QVERIFY2(comic.contains(family), qPrintable(family));
            QVERIFY2(
                QFontDatabase::hasFamily(family) || font.families() == comic, qPrintable(family));
        }
        QFont asked = font;
        asked.setFamilies(comic);
        // QFontInfo gives the family that the system actually matched, so the label and a font
        // asking for both names must resolve to the same one.
        QCOMPARE(QFontInfo(font).family(), QFontInfo(asked).family());
        // Sizes and pixels are both compared, for a word and a negative score, so any change in
        // the fallback font shows up.
        for (const QString& text : { QStringLiteral("Points"), QStringLiteral("-1230") }) {
            QLabel shown(text);
            shown.setFont(font);
            QLabel expected(text);
            expected.setFont(asked);
            QCOMPARE(shown.sizeHint(), expected.sizeHint());
            QCOMPARE(shown.grab().toImage(), expected.grab().toImage());
        }
    }
}

void TestMainWindow::firstSightIsAFreshBoard()
{
    start();
    QCOMPARE(form().windowTitle(), QStringLiteral("Tavilo: Animals"));
    QCOMPARE(ControlOf<QLabel>(form(), "pointsLabel")->text(), QStringLiteral("Points"));
    QCOMPARE(ControlOf<QLabel>(form(), "scoreLabel")->text(), QStringLiteral("0"));
    // The score is drawn in purple, bold, at 24 pixels.
    QCOMPARE(ControlOf<QLabel>(form(), "scoreLabel")->palette().color(QPalette::WindowText),
        QColor(128, 0, 128));
    QVERIFY(ControlOf<QLabel>(form(), "scoreLabel")->font().bold());
    QCOMPARE(ControlOf<QLabel>(form(), "scoreLabel")->font().pixelSize(), 24);
    // Every one of the CellCount tiles shows the back of the Animals set.
    for (int n = 1; n <= CellCount; ++n)
        QCOMPARE(form().Board().Picture(n), back());
    QCOMPARE(game().InputState, InputState::Ready);
    QCOMPARE(game().Delay, 500);
    QCOMPARE(game().SetName, QStringLiteral("Animals/"));
    QCOMPARE(game().SetDir, ExeDir() + QStringLiteral("Gfx/Animals/"));
    // A relative path, so the leaders file is looked for in the current folder; once the program
    // has started it holds 152 bytes.
    QCOMPARE(QFileInfo(QStringLiteral("Leads.dat")).size(), 152);
    QVERIFY(m_fixture->Boxes->Shown.isEmpty());
}

// The main window deals while it is created, before any other window exists; the others follow
// in a fixed order, each hidden.
void TestMainWindow::windowsAreCreatedInOrder()
{
    start();
    QList<QObject*> windows;
    // Only the children that are TForm windows are kept, in the order children() lists them.
    for (QObject* child : form().children()) {
        if (qobject_cast<TForm*>(child))
            windows << child;
    }
    QCOMPARE(windows,
        (QList<QObject*> { m_fixture->Running->LeadersWindow, m_fixture->Running->NameEntry,
            m_fixture->Running->OptionsWindow, m_fixture->Running->AboutBox,
            m_fixture->Running->PlayersWindow, m_fixture->Running->PictureSetsWindow }));
    for (QObject* window : windows)
        QVERIFY(!static_cast<QWidget*>(window)->isVisible());
}

void TestMainWindow::boardIsLaidOutOnItsGrid_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("panel");
    // Panels are 70 wide on a step of 72: cell 6 is at x = 32 + 5 × 72 = 392, and cell 31 at y =
    // 24 + 5 × 72 = 384.
    QTest::newRow("top left") << 1 << QRect(32, 24, 70, 70);
    QTest::newRow("top right") << 6 << QRect(392, 24, 70, 70);
    QTest::newRow("second row") << 7 << QRect(32, 96, 70, 70);
    QTest::newRow("bottom left") << 31 << QRect(32, 384, 70, 70);
    QTest::newRow("bottom right") << 36 << QRect(392, 384, 70, 70);
}

void TestMainWindow::boardIsLaidOutOnItsGrid()
{
    QFETCH(int, cell);
    QFETCH(QRect, panel);
    start();
    TBoard& board = form().Board();
    const GamePorts& ports = m_fixture->Running->Ports();
    // The game's ports and the board return the very same tile and panel objects, which is why
    // addresses are compared.
    QCOMPARE(&ports.Board.Tile(cell), &board.Tile(cell));
    QCOMPARE(&ports.Board.Panel(cell), &board.Panel(cell));
    // Seen on the board: a raised grey frame around the back, on the board's own face.
    const QImage drawn = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The bevel is white at the top-left corner and dark grey at the bottom-right one; the face
    // just inside is grey, and the board's colour shows one pixel outside.
    QCOMPARE(drawn.pixelColor(panel.topLeft()), QColor(255, 255, 255));
    QCOMPARE(drawn.pixelColor(panel.bottomRight()), QColor(128, 128, 128));
    QCOMPARE(drawn.pixelColor(panel.topLeft() + QPoint(1, 1)), QColor(160, 160, 164));
    QCOMPARE(drawn.pixelColor(panel.bottomRight() - QPoint(4, 4)), QColor(160, 160, 164));
    QCOMPARE(drawn.pixelColor(panel.topLeft() - QPoint(1, 1)), board.Color());
    QCOMPARE(drawn.pixelColor(panel.bottomRight() + QPoint(1, 1)), board.Color());
    // The picture sits 5 pixels inside the 70-pixel panel, so it covers 60 × 60 pixels.
    QCOMPARE(
        drawn.copy(panel.adjusted(5, 5, -5, -5)), back().convertToFormat(QImage::Format_RGB32));

    // The pointer is a pointing hand over the tile, its frame too, and an arrow beside it, once
    // the board is on the screen.
    QTest::mouseMove(&board, panel.center());
    // QTRY, because the pointing hand is set only once the board has been painted.
    QTRY_COMPARE(board.cursor().shape(), Qt::PointingHandCursor);
    const auto pointerAt = [&board](QPoint at) {
        QTest::mouseMove(&board, at);
        return board.cursor().shape();
    };
    QCOMPARE(pointerAt(panel.center()), Qt::PointingHandCursor);
    // QRect's bottomRight is the last pixel inside the panel, so one pixel beyond either corner is
    // already outside the tile.
    QCOMPARE(pointerAt(panel.topLeft() - QPoint(1, 1)), Qt::ArrowCursor);
    QCOMPARE(pointerAt(panel.topLeft()), Qt::PointingHandCursor);
    QCOMPARE(pointerAt(panel.bottomRight() + QPoint(1, 1)), Qt::ArrowCursor);
    QCOMPARE(pointerAt(panel.bottomRight()), Qt::PointingHandCursor);
}

void TestMainWindow::windowHasFixedSizeWithoutMaximise()
{
    start();
    QCOMPARE(form().Board().size(), QSize(500, 505));
    // The board starts right under the menu bar.
    QCOMPARE(form().Board().y(), ControlOf<QMenuBar>(form(), "menuBar")->height());
    // A minimum equal to the maximum keeps the window from being resized.
    QCOMPARE(form().minimumSize(), form().maximumSize());
    QVERIFY(!(form().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form().windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(ControlOf<QLabel>(form(), "pointsLabel")->pos(), QPoint(248, 462));
    QCOMPARE(ControlOf<QLabel>(form(), "scoreLabel")->pos(), QPoint(326, 462));
}

// Backs, faces, the hint's blue frames, and a picture from another set: the board paints each
// tile as a frame and a picture control of its own would show it.
void TestMainWindow::boardLooksAsItsTilesBuiltOfWidgets()
{
    start();
    game().Delay = 0;
    QCOMPARE(BoardAsPainted(form()), BoardOfWidgets(form(), m_fixture->Running->Pictures));
    clickTile(1);
    clickTile(partnerOf(1));
    // The third click opens one face without making a pair: cell 2, or cell 3 when 2 is the
    // partner of 1.
    clickTile(partnerOf(1) == 2 ? 3 : 2);
    form().Board().Panel(5).SetColor(PanelColor::Blue);
    form().Board().Panel(36).SetColor(PanelColor::Blue);
    // Loads a picture from the Fruits set straight into tile 20, a picture that is not of the
    // current set.
    form().Board().Tile(20).LoadPicture(ExeDir() + QStringLiteral("Gfx/Fruits/7.bmp"));
    QCOMPARE(BoardAsPainted(form()), BoardOfWidgets(form(), m_fixture->Running->Pictures));
}

// The pointer stays an arrow over the tiles while the program starts, and only until the board
// is on the screen: then a tile gives it the pointing hand, where it already lies too.
void TestMainWindow::tileGivesThePointingHandOnceTheBoardIsPainted()
{
    // Create only, so the cursor can be checked before the window is ever exposed.
    m_fixture->Create();
    TBoard& board = form().Board();
    form().show();
    QTest::mouseMove(&board, board.TileRect(8).center());
    QCOMPARE(board.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    QTRY_COMPARE(board.cursor().shape(), Qt::PointingHandCursor);
    // The hand comes from the board's own cursor, not from an application-wide override.
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestMainWindow::menuHasAccessKeysAndShortcuts()
{
    start();
    QStringList bar;
    for (QAction* action : ControlOf<QMenuBar>(form(), "menuBar")->actions())
        bar << action->text();
    QCOMPARE(bar, (QStringList { "&Game", "&Options", "&Help" }));
    QStringList game;
    for (QAction* action : ControlOf<QMenu>(form(), "gameMenu")->actions())
        game << (action->isSeparator() ? QStringLiteral("-")
                                       : action->text() + ' ' + action->shortcut().toString());
    // The game's own commands keep their keys; the ones added take free keys before "Exit".
    QCOMPARE(game,
        (QStringList { "&New F2", "&Leads F3", "-", "&Show! F4", "&Players… ", "Pi&cture sets… ",
            "P&ictures and words ", "-", "&Exit F10" }));
    QCOMPARE(ControlOf<QAction>(form(), "aboutCommand")->text(), QStringLiteral("&About Tavilo"));
    // Options is a plain command with no submenu.
    QVERIFY(ControlOf<QAction>(form(), "optionsCommand")->menu() == nullptr);
}

void TestMainWindow::clickOnPictureReachesItsCell_data()
{
    QTest::addColumn<int>("cell");
    // Rows named Image1, Image6, Image31 and Image36: the four corner cells.
    for (const int cell : { 1, 6, 31, 36 })
        QTest::addRow("Image%d", cell) << cell;
}

void TestMainWindow::clickOnPictureReachesItsCell()
{
    QFETCH(int, cell);
    start();
    clickTile(cell);
    QCOMPARE(game().OpenCell, cell);
    QCOMPARE(form().Board().Picture(cell), face(cell));
}

void TestMainWindow::clickOnFrameOrBetweenTilesChangesNothing()
{
    start();
    // The grey frame around the picture, the gap between two tiles, the board's margin.
    for (const QPoint at : { QPoint(34, 26), QPoint(36, 28), QPoint(99, 59), QPoint(67, 94),
             QPoint(103, 60), QPoint(10, 10) })
        QTest::mouseClick(&form().Board(), Qt::LeftButton, {}, at);
    // A press on one picture and a release on another is no click either.
    QTest::mousePress(&form().Board(), Qt::LeftButton, {}, QPoint(67, 59));
    // The press is in cell 1's picture (x 37 to 96) and the release in cell 2's (x 109 to 168), so
    // the pair of events is no click on either tile.
    QTest::mouseRelease(&form().Board(), Qt::LeftButton, {}, QPoint(139, 59));
    // Of the points clicked above, (34,26) and (36,28) lie in cell 1's frame before its picture
    // starts at (37,29), and (99,59) lies right of the picture's end at x 96; (103,60) is in the
    // gap before cell 2's panel at x 104, (67,94) is below cell 1's panel, which ends at y 93, and
    // (10,10) is in the margin.
    QCOMPARE(game().OpenCell, 0);
    QCOMPARE(ControlOf<QLabel>(form(), "scoreLabel")->text(), QStringLiteral("0"));
}

void TestMainWindow::pairAndMismatchOnTheRealBoard()
{
    start();
    // Delay is the length of the mismatch pause; at 0 the test does not wait for it.
    game().Delay = 0;
    clickTile(1);
    clickTile(partnerOf(1));
    QCOMPARE(ControlOf<QLabel>(form(), "scoreLabel")->text(), QStringLiteral("100"));
    QCOMPARE(form().Board().Picture(partnerOf(1)), face(1));

    // The first tile of the mismatch is neither cell 1 nor its partner, which are both matched by
    // now.
    int first = 2;
    while (first == partnerOf(1))
        ++first;
    int second = nonPartnerOf(first);
    // Steps past any matched cell and any tile with the same face; the face check also skips first
    // itself.
    while (second == 1 || second == partnerOf(1) || game().Faces[second] == game().Faces[first])
        ++second;
    clickTile(first);
    clickTile(second);
    // 100 for the pair, less 10 for the mismatch.
    QCOMPARE(ControlOf<QLabel>(form(), "scoreLabel")->text(), QStringLiteral("90"));
    QCOMPARE(form().Board().Picture(first), back());
    QCOMPARE(form().Board().Picture(second), back());
    QCOMPARE(game().OpenCell, 0);
    QCOMPARE(game().InputState, InputState::Ready);
}

void TestMainWindow::newDealsAgainAndClosesTheWaitingTile()
{
    start();
    clickTile(8);
    QTest::keyClick(&form(), Qt::Key_F2);
    QCOMPARE(game().OpenCell, 0);
    QCOMPARE(form().Board().Picture(8), back());
    QCOMPARE(ControlOf<QLabel>(form(), "scoreLabel")->text(), QStringLiteral("0"));

    // Every deal is shuffled from the time of day the program is given: the same time, the same
    // board.
    const auto dealt = game().Faces;
    // The deal is shuffled from the fixture's clock: one unit later gives another board, and the
    // same time again gives the same one.
    m_fixture->System.Clock += 1;
    QTest::keyClick(&form(), Qt::Key_F2);
    QVERIFY(game().Faces != dealt);
    m_fixture->System.Clock -= 1;
    QTest::keyClick(&form(), Qt::Key_F2);
    QCOMPARE(game().Faces, dealt);
}

void TestMainWindow::gatedCommandsDoNothingWhileBusy_data()
{
    QTest::addColumn<PlayerAction>("action");
    QTest::newRow("F2") << Key(Qt::Key_F2);
    QTest::newRow("F3") << Key(Qt::Key_F3);
    QTest::newRow("F4") << Key(Qt::Key_F4);
    QTest::newRow("Options") << Trigger("optionsCommand");
    QTest::newRow("About") << Trigger("aboutCommand");
    QTest::newRow("Picture sets") << Trigger("pictureSetsCommand");
    // The row factory above, clicking tile 4.
    QTest::newRow("tile") << ClickTile(4);
}

// While a secondary window or a turn holds the game, nothing but Exit may act.
void TestMainWindow::gatedCommandsDoNothingWhileBusy()
{
    QFETCH(PlayerAction, action);
    start();
    // An open tile, a score and a Busy state are set up so that the checks below can show that the
    // action changed none of them.
    clickTile(3);
    game().Score = 40;
    const auto faces = game().Faces;
    game().InputState = InputState::Busy;

    action(form());

    QCOMPARE(game().Faces, faces);
    QCOMPARE(game().OpenCell, 3);
    QCOMPARE(game().Score, 40);
    QCOMPARE(game().HintsLeft, HintsPerGame);
    QCOMPARE(game().InputState, InputState::Busy);
    // None of these secondary windows may have opened.
    for (TForm* window : std::initializer_list<TForm*> { m_fixture->Running->NameEntry,
             m_fixture->Running->LeadersWindow, m_fixture->Running->OptionsWindow,
             m_fixture->Running->AboutBox, m_fixture->Running->PictureSetsWindow })
        QVERIFY2(!window->isVisible(), qPrintable(window->windowTitle()));
}

void TestMainWindow::pictureSetsOpenFromTheGameMenuAndHoldTheGame()
{
    start();
    TPictureSetsWindow& sets = *m_fixture->Running->PictureSetsWindow;
    ControlOf<QAction>(form(), "pictureSetsCommand")->trigger();
    QTRY_VERIFY(sets.isVisible());
    // While the picture sets window is open, the game is held Busy; Escape closes the window and
    // frees the game.
    QCOMPARE(game().InputState, InputState::Busy);
    QTest::keyClick(&sets, Qt::Key_Escape);
    QVERIFY(!sets.isVisible());
    QCOMPARE(game().InputState, InputState::Ready);
}

void TestMainWindow::exitEndsTheProgramWhateverIsOpen()
{
    start();
    QTest::keyClick(&form(), Qt::Key_F3);
    QTRY_VERIFY(m_fixture->Running->LeadersWindow->isVisible());
    QCOMPARE(game().InputState, InputState::Busy);
    // The first showing is centred over the main window.
    QCOMPARE(m_fixture->Running->LeadersWindow->frameGeometry().center(),
        form().frameGeometry().center());
    // F10 sent to the leaders window still ends the program, although the game is Busy.
    QTest::keyClick(m_fixture->Running->LeadersWindow, Qt::Key_F10);
    QVERIFY(!form().isVisible());
    QVERIFY(form().Terminating());
}

void TestMainWindow::unreadableLeadersFileLeavesBoardBlankAndLocked()
{
    // A folder in the file's place can be neither read nor recreated, even by root.
    QVERIFY(QDir().mkdir(QStringLiteral("Leads.dat")));
    // The answer must be queued before start, because the error box is shown while the program
    // starts.
    m_fixture->Boxes->Answers << MsgResult::Ok;
    start();
    QCOMPARE(m_fixture->Boxes->Shown.size(), 1);
    QCOMPARE(m_fixture->Boxes->Shown[0].Caption, QStringLiteral("Tavilo"));
    QCOMPARE(m_fixture->Boxes->Shown[0].Icon, MsgIcon::Error);
    QVERIFY2(m_fixture->Boxes->Shown[0].Text.endsWith(QLatin1Char('.')),
        qPrintable(m_fixture->Boxes->Shown[0].Text));
    // After the error the game stays Busy, the score is empty and the tiles show no picture; F2
    // does not deal.
    QCOMPARE(game().InputState, InputState::Busy);
    QCOMPARE(ControlOf<QLabel>(form(), "scoreLabel")->text(), QString());
    QVERIFY(form().Board().Picture(1).isNull());
    QTest::keyClick(&form(), Qt::Key_F2);
    QVERIFY(form().Board().Picture(1).isNull());
}

void TestMainWindow::missingFacePictureIsReportedAndTheBoardGoesOn()
{
    start();
    // A full copy of the Animals set in the test's folder, less the face picture that cell 1
    // holds.
    const QString set = m_fixture->FilePath(QStringLiteral("Set/"));
    QVERIFY(QDir().mkpath(set));
    for (const QString& name : QDir(ExeDir() + "Gfx/Animals").entryList(QDir::Files))
        QVERIFY(QFile::copy(ExeDir() + "Gfx/Animals/" + name, set + name));
    const QString missing = set + QString::number(game().Faces[1]) + QStringLiteral(".bmp");
    QVERIFY(QFile::remove(missing));
    game().SetDir = set;
    // One answer for the box that the click on cell 1 raises.
    m_fixture->Boxes->Answers << MsgResult::Ok;

    clickTile(1);

    QCOMPARE(m_fixture->Boxes->Shown.size(), 1);
    QCOMPARE(m_fixture->Boxes->Shown[0].Caption, QStringLiteral("Tavilo"));
    QVERIFY2(m_fixture->Boxes->Shown[0].Text.contains(missing),
        qPrintable(m_fixture->Boxes->Shown[0].Text));
    QVERIFY(m_fixture->Boxes->Shown[0].Text.endsWith(QStringLiteral("No such file or directory.")));
    // The tile stays closed and the game stays Ready, so the next click on another cell still
    // opens it.
    QCOMPARE(game().OpenCell, 0);
    QCOMPARE(game().InputState, InputState::Ready);
    QCOMPARE(form().Board().Picture(1), back());
    const int other = nonPartnerOf(1);
    clickTile(other);
    QCOMPARE(game().OpenCell, other);
}

void TestMainWindow::missingBackPictureIsFatal()
{
    // Only created, so NewClick runs by hand against a set folder that does not exist.
    m_fixture->Create();
    game().SetDir = m_fixture->FilePath(QStringLiteral("NoSuchSet/"));
    m_fixture->Boxes->Answers << MsgResult::Ok;
    // The missing back picture makes NewClick throw ProgramHalted instead of returning.
    QVERIFY_THROWS_EXCEPTION(ProgramHalted, form().NewClick());
    // The box first, then the end of the program.
    QCOMPARE(m_fixture->Boxes->Shown.size(), 1);
    const MessageRequest& box = m_fixture->Boxes->Shown[0];
    QCOMPARE(box.Caption + QLatin1Char('|') + box.Text,
        QStringLiteral("Tavilo: Error!|Please reinstall Tavilo"));
    QCOMPARE(box.Icon, MsgIcon::Stop);
    // The program's halt is recorded by the fixture's System, with exit code 0.
    QCOMPARE(m_fixture->System.Halts, QList<int> { 0 });
}

// QTEST_MAIN makes the application and runs every slot; the moc file supplies the Q_OBJECT code
// for a class declared in this .cpp.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
