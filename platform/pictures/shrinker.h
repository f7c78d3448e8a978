#pragma once

// Qt
#include <QImage>
#include <QSize>

// Std
#include <vector>

// Whether a picture of source pixels is shrunk to pixels by averaging: smaller in both
// directions. Anything else is scaled by Qt.
bool Shrinks(const QSize& source, const QSize& pixels);

// Shrinks a picture by averaging: each pixel of the result is the mean of the block of source
// pixels that falls on it (source column x on x * target / source, rows alike). The rows of one
// block come together, top down or bottom up.
class BoxShrinker
{
public:
    BoxShrinker(const QSize& source, const QSize& target, QImage::Format format);

    // Adds source row y, of 0xAARRGGBB pixels.
    void AddRow(int y, const QRgb* pixels);
    // Adds source row y of palette indices, each pixel the colour (0xAARRGGBB) it indexes.
    void AddIndexedRow(int y, const uchar* indices, const QRgb* colours);
    // Adds source row y, whose pixels are those of the row last added by AddRow or
    // AddIndexedRow.
    void RepeatRow(int y);
    // Adds source row y of a 24-bit bitmap: blue, green and red bytes.
    void AddBgrRow(int y, const uchar* bytes);

    QImage Result();

private:
    template <typename PixelAt> void AddPixels(int y, PixelAt pixelAt);
    int RowOf(int y) const;
    void Enter(int y);
    void Flush();

    QSize m_source;
    QSize m_target;
    QImage m_result;
    std::vector<int> m_columnStart;
    std::vector<quint64> m_columnPixels;
    std::vector<quint64> m_rowPixels;
    std::vector<quint64> m_sums;
    std::vector<quint32> m_lastRow; // the sums of each column of the row last added by AddRow
    int m_row = -1;
};

// picture shrunk to pixels (smaller in both directions) by averaging, in format, which is
// QImage::Format_RGB32 or QImage::Format_ARGB32_Premultiplied. The rows are converted to format one
// at a time, so a picture held in fewer bytes a pixel (a palette, one bit) is never widened
// whole; a row equal to the one before costs a comparison.
QImage ShrunkPicture(const QImage& picture, const QSize& pixels, QImage::Format format);

// What a control of size (device-independent pixels) shows of picture on a screen of
// devicePixelRatio: the picture scaled smoothly to the control's device pixels, or the picture
// itself when it has that size already (a 120 x 120 picture stays crisp in a 60 x 60 tile at
// 200 %). An empty size keeps the picture as it is.
QImage ScaledPicture(const QImage& picture, const QSize& size, qreal devicePixelRatio);
