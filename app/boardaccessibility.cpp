#include "boardaccessibility.h"

// own
#include "board.h"
#include "players.h"

// Qt
#include <QAccessibleWidget>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTimer>

// Std
#include <algorithm>
#include <utility>

namespace {

// Notifications that take turns. A notification's text is set only when its turn comes again,
// so a screen reader that falls behind the game by fewer announcements than this still reads
// each one's own text.
constexpr int NoticeCount = 16;

// A tile as screen readers see it: a button named by what it shows, without children of its
// own (its picture is part of it), that a "press" turns as a click would. It has no object of its
// own: it is a part of the board, which paints it.
class TTileAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TTileAccessible(TBoard* board, int cell)
        : m_board(board)
        , m_cell(cell)
    { }

    bool isValid() const override { return !m_board.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_board ? m_board->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override
    {
        return m_board ? QAccessible::queryAccessibleInterface(m_board) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const TBoardAccessibility* board = Board();
        if (!board)
            return QString();
        if (t == QAccessible::Name)
            return board->TileName(m_cell);
        if (t == QAccessible::Description)
            return board->TileDescription(m_cell);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!m_board)
            return QRect();
        const QRect tile = m_board->TileRect(m_cell);
        return { m_board->mapToGlobal(tile.topLeft()), tile.size() };
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_board)
            return state;
        state.invisible = !m_board->isVisible();
        state.disabled = !m_board->isEnabled();
        // The keyboard reaches every tile through the arrow keys, and its frame is the focus.
        state.focusable = true;
        state.focused = m_board->hasFocus() && m_board->FramedCell() == m_cell;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return { pressAction(), setFocusAction() }; }

    void doAction(const QString& actionName) override
    {
        TBoardAccessibility* board = Board();
        if (!board)
            return;
        if (actionName == pressAction())
            board->Press(m_cell);
        else if (actionName == setFocusAction())
            board->Focus(m_cell);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == pressAction())
            return { QStringLiteral("Space") };
        return {};
    }

private:
    TBoardAccessibility* Board() const
    {
        return m_board
            ? m_board->findChild<TBoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly)
            : nullptr;
    }

    QPointer<TBoard> m_board;
    const int m_cell;
};

// Shown while the hint colours tiles or a mismatched pair shows, so screen readers announce
// it; it draws nothing.
class TNotice : public QWidget
{
public:
    using QWidget::QWidget;
};

class TNoticeAccessible : public QAccessibleWidget
{
public:
    explicit TNoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    { }
};

// The board: the panel that holds the tiles and the score. Its first 36 children are the tiles,
// cell 1 first, as the board tells screen readers of them; then its controls. The caption
// "Points" is left out, as the score itself reads "Points 120", and so are the notifications
// that do not show.
class TBoardAccessible : public QAccessibleWidget
{
public:
    explicit TBoardAccessible(TBoard* board)
        : QAccessibleWidget(board, QAccessible::Grouping)
    { }
    ~TBoardAccessible() override
    {
        for (const QAccessible::Id id : m_tiles) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }
    TBoardAccessible(const TBoardAccessible&) = delete;
    TBoardAccessible& operator=(const TBoardAccessible&) = delete;

    int childCount() const override { return CellCount + int(Controls().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index >= 0 && index < CellCount)
            return Tile(index + 1);
        const QList<QWidget*> controls = Controls();
        index -= CellCount;
        return index >= 0 && index < controls.size()
            ? QAccessible::queryAccessibleInterface(controls[index])
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        for (int cell = 1; cell <= CellCount; ++cell) {
            const QAccessible::Id id = m_tiles[std::size_t(cell - 1)];
            if (id != 0 && QAccessible::accessibleInterface(id) == child)
                return cell - 1;
        }
        const qsizetype control = Controls().indexOf(qobject_cast<QWidget*>(child->object()));
        return control < 0 ? -1 : CellCount + int(control);
    }
    QAccessibleInterface* focusChild() const override
    {
        const int framed = Board()->FramedCell();
        if (Board()->hasFocus() && framed != 0)
            return Tile(framed);
        return QAccessibleWidget::focusChild();
    }

private:
    TBoard* Board() const { return static_cast<TBoard*>(widget()); }

    // Each tile keeps one interface while the board lives, as screen readers hold on to it.
    QAccessibleInterface* Tile(int cell) const
    {
        QAccessible::Id& id = m_tiles[std::size_t(cell - 1)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new TTileAccessible(Board(), cell));
        return QAccessible::accessibleInterface(id);
    }

    QList<QWidget*> Controls() const
    {
        const auto* names
            = Board()->findChild<TBoardAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
        const QWidget* caption = names ? names->Caption() : nullptr;
        QList<QWidget*> controls;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            if (control && control != caption && !control->isWindow()
                && (!dynamic_cast<TNotice*>(control) || control->isVisible()))
                controls << control;
        }
        return controls;
    }

    mutable std::array<QAccessible::Id, CellCount> m_tiles {};
};

} // namespace

QAccessibleInterface* BoardAccessible(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (auto* board = qobject_cast<TBoard*>(widget))
        return new TBoardAccessible(board);
    if (dynamic_cast<TNotice*>(widget))
        return new TNoticeAccessible(widget);
    return nullptr;
}

TBoardAccessibility::TBoardAccessibility(
    TBoard& board, QLabel& caption, QLabel& score, const GameState& game, QString language)
    : QObject(&board)
    , m_board(board)
    , m_caption(caption)
    , m_score(score)
    , m_game(game)
    , m_language(std::move(language))
{
    m_board.setAccessibleName(tr("Board"));
    m_board.setAccessibleDescription(
        tr("36 tiles in six rows of six. The arrow keys move between the tiles, "
           "Space or Enter turns one up; F4 shows where a partner lies."));
    for (int n = 1; n <= NoticeCount; ++n) {
        QWidget* notice = new TNotice(&m_board);
        notice->setObjectName(QStringLiteral("Notice%1").arg(n));
        notice->setGeometry(0, 0, 0, 0);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->hide();
        m_notices << notice;
    }

    // A tile's name changes with its picture, or when it is matched (PairFound).
    connect(&m_board, &TBoard::PictureChanged, this, &TBoardAccessibility::RefreshTile);
    ScoreShown();
}

const QWidget* TBoardAccessibility::Caption() const { return &m_caption; }

const FaceNames& TBoardAccessibility::NamesFor(const QString& setDir) const
{
    if (!m_namesLoaded || setDir != m_namesDir) {
        m_names = FaceNames::Load(setDir, m_language);
        m_namesDir = setDir;
        m_namesLoaded = true;
    }
    return m_names;
}

QString TBoardAccessibility::TileName(int cell) const
{
    const int face
        = m_board.ShownWord(cell).isEmpty() ? m_board.Shown(cell).Face : m_game.Faces[cell];
    if (face < 0)
        return tr("Tile %1, empty").arg(cell);
    if (face == 0)
        return tr("Tile %1, face down").arg(cell);
    return IsCleared(m_game, cell) ? tr("Tile %1, %2, matched").arg(cell).arg(FaceName(cell))
                                   : tr("Tile %1, %2").arg(cell).arg(FaceName(cell));
}

QString TBoardAccessibility::FaceName(int cell) const
{
    return FaceName(cell, std::max(m_board.Shown(cell).Face, 1));
}

QString TBoardAccessibility::FaceName(int cell, int face) const
{
    // A word card is read as a word, and in a game of pictures and words a picture as a
    // picture, so the two sides of a pair are told apart as a sighted player tells them.
    const QString& word = m_board.ShownWord(cell);
    if (!word.isEmpty())
        return tr("the word %1").arg(word);
    const SetPicture& shown = m_board.Shown(cell);
    const FaceNames& names = NamesFor(shown.SetDir);
    const QString name = shown.Partner ? names.PartnerName(face) : names.Name(face);
    const bool wordsDealt = std::any_of(
        m_game.Words.begin(), m_game.Words.end(), [](const QString& w) { return !w.isEmpty(); });
    return wordsDealt ? tr("picture of %1").arg(name) : name;
}

QString TBoardAccessibility::TileDescription(int cell) const
{
    const CellPlace place = PlaceOf(cell);
    return tr("Row %1, column %2").arg(place.Row + 1).arg(place.Column + 1);
}

void TBoardAccessibility::RefreshTile(int cell)
{
    QString& told = m_told[std::size_t(cell - 1)];
    // Without a screen reader no one is told; one that comes later reads every name anew.
    if (!QAccessible::isActive()) {
        told.clear();
        return;
    }
    QString name = TileName(cell);
    if (name == told)
        return;
    told = std::move(name);
    // The board's accessible children are its tiles, cell 1 first.
    QAccessibleEvent event(&m_board, QAccessible::NameChanged);
    event.setChild(cell - 1);
    QAccessible::updateAccessibility(&event);
}

void TBoardAccessibility::Announce(const QString& text)
{
    // The notification shown before keeps its text: a screen reader may not have read it yet.
    QWidget* notice = m_notices[m_nextNotice];
    m_nextNotice = (m_nextNotice + 1) % m_notices.size();
    for (QWidget* other : std::as_const(m_notices)) {
        if (other != notice)
            other->hide();
    }
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}

void TBoardAccessibility::HideNotices()
{
    for (QWidget* notice : std::as_const(m_notices))
        notice->hide();
}

void TBoardAccessibility::ScoreShown()
{
    const QString score = m_score.text();
    m_score.setAccessibleName(score.isEmpty() ? tr("Points") : tr("Points %1").arg(score));
}

void TBoardAccessibility::GameDealt()
{
    m_player.clear();
    HideNotices();
    // The first deal comes before the window shows; the window's own name tells of it.
    if (!m_board.isVisible())
        return;
    // The focus comes back to the frame's tile without a word when a window over the board
    // closes, so the deal tells where the keys go on from.
    const int framed = m_board.FramedCell();
    const QString dealt = framed == 0
        ? tr("New game, Points %1").arg(m_game.Score)
        : tr("New game, Points %1. The frame is on tile %2").arg(m_game.Score).arg(framed);
    // A game of several says whose turn it is in the same breath.
    if (TakesTurns(m_game))
        m_beforeTurn = dealt;
    else
        Announce(dealt);
}

void TBoardAccessibility::TileTurnedUp(int cell, int face, TurnStep step)
{
    HideNotices();
    // The second tile of a turn is told with the turn's result.
    if (step == TurnStep::First)
        Announce(tr("Tile %1, %2").arg(cell).arg(FaceName(cell, face)));
}

void TBoardAccessibility::PairFound(int first, int second)
{
    // The first tile's picture stays as it was, but it is matched now.
    RefreshTile(first);

    Announce(m_player.isEmpty()
            ? tr("Tile %1, %2, pair. Points %3").arg(second).arg(FaceName(second)).arg(m_game.Score)
            : tr("Tile %1, %2, pair. %3, points %4")
                  .arg(second)
                  .arg(FaceName(second), m_player)
                  .arg(m_game.Score));
}

void TBoardAccessibility::MismatchShown(int, int second)
{
    // The program answers no one during the pause, and a screen reader gives up on a program
    // that does not answer within a moment: the mismatch is told as the pause ends, as it was
    // when the second face showed.
    m_mismatch = m_player.isEmpty()
        ? tr("Tile %1, %2, no match. Points %3").arg(second).arg(FaceName(second)).arg(m_game.Score)
        : tr("Tile %1, %2, no match. %3, points %4")
              .arg(second)
              .arg(FaceName(second), m_player)
              .arg(m_game.Score);
}

void TBoardAccessibility::MismatchTurnedBack(int, int)
{
    // In a game of several the next player's turn follows at once, said with the mismatch: a
    // second notification this soon would cut the first short.
    if (TakesTurns(m_game))
        m_beforeTurn = m_mismatch;
    else
        Announce(m_mismatch);
    m_mismatch.clear();
}

void TBoardAccessibility::HintShown(const QList<int>& cells)
{
    HideNotices();
    QList<int> sorted = cells;
    std::sort(sorted.begin(), sorted.end());
    QStringList numbers;
    for (const int cell : sorted)
        numbers << QString::number(cell);
    m_hint = numbers.size() == 1
        ? tr("Hint: tile %1").arg(numbers.front())
        : tr("Hint: tiles %1 and %2")
              .arg(numbers.mid(0, numbers.size() - 1).join(QStringLiteral(", ")), numbers.back());
}

void TBoardAccessibility::HintEnded()
{
    // Told once the highlight is over and the program answers again, as the mismatch is.
    Announce(m_hint);
}

void TBoardAccessibility::ScoreChanged(std::int32_t score, ScoreReason reason)
{
    switch (reason) {
    case ScoreReason::Pair:
    case ScoreReason::Mismatch:
        // Told with the turn's result.
        return;
    case ScoreReason::Hint:
        Announce(m_player.isEmpty()
                ? tr("The hint cost %1 points. Points %2").arg(HintCost).arg(score)
                : tr("The hint cost %1 points. %2, points %3")
                      .arg(HintCost)
                      .arg(m_player)
                      .arg(score));
        return;
    case ScoreReason::TurnTakenBack:
        Announce(tr("Points %1").arg(score));
        return;
    }
}

void TBoardAccessibility::GameOver(std::int32_t score)
{
    Announce(tr("All pairs found. Your final score: %1 points.").arg(score));
}

void TBoardAccessibility::TurnBegan(int, const PlayerStanding& standing)
{
    m_player = standing.Name;
    const QString turn = tr("%1's turn, %2 points").arg(standing.Name).arg(standing.Points);
    Announce(m_beforeTurn.isEmpty() ? turn : QStringLiteral("%1. %2").arg(m_beforeTurn, turn));
    m_beforeTurn.clear();
}

void TBoardAccessibility::PlayersGameOver(
    const QList<PlayerStanding>& players, const QList<int>& winners)
{
    QStringList names;
    for (const int player : winners)
        names << players.at(player).Name;
    const std::int32_t best = players.at(winners.front()).Points;
    QString text = winners.size() == 1
        ? tr("All pairs found. %1 wins with %2 points.").arg(names.front()).arg(best)
        : tr("All pairs found. A draw: %1 share the highest score, %2 points.")
              .arg(QLocale().createSeparatedList(names))
              .arg(best);
    QStringList scores;
    for (const PlayerStanding& player : players)
        scores << tr("%1, %2 points").arg(player.Name).arg(player.Points);
    Announce(text + QLatin1Char(' ') + scores.join(QLatin1String("; ")) + QLatin1Char('.'));
}

void TBoardAccessibility::EdgeReached(int cell)
{
    // The focus stays where it was, which screen readers do not tell again.
    Announce(tr("Edge of the board, tile %1").arg(cell));
}

void TBoardAccessibility::Press(int cell)
{
    // The press waits for the event loop, as a click does: the screen reader gets its answer at
    // once, and a press during a mismatch pause counts after the turn.
    QTimer::singleShot(0, this, [this, cell] { emit TilePressed(cell); });
}

void TBoardAccessibility::Focus(int cell)
{
    if (m_board.isEnabled())
        m_board.FrameCell(cell);
}
