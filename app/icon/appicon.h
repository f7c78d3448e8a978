#pragma once

// Qt
#include <QIcon>
#include <QRectF>

class QPainter;

// Paints Tavilo's icon, a blue flower with a yellow centre on a green stem with two leaves, as
// vector shapes filling the square centred in target. Only the flower is painted: what lies
// around it is left as it was, so on a transparent image the background stays transparent.
// The painter's state is restored before returning.
void PaintAppIcon(QPainter& painter, const QRectF& target);

// The application's icon. Every pixmap it hands out is painted by PaintAppIcon at the size
// asked for, so the icon is crisp at any size and on any screen density.
QIcon AppIcon();
