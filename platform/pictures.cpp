#include "pictures.h"
#include "bmpheader.h"

// Qt
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace {

[[noreturn]] void ThrowNotBitmap(const QString& path)
{
    throw EPictureError(QStringLiteral("\"%1\" is not a valid bitmap").arg(path).toStdString());
}

} // namespace

// Checks the headers of a BMP file before Qt decodes it, so a file that claims an enormous
// picture is refused without allocating memory for it, and one whose pixels are cut short is
// not shown half drawn.
bool PlausibleBmpHeader(const QByteArray& data)
{
    if (data.size() < 26 || data.at(0) != 'B' || data.at(1) != 'M')
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const quint32 pixelOffset = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    qint64 width = 0;
    qint64 height = 0;
    int bitsPerPixel = 0;
    quint32 compression = 0;
    quint32 encodedSize = 0;
    if (infoSize == 12) {
        width = qFromLittleEndian<quint16>(bytes + 18);
        height = qFromLittleEndian<quint16>(bytes + 20);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 24);
    } else if (infoSize >= 40 && data.size() >= 54) {
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = qAbs(qint64(qFromLittleEndian<qint32>(bytes + 22)));
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
        compression = qFromLittleEndian<quint32>(bytes + 30);
        encodedSize = qFromLittleEndian<quint32>(bytes + 34);
    } else {
        return false;
    }
    if (width <= 0 || height <= 0 || width > MaxPictureSide || height > MaxPictureSide)
        return false;
    // Rows read through bit masks are as plain as uncompressed ones, and their size follows from
    // the picture's; encoded pixels must declare theirs, as the format asks.
    constexpr quint32 Uncompressed = 0;
    constexpr quint32 BitFields = 3;
    constexpr quint32 AlphaBitFields = 6;
    const bool plainRows
        = compression == Uncompressed || compression == BitFields || compression == AlphaBitFields;
    if (qint64(pixelOffset) >= data.size())
        return false;
    if (plainRows) {
        const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        if (bitsPerPixel == 0 || qint64(pixelOffset) + rowBytes * height > data.size())
            return false;
    } else if (encodedSize == 0 || qint64(pixelOffset) + encodedSize > data.size()) {
        return false;
    }
    return true;
}

QString FindFileNoCase(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    const QStringList parts = path.split(QLatin1Char('/'));
    QString found = parts.front();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString exact = found + QLatin1Char('/') + part;
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")
            || QFileInfo::exists(exact)) {
            found = exact;
            continue;
        }
        const QDir dir(found.isEmpty() ? QStringLiteral("/") : found);
        const QStringList entries = dir.entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        const auto match = std::find_if(entries.begin(), entries.end(),
            [&](const QString& name) { return name.compare(part, Qt::CaseInsensitive) == 0; });
        if (match == entries.end())
            return path;
        found += QLatin1Char('/') + *match;
    }
    return found;
}

QImage LoadBitmapFile(const QString& path)
{
    QFile file(FindFileNoCase(path));
    if (!file.open(QIODevice::ReadOnly))
        throw EPictureError(QStringLiteral("Cannot open file \"%1\". %2")
                                .arg(path, file.errorString())
                                .toStdString());

    // A bitmap on the board is a few tens of kilobytes; anything beyond what the largest
    // accepted picture can need is not a picture of ours.
    constexpr qint64 MaxFileSize = qint64(MaxPictureSide) * MaxPictureSide * 4 + 65536;
    if (file.size() > MaxFileSize)
        ThrowNotBitmap(path);
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EPictureError(QStringLiteral("Cannot read file \"%1\". %2")
                                .arg(path, file.errorString())
                                .toStdString());
    if (!PlausibleBmpHeader(data))
        ThrowNotBitmap(path);

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    if (image.isNull())
        ThrowNotBitmap(path);
    return image;
}
