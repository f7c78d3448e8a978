#include "boardaccessibility.h"

// own
#include "mainwindow.h"

// Qt
#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>

// Std
#include <algorithm>
#include <utility>

namespace {

// Notifications that take turns, so that one still holds its text while the next is shown.
constexpr int NoticeCount = 3;

// A tile as screen readers see it: a button named by what it shows, without children of its
// own (its picture is part of it), that a "press" turns as a click would.
class TTileAccessible : public QAccessibleWidget
{
public:
    explicit TTileAccessible(TTilePanel* panel)
        : QAccessibleWidget(panel, QAccessible::Button)
    { }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const TBoardAccessibility* board = Board();
        if (!board)
            return QString();
        if (t == QAccessible::Name)
            return board->TileName(Panel()->Cell);
        if (t == QAccessible::Description)
            return board->TileDescription(Panel()->Cell);
        return QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The keyboard reaches every tile through the arrow keys.
        state.focusable = true;
        return state;
    }

    QStringList actionNames() const override { return { pressAction(), setFocusAction() }; }

    void doAction(const QString& actionName) override
    {
        TBoardAccessibility* board = Board();
        if (board && actionName == pressAction())
            board->Press(Panel()->Cell);
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == pressAction())
            return { QStringLiteral("Space") };
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    TTilePanel* Panel() const { return static_cast<TTilePanel*>(widget()); }
    TBoardAccessibility* Board() const
    {
        auto* form = qobject_cast<TMainWindow*>(widget()->window());
        return form ? form->BoardAccessibility : nullptr;
    }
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

// The board: the panel that holds the tiles and the score. The caption "Points" is left out,
// as the score itself reads "Points 120", and so are the notifications that do not show.
class TBoardPanelAccessible : public QAccessibleWidget
{
public:
    TBoardPanelAccessible(QWidget* panel, QWidget* caption)
        : QAccessibleWidget(panel, QAccessible::Grouping)
        , m_caption(caption)
    { }

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size()
            ? QAccessible::queryAccessibleInterface(children[index])
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Children() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && child != m_caption && !child->isWindow()
                && (!dynamic_cast<TNotice*>(child) || child->isVisible()))
                children << child;
        }
        return children;
    }

    QWidget* m_caption;
};

} // namespace

QAccessibleInterface* TileAccessible(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (auto* panel = qobject_cast<TTilePanel*>(widget))
        return new TTileAccessible(panel);
    if (dynamic_cast<TNotice*>(widget))
        return new TNoticeAccessible(widget);
    auto* form = qobject_cast<TMainWindow*>(widget->window());
    if (form && widget == form->BoardPanel)
        return new TBoardPanelAccessible(widget, form->PointsLabel);
    return nullptr;
}

TBoardAccessibility::TBoardAccessibility(TMainWindow& form, const GameState& game, QString language)
    : QObject(&form)
    , m_form(form)
    , m_game(game)
    , m_language(std::move(language))
{
    m_form.BoardPanel->setAccessibleName(tr("Board"));
    m_form.BoardPanel->setAccessibleDescription(
        tr("36 tiles in six rows of six. The arrow keys move between the tiles, "
           "Space or Enter turns one up; F4 shows where a partner lies."));
    for (int n = 1; n <= NoticeCount; ++n) {
        QWidget* notice = new TNotice(m_form.BoardPanel);
        notice->setObjectName(QStringLiteral("Notice%1").arg(n));
        notice->setGeometry(0, 0, 0, 0);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->hide();
        m_notices << notice;
    }

    for (int cell = 1; cell <= CellCount; ++cell)
        connect(m_form.TileImages[std::size_t(cell - 1)], &TTileImage::PictureChanged, this,
            [this, cell] { RefreshTile(cell); });
    for (int cell = 1; cell <= CellCount; ++cell)
        m_told[std::size_t(cell - 1)] = TileName(cell);
    ScoreShown();
}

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
    const int face = m_form.TileImages[std::size_t(cell - 1)]->ShownFace();
    if (face < 0)
        return tr("Tile %1, empty").arg(cell);
    if (face == 0)
        return tr("Tile %1, face down").arg(cell);
    return IsCleared(m_game, cell) ? tr("Tile %1, %2, matched").arg(cell).arg(FaceName(cell))
                                   : tr("Tile %1, %2").arg(cell).arg(FaceName(cell));
}

QString TBoardAccessibility::FaceName(int cell) const
{
    const TTileImage* image = m_form.TileImages[std::size_t(cell - 1)];
    return NamesFor(image->ShownSetDir()).Name(std::max(image->ShownFace(), 1));
}

QString TBoardAccessibility::TileDescription(int cell) const
{
    return tr("Row %1, column %2")
        .arg((cell - 1) / BoardColumns + 1)
        .arg((cell - 1) % BoardColumns + 1);
}

void TBoardAccessibility::Refresh()
{
    for (int cell = 1; cell <= CellCount; ++cell)
        RefreshTile(cell);
}

void TBoardAccessibility::RefreshTile(int cell)
{
    QString name = TileName(cell);
    QString& told = m_told[std::size_t(cell - 1)];
    if (name == told)
        return;
    told = std::move(name);
    QAccessibleEvent event(m_form.TilePanels[std::size_t(cell - 1)], QAccessible::NameChanged);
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

void TBoardAccessibility::ClearNotices()
{
    for (QWidget* notice : std::as_const(m_notices)) {
        notice->hide();
        notice->setAccessibleName(QString());
    }
}

void TBoardAccessibility::ScoreShown()
{
    const QString score = m_form.ScoreLabel->text();
    m_form.ScoreLabel->setAccessibleName(score.isEmpty() ? tr("Points") : tr("Points %1").arg(score));
}

void TBoardAccessibility::GameDealt()
{
    ClearNotices();
    // The first deal comes before the window shows; the window's own name tells of it.
    if (m_form.isVisible())
        Announce(tr("New game, Points %1").arg(m_game.Score));
}

void TBoardAccessibility::TileTurnedUp(int cell)
{
    ClearNotices();
    // The second tile of a turn is told with the turn's result.
    if (m_game.OpenCell == cell)
        Announce(TileName(cell));
}

void TBoardAccessibility::PairFound(int, int second)
{
    Announce(tr("Tile %1, %2, pair. Points %3").arg(second).arg(FaceName(second)).arg(m_game.Score));
}

void TBoardAccessibility::MismatchShown(int, int second)
{
    // The program answers no one during the pause, and a screen reader gives up on a program
    // that does not answer within a moment: the mismatch is told as the pause ends, as it was
    // when the second face showed.
    m_mismatch
        = tr("Tile %1, %2, no match. Points %3").arg(second).arg(FaceName(second)).arg(m_game.Score);
}

void TBoardAccessibility::MismatchTurnedBack(int, int)
{
    Announce(m_mismatch);
    m_mismatch.clear();
}

void TBoardAccessibility::HintShown(const QList<int>& cells)
{
    ClearNotices();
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
        Announce(tr("The hint cost %1 points. Points %2").arg(HintCost).arg(score));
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

void TBoardAccessibility::Press(int cell)
{
    // The press waits for the event loop, as a click does: the screen reader gets its answer at
    // once, and a press during a mismatch pause counts after the turn.
    QTimer::singleShot(0, &m_form, [this, cell] { m_form.TileClicked(cell); });
}
