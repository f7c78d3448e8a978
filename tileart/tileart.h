#pragma once

// Qt
#include <QColor>
#include <QImage>
#include <QString>

// The pattern on the back of a set's tiles, one per set so the sets are told apart face down.
enum class BackPattern {
    Lattice,
    Dots,
    Chevrons,
    Rays,
    Waves,
};

// Side of every tile picture in pixels. The board shows tiles at 60 and the options preview at
// 45, so twice that keeps them sharp when scaled down and on high-density screens.
inline constexpr int TileSide = 120;

// Whether the colour emoji font the faces are drawn from is installed; if not, says why in
// error. Without it Qt would quietly fall back to another font and write blank or black faces.
bool EmojiFontAvailable(QString* error);

// The emoji drawn by the colour emoji font, cropped to its visible pixels. A null image if the
// font has no picture for it.
QImage RenderEmoji(const QString& emoji);

// A face: the emoji centred on a light card with a rim in the set's accent colour.
QImage PaintFace(const QImage& emoji, const QColor& accent);

// The back of the set's tiles: its accent colour with its pattern and a framed medallion,
// side pixels square (the whole design scaled from TileSide).
QImage PaintBack(const QColor& accent, BackPattern pattern, int side = TileSide);

// A tile of one flat colour, for the test set.
QImage PaintFlat(const QColor& colour);

// Writes the picture as a 24-bit BMP (no alpha channel); false with a message in error if the
// file cannot be written.
bool SaveBmp(const QImage& picture, const QString& path, QString* error);
