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
    Crosses,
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

// Whether the font the numerals are drawn in is installed; if not, says why in error. Without
// it Qt would quietly draw them in another font, and the sets would change from machine to
// machine.
bool NumeralFontAvailable(QString* error);

// A numeral's face: number (1 to 18) in large figures, all of one height, on the card of
// PaintFace.
QImage PaintNumeral(int number, const QColor& accent);

// The partner of a numeral's face: count (1 to 18) dots on the same card, one to six as a die
// shows them, from seven on in rows of five with a wider gap after every second row, so a child
// counts them at a glance, in fives and tens.
QImage PaintDots(int count, const QColor& accent);

// The back of the set's tiles: its accent colour with its pattern and a framed medallion,
// side pixels square (the whole design scaled from TileSide).
QImage PaintBack(const QColor& accent, BackPattern pattern, int side = TileSide);

// A tile of one flat colour, for the test set.
QImage PaintFlat(const QColor& colour);

// Writes the picture as a 24-bit BMP (no alpha channel); false with a message in error if the
// file cannot be written.
bool SaveBmp(const QImage& picture, const QString& path, QString* error);
