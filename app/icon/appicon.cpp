// own
#include "appicon.h"

// Qt
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

// Std
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The drawing is laid out on a 48 x 48 grid, the size desktops show most often, so whole grid
// units fall on whole pixels there.
constexpr qreal GridSize = 48.0;
const QPointF FlowerCentre(24.0, 16.0);
// The petal is drawn 12.3 units long and scaled up to fill the top of the grid.
constexpr qreal PetalScale = 1.12;
constexpr int PetalCount = 5;

// One petal pointing straight up from the origin: narrow at the heart, widening to a round tip.
QPainterPath PetalPath()
{
    QPainterPath petal;
    petal.moveTo(0.0, -1.0);
    petal.cubicTo(-3.4, -3.2, -5.7, -7.2, -4.6, -10.4);
    petal.cubicTo(-3.6, -13.3, 3.6, -13.3, 4.6, -10.4);
    petal.cubicTo(5.7, -7.2, 3.4, -3.2, 0.0, -1.0);
    petal.closeSubpath();
    return petal;
}

QPainterPath LeafPath(const QPointF& base, const QPointF& tip, qreal bulge)
{
    // The two edges bow out on either side of the line from base to tip, widest a third of the
    // way along, and meet again in a point at the tip.
    const QPointF along = tip - base;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF normal(-along.y() / length, along.x() / length);
    QPainterPath leaf;
    leaf.moveTo(base);
    leaf.cubicTo(
        base + along * 0.3 + normal * bulge * 1.3, base + along * 0.75 + normal * bulge * 0.9, tip);
    leaf.cubicTo(base + along * 0.75 - normal * bulge * 0.9,
        base + along * 0.3 - normal * bulge * 1.3, base);
    leaf.closeSubpath();
    return leaf;
}

// The area a round-capped pen of the given width covers along path.
QPainterPath StrokeOutline(const QPainterPath& path, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(path);
}

void PaintStem(QPainter& painter)
{
    QPainterPath stem;
    stem.moveTo(24.0, 24.0);
    stem.cubicTo(25.2, 31.0, 21.8, 37.5, 23.2, 46.0);

    QLinearGradient green(20.0, 0.0, 27.0, 0.0);
    green.setColorAt(0.0, QColor(0x2f, 0x85, 0x2c));
    green.setColorAt(0.5, QColor(0x5d, 0xb8, 0x45));
    green.setColorAt(1.0, QColor(0x2a, 0x78, 0x28));
    // A wider dark band under the green outlines the stem as the petals and leaves are. Both
    // are filled outlines of the stroke rather than pen strokes, so that the gradient survives
    // in every paint device, the SVG of the installed icon included.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1d, 0x5e, 0x1f));
    painter.drawPath(StrokeOutline(stem, 3.4));
    painter.setBrush(green);
    painter.drawPath(StrokeOutline(stem, 2.2));
}

void PaintLeaf(QPainter& painter, const QPointF& base, const QPointF& tip, qreal bulge)
{
    QLinearGradient green(base, tip);
    green.setColorAt(0.0, QColor(0x2b, 0x7d, 0x2a));
    green.setColorAt(1.0, QColor(0x7c, 0xcf, 0x55));
    painter.setBrush(green);
    painter.setPen(QPen(QColor(0x1d, 0x5e, 0x1f), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(LeafPath(base, tip, bulge));

    // The midrib stops short of the tip, as a real one fades out.
    QPainterPath midrib;
    const QPointF along = tip - base;
    midrib.moveTo(base + along * 0.12);
    midrib.quadTo(base + along * 0.5 + QPointF(0.0, bulge * 0.12), base + along * 0.82);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xd8, 0xf5, 0xb8, 170), 0.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(midrib);
}

void PaintPetals(QPainter& painter)
{
    const QPainterPath petal = PetalPath();

    // One gradient spans the whole flower, dark at the heart and light at the rims, so the
    // petals read as one bloom rather than five separate shapes.
    QRadialGradient blue(QPointF(0.0, 0.0), 12.8);
    blue.setColorAt(0.0, QColor(0x16, 0x2f, 0x8f));
    blue.setColorAt(0.35, QColor(0x27, 0x59, 0xd1));
    blue.setColorAt(0.8, QColor(0x5c, 0x9b, 0xf5));
    blue.setColorAt(1.0, QColor(0x8e, 0xc0, 0xff));

    painter.save();
    painter.translate(FlowerCentre);
    for (int i = 0; i < PetalCount; ++i) {
        painter.save();
        painter.rotate(360.0 / PetalCount * i);
        painter.scale(PetalScale, PetalScale);
        painter.setBrush(blue);
        painter.setPen(
            QPen(QColor(0x12, 0x2d, 0x7a), 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(petal);

        // A faint vein down the middle catches the light and gives the petal some depth.
        QPainterPath vein;
        vein.moveTo(0.0, -5.0);
        vein.lineTo(0.0, -9.5);
        painter.setPen(QPen(QColor(0xd6, 0xe8, 0xff, 80), 0.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(vein);
        painter.restore();
    }
    painter.restore();
}

void PaintHeart(QPainter& painter)
{
    constexpr qreal radius = 4.6;
    QRadialGradient yellow(FlowerCentre + QPointF(-1.2, -1.3), radius * 1.6);
    yellow.setColorAt(0.0, QColor(0xff, 0xf6, 0x9a));
    yellow.setColorAt(0.45, QColor(0xff, 0xcf, 0x2a));
    yellow.setColorAt(1.0, QColor(0xe0, 0x8e, 0x00));
    painter.setBrush(yellow);
    painter.setPen(QPen(QColor(0xa8, 0x66, 0x00), 0.6));
    painter.drawEllipse(FlowerCentre, radius, radius);

    // A ring of tiny stamens; below about 32 pixels they blend into a soft texture.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xb5, 0x6a, 0x00, 150));
    for (int i = 0; i < 8; ++i) {
        const qreal angle = (45.0 * i + 22.5) * std::numbers::pi / 180.0;
        painter.drawEllipse(
            FlowerCentre + QPointF(std::cos(angle), std::sin(angle)) * 3.0, 0.42, 0.42);
    }
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(FlowerCentre + QPointF(-1.4, -1.5), 1.1, 0.8);
}

} // namespace

void PaintAppIcon(QPainter& painter, const QRectF& target)
{
    const qreal side = std::min(target.width(), target.height());
    if (side <= 0.0)
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(target.center() - QPointF(side, side) / 2.0);
    painter.scale(side / GridSize, side / GridSize);

    PaintStem(painter);
    PaintLeaf(painter, QPointF(23.3, 39.5), QPointF(10.0, 31.5), 3.2);
    PaintLeaf(painter, QPointF(24.0, 34.5), QPointF(37.5, 27.0), -3.2);
    PaintPetals(painter);
    PaintHeart(painter);

    painter.restore();
}
