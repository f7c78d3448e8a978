#pragma once

// own
#include "bmpheader.h"
#include "pngbytes.h"

// Qt
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <QtEndian>

// Std
#include <algorithm>
#include <cstdlib>
#include <optional>

// Photos made for the tests of tavilo-makeset: flat colours, so what became of them can be read
// back from the set, with margins in another colour where a crop must cut them away.

namespace Photos {

// The colour of the parts outside the centred square, which no face may show.
inline const QColor Margin(0, 200, 0);

// A photo of the given size: its centred square in centre, the rest in Margin.
inline QImage Banded(int width, int height, const QColor& centre)
{
    QImage photo(width, height, QImage::Format_RGB32);
    photo.fill(Margin);
    const int side = std::min(width, height);
    QPainter painter(&photo);
    painter.fillRect((width - side) / 2, (height - side) / 2, side, side, centre);
    return photo;
}

// Sets the EXIF orientation of a JPEG file's data (1 upright, 3 upside down, 6 to be turned a
// quarter clockwise, 8 a quarter anticlockwise), as cameras write it.
inline QByteArray WithOrientation(const QByteArray& jpeg, quint16 orientation)
{
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);
    const auto be16 = [&](quint16 value) {
        tiff += char(value >> 8);
        tiff += char(value & 0xff);
    };
    be16(1); // one entry
    be16(0x0112); // Orientation
    be16(3); // SHORT
    tiff += QByteArray("\0\0\0\x01", 4); // one value
    be16(orientation);
    be16(0);
    tiff += QByteArray(4, '\0'); // no further directory
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    segment += char((payload.size() + 2) >> 8);
    segment += char((payload.size() + 2) & 0xff);
    segment += payload;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// The PNG file of a picture said to be width x height pixels, whose pixels are missing: a
// reader learns its size and can decode nothing.
inline QByteArray PngHeaderOnly(quint32 width, quint32 height)
{
    // 8 bits per channel, RGB, no interlace.
    const QByteArray header
        = BigEndian32(width) + BigEndian32(height) + QByteArray("\x08\x02\0\0\0", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header)
        + PngChunk("IDAT", QByteArray("\x78\x9c\xff\xff", 4)) + PngChunk("IEND", {});
}

// The JPEG jpeg with its frame header saying width x height pixels: a few kilobytes that a
// decoder would inflate to the declared size.
inline QByteArray WithJpegSize(QByteArray jpeg, quint16 width, quint16 height)
{
    for (qsizetype at = 2; at + 9 < jpeg.size();) {
        const auto marker = quint8(jpeg[at + 1]);
        if (marker >= 0xC0 && marker <= 0xC2) {
            qToBigEndian(height, jpeg.data() + at + 5);
            qToBigEndian(width, jpeg.data() + at + 7);
            return jpeg;
        }
        at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    }
    return {};
}

// A progressive JPEG of picture.
inline QByteArray ProgressiveJpeg(const QImage& picture)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    return data;
}

// A GIF of a few dozen bytes whose logical screen is width x height pixels, holding one pixel.
inline QByteArray GifScreen(quint16 width, quint16 height)
{
    QByteArray gif("GIF89a");
    gif += char(width & 0xff);
    gif += char(width >> 8);
    gif += char(height & 0xff);
    gif += char(height >> 8);
    gif += QByteArray("\x80\0\0" "\0\0\0\xff\xff\xff", 9); // two colours
    gif += QByteArray("\x2c\0\0\0\0\x01\0\x01\0\0", 10); // one pixel at the corner
    gif += QByteArray("\x02\x02\x44\x01\0\x3b", 6);
    return gif;
}

inline bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

inline QByteArray Encoded(const QImage& picture, const char* format, int quality = 95)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, quality);
    return data;
}

// Whether two colours differ by at most tolerance in every channel (JPEG shifts them a little).
inline bool Near(QRgb a, const QColor& b, int tolerance = 12)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance
        && std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// The headers of the BMP file at path, read as the game reads them; nothing when it is no BMP.
inline std::optional<BmpHeader> ReadBmpFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadBmpHeader(file.read(64));
}

} // namespace Photos
