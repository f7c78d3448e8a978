#pragma once

// Qt
#include <QMargins>
#include <QRect>

// Std
#include <optional>

class QWidget;

// The frame that the window manager draws around a top-level window (title bar and borders),
// as its widths at the left, top, right and bottom. None when no window manager frames the
// windows. For a window that has not been framed yet, a window manager that offers to tell the
// frame beforehand is asked for its estimate and given up to waitMs to answer; without an answer,
// and for an answer of no frame at all for a window with a title bar, the platform's own idea of
// the frame counts, which may be none.
QMargins ExpectedFrame(QWidget* window, int waitMs = 1000);

// The frame that the window manager reports for a window it has framed, without asking or
// waiting; nothing while it has reported none, or no frame at all for a window with a title bar
// (it has not framed it yet). Where windows are not framed by a separate window
// manager, the platform's own frame.
std::optional<QMargins> ReportedFrame(QWidget* window);

// Where a shown top-level window's client area (below the title bar) stands on the screen, as
// the window system has it now.
QRect ClientRectOnScreen(QWidget* window);

// Where a shown top-level window stands on the screen with its frame: its client area as the
// window system has it now, with the frame of ExpectedFrame() around it.
QRect FrameRectOnScreen(QWidget* window);

// Puts a top-level window that is about to be shown with its client area at topLeft on the
// screen, also where the window system moved it on hiding without the platform noticing.
void PlaceClientBeforeShowing(QWidget* window, const QPoint& topLeft);
