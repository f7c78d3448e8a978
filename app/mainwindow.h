#pragma once

// own
#include "gamestate.h"
#include "tform.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

class PictureStore;
class TBoard;
class TBoardAccessibility;
class TBoardKeys;
class TScoreboard;

// The main window: the board of 36 tiles, the score and the menu. Closing it ends the program.
// It is the rules' view of the board (the score display and the "Show!" command); its commands
// act through the ports the program hands it, and ask the program for the secondary windows.
class TMainWindow : public TForm, public IBoardView
{
    Q_OBJECT

public:
    // The faces' names are read in language ("" for English) for screen readers.
    TMainWindow(TWindowServices& services, GameState& game, PictureStore& pictures,
        const QString& language);
    TMainWindow(const TMainWindow&) = delete;
    TMainWindow& operator=(const TMainWindow&) = delete;

    // The board with its 36 tiles, the score and its caption.
    TBoard& Board() const { return *m_board; }

    // Keyboard play on the board and the board's names for screen readers, which listens to the
    // game.
    TBoardKeys& BoardKeys() const { return *m_boardKeys; }
    TBoardAccessibility& BoardAccessibility() const { return *m_boardAccessibility; }

    // The ports the commands and the board act through; given once, before the first command.
    void Play(const GamePorts& ports) { m_ports = &ports; }
    // The caption names the set in play, whose folder is named name, as the player sees it: the
    // game's own sets in the player's language.
    void ShowSetName(const QString& name) override;

    void NewClick();
    void ExitClick();
    void TileClicked(int cell);
    void LeadsClick();
    void AboutClick();
    void OptionsClick();
    void HintClick();
    void PlayersClick();
    void PictureSetsClick();
    void WordsClick();

    // IBoardView
    void SetScoreCaption(const QString& caption) override;
    void SetHintEnabled(bool enabled) override;
    void ShowPlayers(const QList<PlayerStanding>& players) override;

signals:
    // A command asks for a secondary window; the game accepted input.
    void LeadersAsked();
    void OptionsAsked();
    void AboutAsked();
    void PlayersAsked();
    void PictureSetsAsked();
    // Pictures and words were turned on or off, and a new game dealt.
    void PicturesAndWordsChosen(bool on);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenu(const QString& language);
    // Whether pictures and words can be played with the set in play, and why not.
    void UpdateWordsCommand();
    // The name the player sees for the set in play, whose folder is named folderName.
    QString ShownSetName(const QString& folderName) const;

    GameState& m_game;
    PictureStore& m_pictures;
    const GamePorts* m_ports = nullptr;
    // The menus, commands and score, each made with its objectName: the name without "m_".
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_gameMenu = nullptr;
    QAction* m_optionsCommand = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_newCommand = nullptr;
    QAction* m_exitSeparator = nullptr;
    QAction* m_exitCommand = nullptr;
    QAction* m_leadsCommand = nullptr;
    QLabel* m_pointsLabel = nullptr;
    QLabel* m_scoreLabel = nullptr;
    QAction* m_aboutCommand = nullptr;
    QAction* m_hintSeparator = nullptr;
    QAction* m_hintCommand = nullptr;
    QAction* m_playersCommand = nullptr;
    // Checked while one tile of each pair shows its face's name; off where the set names not
    // every face.
    QAction* m_wordsCommand = nullptr;
    // The players of a game of several and their points, beside the score.
    TScoreboard* m_scoreboard = nullptr;
    QAction* m_pictureSetsCommand = nullptr;
    TBoard* m_board = nullptr;
    TBoardKeys* m_boardKeys = nullptr;
    TBoardAccessibility* m_boardAccessibility = nullptr;
};
