#include "boardkeys.h"

// own
#include "board.h"
#include "mainwindow.h"

// Qt
#include <QKeyEvent>

// Std
#include <algorithm>

TBoardKeys::TBoardKeys(TMainWindow& form, TBoard& board, const GameState& game)
    : QObject(&form)
    , m_form(form)
    , m_board(board)
    , m_game(game)
{
    // The tiles take no focus of their own: keys they do not use reach the window, and the
    // menu's shortcuts and access keys act as before.
    m_form.installEventFilter(this);
}

int TBoardKeys::FocusCell() const { return m_board.FramedCell(); }

void TBoardKeys::MouseClick(int cell)
{
    if (!ClickWouldTurn(m_game, cell))
        return;
    m_startCell = cell;
    HideFrame();
}

bool TBoardKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_form && event->type() == QEvent::KeyPress)
        return KeyPress(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

bool TBoardKeys::KeyPress(QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int key = event->key();
    const bool arrow
        = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool turn = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!arrow && !turn)
        return false;
    // While a turn, the hint or another window holds the game, the board's keys are dropped
    // as its clicks are. A held key turns one tile, as a held mouse button does.
    if (!InputAccepted(m_game) || (turn && event->isAutoRepeat()))
        return true;

    const int framed = FocusCell();
    if (framed == 0) {
        ShowFrame(m_startCell);
        return true;
    }
    if (turn) {
        m_form.TileClicked(framed);
        return true;
    }
    const auto [row, column] = PlaceOf(framed);
    int newRow = row;
    int newColumn = column;
    // The arrows move the frame as they point on the screen: on a right-to-left board the
    // columns count from the right, so Left goes on to the next one.
    const int rightward = m_board.isRightToLeft() ? -1 : 1;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const int step = key == Qt::Key_Right ? rightward : -rightward;
        newColumn = std::clamp(column + step, 0, BoardColumns - 1);
    } else if (key == Qt::Key_Up)
        newRow = std::max(0, row - 1);
    else if (key == Qt::Key_Down)
        newRow = std::min(BoardRows - 1, row + 1);
    const int cell = CellAt(newRow, newColumn);
    ShowFrame(cell);
    if (cell == framed)
        emit EdgeReached(cell);
    return true;
}

void TBoardKeys::ShowFrame(int cell)
{
    m_startCell = cell;
    m_board.FrameCell(cell);
}

void TBoardKeys::HideFrame() { m_board.FrameCell(0); }
