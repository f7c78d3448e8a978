#pragma once

// Small helpers over the X11 connection that Qt opened, for what Qt does not offer.
// Only for the xcb platform: check IsXcb() before anything else. Included only where
// TAVILO_XCB is defined (x11build.h).

// Qt
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// Std
#include <cstdlib>
#include <xcb/xcb.h>

inline bool IsXcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

inline xcb_connection_t* XcbConnection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
