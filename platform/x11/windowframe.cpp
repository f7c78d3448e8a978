#include "windowframe.h"

// own
#include "x11build.h"

// Qt
#include <QThread>
#include <QWidget>
#include <QWindow>

#ifdef TAVILO_XCB
#include "xcbsupport.h"
#endif

// Std
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

#ifdef TAVILO_XCB
namespace {

// Window manager protocols (EWMH) and X report device pixels; Qt's widgets count in its own.
QMargins ToLogical(const QMargins& margins, const QWidget* window)
{
    const qreal ratio = window->devicePixelRatioF();
    return QMargins(qRound(margins.left() / ratio), qRound(margins.top() / ratio),
        qRound(margins.right() / ratio), qRound(margins.bottom() / ratio));
}

xcb_window_t WindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    xcb_window_t value = XCB_WINDOW_NONE;
    if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32
        && xcb_get_property_value_length(reply) == 4)
        value = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return value;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t* reply
        = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return root;
}

// A window manager that follows the desktop conventions names a window of its own on the root
// window and on that window itself; a name left behind by one that has ended does not count.
bool WindowManagerRunning(xcb_connection_t* connection, xcb_window_t root)
{
    const xcb_atom_t check = InternAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t named = WindowProperty(connection, root, check);
    return named != XCB_WINDOW_NONE && WindowProperty(connection, named, check) == named;
}

// Whether the running window manager lists the protocol among those it supports.
bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, const char* protocol)
{
    const xcb_atom_t supported = InternAtom(connection, "_NET_SUPPORTED");
    const xcb_atom_t wanted = InternAtom(connection, protocol);
    if (supported == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE)
        return false;
    const auto cookie
        = xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    bool found = false;
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        found = std::find(atoms, atoms + count, wanted) != atoms + count;
    }
    std::free(reply);
    return found;
}

std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t extents = InternAtom(connection, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return std::nullopt;
    const auto cookie = xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<QMargins> margins;
    if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32
        && xcb_get_property_value_length(reply) == 16) {
        // Left, right, top, bottom.
        const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        margins = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
    }
    std::free(reply);
    return margins;
}

// Declares in the Motif hints that a window with a title bar is decorated, where Qt has left the
// decorations to the window manager: mutter estimates no frame at all for such a window, then
// gives it a title bar.
void DeclareDecorations(xcb_connection_t* connection, xcb_window_t window, const QWidget* widget)
{
    const Qt::WindowFlags flags = widget->windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint) || !flags.testFlag(Qt::WindowTitleHint))
        return;
    const xcb_atom_t motif = InternAtom(connection, "_MOTIF_WM_HINTS");
    if (motif == XCB_ATOM_NONE)
        return;
    // Flags, functions, decorations, input mode, status.
    std::array<uint32_t, 5> hints {};
    const auto cookie = xcb_get_property(connection, 0, window, motif, motif, 0, 5);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply && reply->type == motif && reply->format == 32
        && xcb_get_property_value_length(reply) == 20)
        std::copy_n(static_cast<const uint32_t*>(xcb_get_property_value(reply)), 5, hints.begin());
    std::free(reply);
    constexpr uint32_t DecorationsGiven = 0x2;
    if (hints[0] & DecorationsGiven)
        return;
    constexpr uint32_t Border = 0x2, Title = 0x8, Menu = 0x10, Minimise = 0x20, Maximise = 0x40;
    hints[0] |= DecorationsGiven;
    hints[2] = Border | Title | (flags.testFlag(Qt::WindowSystemMenuHint) ? Menu : 0)
        | (flags.testFlag(Qt::WindowMinimizeButtonHint) ? Minimise : 0)
        | (flags.testFlag(Qt::WindowMaximizeButtonHint) ? Maximise : 0);
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, window, motif, motif, 32, 5, hints.data());
}

void RequestFrameExtents(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window)
{
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (request.type == XCB_ATOM_NONE)
        return;
    xcb_send_event(connection, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

// A window manager that reports no frame at all for a window with a title bar has not framed it
// yet (mutter answers an early question about some windows so, then frames them): the answer
// does not count, and the frame is looked for again once the window is shown.
bool Believable(const QMargins& frame, const QWidget* window)
{
    const bool titled = !window->windowFlags().testFlag(Qt::FramelessWindowHint)
        && window->windowFlags().testFlag(Qt::WindowTitleHint);
    return !frame.isNull() || !titled;
}

// A window on the X display, and the root window on which a window manager frames it.
struct FramedOnX
{
    xcb_connection_t* connection;
    xcb_window_t id;
    // XCB_WINDOW_NONE where no window manager runs: then nothing frames the window.
    xcb_window_t root;
};

// The window on X; nothing when the program does not run on X.
std::optional<FramedOnX> OnX(QWidget* window)
{
    xcb_connection_t* connection = IsXcb() ? XcbConnection() : nullptr;
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE || !WindowManagerRunning(connection, root))
        return FramedOnX { connection, id, XCB_WINDOW_NONE };
    return FramedOnX { connection, id, root };
}

} // namespace
#endif

namespace {

QMargins PlatformFrame(QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

QMargins ExpectedFrame(QWidget* window, int waitMs)
{
    window->winId();
#ifdef TAVILO_XCB
    if (const auto x = OnX(window)) {
        if (x->root == XCB_WINDOW_NONE)
            return QMargins();
        if (const auto known = FrameExtents(x->connection, x->id))
            return Believable(*known, window) ? ToLogical(*known, window) : PlatformFrame(window);
        // A window manager that does not offer to tell the frame beforehand is not asked, so
        // nothing waits for an answer that never comes.
        if (!WindowManagerSupports(x->connection, x->root, "_NET_REQUEST_FRAME_EXTENTS"))
            return PlatformFrame(window);
        // The window manager answers by setting the property, which is then polled for: Qt reads
        // the events itself, so they cannot be waited for here. It answers in a few milliseconds.
        DeclareDecorations(x->connection, x->id, window);
        RequestFrameExtents(x->connection, x->root, x->id);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        do {
            if (const auto answered = FrameExtents(x->connection, x->id))
                return Believable(*answered, window) ? ToLogical(*answered, window)
                                                     : PlatformFrame(window);
            QThread::msleep(2);
        } while (std::chrono::steady_clock::now() < deadline);
    }
#else
    // Without X11 the frame is never waited for.
    Q_UNUSED(waitMs);
#endif
    return PlatformFrame(window);
}

std::optional<QMargins> ReportedFrame(QWidget* window)
{
#ifdef TAVILO_XCB
    if (const auto x = OnX(window)) {
        if (x->root == XCB_WINDOW_NONE)
            return QMargins();
        const auto extents = FrameExtents(x->connection, x->id);
        return extents && Believable(*extents, window) ? std::optional(ToLogical(*extents, window))
                                                       : std::nullopt;
    }
#endif
    return PlatformFrame(window);
}

QRect ClientRectOnScreen(QWidget* window)
{
#ifdef TAVILO_XCB
    xcb_connection_t* connection = IsXcb() ? XcbConnection() : nullptr;
    if (connection) {
        // Qt's own idea of the place can lag behind while a window manager reframes the window.
        const auto id = static_cast<xcb_window_t>(window->winId());
        const xcb_window_t root = RootOf(connection, id);
        xcb_translate_coordinates_reply_t* reply = root == XCB_WINDOW_NONE
            ? nullptr
            : xcb_translate_coordinates_reply(
                connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
        if (reply) {
            const qreal ratio = window->devicePixelRatioF();
            const QPoint topLeft(qRound(reply->dst_x / ratio), qRound(reply->dst_y / ratio));
            std::free(reply);
            return QRect(topLeft, window->size());
        }
    }
#endif
    return window->geometry();
}

QRect FrameRectOnScreen(QWidget* window)
{
    // A hidden window has no frame yet; Qt's idea of where it would stand is all there is.
    if (!window->isVisible())
        return window->frameGeometry();
    return ClientRectOnScreen(window).marginsAdded(ExpectedFrame(window));
}

void PlaceClientBeforeShowing(QWidget* window, const QPoint& topLeft)
{
    window->setGeometry(QRect(topLeft, window->size()));
#ifdef TAVILO_XCB
    // Some window managers (mutter) hand a hidden window back at its frame's corner, and Qt may
    // still hold the place it had: the window would then appear higher at every showing.
    if (const auto x = OnX(window)) {
        const qreal ratio = window->devicePixelRatioF();
        const std::array<uint32_t, 2> position { uint32_t(qRound(topLeft.x() * ratio)),
            uint32_t(qRound(topLeft.y() * ratio)) };
        xcb_configure_window(x->connection, x->id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
            position.data());
        xcb_flush(x->connection);
    }
#endif
}
