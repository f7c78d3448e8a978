#pragma once

// own
#include "gamestate.h"

// Qt
#include <QObject>

class TBoard;
class TMainWindow;
class QKeyEvent;

// Keyboard play on the main window's board. The first arrow key, Space or Enter shows a focus
// frame on cell 1, or on the tile that the mouse last turned; the arrow keys move it over the
// tiles and stop at the edges, which they report; Space and Enter act on the framed tile exactly as
// a click on its picture would at that moment. Like clicks, the keys count only while the game is
// ready: a key that arrives during the hint's highlight is dropped, and one pressed during a
// mismatch pause waits and counts after the turn. The keyboard focus follows the frame, so screen
// readers read the framed tile; a turn by the mouse hides the frame until the next key.
class TBoardKeys : public QObject
{
    Q_OBJECT

public:
    TBoardKeys(TMainWindow& form, TBoard& board, const GameState& game);

    // The framed cell, or 0 while no frame shows.
    int FocusCell() const;
    // The cell the next key frames first.
    int StartCell() const { return m_startCell; }

    // Tells of a click on the picture of cell, before it is handled.
    void MouseClick(int cell);

signals:
    // An arrow key pointed off the board: the frame stays on cell.
    void EdgeReached(int cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(QKeyEvent* event);
    void ShowFrame(int cell);
    void HideFrame();

    TMainWindow& m_form;
    TBoard& m_board;
    const GameState& m_game;
    int m_startCell = 1;
};
