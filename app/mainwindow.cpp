#include "mainwindow.h"

// own
#include "accesskeys.h"
#include "appstyle.h"
#include "board.h"
#include "boardaccessibility.h"
#include "boardkeys.h"
#include "colors.h"
#include "hint.h"
#include "newgame.h"
#include "pairsides.h"
#include "pictures.h"
#include "scoreboard.h"
#include "tileclick.h"
#include "windowrules.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

// Std
#include <initializer_list>
#include <utility>

namespace {

QFont ComicFont()
{
    QFont font;
    // Comic Neue stands in where the Windows font is not installed. A family that is not
    // installed is not asked for: finding out costs the start a search of every font (the
    // system's own substitute for it is the same Comic Neue).
    const QStringList wanted { QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue") };
    const QStringList installed = InstalledFamilies(wanted);
    font.setFamilies(installed.isEmpty() ? wanted : installed);
    font.setPixelSize(24);
    font.setBold(true);
    return font;
}

// The comic font where it has every letter of caption. A script it lacks (Cyrillic, Greek)
// would be drawn in a fallback beside the comic digits, so then the family Qt falls back to
// draws the digits as well.
QFont ScoreFont(const QString& caption)
{
    QFont font = ComicFont();
    const QString comic = QRawFont::fromFont(font).familyName();
    QTextLayout layout(caption, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (family != comic) {
            font.setFamilies({ family });
            break;
        }
    }
    return font;
}

QLabel* MakeScoreLabel(QWidget* parent, const QString& text, const QFont& font, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    SetTextColor(label, clPurple);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

TMainWindow::TMainWindow(
    TWindowServices& services, GameState& game, PictureStore& pictures, const QString& language)
    : TForm(services, nullptr, TBorderStyle::Single, TPosition::ScreenCenter, false)
    , m_game(game)
    , m_pictures(pictures)
{
    SetCaption(QStringLiteral("Tavilo"));
    // The screen the window will open on, settled before its 80 controls are made: each asks for
    // it while it is made, and a window not yet shown would find it from its place each time.
    setScreen(screen());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    CreateMenu(language);
    layout->setMenuBar(MenuBar);

    m_board = new TBoard(this, m_pictures);
    m_board->setFixedSize(500, 505);
    layout->addWidget(m_board);
    connect(m_board, &TBoard::PictureClicked, this, [this](int cell) {
        m_boardKeys->MouseClick(cell);
        TileClicked(cell);
    });

    const QString points = tr("Points");
    const QFont scoreFont = ScoreFont(points);
    PointsLabel = MakeScoreLabel(m_board, points, scoreFont, 248, 462);
    ScoreLabel = MakeScoreLabel(m_board, QString(), scoreFont, 326, 462);
    // The score fills no background of its own: the board paints its face beneath it wherever it
    // changes, so a shorter number leaves no trace of a longer one, and the board's region stays
    // a rectangle, which its many fills are far cheaper on than on a rectangle with a hole.
    // Left of the score, below the board's last row.
    Scoreboard = new TScoreboard(m_board);
    Scoreboard->setGeometry(4, 458, 238, 46);
    m_boardKeys = new TBoardKeys(*this, *m_board, m_game);
    m_boardAccessibility
        = new TBoardAccessibility(*m_board, *PointsLabel, *ScoreLabel, m_game, language);
    connect(m_boardAccessibility, &TBoardAccessibility::TilePressed, this,
        [this](int cell) { TileClicked(cell); });
    connect(m_boardKeys, &TBoardKeys::EdgeReached, m_boardAccessibility,
        &TBoardAccessibility::EdgeReached);
    ShowSetName(QLatin1String(StartSetName));
}

void TMainWindow::CreateMenu(const QString& language)
{
    MenuBar = new QMenuBar(this);
    MenuBar->setNativeMenuBar(false);

    const QStringList bar = AssignAccessKeys({ tr("Game"), tr("Options"), tr("Help") }, language);
    // The commands added to the game's own take the access keys its commands leave free, in the
    // order they were added.
    const QStringList game = AssignAccessKeys(
        { tr("New"), tr("Leads"), QStringLiteral("-"), tr("Show!"), QStringLiteral("-"), tr("Exit"),
            tr("Players…"), tr("Pictures and words"), tr("Picture sets…") },
        language);
    const QStringList help = AssignAccessKeys({ tr("About Tavilo") }, language);

    GameMenu = MenuBar->addMenu(bar[0]);
    OptionsCommand = MenuBar->addAction(bar[1]);
    HelpMenu = MenuBar->addMenu(bar[2]);
    for (QWidget* menu : std::initializer_list<QWidget*> { MenuBar, GameMenu, HelpMenu })
        MatchAccessKeysIn(menu, language);

    // The shortcuts act wherever the focus is in the program, so F10 also leaves it from a
    // secondary window; modal message boxes still hold them back.
    auto addItem
        = [this](QMenu* menu, const QString& caption, Qt::Key key, void (TMainWindow::*handler)()) {
              QAction* action = menu->addAction(caption);
              if (key != Qt::Key_unknown) {
                  action->setShortcut(QKeySequence(key));
                  action->setShortcutContext(Qt::ApplicationShortcut);
              }
              connect(action, &QAction::triggered, this,
                  [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
              return action;
          };
    NewCommand = addItem(GameMenu, game[0], Qt::Key_F2, &TMainWindow::NewClick);
    LeadsCommand = addItem(GameMenu, game[1], Qt::Key_F3, &TMainWindow::LeadsClick);
    HintSeparator = GameMenu->addSeparator();
    HintCommand = addItem(GameMenu, game[3], Qt::Key_F4, &TMainWindow::HintClick);
    PlayersCommand = addItem(GameMenu, game[6], Qt::Key_unknown, &TMainWindow::PlayersClick);
    WordsCommand = addItem(GameMenu, game[7], Qt::Key_unknown, &TMainWindow::WordsClick);
    WordsCommand->setCheckable(true);
    // A command greyed out says why in its tooltip.
    GameMenu->setToolTipsVisible(true);
    connect(GameMenu, &QMenu::aboutToShow, this, &TMainWindow::UpdateWordsCommand);
    ExitSeparator = GameMenu->addSeparator();
    ExitCommand = addItem(GameMenu, game[5], Qt::Key_F10, &TMainWindow::ExitClick);
    PictureSetsCommand
        = addItem(GameMenu, game[8], Qt::Key_unknown, &TMainWindow::PictureSetsClick);
    // Right after "Players…", though its key comes after every other command's.
    GameMenu->insertAction(WordsCommand, PictureSetsCommand);
    connect(
        OptionsCommand, &QAction::triggered, this, [this] { Guarded([this] { OptionsClick(); }); });
    AboutCommand = addItem(HelpMenu, help[0], Qt::Key_unknown, &TMainWindow::AboutClick);
}

void TMainWindow::ShowSetName(const QString& name)
{
    // The caption names the set as its folder is named, in any language.
    SetCaption(tr("Tavilo: %1").arg(name));
}

void TMainWindow::NewClick()
{
    if (InputAccepted(m_game))
        NewGame(m_game, *m_ports);
}

void TMainWindow::ExitClick() { close(); }

void TMainWindow::TileClicked(int cell)
{
    Guarded([this, cell] { TileClick(m_game, *m_ports, std::uint8_t(cell)); });
}

void TMainWindow::LeadsClick()
{
    if (InputAccepted(m_game))
        emit LeadersAsked();
}

void TMainWindow::AboutClick()
{
    if (InputAccepted(m_game))
        emit AboutAsked();
}

void TMainWindow::OptionsClick()
{
    if (InputAccepted(m_game))
        emit OptionsAsked();
}

void TMainWindow::PlayersClick()
{
    if (InputAccepted(m_game))
        emit PlayersAsked();
}

void TMainWindow::PictureSetsClick()
{
    if (InputAccepted(m_game))
        emit PictureSetsAsked();
}

void TMainWindow::WordsClick()
{
    const bool on = WordsCommand->isChecked();
    // A command that may not act now leaves the check as the game has it.
    if (!InputAccepted(m_game) || !WordsAvailable(*m_ports, m_game.SetDir)) {
        WordsCommand->setChecked(m_game.PicturesAndWords);
        return;
    }
    ChoosePicturesAndWords(m_game, *m_ports, on);
    emit PicturesAndWordsChosen(on);
}

void TMainWindow::UpdateWordsCommand()
{
    const bool available = m_ports && WordsAvailable(*m_ports, m_game.SetDir);
    WordsCommand->setEnabled(available);
    WordsCommand->setChecked(m_game.PicturesAndWords && available);
    WordsCommand->setToolTip(available
            ? tr("One tile of each pair shows its picture's name, to read.")
            : tr("The picture set “%1” does not name all its pictures, so its pairs cannot be "
                 "pictures and words.")
                  .arg(FolderName(m_game.SetName)));
}

void TMainWindow::HintClick() { ::ShowHint(m_game, *m_ports); }

void TMainWindow::SetScoreCaption(const QString& caption)
{
    ScoreLabel->setText(caption);
    ScoreLabel->adjustSize();
    m_boardAccessibility->ScoreShown();
}

void TMainWindow::SetHintEnabled(bool enabled) { HintCommand->setEnabled(enabled); }

void TMainWindow::ShowPlayers(const QList<PlayerStanding>& players)
{
    Scoreboard->ShowPlayers(players);
}

void TMainWindow::closeEvent(QCloseEvent* event)
{
    // Leaving is never refused, whatever else is open, and nothing is saved.
    Services().Terminating = true;
    event->accept();
    QCoreApplication::quit();
}
