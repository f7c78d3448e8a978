#include "windowaccessibility.h"

// own
#include "aboutaccessibility.h"
#include "accessiblerole.h"
#include "boardaccessibility.h"
#include "leadersaccessibility.h"
#include "mainwindow.h"
#include "optionsaccessibility.h"
#include "program.h"
#include "rxslideraccessible.h"

// Qt
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>

// Std
#include <optional>

namespace {

// Each control of the program's own is served by the code beside it: the board's tiles, the
// slider, the leaders table, the About box's mail link. The windows are served here, and so are
// the plain controls that their windows gave a role as they made them.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Qt asks once for each class from the object's own up to QObject; the answer below does not
    // depend on the class asked for, so it is given at the first asking only.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (QAccessibleInterface* tile = BoardAccessible(widget))
        return tile;
    // The program's windows are plain widgets, which Qt would serve as fillers.
    if (widget->isWindow() && qobject_cast<TForm*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (QAccessibleInterface* slider = RxSliderAccessible(widget))
        return slider;
    if (QAccessibleInterface* leaders = LeadersTableAccessible(widget))
        return leaders;
    if (QAccessibleInterface* about = AboutBoxAccessible(widget))
        return about;
    if (const std::optional<QAccessible::Role> role = GivenAccessibleRole(widget))
        return new QAccessibleWidget(widget, *role);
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

void NameMainWindow(TMainWindow& form)
{
    form.setAccessibleDescription(QCoreApplication::translate("WindowAccessibility",
        "A memory game of pairs: turn up two tiles at a time; a pair stays up and "
        "earns 100 points, a mismatch costs 10 and turns back."));
    new TDescribeOnce(form);
}

} // namespace

void InstallAccessibleFactory()
{
    // Qt keeps the list of factories; taking ours out first leaves it there once however often
    // a program is made.
    QAccessible::removeFactory(Factory);
    QAccessible::installFactory(Factory);
}

void NameWindowsForScreenReaders(Program& program)
{
    NameMainWindow(*program.MainWindow);
    NameLeadersWindow(*program.LeadersWindow);
    NameNameEntry(*program.NameEntry);
    NameOptionsWindow(*program.OptionsWindow);
    NameAboutBox(*program.AboutBox);
}
