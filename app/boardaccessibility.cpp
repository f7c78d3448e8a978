#include "boardaccessibility.h"

// own
#include "colors.h"
#include "unit1.h"

// Qt
#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>

// Std
#include <algorithm>

namespace {

bool IsCleared(const GameState& game, int cell)
{
    return std::find(game.Cleared.begin(), game.Cleared.end(), cell) != game.Cleared.end();
}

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
        auto* form = qobject_cast<TForm1*>(widget()->window());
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

} // namespace

QAccessibleInterface* TileAccessible(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (auto* panel = qobject_cast<TTilePanel*>(widget))
        return new TTileAccessible(panel);
    if (dynamic_cast<TNotice*>(widget))
        return new TNoticeAccessible(widget);
    // The board: the panel that holds the tiles and the score.
    auto* form = qobject_cast<TForm1*>(widget->window());
    if (form && widget == form->Panel1)
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

TBoardAccessibility::TBoardAccessibility(TForm1& form, const GameState& game)
    : QObject(&form)
    , m_form(form)
    , m_game(game)
{
    m_form.Panel1->setAccessibleName(tr("Board"));
    m_form.Panel1->setAccessibleDescription(
        tr("36 tiles in six rows of six. The arrow keys move between the tiles, "
           "Space or Enter turns one up; F4 shows where a partner lies."));
    m_notice = new TNotice(m_form.Panel1);
    m_notice->setObjectName(QStringLiteral("Notice"));
    m_notice->setGeometry(0, 0, 0, 0);
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_notice->setAccessibleName(QStringLiteral("Notice"));
    m_notice->hide();

    for (int cell = 1; cell <= CellCount; ++cell)
        connect(m_form.Image[std::size_t(cell - 1)], &TTileImage::PictureChanged, this,
            [this, cell] { RefreshTile(cell); });
    for (TTilePanel* panel : m_form.p)
        connect(panel, &TTilePanel::ColorChanged, this, &TBoardAccessibility::HighlightChanged);
    for (int cell = 1; cell <= CellCount; ++cell)
        m_told[std::size_t(cell - 1)] = TileName(cell);
    ScoreChanged();
}

const FaceNames& TBoardAccessibility::NamesFor(const QString& setDir) const
{
    if (!m_namesLoaded || setDir != m_namesDir) {
        m_names = FaceNames::Load(setDir);
        m_namesDir = setDir;
        m_namesLoaded = true;
    }
    return m_names;
}

QString TBoardAccessibility::TileName(int cell) const
{
    const TTileImage* image = m_form.Image[std::size_t(cell - 1)];
    const int face = image->ShownFace();
    if (face < 0)
        return tr("Tile %1, empty").arg(cell);
    if (face == 0)
        return tr("Tile %1, face down").arg(cell);
    const QString name = NamesFor(image->ShownSetDir()).Name(face);
    return IsCleared(m_game, cell) ? tr("Tile %1, %2, matched").arg(cell).arg(name)
                                   : tr("Tile %1, %2").arg(cell).arg(name);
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
    QAccessibleEvent event(m_form.p[std::size_t(cell - 1)], QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);

    const int face = m_form.Image[std::size_t(cell - 1)]->ShownFace();
    if (face > 0 && !IsCleared(m_game, cell) && m_game.OpenCell != 0 && m_game.OpenCell != cell) {
        // The second tile of a mismatch shows only for the pause, and the program answers
        // no one until it is over: the notice keeps its face to be read then.
        m_mismatchShown = true;
        const TTileImage* image = m_form.Image[std::size_t(cell - 1)];
        Announce(
            tr("Tile %1, %2, no match").arg(cell).arg(NamesFor(image->ShownSetDir()).Name(face)));
    } else if (face == 0 && m_mismatchShown) {
        m_mismatchShown = false;
        m_notice->hide();
    }
}

void TBoardAccessibility::Announce(const QString& text)
{
    m_notice->setAccessibleName(text);
    m_notice->show();
}

void TBoardAccessibility::ScoreChanged()
{
    const QString score = m_form.Label2->text();
    m_form.Label2->setAccessibleName(score.isEmpty() ? tr("Points") : tr("Points %1").arg(score));
}

void TBoardAccessibility::Press(int cell)
{
    // The press waits for the event loop, as a click does: the screen reader gets its answer at
    // once, and a press during a mismatch pause counts after the turn.
    QTimer::singleShot(0, &m_form, [this, cell] { m_form.ImageClick(cell); });
}

void TBoardAccessibility::HighlightChanged()
{
    QList<int> cells;
    for (const TTilePanel* panel : m_form.p) {
        if (panel->Color() == clBlue)
            cells << panel->Cell;
    }
    if (cells.isEmpty()) {
        m_highlighted.clear();
        m_notice->hide();
        return;
    }
    // Screen readers may ask for the text only once the highlight is over; it keeps naming
    // every tile the highlight coloured while the tiles turn grey one by one.
    const bool growing = std::all_of(
        m_highlighted.begin(), m_highlighted.end(), [&](int cell) { return cells.contains(cell); });
    if (!growing)
        return;
    m_highlighted = cells;
    QStringList numbers;
    for (const int cell : cells)
        numbers << QString::number(cell);
    const QString text = numbers.size() == 1
        ? tr("Hint: tile %1").arg(numbers.front())
        : tr("Hint: tiles %1 and %2")
              .arg(numbers.mid(0, numbers.size() - 1).join(QStringLiteral(", ")), numbers.back());
    Announce(text);
}
