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
    // Adds source row y of a 24-bit bitmap: blue, green and red bytes.
    void AddBgrRow(int y, const uchar* bytes);

    QImage Result();

private:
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
    int m_row = -1;
};

// What a control of size (device-independent pixels) shows of picture on a screen of
// devicePixelRatio: the picture scaled smoothly to the control's device pixels, or the picture
// itself when it has that size already (a 120 x 120 picture stays crisp in a 60 x 60 tile at
// 200 %). An empty size keeps the picture as it is.
QImage ScaledPicture(const QImage& picture, const QSize& size, qreal devicePixelRatio);
