#include "mainwindow.h"

// own
#include "accesskeys.h"
#include "appstyle.h"
#include "board.h"
#include "boardaccessibility.h"
#include "boardkeys.h"
#include "colors.h"
#include "hint.h"
#include "mirroring.h"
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
#include <QCoreApplication>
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
#include <algorithm>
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

// The comic font where it has every letter of caption. A script it lacks (Cyrillic, Greek,
// Japanese) would be drawn in a fallback beside the comic digits, so then the family Qt falls
// back to draws the digits as well, or the family of the language's own forms where it has one.
QFont ScoreFont(const QString& caption, const QString& language)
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
            const QStringList own = LanguageFamilies(language);
            font.setFamilies({ own.isEmpty() ? family : own.front() });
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
    label->adjustSize();
    MoveTo(label, QPoint(left, top));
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
    layout->setMenuBar(m_menuBar);

    m_board = new TBoard(this, m_pictures);
    m_board->setFixedSize(500, 505);
    layout->addWidget(m_board);
    connect(m_board, &TBoard::PictureClicked, this, [this](int cell) {
        m_boardKeys->MouseClick(cell);
        TileClicked(cell);
    });

    const QString points = tr("Points");
    const QFont scoreFont = ScoreFont(points, language);
    m_pointsLabel = MakeScoreLabel(m_board, points, scoreFont, 248, 462);
    m_pointsLabel->setObjectName(QStringLiteral("pointsLabel"));
    // The score a space after "Points", which some languages make longer than the room before it.
    const int afterPoints = 248 + m_pointsLabel->width()
        + m_pointsLabel->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    m_scoreLabel = MakeScoreLabel(m_board, QString(), scoreFont, std::max(326, afterPoints), 462);
    m_scoreLabel->setObjectName(QStringLiteral("scoreLabel"));
    m_scoreLabel->setAccessibleDescription(
        QCoreApplication::translate("WindowAccessibility", "The points of the game in progress"));
    // The score fills no background of its own: the board paints its face beneath it wherever it
    // changes, so a shorter number leaves no trace of a longer one, and the board's region stays
    // a rectangle, which its many fills are far cheaper on than on a rectangle with a hole.
    // Left of the score, below the board's last row.
    m_scoreboard = new TScoreboard(m_board);
    m_scoreboard->setObjectName(QStringLiteral("scoreboard"));
    PlaceAt(m_scoreboard, QRect(4, 458, 238, 46));
    m_boardKeys = new TBoardKeys(*this, *m_board, m_game);
    m_boardAccessibility
        = new TBoardAccessibility(*m_board, *m_pointsLabel, *m_scoreLabel, m_game, language);
    connect(m_boardAccessibility, &TBoardAccessibility::TilePressed, this,
        [this](int cell) { TileClicked(cell); });
    connect(m_boardKeys, &TBoardKeys::EdgeReached, m_boardAccessibility,
        &TBoardAccessibility::EdgeReached);
    ShowSetName(QLatin1String(StartSetName));
}

void TMainWindow::CreateMenu(const QString& language)
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    m_menuBar->setNativeMenuBar(false);

    const QStringList bar = MarkedCaptions(
        "TMainWindow", { QT_TR_NOOP("Game"), QT_TR_NOOP("Options"), QT_TR_NOOP("Help") }, language);
    // The commands added to the game's own take the access keys its commands leave free, in the
    // order they were added.
    const QStringList game = MarkedCaptions("TMainWindow",
        { QT_TR_NOOP("New"), QT_TR_NOOP("Leads"), "-", QT_TR_NOOP("Show!"), "-", QT_TR_NOOP("Exit"),
            QT_TR_NOOP("Players…"), QT_TR_NOOP("Pictures and words"), QT_TR_NOOP("Picture sets…") },
        language);
    const QStringList help
        = MarkedCaptions("TMainWindow", { QT_TR_NOOP("About Tavilo") }, language);

    m_gameMenu = m_menuBar->addMenu(bar[0]);
    m_gameMenu->setObjectName(QStringLiteral("gameMenu"));
    m_optionsCommand = m_menuBar->addAction(bar[1]);
    m_optionsCommand->setObjectName(QStringLiteral("optionsCommand"));
    m_helpMenu = m_menuBar->addMenu(bar[2]);
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));
    for (QWidget* menu : std::initializer_list<QWidget*> { m_menuBar, m_gameMenu, m_helpMenu })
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
    m_newCommand = addItem(m_gameMenu, game[0], Qt::Key_F2, &TMainWindow::NewClick);
    m_newCommand->setObjectName(QStringLiteral("newCommand"));
    m_leadsCommand = addItem(m_gameMenu, game[1], Qt::Key_F3, &TMainWindow::LeadsClick);
    m_leadsCommand->setObjectName(QStringLiteral("leadsCommand"));
    m_hintSeparator = m_gameMenu->addSeparator();
    m_hintSeparator->setObjectName(QStringLiteral("hintSeparator"));
    m_hintCommand = addItem(m_gameMenu, game[3], Qt::Key_F4, &TMainWindow::HintClick);
    m_hintCommand->setObjectName(QStringLiteral("hintCommand"));
    m_playersCommand = addItem(m_gameMenu, game[6], Qt::Key_unknown, &TMainWindow::PlayersClick);
    m_playersCommand->setObjectName(QStringLiteral("playersCommand"));
    m_wordsCommand = addItem(m_gameMenu, game[7], Qt::Key_unknown, &TMainWindow::WordsClick);
    m_wordsCommand->setObjectName(QStringLiteral("wordsCommand"));
    m_wordsCommand->setCheckable(true);
    // A command greyed out says why in its tooltip.
    m_gameMenu->setToolTipsVisible(true);
    connect(m_gameMenu, &QMenu::aboutToShow, this, &TMainWindow::UpdateWordsCommand);
    m_exitSeparator = m_gameMenu->addSeparator();
    m_exitSeparator->setObjectName(QStringLiteral("exitSeparator"));
    m_exitCommand = addItem(m_gameMenu, game[5], Qt::Key_F10, &TMainWindow::ExitClick);
    m_exitCommand->setObjectName(QStringLiteral("exitCommand"));
    m_pictureSetsCommand
        = addItem(m_gameMenu, game[8], Qt::Key_unknown, &TMainWindow::PictureSetsClick);
    m_pictureSetsCommand->setObjectName(QStringLiteral("pictureSetsCommand"));
    // Right after "Players…", though its key comes after every other command's.
    m_gameMenu->insertAction(m_wordsCommand, m_pictureSetsCommand);
    connect(m_optionsCommand, &QAction::triggered, this,
        [this] { Guarded([this] { OptionsClick(); }); });
    m_aboutCommand = addItem(m_helpMenu, help[0], Qt::Key_unknown, &TMainWindow::AboutClick);
    m_aboutCommand->setObjectName(QStringLiteral("aboutCommand"));
}

void TMainWindow::ShowSetName(const QString& name)
{
    SetCaption(tr("Tavilo: %1").arg(ShownSetName(name)));
}

QString TMainWindow::ShownSetName(const QString& folderName) const
{
    // Before the ports are wired, or without the sets' contents, the folder names the set.
    return m_ports && m_ports->Contents ? m_ports->Contents->ShownName(m_game.SetDir, folderName)
                                        : folderName;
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
    const bool on = m_wordsCommand->isChecked();
    // A command that may not act now leaves the check as the game has it.
    if (!InputAccepted(m_game) || !WordsAvailable(*m_ports, m_game.SetDir)) {
        m_wordsCommand->setChecked(m_game.PicturesAndWords);
        return;
    }
    ChoosePicturesAndWords(m_game, *m_ports, on);
    emit PicturesAndWordsChosen(on);
}

void TMainWindow::UpdateWordsCommand()
{
    const bool available = m_ports && WordsAvailable(*m_ports, m_game.SetDir);
    m_wordsCommand->setEnabled(available);
    m_wordsCommand->setChecked(m_game.PicturesAndWords && available);
    m_wordsCommand->setToolTip(available
            ? tr("One tile of each pair shows its picture's name, to read.")
            : tr("The picture set “%1” does not name all its pictures, so its pairs cannot be "
                 "pictures and words.")
                  .arg(ShownSetName(FolderName(m_game.SetName))));
}

void TMainWindow::HintClick() { ::ShowHint(m_game, *m_ports); }

void TMainWindow::SetScoreCaption(const QString& caption)
{
    m_scoreLabel->setText(caption);
    FitToContents(m_scoreLabel);
    m_boardAccessibility->ScoreShown();
}

void TMainWindow::SetHintEnabled(bool enabled) { m_hintCommand->setEnabled(enabled); }

void TMainWindow::ShowPlayers(const QList<PlayerStanding>& players)
{
    m_scoreboard->ShowPlayers(players);
}

void TMainWindow::closeEvent(QCloseEvent* event)
{
    // Leaving is never refused, whatever else is open, and nothing is saved.
    Services().Terminating = true;
    event->accept();
    QCoreApplication::quit();
}
