/*
 * Shrinks pictures by box averaging. The constructor maps each source column and row to the result
 * column or row it falls on. The Add and Repeat methods then add one source row at a time into
 * per-column channel sums. A result row is written as rounded means when the incoming source row
 * maps to a different result row, or when Result is called. ShrunkPicture feeds the rows top down,
 * and ScaledPicture chooses between it and Qt's smooth scaling.
 */
#include "shrinker.h"

// Std
#include <algorithm>
#include <cstring>

// Equal size in one direction still counts, as 100 x 50 to 100 x 25; equal size in both, growth in
// either, or an empty target goes to Qt.
bool Shrinks(const QSize& source, const QSize& pixels)
{
    return source != pixels && pixels.width() <= source.width()
        && pixels.height() <= source.height() && !pixels.isEmpty();
}

BoxShrinker::BoxShrinker(const QSize& source, const QSize& target, QImage::Format format)
    : m_source(source)
    , m_target(target)
    , m_result(target, format)
    , m_columnStart(std::size_t(target.width()) + 1, source.width())
    , m_columnPixels(std::size_t(target.width()), 0)
    , m_rowPixels(std::size_t(target.height()), 0)
    , m_sums(std::size_t(target.width()) * 4, 0)
    , m_lastRow(std::size_t(target.width()) * 4, 0)
{
    // Source column x falls on result column x * target / source: each result column takes a
    // run of neighbouring source columns.
    for (int x = source.width() - 1; x >= 0; --x) {
        // Descending x leaves each column's start at its smallest source column: with 5 source and
        // 2 target columns, x 0 to 4 fall on columns 0, 0, 0, 1, 1, giving starts 0 and 3 before
        // the end value 5, and counts 3 and 2.
        const auto column = std::size_t(qint64(x) * target.width() / source.width());
        m_columnStart[column] = x;
        ++m_columnPixels[column];
    }
    // A column that no source column falls on takes the next column's start, so its run is empty
    // rather than reaching from the end value.
    for (std::size_t column = std::size_t(target.width()); column-- > 0;)
        m_columnStart[column] = std::min(m_columnStart[column], m_columnStart[column + 1]);
    for (int y = 0; y < source.height(); ++y)
        ++m_rowPixels[std::size_t(RowOf(y))];
}

template <typename PixelAt> void BoxShrinker::AddPixels(int y, PixelAt pixelAt)
{
    Enter(y);
    for (std::size_t column = 0; column < m_columnPixels.size(); ++column) {
        // A run is at most 16384 pixels: its sums fit in 32 bits.
        quint32 alpha = 0, red = 0, green = 0, blue = 0;
        for (int x = m_columnStart[column]; x < m_columnStart[column + 1]; ++x) {
            const QRgb pixel = pixelAt(x);
            alpha += uint(qAlpha(pixel));
            red += uint(qRed(pixel));
            green += uint(qGreen(pixel));
            blue += uint(qBlue(pixel));
        }
        quint32* last = &m_lastRow[column * 4];
        last[0] = alpha;
        last[1] = red;
        last[2] = green;
        last[3] = blue;
        quint64* sum = &m_sums[column * 4];
        sum[0] += alpha;
        sum[1] += red;
        sum[2] += green;
        sum[3] += blue;
    }
}

void BoxShrinker::AddRow(int y, const QRgb* pixels)
{
    AddPixels(y, [pixels](int x) { return pixels[x]; });
}

void BoxShrinker::AddIndexedRow(int y, const uchar* indices, const QRgb* colours)
{
    AddPixels(y, [indices, colours](int x) { return colours[indices[x]]; });
}

void BoxShrinker::RepeatRow(int y)
{
    Enter(y);
    for (std::size_t i = 0; i < m_sums.size(); ++i)
        m_sums[i] += m_lastRow[i];
}

void BoxShrinker::AddBgrRow(int y, const uchar* bytes)
{
    Enter(y);
    for (std::size_t column = 0; column < m_columnPixels.size(); ++column) {
        quint32 red = 0, green = 0, blue = 0;
        // The bytes are read straight through in column order, 3 for each source pixel, so the row
        // must hold width x 3 bytes with no gaps; alpha counts as 255 for every pixel.
        const uchar* end = bytes + 3 * std::size_t(m_columnPixels[column]);
        for (; bytes != end; bytes += 3) {
            blue += bytes[0];
            green += bytes[1];
            red += bytes[2];
        }
        quint64* sum = &m_sums[column * 4];
        sum[0] += 255 * quint64(m_columnPixels[column]);
        sum[1] += red;
        sum[2] += green;
        sum[3] += blue;
    }
}

QImage BoxShrinker::Result()
{
    // The last result row is still pending in the sums; afterwards m_row is -1, so a second call
    // returns the same image.
    Flush();
    return m_result;
}

int BoxShrinker::RowOf(int y) const
{
    return int(qint64(y) * m_target.height() / m_source.height());
}

void BoxShrinker::Enter(int y)
{
    const int row = RowOf(y);
    // A new result row writes the previous one out and clears its sums, so the source rows of one
    // result row must arrive consecutively.
    if (row != m_row) {
        Flush();
        m_row = row;
    }
}

void BoxShrinker::Flush()
{
    if (m_row < 0 || m_result.isNull())
        return;
    auto* line = reinterpret_cast<QRgb*>(m_result.scanLine(m_row));
    for (int x = 0; x < m_target.width(); ++x) {
        quint64* sum = &m_sums[std::size_t(x) * 4];
        const quint64 count
            = quint64(m_columnPixels[std::size_t(x)]) * m_rowPixels[std::size_t(m_row)];
        // Adding half the count rounds to nearest: a sum of 1000 over 6 pixels gives (1000 + 3) /
        // 6 = 167.
        auto mean = [&](int channel) { return int((sum[channel] + count / 2) / count); };
        line[x] = qRgba(mean(1), mean(2), mean(3), mean(0));
        std::fill(sum, sum + 4, 0);
    }
    m_row = -1;
}

QImage ShrunkPicture(const QImage& picture, const QSize& pixels, QImage::Format format)
{
    BoxShrinker shrinker(picture.size(), pixels, format);
    // Only the bytes the pixels occupy are compared, not the padding to the line's end: 10 pixels
    // of 1 bit use (10 + 7) / 8 = 2 bytes.
    const auto usedBytes = std::size_t((qint64(picture.width()) * picture.depth() + 7) / 8);
    // A palette's colours are converted once, and its rows looked up in them.
    const bool indexed = picture.format() == QImage::Format_Indexed8;
    std::vector<QRgb> colours;
    if (indexed) {
        QImage palette(256, 1, QImage::Format_Indexed8);
        palette.setColorTable(picture.colorTable());
        // Indices beyond the table take the colour Qt's conversion gives them.
        for (int i = 0; i < 256; ++i)
            palette.scanLine(0)[i] = uchar(i);
        palette = palette.convertToFormat(format);
        const auto* converted = reinterpret_cast<const QRgb*>(palette.constScanLine(0));
        colours.assign(converted, converted + 256);
    }
    bool added = false;
    QImage row;
    for (int y = 0; y < picture.height(); ++y) {
        // added ensures that row y - 1 exists and that RepeatRow has a row's sums to repeat.
        if (added
            && std::memcmp(picture.constScanLine(y), picture.constScanLine(y - 1), usedBytes)
                == 0) {
            shrinker.RepeatRow(y);
            continue;
        }
        if (picture.format() == format) {
            shrinker.AddRow(y, reinterpret_cast<const QRgb*>(picture.constScanLine(y)));
        } else if (indexed) {
            shrinker.AddIndexedRow(y, picture.constScanLine(y), colours.data());
        } else {
            // row keeps the converted line alive while AddRow reads it.
            row = picture.copy(0, y, picture.width(), 1).convertToFormat(format);
            shrinker.AddRow(y, reinterpret_cast<const QRgb*>(row.constScanLine(0)));
        }
        added = true;
    }
    return shrinker.Result();
}

QImage ScaledPicture(const QImage& picture, const QSize& size, qreal devicePixelRatio)
{
    if (size.isEmpty() || picture.isNull())
        return picture;
    // Size 60 x 60 at ratio 2 gives 120 x 120; a picture of exactly that size skips scaling and is
    // only converted to format.
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    // The formats the painter draws fastest.
    const QImage::Format format
        = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage scaled;
    if (Shrinks(picture.size(), pixels)) {
        scaled = ShrunkPicture(picture, pixels, format);
    } else {
        scaled = picture.size() == pixels
            ? picture
            : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled = scaled.convertToFormat(format);
    }
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}
