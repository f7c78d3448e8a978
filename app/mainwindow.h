#pragma once

// own
#include "bevelpanel.h"
#include "gamestate.h"
#include "image.h"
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
// It is the rules' board and their view of it (the score display and the "Show!" command); its
// commands act through the ports the program hands it, and ask the program for the secondary
// windows.
class TMainWindow : public TForm, public IBoardView, public IBoard
{
    Q_OBJECT

public:
    // The faces' names are read in language ("" for English) for screen readers.
    TMainWindow(TWindowServices& services, GameState& game, PictureStore& pictures,
        const QString& language);
    TMainWindow(const TMainWindow&) = delete;
    TMainWindow& operator=(const TMainWindow&) = delete;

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

    // Keyboard play on the board and the board's names for screen readers, which listens to the
    // game.
    TBoardKeys* BoardKeys = nullptr;
    TBoardAccessibility* BoardAccessibility = nullptr;

    // The ports the commands and the board act through; given once, before the first command.
    void Play(const GamePorts& ports) { m_ports = &ports; }
    // The caption names the set in play.
    void ShowSetName(const QString& name);

    void NewClick();
    void ExitClick();
    void TileClicked(int cell);
    void LeadsClick();
    void AboutClick();
    void OptionsClick();
    void HintClick();

    // IBoardView
    void SetScoreCaption(const QString& caption) override;
    void SetHintEnabled(bool enabled) override;

    // IBoard
    ITile& Tile(int cell) override { return *TileImages[std::size_t(cell - 1)]; }
    IPanel& Panel(int cell) override { return *TilePanels[std::size_t(cell - 1)]; }

signals:
    // A command asks for a secondary window; the game accepted input.
    void LeadersAsked();
    void OptionsAsked();
    void AboutAsked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenu();
    void CreateBoard();

    GameState& m_game;
    PictureStore& m_pictures;
    const GamePorts* m_ports = nullptr;
};
