#pragma once

// Qt
#include <QByteArray>
#include <QtEndian>

// Std
#include <array>

// value as the four bytes, most significant first, that PNG files store numbers in.
inline QByteArray BigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// One chunk of a PNG file: the length of data, the type, data, and the CRC-32 of type and data.
// Tests that feed readers PNG files of their own build them on it.
inline QByteArray PngChunk(const char* type, const QByteArray& data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> values {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
            values[n] = c;
        }
        return values;
    }();
    const QByteArray body = QByteArray(type) + data;
    quint32 crc = 0xffffffffu;
    for (const char byte : body)
        crc = table[(crc ^ quint8(byte)) & 0xffu] ^ (crc >> 8);
    return BigEndian32(quint32(data.size())) + body + BigEndian32(~crc);
}
