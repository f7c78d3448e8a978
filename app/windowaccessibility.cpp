#include "windowaccessibility.h"

// own
#include "boardaccessibility.h"
#include "program.h"
#include "rxslider.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"

// Qt
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

// Std
#include <algorithm>

namespace {

// A dynamic property that gives a plain widget its accessible role (a QAccessible::Role).
constexpr char RoleProperty[] = "tavilo_accessibleRole";

constexpr int LeaderRows = 10;
constexpr int LeaderColumns = 3;

void SetRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(RoleProperty, int(role));
}

QString DelayText(int milliseconds)
{
    return QCoreApplication::translate("TForm4", "%1 ms").arg(milliseconds);
}

// The delay slider: its value in milliseconds, which a screen reader may also set.
class TSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TSliderAccessible(TRxSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    { }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return DelayText(Slider()->Value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Slider()->Value(); }
    void setCurrentValue(const QVariant& value) override
    {
        // As the player's keys do: a whole step within the range.
        const int step = Slider()->Increment();
        const int wanted = qBound(Slider()->MinValue(), value.toInt(), Slider()->MaxValue());
        Slider()->SetValue(
            Slider()->MinValue() + (wanted - Slider()->MinValue() + step / 2) / step * step);
    }
    QVariant maximumValue() const override { return Slider()->MaxValue(); }
    QVariant minimumValue() const override { return Slider()->MinValue(); }
    QVariant minimumStepSize() const override { return Slider()->Increment(); }

private:
    TRxSlider* Slider() const { return static_cast<TRxSlider*>(widget()); }
};

// The leaders window's labels are told by their names, which they carry from their creation on,
// before anything may have asked for their accessible interfaces: the ranks are Label9 to Label17
// with Label3 in row 8, the names Label18 to Label27, the points Label28 to Label37.
struct CellPlace
{
    int Row = -1;
    int Column = -1;
};

CellPlace LeadersCellOf(const QString& objectName)
{
    if (!objectName.startsWith(QLatin1String("Label")))
        return {};
    bool isNumber = false;
    const int number = objectName.mid(5).toInt(&isNumber);
    if (!isNumber)
        return {};
    if (number == 3)
        return { 7, 0 };
    if (number >= 9 && number <= 15)
        return { number - 9, 0 };
    if (number == 16 || number == 17)
        return { number - 8, 0 };
    if (number >= 18 && number <= 27)
        return { number - 18, 1 };
    if (number >= 28 && number <= 37)
        return { number - 28, 2 };
    return {};
}

QString LeadersCellName(int row, int column)
{
    if (column == 0)
        return QStringLiteral("Label%1").arg(row == 7 ? 3 : row < 7 ? 9 + row : 8 + row);
    return QStringLiteral("Label%1").arg(column == 1 ? 18 + row : 28 + row);
}

bool InLeadersWindow(const QWidget* widget) { return qobject_cast<TForm3*>(widget->window()); }

// A label without a parent is no cell of the table.
bool IsLeadersTable(const QWidget* widget)
{
    return widget && InLeadersWindow(widget) && widget->objectName() == QLatin1String("Panel1");
}

QLabel* LeadersCellLabel(QWidget* table, int row, int column)
{
    return table->findChild<QLabel*>(LeadersCellName(row, column), Qt::FindDirectChildrenOnly);
}

// The leaders window's panel read as a table: ten rows of rank, name and points.
class TLeadersTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TLeadersTableAccessible(QWidget* panel)
        : QAccessibleWidget(panel, QAccessible::Table)
    { }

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
        QLabel* label = LeadersCellLabel(widget(), row, column);
        return label ? QAccessible::queryAccessibleInterface(label) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        static const char* const names[] = { QT_TRANSLATE_NOOP("TForm3", "Rank"),
            QT_TRANSLATE_NOOP("TForm3", "Name"), QT_TRANSLATE_NOOP("TForm3", "Points") };
        return column >= 0 && column < LeaderColumns
            ? QCoreApplication::translate("TForm3", names[column])
            : QString();
    }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return LeaderColumns; }
    int rowCount() const override { return LeaderRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { }
};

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
        return t == QAccessible::Name ? QCoreApplication::translate("TForm3", "Rank") : QString();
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

// The one rank heading of each leaders table, made when first asked for; the accessibility
// framework owns it from then on.
QAccessibleInterface* RankHeader(QWidget* table)
{
    static QHash<QWidget*, QAccessible::Id> ids;
    const auto found = ids.constFind(table);
    if (found != ids.constEnd()) {
        if (QAccessibleInterface* header = QAccessible::accessibleInterface(*found);
            header && header->isValid())
            return header;
    }
    auto* header = new TRankHeaderAccessible(table);
    ids.insert(table, QAccessible::registerAccessibleInterface(header));
    return header;
}

// A label in another role than a label's, named by its text.
class TLabelAccessible : public QAccessibleWidget
{
public:
    TLabelAccessible(QLabel* label, QAccessible::Role role)
        : QAccessibleWidget(label, role)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// One rank, name or points of the leaders table, read from its label.
class TLeadersCellAccessible : public TLabelAccessible, public QAccessibleTableCellInterface
{
public:
    explicit TLeadersCellAccessible(QLabel* label)
        : TLabelAccessible(label, QAccessible::Cell)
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
        QWidget* table = widget()->parentWidget();
        if (!table)
            return {};
        if (columnIndex() == 0)
            return { RankHeader(table) };
        const char* heading = columnIndex() == 1 ? "Label7" : "Label8";
        auto* label = table->findChild<QLabel*>(QString::fromLatin1(heading));
        return label ? QList<QAccessibleInterface*> { QAccessible::queryAccessibleInterface(label) }
                     : QList<QAccessibleInterface*> {};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return LeadersCellOf(widget()->objectName()).Column; }
    int rowIndex() const override { return LeadersCellOf(widget()->objectName()).Row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }
};

// The leaders table walked from the keyboard: Tab and the arrow keys move the focus from cell
// to cell, row by row, so a screen reader reads each with its heading. The cells draw no focus,
// take none from the mouse, and pass every other key to the window: Enter still closes it.
class TLeadersKeys : public QObject
{
public:
    explicit TLeadersKeys(TForm3& form)
        : QObject(&form)
        , m_form(form)
    {
        QWidget* previous = nullptr;
        for (int row = 0; row < LeaderRows; ++row) {
            for (int column = 0; column < LeaderColumns; ++column) {
                QLabel* cell = Cell(row, column);
                cell->setFocusPolicy(Qt::TabFocus);
                cell->installEventFilter(this);
                if (previous)
                    QWidget::setTabOrder(previous, cell);
                previous = cell;
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const CellPlace at = LeadersCellOf(watched->objectName());
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || at.Row < 0)
            return false;
        int row = at.Row;
        int column = at.Column;
        switch (key->key()) {
        case Qt::Key_Up:
            row = std::max(0, row - 1);
            break;
        case Qt::Key_Down:
            row = std::min(LeaderRows - 1, row + 1);
            break;
        case Qt::Key_Left:
            column = std::max(0, column - 1);
            break;
        case Qt::Key_Right:
            column = std::min(LeaderColumns - 1, column + 1);
            break;
        default:
            return false;
        }
        Cell(row, column)->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QLabel* Cell(int row, int column) const { return LeadersCellLabel(m_form.Panel1, row, column); }

    TForm3& m_form;
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Qt asks once for each class from the object's own up to QObject; the answer below does not
    // depend on the class asked for, so it is given at the first asking only.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (QAccessibleInterface* tile = TileAccessible(widget))
        return tile;
    // The program's windows are plain widgets, which Qt would serve as fillers.
    if (widget->isWindow() && qobject_cast<TForm*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto* slider = qobject_cast<TRxSlider*>(widget))
        return new TSliderAccessible(slider);
    if (IsLeadersTable(widget))
        return new TLeadersTableAccessible(widget);
    if (auto* label = qobject_cast<QLabel*>(widget);
        label && IsLeadersTable(label->parentWidget())) {
        if (LeadersCellOf(label->objectName()).Row >= 0)
            return new TLeadersCellAccessible(label);
        // The headings "Name" and "Points".
        return new TLabelAccessible(label, QAccessible::ColumnHeader);
    }
    const QVariant role = widget->property(RoleProperty);
    if (role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    return nullptr;
}

// Keeps a window's description for its first showing: screen readers read it whenever the
// window becomes active, and a player who comes back to the window knows it already.
class TDescribeOnce : public QObject
{
public:
    explicit TDescribeOnce(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        m_window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::WindowDeactivate
            && m_window.isVisible()) {
            m_window.removeEventFilter(this);
            m_window.setAccessibleDescription(QString());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
};

void NameMainWindow(TForm1& form)
{
    form.setAccessibleDescription(QCoreApplication::translate("WindowAccessibility",
        "A memory game of pairs: turn up two tiles at a time; a pair stays up and "
        "earns 100 points, a mismatch costs 10 and turns back."));
    new TDescribeOnce(form);
    form.Label2->setAccessibleDescription(
        QCoreApplication::translate("WindowAccessibility", "The points of the game in progress"));
}

void NameLeadersWindow(TForm3& form)
{
    form.setAccessibleName(QCoreApplication::translate("WindowAccessibility", "Leaders"));
    form.setAccessibleDescription(
        QCoreApplication::translate("TForm3", "Enter, OK or a click anywhere closes the window."));
    // The controls are named once the window has made them.
    form.WhenContentsBuilt([&form] {
        form.Panel1->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "The ten best results"));
        form.Panel1->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Rank, name and points"));
        form.SpeedButton1->setAccessibleDescription(QCoreApplication::translate(
            "WindowAccessibility", "Empties the table once you confirm"));
        form.SpeedButton2->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Closes the window"));
        new TLeadersKeys(form);
    });
}

void NameNameEntry(TForm2& form)
{
    form.setAccessibleDescription(QCoreApplication::translate("WindowAccessibility",
        "Your result reaches the ten best: type your name and press Enter."));
    form.WhenContentsBuilt([&form] {
        form.Edit1->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Your name"));
        form.Edit1->setAccessibleDescription(QCoreApplication::translate(
            "WindowAccessibility", "Up to 10 characters; Enter enters the result in the table"));
    });
}

void NameOptionsWindow(TForm4& form)
{
    form.setAccessibleDescription(QCoreApplication::translate("WindowAccessibility",
        "The picture set and how long a mismatched pair stays face up. A change "
        "starts a new game when the window closes."));
    form.WhenContentsBuilt([&form] {
        // Under X11 Qt names a list by its current entry and labels it by its group box, as screen
        // readers there expect; the description says what is chosen.
        form.ComboBox1->setAccessibleDescription(QCoreApplication::translate(
            "WindowAccessibility", "Picture set: the pictures on the tiles"));
        form.ComboBox1->view()->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Picture sets"));
        SetRole(form.Panel1, QAccessible::Grouping);
        form.Panel1->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Preview"));
        SetRole(form.Image1, QAccessible::Graphic);
        form.Image1->setAccessibleName(QCoreApplication::translate(
            "WindowAccessibility", "The set's pictures, one after another"));
        form.RxSlider1->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Delay in milliseconds"));
        form.RxSlider1->setAccessibleDescription(QCoreApplication::translate("WindowAccessibility",
            "How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50"));
        form.Label3->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "The delay"));
        form.Button1->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Closes the window"));
        TRxSlider* slider = form.RxSlider1;
        QObject::connect(slider, &TRxSlider::Changed, slider, [slider] {
            QAccessibleValueChangeEvent event(slider, slider->Value());
            QAccessible::updateAccessibility(&event);
        });
    });
}

void NameAboutBox(TForm5& form)
{
    form.setAccessibleDescription(QCoreApplication::translate(
        "WindowAccessibility", "The program's name, version and maker"));
    form.WhenContentsBuilt([&form] {
        form.GroupBox1->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "About Tavilo"));
        SetRole(form.Image1, QAccessible::Graphic);
        form.Image1->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Tavilo's icon, a blue flower"));
        form.Label4->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Writes a mail to the maker"));
        form.Button1->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Closes the window"));
    });
}

} // namespace

void InstallAccessibleFactory()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void NameWindowsForScreenReaders(Program& program)
{
    NameMainWindow(*program.Form1);
    NameLeadersWindow(*program.Form3);
    NameNameEntry(*program.Form2);
    NameOptionsWindow(*program.Form4);
    NameAboutBox(*program.Form5);
}
