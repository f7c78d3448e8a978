#include "mainwindow.h"

// own
#include "accesskeys.h"
#include "appstyle.h"
#include "boardaccessibility.h"
#include "boardkeys.h"
#include "colors.h"
#include "hint.h"
#include "newgame.h"
#include "pictures.h"
#include "tileclick.h"
#include "windowrules.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

// Std
#include <utility>

namespace {

constexpr int BoardLeft = 32;
constexpr int BoardTop = 24;
constexpr int TilePitch = 72;
constexpr int TileSize = 70;
constexpr int PictureInset = 5;
constexpr int PictureSize = 60;

QFont ScoreFont()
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

// Keeps the pointer an arrow over the program's windows until the board has first been painted
// (its last tile is painted last), and a moment longer: until that paint has reached the screen.
// A tile's pointing hand is read from the desktop's cursor theme the first time the pointer lies
// over a tile, which at the start it often does, as the window opens centred under it; that
// search, the better part of a million instructions, waits until the board is on the screen. The
// arrow goes with the window if it is never painted.
class TArrowUntilPainted : public QObject
{
public:
    TArrowUntilPainted(QObject* parent, QWidget* paintedLast)
        : QObject(parent)
    {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        paintedLast->installEventFilter(this);
    }
    ~TArrowUntilPainted() override { Release(); }
    TArrowUntilPainted(const TArrowUntilPainted&) = delete;
    TArrowUntilPainted& operator=(const TArrowUntilPainted&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Release(); });
        }
        return false;
    }

private:
    void Release()
    {
        if (std::exchange(m_held, false))
            QGuiApplication::restoreOverrideCursor();
    }

    bool m_held = true;
};

QLabel* MakeScoreLabel(QWidget* parent, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setFont(ScoreFont());
    SetTextColor(label, clPurple);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

TTilePanel::TTilePanel(QWidget* parent, int cell)
    : TBevelPanel(parent)
    , Cell(cell)
{
    TBevelPanel::SetColor(clMedGray);
    setCursor(Qt::PointingHandCursor);
}

void TTilePanel::SetColor(PanelColor color)
{
    TBevelPanel::SetColor(color == PanelColor::Blue ? clBlue : clMedGray);
}

TMainWindow::TMainWindow(TWindowServices& services, GameState& game, PictureStore& pictures,
    const QString& language)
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

    CreateMenu();
    layout->setMenuBar(MenuBar);

    BoardPanel = new TBevelPanel(this);
    BoardPanel->BevelOuter = TBevel::Lowered;
    BoardPanel->BevelInner = TBevel::Lowered;
    BoardPanel->setFixedSize(500, 505);
    // The panel fills all of itself, so the window's background is not painted beneath it.
    BoardPanel->setAttribute(Qt::WA_OpaquePaintEvent);
    layout->addWidget(BoardPanel);

    CreateBoard();
    PointsLabel = MakeScoreLabel(BoardPanel, tr("Points"), 248, 462);
    ScoreLabel = MakeScoreLabel(BoardPanel, QString(), 326, 462);
    // The score paints the panel's face, so a shorter number leaves no trace of a longer one.
    ScoreLabel->setAutoFillBackground(true);
    BoardKeys = new TBoardKeys(*this, m_game);
    BoardAccessibility = new TBoardAccessibility(*this, m_game, language);
    ShowSetName(QLatin1String(StartSetName));
    new TArrowUntilPainted(this, TileImages[CellCount - 1]);
}

void TMainWindow::CreateMenu()
{
    MenuBar = new QMenuBar(this);
    MenuBar->setNativeMenuBar(false);

    const QStringList bar = AssignAccessKeys({ tr("Game"), tr("Options"), tr("Help") });
    const QStringList game = AssignAccessKeys({ tr("New"), tr("Leads"), QStringLiteral("-"),
        tr("Show!"), QStringLiteral("-"), tr("Exit") });
    const QStringList help = AssignAccessKeys({ tr("About Tavilo") });

    GameMenu = MenuBar->addMenu(bar[0]);
    OptionsCommand = MenuBar->addAction(bar[1]);
    HelpMenu = MenuBar->addMenu(bar[2]);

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
    ExitSeparator = GameMenu->addSeparator();
    ExitCommand = addItem(GameMenu, game[5], Qt::Key_F10, &TMainWindow::ExitClick);
    connect(
        OptionsCommand, &QAction::triggered, this, [this] { Guarded([this] { OptionsClick(); }); });
    AboutCommand = addItem(HelpMenu, help[0], Qt::Key_unknown, &TMainWindow::AboutClick);
}

void TMainWindow::CreateBoard()
{
    for (int n = 1; n <= CellCount; ++n) {
        const int row = (n - 1) / BoardColumns;
        const int column = (n - 1) % BoardColumns;
        auto* panel = new TTilePanel(BoardPanel, n);
        panel->setObjectName(QLatin1Char('p') + QString::number(n));
        panel->setGeometry(
            BoardLeft + TilePitch * column, BoardTop + TilePitch * row, TileSize, TileSize);
        auto* image = new TTileImage(panel, m_pictures);
        image->setObjectName(QLatin1String("Image") + QString::number(n));
        image->setGeometry(PictureInset, PictureInset, PictureSize, PictureSize);
        connect(image, &TImage::Click, this, [this, n] {
            BoardKeys->MouseClick(n);
            TileClicked(n);
        });
        TilePanels[std::size_t(n - 1)] = panel;
        TileImages[std::size_t(n - 1)] = image;
    }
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
    Guarded([this, cell] {
        TileClick(m_game, *m_ports, std::uint8_t(cell));
    });
    // A pair that was matched names both its tiles so, and a turn taken back names none.
    BoardAccessibility->Refresh();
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

void TMainWindow::HintClick() { ::ShowHint(m_game, *m_ports); }

void TMainWindow::SetScoreCaption(const QString& caption)
{
    ScoreLabel->setText(caption);
    ScoreLabel->adjustSize();
    BoardAccessibility->ScoreShown();
}

void TMainWindow::SetHintEnabled(bool enabled) { HintCommand->setEnabled(enabled); }

void TMainWindow::closeEvent(QCloseEvent* event)
{
    // Leaving is never refused, whatever else is open, and nothing is saved.
    Services().Terminating = true;
    event->accept();
    QCoreApplication::quit();
}
