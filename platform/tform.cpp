/*
 * Base window for the program's forms. The window flags come from the border style. The window is
 * centred once, the first time the program shows it. The show and hide handlers run inside
 * Guarded. One flag, shared by all forms, marks the program as ending; it stops the hide handlers
 * and makes close requests always proceed.
 */
#include "tform.h"

// own
#include "errorreport.h"
#include "windowtitle.h"

// Qt
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace {

bool g_terminating = false;

// CustomizeWindowHint makes the window manager show only the hints listed, so Single gets no
// maximise button.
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

} // namespace

TForm::TForm(QWidget* owner, TBorderStyle borderStyle, TPosition position, bool stayOnTop)
    : QWidget(owner, FlagsFor(borderStyle, stayOnTop))
    , m_position(position)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    // Closing then only hides the window, so the form outlives a close and can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TForm::SetClientSize(int width, int height) { setFixedSize(width, height); }

void TForm::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    // Without a native window yet, showEvent applies the title instead.
    if (windowHandle())
        ApplyWindowTitle(this);
}

void TForm::Show()
{
    if (isVisible())
        raise();
    else
        show();
    activateWindow();
}

bool TForm::Terminating() { return g_terminating; }

void TForm::SetTerminating(bool terminating) { g_terminating = terminating; }

void TForm::PlaceAtFirstShowing()
{
    if (m_placed)
        return;
    m_placed = true;
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : this->screen();
    // Without any screen, a 1024 x 768 area at the origin is used.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect area = available;
    if (m_position == TPosition::OwnerFormCenter && owner)
        area = owner->frameGeometry();
    // move() places the frame, so the frame is what is centred.
    QRect placed(QPoint(), frameGeometry().size());
    placed.moveCenter(area.center());
    // Never left of or above the screen's origin, where the title bar could not be reached.
    placed.moveTopLeft(
        QPoint(qMax(placed.left(), available.left()), qMax(placed.top(), available.top())));
    move(placed.topLeft());
}

void TForm::showEvent(QShowEvent* event)
{
    // Spontaneous shows come from the window system, as when a minimised window is restored. Only
    // the program's own shows place the window and run FormShow, and both happen before Qt's
    // handling.
    if (!event->spontaneous()) {
        PlaceAtFirstShowing();
        Guarded([this] { FormShow(); });
    }
    QWidget::showEvent(event);
    ApplyWindowTitle(this);
}

void TForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // FormHide runs only after Qt has hidden the window.
    if (!event->spontaneous() && !g_terminating)
        Guarded([this] { FormHide(); });
}

void TForm::closeEvent(QCloseEvent* event)
{
    // While the program is ending, a close always proceeds, even for windows that ignore close
    // requests.
    if (CloseRequestsIgnored && !g_terminating)
        event->ignore();
    else
        QWidget::closeEvent(event);
}
