// own
#include "tileart.h"

// own
#include "bmpwriter.h"

// Qt
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSaveFile>

// Std
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// EmojiFontAvailable compares this family name exactly against the one Qt resolves.
const QString EmojiFamily = QStringLiteral("Noto Color Emoji");

// The font's colour pictures are bitmaps made for 109 pixels; drawing at that size and scaling
// once, with a good filter, keeps them sharper than letting the font engine scale them.
constexpr int EmojiNativePixels = 109;

// The emoji fills this square in the middle of the tile, leaving a margin of card around it.
constexpr int EmojiBox = 84;

// PaintCard and PaintBack share this inset and radius, so a face and a back have the same rounded
// outline.
constexpr qreal CardInset = 4.0;
constexpr qreal CardRadius = 14.0;

// With NoFontMerging a glyph the emoji font lacks is not drawn from some other font; RenderEmoji
// checks coverage separately for that reason.
QFont EmojiFont()
{
    QFont font(EmojiFamily);
    font.setPixelSize(EmojiNativePixels);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// This interpolates each channel linearly and drops alpha, so the result is opaque. Amount 0 gives
// from and 1 gives to; Mix(accent, white, 0.9) is nearly white with a tint of accent.
QColor Mix(const QColor& from, const QColor& to, qreal amount)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * amount),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * amount),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * amount));
}

QColor White(int alpha) { return QColor(255, 255, 255, alpha); }

// The smallest rectangle holding every pixel that is more than faintly visible.
QRect VisibleBounds(const QImage& image)
{
    // The bounds start inverted so that the first visible pixel sets all four; right stays -1 if
    // no pixel qualifies.
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Rows are read as QRgb values, as in the 32-bit canvas RenderEmoji passes.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // An alpha of 16 out of 255 or less counts as invisible, so the faint antialiasing
            // halo does not widen the crop.
            if (qAlpha(line[x]) > 16) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // The corner-point constructor includes right and bottom: pixels visible from x = 10 to x = 20
    // give a width of 11.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// One pass of a box blur along rows (step 1) or columns (step width) of an alpha map.
void BoxBlur(std::vector<int>& alpha, int width, int height, int radius, bool rows)
{
    // Sums are taken from this untouched copy; blurring in place would feed already averaged
    // values into later pixels.
    const std::vector<int> source = alpha;
    const int lines = rows ? height : width;
    const int length = rows ? width : height;
    // The same loop serves both directions: "line" is a row or a column, and i runs along it.
    const auto at = [&](int line, int i) { return rows ? line * width + i : i * width + line; };
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            int sum = 0;
            // Near an edge the window is clipped but still divided by the full 2 × radius + 1. At
            // radius 3, pixel 0 sums 4 values and divides by 7, so values fade toward the border;
            // the zero padding from SoftShadow makes that harmless.
            for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k)
                sum += source[std::size_t(at(line, k))];
            alpha[std::size_t(at(line, i))] = sum / (2 * radius + 1);
        }
    }
}

// A soft shadow of the picture's outline, padded by margin on every side so the blur has room.
QImage SoftShadow(const QImage& picture, int margin, int radius, int strength)
{
    const int width = picture.width() + 2 * margin;
    const int height = picture.height() + 2 * margin;
    std::vector<int> alpha(std::size_t(width * height), 0);
    for (int y = 0; y < picture.height(); ++y) {
        // Only the picture's alpha is copied, into the middle of the padded map, so the shadow
        // takes its outline and none of its colour.
        for (int x = 0; x < picture.width(); ++x)
            alpha[std::size_t((y + margin) * width + x + margin)] = qAlpha(picture.pixel(x, y));
    }
    // Two box blurs in each direction come close enough to a Gaussian for a shadow.
    for (int pass = 0; pass < 2; ++pass) {
        BoxBlur(alpha, width, height, radius, true);
        BoxBlur(alpha, width, height, radius, false);
    }
    // With RGB at zero, premultiplied and straight pixels agree, so qRgba can fill the image
    // directly.
    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        // Strength scales the blurred alpha: a fully covered pixel (255) with strength 70 becomes
        // alpha 70.
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(0, 0, 0, alpha[std::size_t(y * width + x)] * strength / 255);
    }
    return shadow;
}

// Lines start and end 10 pixels beyond the design square so that their ends never show; PaintBack
// clips them to the card.
void PaintLattice(QPainter& painter, const QColor& ink)
{
    // Diagonals through the centre every 17 pixels; a dot marks each crossing.
    constexpr qreal step = 17.0;
    painter.setPen(QPen(ink, 1.4));
    // The first set of lines satisfies x − y = 17m and the second x + y = 17m + 120, with m from
    // −8 to 8, which is enough to cover the square.
    for (int m = -8; m <= 8; ++m) {
        painter.drawLine(QPointF(m * step - 10.0, -10.0), QPointF(m * step + 130.0, 130.0));
        painter.drawLine(QPointF(m * step - 10.0, 130.0), QPointF(m * step + 130.0, -10.0));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int u = -8; u <= 8; ++u) {
        for (int v = -8; v <= 8; ++v) {
            // The two sets cross at (60 + 8.5u, 60 + 8.5v), where u = m1 + m2 and v = m2 − m1, so
            // u + v = 2·m2 is always even. The parity test therefore puts a dot exactly on every
            // crossing and nowhere else.
            if ((u + v) % 2 == 0)
                painter.drawEllipse(
                    QPointF(60.0 + u * step / 2.0, 60.0 + v * step / 2.0), 2.4, 2.4);
        }
    }
}

void PaintDots(QPainter& painter, const QColor& ink)
{
    constexpr qreal step = 13.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int row = -1; row <= 10; ++row) {
        // Odd rows are shifted by half a step, staggering the dots.
        const qreal shift = row % 2 == 0 ? 0.0 : step / 2.0;
        for (int column = -1; column <= 10; ++column)
            painter.drawEllipse(QPointF(column * step + shift + 1.0, row * step + 1.0), 3.2, 3.2);
    }
}

void PaintChevrons(QPainter& painter, const QColor& ink)
{
    constexpr qreal step = 14.0;
    painter.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (int row = -2; row <= 11; ++row) {
        QPainterPath zigzag;
        for (int column = -1; column <= 13; ++column) {
            // Points lie 10.5 pixels apart across, and odd columns sit 8 pixels lower, which turns
            // each row into a zigzag.
            const QPointF point(column * step * 0.75, row * step + (column % 2 == 0 ? 0.0 : 8.0));
            if (column == -1)
                zigzag.moveTo(point);
            else
                zigzag.lineTo(point);
        }
        painter.drawPath(zigzag);
    }
}

void PaintRays(QPainter& painter, const QColor& ink)
{
    constexpr int rays = 16;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int ray = 0; ray < rays; ++ray) {
        QPainterPath wedge;
        wedge.moveTo(60.0, 60.0);
        // The arc's square is centred on (60, 60) with a radius of 100, reaching past the card.
        // Each wedge starts every 22.5° and sweeps 11.25°, so rays and gaps of equal width
        // alternate around the centre.
        wedge.arcTo(QRectF(-40.0, -40.0, 200.0, 200.0), ray * 360.0 / rays, 180.0 / rays);
        wedge.closeSubpath();
        painter.drawPath(wedge);
    }
}

void PaintWaves(QPainter& painter, const QColor& ink)
{
    constexpr qreal step = 10.0;
    painter.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int row = -1; row <= 12; ++row) {
        QPainterPath wave;
        wave.moveTo(-6.0, row * step);
        // Each half wave is one cubic; together they make a smooth sine-like line.
        for (int half = 0; half < 12; ++half) {
            // Each half wave spans 12 pixels, and both of its control points are lifted by the
            // same amount. The sign of the lift alternates, so crests and troughs follow one
            // another along the row.
            const qreal x = -6.0 + half * 12.0;
            const qreal lift = half % 2 == 0 ? -3.5 : 3.5;
            wave.cubicTo(QPointF(x + 4.0, row * step + lift), QPointF(x + 8.0, row * step + lift),
                QPointF(x + 12.0, row * step));
        }
        painter.drawPath(wave);
    }
}

void PaintCrosses(QPainter& painter, const QColor& ink)
{
    // Plus signs in staggered rows, for the set of numbers.
    constexpr qreal step = 16.0;
    constexpr qreal arm = 4.5;
    painter.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    for (int row = -1; row <= 9; ++row) {
        const qreal shift = row % 2 == 0 ? 0.0 : step / 2.0;
        for (int column = -1; column <= 9; ++column) {
            // The +4 offset, together with rows and columns from −1, lets the crosses run off
            // every edge of the card.
            const QPointF centre(column * step + shift + 4.0, row * step + 4.0);
            painter.drawLine(centre - QPointF(arm, 0.0), centre + QPointF(arm, 0.0));
            painter.drawLine(centre - QPointF(0.0, arm), centre + QPointF(0.0, arm));
        }
    }
}

// A value outside the listed cases paints no pattern, leaving the bare sheen.
void PaintPattern(QPainter& painter, BackPattern pattern, const QColor& ink)
{
    switch (pattern) {
    case BackPattern::Lattice:
        PaintLattice(painter, ink);
        break;
    case BackPattern::Dots:
        PaintDots(painter, ink);
        break;
    case BackPattern::Chevrons:
        PaintChevrons(painter, ink);
        break;
    case BackPattern::Rays:
        PaintRays(painter, ink);
        break;
    case BackPattern::Waves:
        PaintWaves(painter, ink);
        break;
    case BackPattern::Crosses:
        PaintCrosses(painter, ink);
        break;
    }
}

// The medallion is centred at (60, 60), the same centre the back patterns are laid out around.
void PaintMedallion(QPainter& painter, const QColor& accent)
{
    const QPointF centre(60.0, 60.0);
    painter.setPen(QPen(White(210), 2.0));
    painter.setBrush(accent.darker(135));
    painter.drawEllipse(centre, 19.0, 19.0);
    painter.setPen(QPen(White(90), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 15.0, 15.0);

    // A four-pointed star, the same on every set, marks the tile as the game's own.
    QPainterPath star;
    for (int point = 0; point < 8; ++point) {
        // Eight corners step by 45° from −90°, which is the top because y grows downward. Even
        // corners reach 11.5 pixels, to the four tips; odd ones reach 3.4, to the waist between
        // them.
        const qreal angle = (point * 45.0 - 90.0) * std::numbers::pi / 180.0;
        const qreal radius = point % 2 == 0 ? 11.5 : 3.4;
        const QPointF corner = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (point == 0)
            star.moveTo(corner);
        else
            star.lineTo(corner);
    }
    star.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(White(235));
    painter.drawPath(star);
}

// The card every face sits on: light paper with a rim in the set's accent colour.
QImage PaintCard(const QColor& accent)
{
    // The opaque fill shows only outside the rounded card, at its corners and inset margin.
    QImage tile(TileSide, TileSide, QImage::Format_RGB32);
    tile.fill(Mix(accent, Qt::white, 0.55));

    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    // The card is inset by CardInset on every side.
    const QRectF card = QRectF(tile.rect()).adjusted(CardInset, CardInset, -CardInset, -CardInset);
    QLinearGradient paper(card.topLeft(), card.bottomLeft());
    paper.setColorAt(0.0, Qt::white);
    paper.setColorAt(1.0, Mix(accent, Qt::white, 0.9));
    painter.setBrush(paper);
    painter.setPen(QPen(Mix(accent, Qt::white, 0.25), 1.5));
    painter.drawRoundedRect(card, CardRadius, CardRadius);
    // The painter is ended before the tile is returned, so every stroke has reached the image.
    painter.end();
    return tile;
}

// Draws picture onto the card at topLeft with a soft shadow that lifts it off the card, as if
// it were printed on a raised tile.
void PaintRaised(QImage& tile, const QImage& picture, QPoint topLeft)
{
    // The shadow image is larger than the picture by the margin on every side. Drawing it at −8
    // centres it under the picture, and the +3 moves it down, as light from above would.
    constexpr int shadowMargin = 8;
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A blur radius of 3 in two passes, with strength 70, gives a light, soft shadow.
    painter.drawImage(topLeft + QPoint(-shadowMargin, -shadowMargin + 3),
        SoftShadow(picture, shadowMargin, 3, 70));
    painter.drawImage(topLeft, picture);
}

const QString NumeralFamily = QStringLiteral("DejaVu Sans");

// Bold figures as tall as the two of "18" allow side by side on the card.
QFont NumeralFont()
{
    QFont font(NumeralFamily);
    font.setPixelSize(72);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// Where the dots of count lie: a die's pattern up to six, then rows of five filled from the
// left, the rows centred, a gap after the second row setting the tens apart.
std::vector<QPointF> DotPlaces(int count)
{
    // The centre is the middle of the tile, and every dot place is measured from it.
    const QPointF centre(TileSide / 2.0, TileSide / 2.0);
    std::vector<QPointF> places;
    // Counts up to six are laid out like a die, with pips 28 pixels from the centre in each
    // direction.
    if (count <= 6) {
        constexpr qreal pip = 28.0;
        static const std::vector<std::vector<QPointF>> dice {
            { { 0, 0 } },
            { { -1, -1 }, { 1, 1 } },
            { { -1, -1 }, { 0, 0 }, { 1, 1 } },
            { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } },
            { { -1, -1 }, { 1, -1 }, { 0, 0 }, { -1, 1 }, { 1, 1 } },
            { { -1, -1 }, { 1, -1 }, { -1, 0 }, { 1, 0 }, { -1, 1 }, { 1, 1 } },
        };
        // A count under 1 takes the first entry, the single centre pip, rather than reading before
        // the table.
        for (const QPointF& place : dice[std::size_t(std::max(count, 1) - 1)])
            places.push_back(centre + place * pip);
        return places;
    }
    constexpr int perRow = 5;
    constexpr qreal step = 19.0;
    constexpr qreal tensGap = 6.0;
    // The number of rows is rounded up: 18 dots make 4 rows, the last one holding 3.
    const int rows = (count + perRow - 1) / perRow;
    // Rows from the third on move down a further 6 pixels. For 18 dots the last row sits 3 × 19 +
    // 6 = 63 pixels below the first, and the block is centred on that height.
    const auto rowOffset = [&](int row) { return row * step + (row >= 2 ? tensGap : 0.0); };
    const qreal top = centre.y() - rowOffset(rows - 1) / 2.0;
    // Columns stay fixed at five across, centred, so a short last row starts in the leftmost
    // column.
    const qreal left = centre.x() - (perRow - 1) * step / 2.0;
    for (int dot = 0; dot < count; ++dot)
        places.emplace_back(left + (dot % perRow) * step, top + rowOffset(dot / perRow));
    return places;
}

} // namespace

bool EmojiFontAvailable(QString* error)
{
    // The error is written through the pointer whenever false is returned, so callers must pass a
    // real string.
    if (!QFontDatabase::families().contains(EmojiFamily)) {
        *error = QStringLiteral("the font \"%1\" is not installed (Debian package "
                                "fonts-noto-color-emoji); refusing to write blank faces")
                     .arg(EmojiFamily);
        return false;
    }
    // Even a listed family can be swapped out when resolved; QFontInfo reports the family actually
    // used.
    const QString found = QFontInfo(EmojiFont()).family();
    if (found != EmojiFamily) {
        *error = QStringLiteral("asked for \"%1\" but got \"%2\"").arg(EmojiFamily, found);
        return false;
    }
    return true;
}

QImage RenderEmoji(const QString& emoji)
{
    const QFont font = EmojiFont();
    // If any character other than the variation selector lacks a glyph, an empty image is returned
    // instead of a picture drawn with missing glyphs.
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t character : emoji.toUcs4()) {
        // Variation selectors only ask for the colour form; the font need not map them.
        if (character != 0xFE0F && !raw.supportsCharacter(character))
            return {};
    }

    // The canvas is three times the native size, so a wide emoji sequence is not clipped before
    // VisibleBounds crops it to what was drawn.
    const int canvasSide = EmojiNativePixels * 3;
    QImage canvas(canvasSide, canvasSide, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.drawText(canvas.rect(), Qt::AlignCenter, emoji);
    painter.end();

    const QRect bounds = VisibleBounds(canvas);
    // An emoji that drew nothing visible gives an empty image.
    return bounds.isEmpty() ? QImage() : canvas.copy(bounds);
}

QImage PaintFace(const QImage& emoji, const QColor& accent)
{
    QImage tile = PaintCard(accent);
    // The emoji is fitted inside the EmojiBox square, keeping its shape: a 109 × 100 picture
    // becomes about 84 × 77.
    const QSize fitted = emoji.size().scaled(EmojiBox, EmojiBox, Qt::KeepAspectRatio);
    // The size already keeps the aspect ratio, so it can be used as it is, in a single smooth
    // scaling step.
    const QImage picture = emoji.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The picture is centred on the tile in both directions.
    const QPoint topLeft((TileSide - fitted.width()) / 2, (TileSide - fitted.height()) / 2);
    PaintRaised(tile, picture, topLeft);
    return tile;
}

bool NumeralFontAvailable(QString* error)
{
    const QString found = QFontInfo(NumeralFont()).family();
    if (found != NumeralFamily) {
        *error = QStringLiteral("the numerals need the font \"%1\" (Debian package "
                                "fonts-dejavu-core) but got \"%2\"")
                     .arg(NumeralFamily, found);
        return false;
    }
    return true;
}

QImage PaintNumeral(int number, const QColor& accent)
{
    QPainterPath figures;
    // The text is added with its baseline at y = 0, so the figures extend into negative y above
    // it.
    figures.addText(0.0, 0.0, NumeralFont(), QString::number(number));
    // Every numeral stands on one baseline at one height, its figures centred across: the
    // height of a digit is the font's, whatever the digits.
    const qreal digitHeight = QFontMetricsF(NumeralFont()).capHeight();
    const QRectF bounds = figures.boundingRect();
    // Horizontally the figures are centred on their actual bounds. The baseline goes to (TileSide
    // + capHeight) / 2, rounded to a whole pixel, which centres a digit's height vertically.
    figures.translate(
        TileSide / 2.0 - bounds.center().x(), std::round((TileSide + digitHeight) / 2.0));

    QImage picture(TileSide, TileSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient runs down from y 30 to y 90 in tile coordinates, whatever the figures' shape.
    QLinearGradient ink(QPointF(0.0, 30.0), QPointF(0.0, 90.0));
    ink.setColorAt(0.0, accent.lighter(115));
    ink.setColorAt(1.0, accent.darker(125));
    painter.setPen(QPen(accent.darker(160), 2.0));
    painter.setBrush(ink);
    painter.drawPath(figures);
    painter.end();

    QImage tile = PaintCard(accent);
    // The picture is already tile-sized, so it is raised at the origin, with its shadow.
    PaintRaised(tile, picture, QPoint(0, 0));
    return tile;
}

// This overload draws dots for a number; the other PaintDots draws a back pattern.
QImage PaintDots(int count, const QColor& accent)
{
    QImage picture(TileSide, TileSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(accent.darker(150), 1.5));
    painter.setBrush(accent);
    for (const QPointF& dot : DotPlaces(count)) {
        // Die pips get a radius of 10.5; the rows of five, 19 pixels apart, get 7.5, which leaves
        // 4 pixels between dots.
        const qreal radius = count <= 6 ? 10.5 : 7.5;
        painter.drawEllipse(dot, radius, radius);
    }
    painter.end();

    QImage tile = PaintCard(accent);
    PaintRaised(tile, picture, QPoint(0, 0));
    return tile;
}

QImage PaintBack(const QColor& accent, BackPattern pattern, int side)
{
    // The dark fill shows only outside the card's rounded outline.
    QImage tile(side, side, QImage::Format_RGB32);
    tile.fill(accent.darker(160));

    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    // The design is laid out on TileSide pixels; a larger back draws it finer, not blurred.
    if (side != TileSide)
        painter.scale(qreal(side) / TileSide, qreal(side) / TileSide);

    // The card is placed in design coordinates; the scale set above carries it to the back's real
    // size.
    const QRectF card
        = QRectF(0, 0, TileSide, TileSide).adjusted(CardInset, CardInset, -CardInset, -CardInset);
    QLinearGradient sheen(card.topLeft(), card.bottomRight());
    sheen.setColorAt(0.0, accent.lighter(120));
    sheen.setColorAt(1.0, accent.darker(115));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawRoundedRect(card, CardRadius, CardRadius);

    // Clipping to the card's own shape keeps the pattern inside its rounded corners. The save and
    // restore drop the clip again before the frame and rim are drawn.
    QPainterPath cardShape;
    cardShape.addRoundedRect(card, CardRadius, CardRadius);
    painter.save();
    painter.setClipPath(cardShape);
    PaintPattern(painter, pattern, White(55));
    painter.restore();

    // The inner frame lies 7 pixels inside the card, with its radius reduced to match the smaller
    // rectangle.
    const QRectF frame = card.adjusted(7.0, 7.0, -7.0, -7.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(White(190), 2.0));
    painter.drawRoundedRect(frame, CardRadius - 6.0, CardRadius - 6.0);
    painter.setPen(QPen(accent.darker(170), 1.5));
    // The rim is drawn after the pattern so that it covers the pattern's clipped edge.
    painter.drawRoundedRect(card, CardRadius, CardRadius);

    // The medallion is painted last, so it sits above every pattern.
    PaintMedallion(painter, accent);
    painter.end();
    return tile;
}

QImage PaintFlat(const QColor& colour)
{
    QImage tile(TileSide, TileSide, QImage::Format_RGB32);
    tile.fill(colour);
    return tile;
}

bool SaveBmp(const QImage& picture, const QString& path, QString* error)
{
    // An empty encoding counts as failure, and the check comes first, so the file is never opened.
    const QByteArray bytes = EncodeSetBmp(picture);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and only commit() puts it in place, so a failed write
    // leaves any earlier file at the path as it was.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.commit()) {
        *error
            = QStringLiteral("cannot write %1: %2")
                  .arg(path, bytes.isEmpty() ? QStringLiteral("no picture") : file.errorString());
        return false;
    }
    return true;
}
