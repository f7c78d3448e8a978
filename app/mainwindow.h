#pragma once

// own
#include "bevelpanel.h"
#include "gamestate.h"
#include "image.h"
#include "leadersfile.h"
#include "tform.h"

// Std
#include <array>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

// The picture inside a tile. It knows what it shows, for screen readers, and draws the
// keyboard's focus frame over the edge of the picture.
class TTileImage : public TImage, public ITile
{
    Q_OBJECT

public:
    using TImage::TImage;
    void LoadPicture(const QString& fileName) override;
    void Update() override { repaint(); }

    // What the tile shows: 0 its back, a face number, or -1 before its first picture.
    int ShownFace() const { return m_shownFace; }
    // The folder of the picture shown, with a trailing separator.
    QString ShownSetDir() const { return m_shownSetDir; }

    // The widths of the focus frame's dark outer and light inner lines.
    static constexpr int FocusFrameDark = 2;
    static constexpr int FocusFrameLight = 1;
    bool FocusFrame() const { return m_focusFrame; }
    void SetFocusFrame(bool shown);

signals:
    void PictureChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_shownFace = -1;
    QString m_shownSetDir;
    bool m_focusFrame = false;
};

// A tile's grey frame, which the hint colours blue.
class TTilePanel : public TBevelPanel, public IPanel
{
    Q_OBJECT

public:
    TTilePanel(QWidget* parent, int cell);
    void SetColor(PanelColor color) override;
    const int Cell;
};

class TBoardAccessibility;
class TBoardKeys;

// The main window: the board of 36 tiles, the score and the menu. Closing it ends the program.
// It is the rules' view of the board (the score display and the "Show!" command); they reach the
// system, the dialogs and the leaders table through the ports it is given.
class TMainWindow : public TForm, public IBoardView
{
    Q_OBJECT

public:
    TMainWindow(TWindowServices& services, GameState& game, TLeadersRecord& leadersRecord,
        ISystem& system, IDialogs& dialogs, ILeaders& leaders, PictureStore& pictures);
    ~TMainWindow() override;
    TMainWindow(const TMainWindow&) = delete;
    TMainWindow& operator=(const TMainWindow&) = delete;

    // The secondary windows, created after this one: leaders, name entry, options, About.
    TForm* NameEntry = nullptr;
    TForm* LeadersWindow = nullptr;
    TForm* OptionsWindow = nullptr;
    TForm* AboutBox = nullptr;

    TBevelPanel* BoardPanel = nullptr;
    QMenuBar* MenuBar = nullptr;
    QMenu* GameMenu = nullptr;
    QAction* OptionsCommand = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* NewCommand = nullptr;
    std::array<TTilePanel*, CellCount> TilePanels {};
    std::array<TTileImage*, CellCount> TileImages {};
    QAction* ExitSeparator = nullptr;
    QAction* ExitCommand = nullptr;
    QAction* LeadsCommand = nullptr;
    QLabel* PointsLabel = nullptr;
    QLabel* ScoreLabel = nullptr;
    QAction* AboutCommand = nullptr;
    QAction* HintSeparator = nullptr;
    QAction* HintCommand = nullptr;

    // Keyboard play on the board and the board's names for screen readers.
    TBoardKeys* BoardKeys = nullptr;
    TBoardAccessibility* BoardAccessibility = nullptr;

    void NewClick();
    void ExitClick();
    void TileClicked(int cell);
    void LeadsClick();
    void AboutClick();
    void OptionsClick();
    void HintClick();

    // The ports of the game on this board, for the windows that play it too.
    GamePorts Ports() { return { *this, m_system, m_dialogs, m_leaders }; }

    // IBoardView
    void SetScoreCaption(const QString& caption) override;
    void SetHintEnabled(bool enabled) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenu();
    void CreateBoard();
    void FormCreate();

    GameState& m_game;
    TLeadersRecord& m_leadersRecord;
    ISystem& m_system;
    IDialogs& m_dialogs;
    ILeaders& m_leaders;
    PictureStore& m_pictures;
};
