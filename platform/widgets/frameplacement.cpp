#include "frameplacement.h"

// own
#include "windowframe.h"

// Qt
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

// Std
#include <memory>
#include <optional>
#include <utility>

namespace {

// How long, after a showing, a window manager may take to frame the window before the place is
// no longer corrected: 40 checks, 50 ms apart.
constexpr int FrameChecks = 40;
constexpr int FrameCheckIntervalMs = 50;

// One window's placing: the frame it counted with and where it put the client area.
struct Placing
{
    QPointer<QWidget> Window;
    ClientPlace Place;
    QMargins Frame;
    QPoint PlacedAt;

    void PlaceClient()
    {
        PlacedAt = Place(Frame);
        Window->setGeometry(QRect(PlacedAt, Window->size()));
    }
};

void CheckFrame(const std::shared_ptr<Placing>& placing, int checksLeft)
{
    QWidget* window = placing->Window;
    if (!window || !window->isVisible())
        return;
    const std::optional<QMargins> frame = ReportedFrame(window);
    if (frame && *frame == placing->Frame)
        return;
    // While the window manager frames the window, the window may stand elsewhere for a moment.
    if (frame && ClientRectOnScreen(window).topLeft() == placing->PlacedAt) {
        placing->Frame = *frame;
        placing->PlaceClient();
        return;
    }
    if (checksLeft > 1)
        QTimer::singleShot(FrameCheckIntervalMs, window,
            [placing, checksLeft] { CheckFrame(placing, checksLeft - 1); });
}

} // namespace

void PlaceByFrame(QWidget* window, ClientPlace place)
{
    const auto placing = std::make_shared<Placing>(
        Placing { window, std::move(place), ExpectedFrame(window), QPoint() });
    placing->PlaceClient();
    QTimer::singleShot(0, window, [placing] { CheckFrame(placing, FrameChecks); });
}
