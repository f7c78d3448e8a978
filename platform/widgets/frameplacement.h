#pragma once

// Qt
#include <QMargins>
#include <QPoint>

// Std
#include <functional>

class QWidget;

// Where the client area of a window goes when the window manager frames it with frame.
using ClientPlace = std::function<QPoint(const QMargins& frame)>;

// Places a window that is being shown by the frame the window manager is expected to give it, so
// that it appears at its place at once, and places it again should the window manager frame it
// otherwise than it foretold, unless the window has been moved meanwhile (by the player, or by the
// window manager's own placing). The frame is looked at for two seconds after the showing.
void PlaceByFrame(QWidget* window, ClientPlace place);
