#pragma once

// Qt
#include <QByteArray>
#include <QtEndian>

// The file and info headers (54 bytes) of a BMP declaring width x height at bitsPerPixel, with
// paletteBytes of palette after them, where the pixels start, then pixelBytes of pixels; every
// byte not named here is zero. Tests that feed the loader files of their own build them on it.
inline QByteArray BmpBytes(
    qint32 width, qint32 height, quint16 bitsPerPixel, int paletteBytes, qint64 pixelBytes)
{
    QByteArray data(54 + paletteBytes + pixelBytes, '\0');
    auto* b = reinterpret_cast<uchar*>(data.data());
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(data.size()), b + 2);
    qToLittleEndian<quint32>(quint32(54 + paletteBytes), b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(width, b + 18);
    qToLittleEndian<qint32>(height, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(bitsPerPixel, b + 28);
    return data;
}
