/*
 * Where the program runs on X, gives a window whose own caption is empty an empty caption on the
 * window system too, in both the UTF-8 EWMH property and the older WM_NAME. A window with a
 * caption, or one off X, is left to Qt.
 */
#include "windowtitle.h"

// own
#include "x11build.h"

// Qt
#include <QGuiApplication>
#include <QWidget>

#ifdef TAVILO_XCB
#include "xcbsupport.h"
#endif

void ApplyWindowTitle(QWidget* window)
{
    if (!window || !window->windowTitle().isEmpty())
        return;
#ifdef TAVILO_XCB
    if (!IsXcb() || !window->windowHandle())
        return;
    xcb_connection_t* connection = XcbConnection();
    if (!connection)
        return;
    const xcb_atom_t netWmName = InternAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = InternAtom(connection, "UTF8_STRING");
    if (netWmName == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Both properties are replaced with zero-length values, so a window manager reading either
    // finds no text rather than the name Qt put there.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netWmName, utf8, 8, 0, nullptr);
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
#endif
}
