/*
 * Encodes a picture as a 24-bit BMP in memory through Qt's BMP writer.
 */
#include "bmpwriter.h"

// Qt
#include <QBuffer>
#include <QImageWriter>

QByteArray EncodeSetBmp(const QImage& picture)
{
    QByteArray bytes;
    if (picture.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    // Converting to RGB888 drops any alpha, and a failed write yields empty bytes.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB888)))
        return {};
    return bytes;
}
