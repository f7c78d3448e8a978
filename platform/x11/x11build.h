#pragma once

// Qt
#include <QtGui/qtguiglobal.h>

// TAVILO_XCB is defined where the X11 code is built: the build includes it (the CMake option
// TAVILO_X11, with libxcb found) and Qt itself speaks X11 through xcb, which alone offers the
// native X11 interface that code uses. Everywhere else the code falls back on what Qt reports.
#if defined(TAVILO_BUILD_X11) && QT_CONFIG(xcb)
#define TAVILO_XCB 1
#endif
