#pragma once

// own
#include "pngbytes.h"

// Qt
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtEndian>

// Std
#include <algorithm>
#include <vector>

// Pictures whose files are small and whose decoding costs far more: what a crafted picture set or
// folder of photos may hold. The tests and the picture benchmark make them alike.

namespace PictureBombs {

// A progressive JPEG of picture, as QImageWriter writes it.
inline QByteArray Progressive(const QImage& picture)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    return data;
}

// jpeg with its last scan (the segment's header and the coded data up to the next marker)
// repeated until the file holds scans scans in all: each one the decoder runs over every block
// of the picture again.
inline QByteArray WithRepeatedScans(const QByteArray& jpeg, int scans)
{
    const auto byte = [&jpeg](qsizetype at) { return quint8(jpeg[at]); };
    std::vector<qsizetype> starts;
    qsizetype end = -1;
    for (qsizetype at = 2; at + 2 <= jpeg.size();) {
        const quint8 marker = byte(at + 1);
        if (marker == 0xD9) {
            end = at;
            break;
        }
        if (at + 4 > jpeg.size())
            break;
        const qsizetype length = (qsizetype(byte(at + 2)) << 8) | byte(at + 3);
        if (marker != 0xDA) {
            at += 2 + length;
            continue;
        }
        starts.push_back(at);
        // The coded data runs to the next marker other than a stuffed zero or a restart.
        at += 2 + length;
        while (at + 1 < jpeg.size()
            && !(byte(at) == 0xFF && byte(at + 1) != 0
                && (byte(at + 1) < 0xD0 || byte(at + 1) > 0xD7)))
            ++at;
    }
    if (starts.empty() || end < 0)
        return {};
    const QByteArray last = jpeg.mid(starts.back(), end - starts.back());
    QByteArray result = jpeg.left(end);
    for (auto count = qsizetype(starts.size()); count < scans; ++count)
        result += last;
    return result + jpeg.mid(end);
}

// The PNG file of a width x height RGBA picture, all transparent, its rows compressed as a run of
// zeros (deflate's fixed codes): under two megabytes for 8000 x 8000, 256 MB once decoded.
inline QByteArray TransparentPng(quint32 width, quint32 height)
{
    // Every byte of the rows is zero, filter bytes included: a literal zero, then copies of the
    // byte before, 258 at a time.
    const quint64 total = quint64(height) * (quint64(width) * 4 + 1);
    QByteArray deflated("\x78\x01", 2);
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](quint32 value, int length) { // least significant bit first
        bits |= value << count;
        count += length;
        while (count >= 8) {
            deflated += char(bits & 0xff);
            bits >>= 8;
            count -= 8;
        }
    };
    // Huffman codes are written most significant bit first.
    const auto code = [&](quint32 value, int length) {
        for (int bit = length - 1; bit >= 0; --bit)
            put((value >> bit) & 1u, 1);
    };
    put(1, 1); // the last block
    put(1, 2); // fixed codes
    code(0x30, 8); // literal 0
    quint64 left = total - 1;
    while (left >= 258 + 3) {
        code(0xC5, 8); // length 258
        code(0, 5); // distance 1
        left -= 258;
    }
    while (left-- > 0)
        code(0x30, 8);
    code(0, 7); // end of block
    if (count > 0)
        put(0, 8 - count);
    // Adler-32 of the zeros: the first sum stays 1, the second adds 1 for each byte.
    const quint32 adler = (quint32(total % 65521) << 16) | 1u;
    deflated += BigEndian32(adler);

    const QByteArray header
        = BigEndian32(width) + BigEndian32(height) + QByteArray("\x08\x06\0\0\0", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header)
        + PngChunk("IDAT", deflated) + PngChunk("IEND", {});
}

// What the rows of an 8-bit run-length BMP hold.
enum class RunRows {
    None, // the pixels end at once: every pixel is left at colour 0
    Marked, // one pixel a row, of a colour unlike the row before's: four bytes a row
    Full, // every pixel, in runs of 255 of changing colours: 130 bytes a row of 16384
};

// An 8-bit run-length BMP that declares width x height, about a kilobyte (most of it the
// palette) beside its rows, that a reader decoding it whole holds as width x height bytes or
// more.
inline QByteArray Rle8Bmp(qint32 width, qint32 height, RunRows rows = RunRows::None)
{
    constexpr int PaletteBytes = 256 * 4;
    QByteArray pixels;
    for (qint32 y = 0; rows != RunRows::None && y < height; ++y) {
        if (rows == RunRows::Marked) {
            pixels += char(1);
            pixels += char(1 + y % 255);
        }
        for (qint32 x = 0, run = 0; rows == RunRows::Full && x < width; x += 255, ++run) {
            pixels += char(std::min<qint32>(255, width - x));
            pixels += char((y * 7 + run * 13) % 256);
        }
        pixels += QByteArray("\0\0", 2); // end of the row
    }
    const QByteArray endOfBitmap = pixels + QByteArray("\0\x01", 2);
    QByteArray data(54 + PaletteBytes, '\0');
    auto* b = reinterpret_cast<uchar*>(data.data());
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(data.size() + endOfBitmap.size()), b + 2);
    qToLittleEndian<quint32>(quint32(54 + PaletteBytes), b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(width, b + 18);
    qToLittleEndian<qint32>(height, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(8, b + 28);
    qToLittleEndian<quint32>(1, b + 30); // RLE8
    qToLittleEndian<quint32>(quint32(endOfBitmap.size()), b + 34);
    for (int colour = 0; colour < 256; ++colour) {
        b[54 + colour * 4] = uchar(colour);
        b[54 + colour * 4 + 1] = uchar(255 - colour);
        b[54 + colour * 4 + 2] = uchar(colour / 2);
    }
    return data + endOfBitmap;
}

// A damaged JPEG: its start and the marker of its first segment, then 200 bytes of noise from
// seed.
inline QByteArray DamagedJpeg(quint32 seed)
{
    QByteArray data("\xFF\xD8\xFF\xE0", 4);
    QRandomGenerator noise(seed);
    for (int i = 0; i < 200; ++i)
        data += char(noise.bounded(256));
    return data;
}

} // namespace PictureBombs
