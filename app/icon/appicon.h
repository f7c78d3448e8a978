#pragma once

// Qt
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

// Paints Tavilo's icon, a blue flower with a yellow centre on a green stem with two leaves, as
// vector shapes filling the square centred in target. Only the flower is painted: what lies
// around it is left as it was, so on a transparent image the background stays transparent.
// The painter's state is restored before returning.
void PaintAppIcon(QPainter& painter, const QRectF& target);

// The sides of the window icon that desktops show. Their pictures are painted while the program
// is built and kept in it, so a start does not paint them.
inline constexpr int AppIconSides[] = { 16, 32, 48, 64 };

// The icon painted by PaintAppIcon on transparency at size: at the sides above, the picture
// painted while the program was built; at any other size, painted now.
QImage AppIconImage(const QSize& size);

// The application's icon. Every pixmap it hands out is PaintAppIcon's picture at the size asked
// for, so the icon is crisp at any size and on any screen density.
QIcon AppIcon();
