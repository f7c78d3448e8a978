#include "unit1.h"

// own
#include "accesskeys.h"
#include "appstyle.h"
#include "boardaccessibility.h"
#include "boardkeys.h"
#include "colors.h"
#include "hint.h"
#include "newgame.h"
#include "pictures.h"
#include "system.h"
#include "tileclick.h"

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

QLabel* ScoreLabel(QWidget* parent, const QString& text, int left, int top)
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

TForm1::TForm1(TWindowServices& services, GameState& game, TLeadersRecord& leadersRecord,
    ISystem& system, IDialogs& dialogs, ILeaders& leaders, PictureStore& pictures,
    ILeadersWait* leadersWait)
    : TForm(services, nullptr, TBorderStyle::Single, TPosition::ScreenCenter, false)
    , m_game(game)
    , m_leadersRecord(leadersRecord)
    , m_system(system)
    , m_dialogs(dialogs)
    , m_leaders(leaders)
    , m_pictures(pictures)
    , m_leadersWait(leadersWait)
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
    layout->setMenuBar(MainMenu1);

    Panel1 = new TBevelPanel(this);
    Panel1->BevelOuter = TBevel::Lowered;
    Panel1->BevelInner = TBevel::Lowered;
    Panel1->setFixedSize(500, 505);
    // The panel fills all of itself, so the window's background is not painted beneath it.
    Panel1->setAttribute(Qt::WA_OpaquePaintEvent);
    layout->addWidget(Panel1);

    CreateBoard();
    Label1 = ScoreLabel(Panel1, tr("Points"), 248, 462);
    Label2 = ScoreLabel(Panel1, QString(), 326, 462);
    // The score paints the panel's face, so a shorter number leaves no trace of a longer one.
    Label2->setAutoFillBackground(true);
    BoardKeys = new TBoardKeys(*this, m_game);
    BoardAccessibility = new TBoardAccessibility(*this, m_game);
    m_game.Events = BoardAccessibility;

    Guarded([this] { FormCreate(); });
    new TArrowUntilPainted(this, Image[CellCount - 1]);
}

TForm1::~TForm1()
{
    if (m_game.Events == BoardAccessibility)
        m_game.Events = nullptr;
}

void TForm1::CreateMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setNativeMenuBar(false);

    const QStringList bar = AssignAccessKeys({ tr("Game"), tr("Options"), tr("Help") });
    const QStringList game = AssignAccessKeys({ tr("New"), tr("Leads"), QStringLiteral("-"),
        tr("Show!"), QStringLiteral("-"), tr("Exit") });
    const QStringList help = AssignAccessKeys({ tr("About Tavilo") });

    Game1 = MainMenu1->addMenu(bar[0]);
    Options1 = MainMenu1->addAction(bar[1]);
    Help1 = MainMenu1->addMenu(bar[2]);

    // The shortcuts act wherever the focus is in the program, so F10 also leaves it from a
    // secondary window; modal message boxes still hold them back.
    auto addItem
        = [this](QMenu* menu, const QString& caption, Qt::Key key, void (TForm1::*handler)()) {
              QAction* action = menu->addAction(caption);
              if (key != Qt::Key_unknown) {
                  action->setShortcut(QKeySequence(key));
                  action->setShortcutContext(Qt::ApplicationShortcut);
              }
              connect(action, &QAction::triggered, this,
                  [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
              return action;
          };
    new1 = addItem(Game1, game[0], Qt::Key_F2, &TForm1::new1Click);
    Leads1 = addItem(Game1, game[1], Qt::Key_F3, &TForm1::Leads1Click);
    N2 = Game1->addSeparator();
    Showmeplease1 = addItem(Game1, game[3], Qt::Key_F4, &TForm1::Showmeplease1Click);
    N1 = Game1->addSeparator();
    ExitF101 = addItem(Game1, game[5], Qt::Key_F10, &TForm1::ExitF101Click);
    connect(Options1, &QAction::triggered, this, [this] { Guarded([this] { Options1Click(); }); });
    About1 = addItem(Help1, help[0], Qt::Key_unknown, &TForm1::About1Click);
}

void TForm1::CreateBoard()
{
    for (int n = 1; n <= CellCount; ++n) {
        const int row = (n - 1) / BoardColumns;
        const int column = (n - 1) % BoardColumns;
        auto* panel = new TTilePanel(Panel1, n);
        panel->setObjectName(QLatin1Char('p') + QString::number(n));
        panel->setGeometry(
            BoardLeft + TilePitch * column, BoardTop + TilePitch * row, TileSize, TileSize);
        auto* image = new TTileImage(panel, m_pictures);
        image->setObjectName(QLatin1String("Image") + QString::number(n));
        image->setGeometry(PictureInset, PictureInset, PictureSize, PictureSize);
        connect(image, &TImage::Click, this, [this, n] {
            BoardKeys->MouseClick(n);
            ImageClick(n);
        });
        p[std::size_t(n - 1)] = panel;
        Image[std::size_t(n - 1)] = image;
    }
}

void TForm1::FormCreate()
{
    for (int n = 1; n <= CellCount; ++n)
        m_game.Tiles[n] = Image[std::size_t(n - 1)];
    for (int n = 1; n <= CellCount; ++n)
        m_game.TilePanels[n] = p[std::size_t(n - 1)];
    m_game.InputState = Busy;
    m_game.SetName = QStringLiteral("Animals") + PathDelim;
    // The caption names the set as its folder is named, in any language.
    SetCaption(tr("Tavilo: %1").arg(QStringLiteral("Animals")));
    m_game.Delay = DefaultDelay;
    m_game.SetDir = ExeDir() + QStringLiteral("Gfx") + PathDelim + m_game.SetName;
    LoadLeaders(m_leadersRecord, m_leadersWait);
    NewGame(m_game, *this, m_system, m_dialogs);
}

void TForm1::new1Click()
{
    if (InputAccepted(m_game))
        NewGame(m_game, *this, m_system, m_dialogs);
}

void TForm1::ExitF101Click() { close(); }

void TForm1::ImageClick(int cell)
{
    Guarded([this, cell] {
        TileClick(m_game, *this, m_system, m_dialogs, m_leaders, std::uint8_t(cell));
    });
    // A pair that was matched names both its tiles so, and a turn taken back names none.
    BoardAccessibility->Refresh();
}

void TForm1::Leads1Click()
{
    if (InputAccepted(m_game) && Form3)
        Form3->Show();
}

void TForm1::About1Click()
{
    if (InputAccepted(m_game) && Form5)
        Form5->Show();
}

void TForm1::Options1Click()
{
    if (InputAccepted(m_game) && Form4)
        Form4->Show();
}

void TForm1::Showmeplease1Click() { ::Showmeplease1Click(m_game, *this, m_system); }

void TForm1::SetScoreCaption(const QString& caption)
{
    Label2->setText(caption);
    Label2->adjustSize();
    BoardAccessibility->ScoreShown();
}

void TForm1::SetHintEnabled(bool enabled) { Showmeplease1->setEnabled(enabled); }

void TForm1::closeEvent(QCloseEvent* event)
{
    // Leaving is never refused, whatever else is open, and nothing is saved.
    Services().Terminating = true;
    event->accept();
    QCoreApplication::quit();
}
