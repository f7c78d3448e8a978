#include "board.h"

// own
#include "colors.h"
#include "mirroring.h"
#include "picturestore.h"
#include "wordcard.h"

// Qt
#include <QAccessible>
#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

// Std
#include <utility>

namespace {

constexpr int BoardLeft = 32;
constexpr int BoardTop = 24;
constexpr int TilePitch = 72;
constexpr int TileSize = 70;
constexpr int PictureInset = 5;
constexpr int PictureSize = 60;

bool ValidCell(int cell) { return cell >= 1 && cell <= CellCount; }

} // namespace

// One tile as the rules see it: its picture and its frame.
class TBoard::TCell final : public ITile, public IPanel
{
public:
    TBoard* Board = nullptr;
    int Cell = 0;
    QImage Picture;
    SetPicture Shown;
    // The word the tile's card shows; empty while it shows a picture.
    QString Word;
    QColor Frame = clMedGray;

    void LoadPicture(const QString& fileName) override
    {
        // Only what is drawn is kept: the picture at the tile's size in the screen's pixels. A
        // picture that cannot be loaded throws here, and the tile keeps the one it had.
        Picture = Board->m_pictures.Load(
            fileName, Board->PictureRect(Cell).size(), Board->devicePixelRatioF());
        Shown = PictureOfPath(fileName);
        Word.clear();
        Board->ChangeShown(Board->PictureRect(Cell));
        emit Board->PictureChanged(Cell);
    }

    void ShowWord(const QString& word) override
    {
        Picture = WordCard(word, Board->PictureRect(Cell).size(), Board->devicePixelRatioF());
        Shown = SetPicture();
        Word = word;
        Board->ChangeShown(Board->PictureRect(Cell));
        emit Board->PictureChanged(Cell);
    }

    void Update() override { Board->repaint(Board->PictureRect(Cell)); }

    void SetColor(PanelColor color) override
    {
        const QColor frame = color == PanelColor::Blue ? clBlue : clMedGray;
        if (frame == Frame)
            return;
        Frame = frame;
        Board->update(Board->TileRect(Cell));
    }
};

// How long after a change its second paint comes: after the window manager's redraw of the
// frame, which follows the click that caused the change.
constexpr int SecondPaintMs = 250;

TBoard::TBoard(QWidget* parent, PictureStore& pictures)
    : TBevelPanel(parent)
    , m_pictures(pictures)
    , m_cells(new TCell[CellCount])
{
    setObjectName(QStringLiteral("Board"));
    BevelOuter = TBevel::Lowered;
    BevelInner = TBevel::Lowered;
    // The panel fills all of itself, so the window's background is not painted beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pointer's shape follows the tiles.
    setMouseTracking(true);
    for (int cell = 1; cell <= CellCount; ++cell) {
        TCell& tile = CellOf(cell);
        tile.Board = this;
        tile.Cell = cell;
    }
    m_secondPaint = new QTimer(this);
    m_secondPaint->setSingleShot(true);
    m_secondPaint->setInterval(SecondPaintMs);
    connect(m_secondPaint, &QTimer::timeout, this, [this] {
        update(m_changed);
        m_changed = QRegion();
    });
}

TBoard::~TBoard() = default;

void TBoard::ChangeShown(const QRect& rect)
{
    // A compositing window manager (GNOME's mutter) may never hear of a change painted just as it
    // redraws the window's frame, when a click gives the window the focus: its screen then keeps
    // the old picture until that spot is painted again. So what a tile shows anew is painted once
    // more a moment later, which costs a few small paints and leaves the screen right.
    update(rect);
    m_changed += rect;
    m_secondPaint->start();
}

QRect TBoard::TileRect(int cell) const
{
    const CellPlace place = PlaceOf(cell);
    return VisualRect(this,
        { BoardLeft + TilePitch * place.Column, BoardTop + TilePitch * place.Row, TileSize,
            TileSize });
}

QRect TBoard::PictureRect(int cell) const
{
    return { TileRect(cell).topLeft() + QPoint(PictureInset, PictureInset),
        QSize(PictureSize, PictureSize) };
}

int TBoard::TileAt(QPoint point) const
{
    // Counted from the edge the rows start at.
    const int x = isRightToLeft() ? width() - 1 - point.x() : point.x();
    const int column = (x - BoardLeft) / TilePitch;
    const int row = (point.y() - BoardTop) / TilePitch;
    if (x < BoardLeft || point.y() < BoardTop || column >= BoardColumns || row >= BoardRows)
        return 0;
    const int cell = CellAt(row, column);
    return TileRect(cell).contains(point) ? cell : 0;
}

TBoard::TCell& TBoard::CellOf(int cell) const
{
    Q_ASSERT(ValidCell(cell));
    return m_cells[std::size_t(cell - 1)];
}

ITile& TBoard::Tile(int cell) { return CellOf(cell); }

IPanel& TBoard::Panel(int cell) { return CellOf(cell); }

void TBoard::CheckPicture(const QString& fileName)
{
    // Read as a tile reads it, so the decoded picture is kept for the deal that follows.
    m_pictures.Load(fileName, PictureRect(1).size(), devicePixelRatioF());
}

const QImage& TBoard::Picture(int cell) const { return CellOf(cell).Picture; }

const SetPicture& TBoard::Shown(int cell) const { return CellOf(cell).Shown; }

const QString& TBoard::ShownWord(int cell) const { return CellOf(cell).Word; }

QColor TBoard::FrameColor(int cell) const { return CellOf(cell).Frame; }

void TBoard::FrameCell(int cell)
{
    if (!ValidCell(cell))
        cell = 0;
    const bool focusGained = cell != 0 && !hasFocus();
    if (cell == m_framedCell && !focusGained)
        return;
    if (m_framedCell != 0)
        update(PictureRect(m_framedCell));
    m_framedCell = cell;
    if (cell == 0) {
        if (hasFocus())
            clearFocus();
        return;
    }
    update(PictureRect(cell));
    setFocus(Qt::OtherFocusReason);
    // The board's accessible children are its tiles, cell 1 first.
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(cell - 1);
    QAccessible::updateAccessibility(&event);
}

void TBoard::paintEvent(QPaintEvent* event)
{
    if (!m_pointerFollows) {
        // The hand is read from the desktop's cursor theme the first time the pointer lies over a
        // tile, which at the start it often does, as the window opens centred under it: that
        // search, the better part of a million instructions, waits until the board is on the
        // screen, just after this paint has been flushed.
        QTimer::singleShot(0, this, [this] {
            m_pointerFollows = true;
            UpdatePointer();
        });
    }
    TBevelPanel::paintEvent(event);
    QPainter painter(this);
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (event->region().intersects(TileRect(cell)))
            PaintTile(painter, cell);
    }
}

void TBoard::PaintTile(QPainter& painter, int cell) const
{
    const TCell& tile = CellOf(cell);
    QRect frame = TileRect(cell);
    PaintBevels(painter, frame, tile.Frame, TBevel::Raised, TBevel::None);
    const QRect picture = PictureRect(cell);
    if (!tile.Picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(picture, tile.Picture);
    }
    if (cell != m_framedCell)
        return;
    // The focus frame lies over the edge of the picture, so the tile's grey frame keeps its colour
    // and the hint's blue stays whole: a dark line against the grey, a light one against the
    // picture, seen on any picture.
    const auto band = [&painter](QRect outer, int width, const QColor& colour) {
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
        painter.fillRect(
            QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
        painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
        painter.fillRect(
            QRect(outer.right() - width + 1, outer.top(), width, outer.height()), colour);
    };
    band(picture, FocusFrameDark, Qt::black);
    band(picture.adjusted(FocusFrameDark, FocusFrameDark, -FocusFrameDark, -FocusFrameDark),
        FocusFrameLight, Qt::white);
}

int TBoard::PictureAt(QPoint point) const
{
    const int cell = TileAt(point);
    return cell != 0 && PictureRect(cell).contains(point) ? cell : 0;
}

void TBoard::mousePressEvent(QMouseEvent* event)
{
    m_pressedCell = event->button() == Qt::LeftButton ? PictureAt(event->position().toPoint()) : 0;
    event->accept();
}

void TBoard::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = std::exchange(m_pressedCell, 0);
    event->accept();
    if (pressed != 0 && event->button() == Qt::LeftButton
        && PictureAt(event->position().toPoint()) == pressed)
        emit PictureClicked(pressed);
}

void TBoard::mouseMoveEvent(QMouseEvent* event)
{
    PointerAt(event->position().toPoint());
    TBevelPanel::mouseMoveEvent(event);
}

void TBoard::enterEvent(QEnterEvent* event)
{
    PointerAt(event->position().toPoint());
    TBevelPanel::enterEvent(event);
}

void TBoard::UpdatePointer()
{
    if (underMouse())
        PointerAt(mapFromGlobal(QCursor::pos()));
}

void TBoard::PointerAt(QPoint point)
{
    if (!m_pointerFollows)
        return;
    const bool overTile = TileAt(point) != 0;
    if (overTile == m_handShown)
        return;
    m_handShown = overTile;
    if (overTile)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}
