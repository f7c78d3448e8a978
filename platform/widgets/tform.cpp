#include "tform.h"

// own
#include "errorreport.h"
#include "frameplacement.h"
#include "windowframe.h"
#include "windowtitle.h"

// Qt
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

// Std
#include <functional>
#include <utility>

namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

Qt::WindowFlags FlagsFor(TBorderStyle style, bool stayOnTop)
{
    Qt::WindowFlags flags;
    switch (style) {
    case TBorderStyle::Single:
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case TBorderStyle::ToolWindow:
        flags
            = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case TBorderStyle::ToolWindowNoIcons:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    }
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

// Whether the window system tells a program that its window has been minimised: a Wayland
// compositor does not, and offers no way back to a minimised window but its own.
bool MinimisingReported()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Calls back on every press of a mouse button or key in one window.
class InputWatcher : public QObject
{
public:
    InputWatcher(QObject* parent, QWidget* watched, std::function<void()> pressed)
        : QObject(parent)
        , m_watched(watched)
        , m_pressed(std::move(pressed))
    { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
            && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_watched)
            m_pressed();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_watched;
    std::function<void()> m_pressed;
};

} // namespace

TForm::TForm(TWindowServices& services, QWidget* owner, TBorderStyle borderStyle,
    TPosition position, bool stayOnTop)
    : QWidget(owner, FlagsFor(borderStyle, stayOnTop))
    , m_services(services)
    , m_position(position)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (owner && !MinimisingReported())
        qApp->installEventFilter(new InputWatcher(this, owner->window(), [this] {
            // A press that the controls pass on to their parents is seen once for each of them.
            if (isVisible() && !Terminating() && !m_bringBackQueued) {
                m_bringBackQueued = true;
                QTimer::singleShot(0, this, [this] {
                    m_bringBackQueued = false;
                    BringBack();
                });
            }
        }));
}

void TForm::SetClientSize(int width, int height) { setFixedSize(width, height); }

void TForm::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    if (windowHandle())
        ApplyWindowTitle(this);
}

void TForm::Show()
{
    if (isVisible()) {
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
    } else {
        show();
    }
    activateWindow();
}

void TForm::EnsureContents()
{
    if (m_contents != Contents::NotBuilt)
        return;
    m_contents = Contents::Building;
    BuildContents();
    m_contents = Contents::Built;
    for (const std::function<void()>& done : std::exchange(m_whenBuilt, {}))
        done();
}

void TForm::WhenContentsBuilt(std::function<void()> done)
{
    if (m_contents == Contents::Built)
        done();
    else
        m_whenBuilt.push_back(std::move(done));
}

void TForm::setVisible(bool visible)
{
    // Controls made before the window is shown are shown with it.
    if (visible)
        EnsureContents();
    // Qt reports a hide only once the window has gone; the handler must run while it is there,
    // so that, say, a message from it appears over the window. A hide that the handler starts
    // itself does not run it again.
    if (!visible && isVisible() && !m_hiding && !Terminating()) {
        m_hiding = true;
        Guarded([this] { FormHide(); });
        m_hiding = false;
    }
    if (!visible && isVisible() && m_placed)
        m_hiddenAt = ClientRectOnScreen(this).topLeft();
    QWidget::setVisible(visible);
}

QPoint TForm::CentredClientPos(const QMargins& frame) const
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : this->screen();
    // The work area is the screen less the panels and task bars that the desktop keeps there:
    // centred on it, the window stands in the middle of what the player sees, clear of them.
    const QRect workArea = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect area
        = m_position == TPosition::OwnerFormCenter && owner ? FrameRectOnScreen(owner) : workArea;
    QRect placed(QPoint(), size().grownBy(frame));
    placed.moveCenter(area.center());
    // Never left of or above the work area, where the title bar could not be reached.
    placed.moveTopLeft(
        QPoint(qMax(placed.left(), workArea.left()), qMax(placed.top(), workArea.top())));
    return placed.topLeft() + QPoint(frame.left(), frame.top());
}

void TForm::PlaceAtFirstShowing()
{
    m_placed = true;
    PlaceByFrame(this, [this](const QMargins& frame) { return CentredClientPos(frame); });
}

void TForm::BringBack()
{
    if (!isVisible())
        return;
    m_bringingBack = true;
    QWidget::setVisible(false);
    QWidget::setVisible(true);
    m_bringingBack = false;
    activateWindow();
}

void TForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && !m_bringingBack) {
        if (!m_placed)
            PlaceAtFirstShowing();
        else if (m_hiddenAt)
            PlaceClientBeforeShowing(this, *m_hiddenAt);
        Guarded([this] { FormShow(); });
    }
    QWidget::showEvent(event);
    ApplyWindowTitle(this);
}

void TForm::closeEvent(QCloseEvent* event)
{
    if (CloseRequestsIgnored && !Terminating())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void TForm::changeEvent(QEvent* event)
{
    // Some window managers draw a minimise button on every window. A secondary window that holds
    // the game busy must not vanish where nothing but its own button could bring it back, so it
    // comes back at once; minimised together with its owner, it comes back with it.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && parentWidget())
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && isMinimized() && !parentWidget()->window()->isMinimized())
                setWindowState(windowState() & ~Qt::WindowMinimized);
        });
    // Every window keeps its size: a maximise button that a window manager or the platform draws
    // anyway (Qt's own title bar on Wayland) does nothing.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Enlarged))
        QTimer::singleShot(0, this, [this] {
            if (windowState() & Enlarged)
                setWindowState(windowState() & ~Enlarged);
        });
    QWidget::changeEvent(event);
}
