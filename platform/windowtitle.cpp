/*
 * On X11, when a window's Qt title is empty, sets both its UTF-8 and its legacy name property to
 * empty strings and flushes them to the server. On other platforms, or when built without xcb, it
 * does nothing.
 */
#include "windowtitle.h"

// Qt
#include <QGuiApplication>
#include <QWidget>

#ifdef TAVILO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#ifdef TAVILO_HAVE_XCB
namespace {

// Passing 0 asks the server to create the atom if it does not exist yet. With no reply the result
// is XCB_ATOM_NONE; the reply is freed either way.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

} // namespace
#endif

void ApplyWindowTitle(QWidget* window)
{
    if (!window || !window->windowTitle().isEmpty())
        return;
#ifdef TAVILO_HAVE_XCB
    // winId below would create a native window, so a window without a handle is left untouched.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->windowHandle())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_atom_t netWmName = InternAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = InternAtom(connection, "UTF8_STRING");
    if (netWmName == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // A length of 0 with no data stores an empty string; format 8 means the value is counted in
    // bytes.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, nullptr);
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    // Without the flush, the requests could stay buffered in the connection.
    xcb_flush(connection);
#endif
}
