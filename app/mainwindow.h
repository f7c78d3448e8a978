#pragma once

// own
#include "gamestate.h"
#include "leadersfile.h"
#include "tform.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

class PictureStore;
class TBoard;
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

    // The board with its 36 tiles, the score and its caption.
    TBoard& Board() const { return *m_board; }
    QMenuBar* MenuBar = nullptr;
    QMenu* GameMenu = nullptr;
    QAction* OptionsCommand = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* NewCommand = nullptr;
    QAction* ExitSeparator = nullptr;
    QAction* ExitCommand = nullptr;
    QAction* LeadsCommand = nullptr;
    QLabel* PointsLabel = nullptr;
    QLabel* ScoreLabel = nullptr;
    QAction* AboutCommand = nullptr;
    QAction* HintSeparator = nullptr;
    QAction* HintCommand = nullptr;

    // Keyboard play on the board and the board's names for screen readers.
    TBoardKeys& BoardKeys() const { return *m_boardKeys; }
    TBoardAccessibility& BoardAccessibility() const { return *m_boardAccessibility; }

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
    void FormCreate();

    GameState& m_game;
    TLeadersRecord& m_leadersRecord;
    ISystem& m_system;
    IDialogs& m_dialogs;
    ILeaders& m_leaders;
    PictureStore& m_pictures;
    TBoard* m_board = nullptr;
    TBoardKeys* m_boardKeys = nullptr;
    TBoardAccessibility* m_boardAccessibility = nullptr;
};
