/*
 * Reads the file header and information header of a BMP from its first bytes into a BmpHeader, and
 * checks such a header against the picture limits and the file's length. ReadBmpHeader comes
 * first, and PlausibleBmpHeader accepts its result only when Whole is set.
 */
#include "bmpheader.h"

// Qt
#include <QtEndian>

std::optional<BmpHeader> ReadBmpHeader(const QByteArray& head)
{
    // 26 bytes are the 14-byte file header plus the 12-byte old information header, the least any
    // header can hold.
    if (head.size() < 26 || head.at(0) != 'B' || head.at(1) != 'M')
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    BmpHeader header;
    header.PixelOffset = qFromLittleEndian<quint32>(bytes + 10);
    header.InfoSize = qFromLittleEndian<quint32>(bytes + 14);
    // The old header stores width and height as unsigned 16-bit values and has no compression
    // field, so 26 bytes hold it whole.
    if (header.InfoSize == 12) {
        header.Width = qFromLittleEndian<quint16>(bytes + 18);
        header.Height = qFromLittleEndian<quint16>(bytes + 20);
        header.BitsPerPixel = qFromLittleEndian<quint16>(bytes + 24);
        header.Whole = true;
        return header;
    }
    // Information sizes between 12 and 40 are refused; 34 bytes reach the end of the compression
    // field at offset 30.
    if (header.InfoSize < 40 || head.size() < 34)
        return std::nullopt;
    header.Width = qFromLittleEndian<qint32>(bytes + 18);
    // Height is widened before qAbs, so a stored -2147483648 becomes 2147483648 without
    // overflowing.
    const qint64 height = qFromLittleEndian<qint32>(bytes + 22);
    header.Height = qAbs(height);
    header.TopDown = height < 0;
    header.BitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
    header.Compression = qFromLittleEndian<quint32>(bytes + 30);
    // EncodedSize stays 0 when the head stops before offset 34.
    if (head.size() >= 38)
        header.EncodedSize = qFromLittleEndian<quint32>(bytes + 34);
    // 54 is 14 + 40, the end of the 40-byte information header.
    header.Whole = head.size() >= 54;
    return header;
}

bool WithinPictureLimits(qint64 width, qint64 height, qint64 mostPixels)
{
    // Both sides are checked first, so the product of two values of at most MaxPictureSide stays
    // far below qint64's range.
    return width <= MaxPictureSide && height <= MaxPictureSide && width * height <= mostPixels;
}

bool PlausibleBmpHeader(const BmpHeader& header, qint64 fileSize)
{
    if (!header.Whole || header.Width <= 0 || header.Height <= 0
        || !WithinPictureLimits(header.Width, header.Height))
        return false;
    // Rows read through bit masks are as plain as uncompressed ones, and their size follows from
    // the picture's; encoded pixels must declare theirs, as the format asks.
    constexpr quint32 Uncompressed = 0;
    constexpr quint32 BitFields = 3;
    constexpr quint32 AlphaBitFields = 6;
    const quint32 compression = header.Compression;
    const bool plainRows
        = compression == Uncompressed || compression == BitFields || compression == AlphaBitFields;
    // An offset at or past the end leaves no bytes for pixels.
    if (qint64(header.PixelOffset) >= fileSize)
        return false;
    if (plainRows) {
        // Rows are padded to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes.
        const qint64 rowBytes = (header.Width * header.BitsPerPixel + 31) / 32 * 4;
        if (header.BitsPerPixel == 0
            || qint64(header.PixelOffset) + rowBytes * header.Height > fileSize)
            return false;
    } else if (header.EncodedSize == 0
        || qint64(header.PixelOffset) + header.EncodedSize > fileSize) {
        return false;
    }
    return true;
}
