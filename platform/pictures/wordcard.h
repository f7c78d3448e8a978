#pragma once

// Qt
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// A word written on a card the size of a tile's picture: the tile of a pair that shows the
// face's name instead of its picture.

// How a word is set on its card, in the card image's device pixels: its one or two lines, the
// font's pixel size, and how far the letters are narrowed (1 for not at all, down to
// WordCardNarrowest). A second line only where one line would have to be narrowed or smaller
// than WordCardComfortablePixels, and two lines give larger letters.
struct WordCardText
{
    QStringList Lines;
    int PixelSize = 0;
    qreal Narrowing = 1.0;
};

// Letters are at most this tall (logical pixels), so a short word does not shout.
inline constexpr int WordCardLargestPixels = 16;
// Below this size a word is narrowed first, down to WordCardNarrowest of its width, and only
// then made smaller: letters keep their height, which legibility depends on most.
inline constexpr int WordCardComfortablePixels = 11;
inline constexpr qreal WordCardNarrowest = 0.8;
// The smallest letters any bundled set's name needs (logical pixels): its lowercase letters are
// then 4 pixels high at 100 % (8 at 200 %), the least at which the font's e, c and o stay
// distinct on screen. A longer name still fits, in smaller letters, rather than being cut.
inline constexpr int WordCardMinimumPixels = 7;

// How word is set on a card of size logical pixels at devicePixelRatio. Breaks only at spaces
// and after hyphens; a word with none shrinks instead.
WordCardText SetWordCardText(const QString& word, QSize size, qreal devicePixelRatio);

// The card: a light card with a dark border, the word centred on it, every pixel of its letters
// at least 4 logical pixels inside the picture's edge. The image has size × devicePixelRatio
// pixels and that device pixel ratio; the same word, size and ratio give the same pixels. Any
// script the system's fonts have (right to left too) is drawn through the font's fallback.
QImage WordCard(const QString& word, QSize size, qreal devicePixelRatio);
