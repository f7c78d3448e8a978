#include "leadersaccessibility.h"

// own
#include "leaderstable.h"
#include "leaderswindow.h"
#include "nameentry.h"

// Qt
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

// Std
#include <algorithm>

// The texts keep the translation context that every window's screen-reader texts share.

namespace {

// The heading of the ranks, which the window does not show: screen readers name every column.
class TRankHeaderAccessible : public QAccessibleInterface
{
public:
    explicit TRankHeaderAccessible(QWidget* table)
        : m_table(table)
    { }

    bool isValid() const override { return !m_table.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_table ? m_table->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_table ? QAccessible::queryAccessibleInterface(m_table) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QCoreApplication::translate("TLeadersWindow", "Rank")
                                      : QString();
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    QPointer<QWidget> m_table;
};

// The leaders table read as a table: ten rows of rank, name and points.
class TLeadersTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TLeadersTableAccessible(TLeadersTable* table)
        : QAccessibleWidget(table, QAccessible::Table)
    { }

    // The rank heading goes with the table's own interface, which Qt drops with the table.
    ~TLeadersTableAccessible() override
    {
        if (m_rankHeader)
            QAccessible::deleteAccessibleInterface(m_rankHeader);
    }

    // The one rank heading of the table, made when first asked for.
    QAccessibleInterface* RankHeader()
    {
        if (!m_rankHeader)
            m_rankHeader
                = QAccessible::registerAccessibleInterface(new TRankHeaderAccessible(Table()));
        return QAccessible::accessibleInterface(m_rankHeader);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        QLabel* label = Table()->Cell(row, column);
        return label ? QAccessible::queryAccessibleInterface(label) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        static const char* const names[] = { QT_TRANSLATE_NOOP("TLeadersWindow", "Rank"),
            QT_TRANSLATE_NOOP("TLeadersWindow", "Name"),
            QT_TRANSLATE_NOOP("TLeadersWindow", "Points") };
        return column >= 0 && column < TLeadersTable::Columns
            ? QCoreApplication::translate("TLeadersWindow", names[column])
            : QString();
    }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return TLeadersTable::Columns; }
    int rowCount() const override { return TLeadersTable::Rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { }

private:
    TLeadersTable* Table() const { return static_cast<TLeadersTable*>(widget()); }

    QAccessible::Id m_rankHeader = 0;
};

// A text of the table in another role than a label's, named by its text.
class TLeadersLabelAccessible : public QAccessibleWidget
{
public:
    TLeadersLabelAccessible(TLeadersLabel* label, QAccessible::Role role)
        : QAccessibleWidget(label, role)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Label()->text();
        return QAccessibleWidget::text(t);
    }

protected:
    TLeadersLabel* Label() const { return static_cast<TLeadersLabel*>(widget()); }
};

// One rank, name or points of the table, read from its label.
class TLeadersCellAccessible : public TLeadersLabelAccessible, public QAccessibleTableCellInterface
{
public:
    explicit TLeadersCellAccessible(TLeadersLabel* label)
        : TLeadersLabelAccessible(label, QAccessible::Cell)
    { }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // The window's headings stand over the names and the points; the ranks have one that
        // only screen readers see.
        auto* table = qobject_cast<TLeadersTable*>(widget()->parentWidget());
        if (!table)
            return {};
        if (columnIndex() == 0) {
            auto* cells = dynamic_cast<TLeadersTableAccessible*>(
                QAccessible::queryAccessibleInterface(table));
            return cells ? QList<QAccessibleInterface*> { cells->RankHeader() }
                         : QList<QAccessibleInterface*> {};
        }
        QLabel* heading = table->Heading(columnIndex());
        return heading
            ? QList<QAccessibleInterface*> { QAccessible::queryAccessibleInterface(heading) }
            : QList<QAccessibleInterface*> {};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Label()->Column; }
    int rowIndex() const override { return Label()->Row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }
};

// The leaders table walked from the keyboard: Tab and the arrow keys move the focus from cell
// to cell, row by row, so a screen reader reads each with its heading; Tab goes on to the
// buttons. The cells draw no focus,
// take none from the mouse, and pass every other key to the window: Enter still closes it.
class TLeadersKeys : public QObject
{
public:
    TLeadersKeys(TLeadersWindow& form, TLeadersTable& table, QWidget* clear, QWidget* ok)
        : QObject(&form)
        , m_table(table)
    {
        QWidget* previous = nullptr;
        for (int row = 0; row < TLeadersTable::Rows; ++row) {
            for (int column = 0; column < TLeadersTable::Columns; ++column) {
                QLabel* cell = m_table.Cell(row, column);
                cell->setFocusPolicy(Qt::TabFocus);
                cell->installEventFilter(this);
                if (previous)
                    QWidget::setTabOrder(previous, cell);
                previous = cell;
            }
        }
        // The buttons come after the last cell, so Tab reaches "Clear" and "OK" in turn.
        QWidget::setTabOrder(previous, clear);
        QWidget::setTabOrder(clear, ok);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* at = qobject_cast<TLeadersLabel*>(watched);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !at || at->IsHeading())
            return false;
        int row = at->Row;
        int column = at->Column;
        switch (key->key()) {
        case Qt::Key_Up:
            row = std::max(0, row - 1);
            break;
        case Qt::Key_Down:
            row = std::min(TLeadersTable::Rows - 1, row + 1);
            break;
        case Qt::Key_Left:
            column = std::max(0, column - 1);
            break;
        case Qt::Key_Right:
            column = std::min(TLeadersTable::Columns - 1, column + 1);
            break;
        default:
            return false;
        }
        m_table.Cell(row, column)->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    TLeadersTable& m_table;
};

} // namespace

QAccessibleInterface* LeadersTableAccessible(QWidget* widget)
{
    if (auto* table = qobject_cast<TLeadersTable*>(widget))
        return new TLeadersTableAccessible(table);
    auto* label = qobject_cast<TLeadersLabel*>(widget);
    if (!label)
        return nullptr;
    // The headings "Name" and "Points".
    if (label->IsHeading())
        return new TLeadersLabelAccessible(label, QAccessible::ColumnHeader);
    return new TLeadersCellAccessible(label);
}

void NameLeadersWindow(TLeadersWindow& form)
{
    form.setAccessibleName(QCoreApplication::translate("WindowAccessibility", "Leaders"));
    form.setAccessibleDescription(QCoreApplication::translate(
        "TLeadersWindow", "Enter, OK or a click anywhere closes the window."));
    // The controls are named once the window has made them.
    form.WhenContentsBuilt([&form] {
        form.m_table->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "The ten best results"));
        form.m_table->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Rank, name and points"));
        form.m_clearButton->setAccessibleDescription(QCoreApplication::translate(
            "WindowAccessibility", "Empties the table once you confirm"));
        form.m_okButton->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Closes the window"));
        new TLeadersKeys(form, *form.m_table, form.m_clearButton, form.m_okButton);
    });
}

void NameNameEntry(TNameEntry& form)
{
    form.setAccessibleDescription(QCoreApplication::translate("WindowAccessibility",
        "Your result reaches the ten best: type your name and press Enter."));
}
