#pragma once

// own
#include "bevelpanel.h"
#include "gameports.h"
#include "gamestate.h"
#include "setfiles.h"

// Qt
#include <QImage>
#include <QRegion>

// Std
#include <memory>

class PictureStore;

// The board: a lowered panel that paints its 36 tiles itself, in six rows of six. Each tile is a
// grey raised frame, which the hint colours blue, around its picture; the keyboard's focus frame
// lies over the edge of the framed tile's picture. Only a click on a picture counts (a press and
// a release of the left button on the same picture); the pointer is a pointing hand over the
// tiles alone. The rules reach each tile through its ports (Tile, Panel). Screen readers see the
// tiles as the board's children (see boardaccessibility.h).
class TBoard : public TBevelPanel, public IBoard
{
    Q_OBJECT

public:
    TBoard(QWidget* parent, PictureStore& pictures);
    ~TBoard() override;
    TBoard(const TBoard&) = delete;
    TBoard& operator=(const TBoard&) = delete;

    // Where the tile of cell and its picture lie on the board. The rows read in the board's
    // direction: cell 1 is at the top left, or at the top right on a right-to-left board.
    QRect TileRect(int cell) const;
    QRect PictureRect(int cell) const;
    // The cell whose tile lies at point, or 0.
    int TileAt(QPoint point) const;

    // The ports of the tile on cell: its picture and its frame.
    ITile& Tile(int cell) override;
    IPanel& Panel(int cell) override;
    void CheckPicture(const QString& fileName) override;

    // The picture the tile on cell shows, at its size in the screen's pixels.
    const QImage& Picture(int cell) const;
    // What the tile on cell was last given to show: the set and its back (face 0) or a face or
    // its partner; face -1 before its first picture and while it shows a word.
    const SetPicture& Shown(int cell) const;
    // The word the tile on cell shows on a card; empty while it shows a picture.
    const QString& ShownWord(int cell) const;
    QColor FrameColor(int cell) const;

    // The widths of the focus frame's dark outer and light inner lines.
    static constexpr int FocusFrameDark = 2;
    static constexpr int FocusFrameLight = 1;
    // The cell the keyboard's frame shows on, or 0.
    int FramedCell() const { return m_framedCell; }
    // Shows the frame on cell and gives the board the keyboard focus, which screen readers see on
    // that tile; 0 hides the frame and lets the focus go.
    void FrameCell(int cell);

signals:
    // The picture of cell was clicked.
    void PictureClicked(int cell);
    // The tile on cell shows another picture.
    void PictureChanged(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    class TCell;
    TCell& CellOf(int cell) const;
    // The cell whose picture lies at point, or 0.
    int PictureAt(QPoint point) const;
    void PaintTile(QPainter& painter, int cell) const;
    // Gives the pointer the hand over a tile and the arrow elsewhere.
    void PointerAt(QPoint point);
    void UpdatePointer();
    // Paints rect now or soon, and once more a moment later (see ChangeShown).
    void ChangeShown(const QRect& rect);

    PictureStore& m_pictures;
    std::unique_ptr<TCell[]> m_cells;
    int m_framedCell = 0;
    int m_pressedCell = 0;
    bool m_handShown = false;
    bool m_pointerFollows = false;
    // What changed since the last second paint, and the moment that paint waits for.
    QRegion m_changed;
    QTimer* m_secondPaint = nullptr;
};
