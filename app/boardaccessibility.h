#pragma once

// own
#include "facenames.h"
#include "gamestate.h"

// Qt
#include <QList>
#include <QObject>
#include <QString>

// Std
#include <array>

class QLabel;
class QWidget;
class TBoard;

// What screen readers hear of the main window, kept current as the game goes on. Each tile is a
// button named by its number and what it shows: "Tile 7, face down", "Tile 7, fox" once turned
// up, "Tile 7, fox, matched" once cleared; nothing of a face-down tile tells its face. A face's
// name comes from the set's "names.txt", else it is "picture 12". The score reads "Points 120".
//
// What happens is announced as the rules report it, each step once, through notifications that
// screen readers speak as they appear: the face of a tile as it turns up ("Tile 8, fox"), the
// second tile with the result and the new score ("Tile 9, cat, no match. Points 80"), the tiles
// the hint coloured and then its cost, a new game with the tile the keyboard's frame is on, the
// keys' frame stopped at the board's edge, the end with the final score. The program answers no
// one during the mismatch's pause and the hint's highlight, so those are told as the pause ends.
// A screen reader reads a notification's text only when it comes to it, which may be after the
// player's next keys have turned more tiles: so each announcement has a notification of its own,
// whose text stays while many more are made. Only the newest shows, until the next turn, hint
// or deal; the others are out of the tree that screen readers walk, so nothing there names a
// face that lies face down.
class TBoardAccessibility : public QObject, public IGameEvents
{
    Q_OBJECT

public:
    // Names the board, its tiles and the score; caption is the score's caption, which the score
    // itself reads out. It lives on the board, where the board's interface finds it. The faces'
    // names are read in language ("" for English).
    TBoardAccessibility(
        TBoard& board, QLabel& caption, QLabel& score, const GameState& game, QString language);

    QString TileName(int cell) const;
    QString TileDescription(int cell) const;
    // The notifications, which take turns; at most one shows.
    const QList<QWidget*>& Notices() const { return m_notices; }

    // The score's caption, which screen readers are not given: the score says "Points" itself.
    const QWidget* Caption() const;

    // The score display shows a new number.
    void ScoreShown();

    // IGameEvents
    void GameDealt() override;
    void TileTurnedUp(int cell, int face, TurnStep step) override;
    void PairFound(int first, int second) override;
    void MismatchShown(int first, int second) override;
    void MismatchTurnedBack(int first, int second) override;
    void HintShown(const QList<int>& cells) override;
    void HintEnded() override;
    void ScoreChanged(std::int32_t score, ScoreReason reason) override;
    void GameOver(std::int32_t score) override;
    void TurnBegan(int player, const PlayerStanding& standing) override;
    void PlayersGameOver(const QList<PlayerStanding>& players, const QList<int>& winners) override;

    // The keys' frame stays on cell: an arrow key pointed off the board.
    void EdgeReached(int cell);

    // Acts on the tile as a click on its picture would, once the event loop comes to it; screen
    // readers' "press" comes here.
    void Press(int cell);
    // Frames the tile as the arrow keys would; screen readers' "focus" comes here.
    void Focus(int cell);

signals:
    // A screen reader pressed the tile on cell.
    void TilePressed(int cell);

private:
    // Tells screen readers of the tile's new name, if it has one: the tile's picture changed, or
    // it was matched.
    void RefreshTile(int cell);
    // What the face shown on cell is called, and what face is called in the set cell shows.
    QString FaceName(int cell) const;
    QString FaceName(int cell, int face) const;
    // Shows text in the notification whose turn it is, hiding the one shown before.
    void Announce(const QString& text);
    // Hides the notification that shows; its text stays for a screen reader that is late.
    void HideNotices();

    const FaceNames& NamesFor(const QString& setDir) const;

    TBoard& m_board;
    QLabel& m_caption;
    QLabel& m_score;
    const GameState& m_game;
    QString m_language;
    // The name each tile was last told by; empty where none was told.
    std::array<QString, CellCount> m_told;
    QList<QWidget*> m_notices;
    qsizetype m_nextNotice = 0;
    // What the mismatch and the hint tell once their pause is over.
    QString m_mismatch;
    QString m_hint;
    // The player on turn in a game of several, whose points each result tells; empty in the solo
    // game.
    QString m_player;
    // What a game of several says with the next turn: the deal, or the mismatch that ended a
    // turn.
    QString m_beforeTurn;
    mutable QString m_namesDir;
    mutable FaceNames m_names;
    mutable bool m_namesLoaded = false;
};

class QAccessibleInterface;
// The accessible interface of the board or of one of its notifications; nullptr for any other
// widget.
QAccessibleInterface* BoardAccessible(QWidget* widget);
