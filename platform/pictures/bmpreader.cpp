#include "bmpreader.h"

// own
#include "bmpheader.h"
#include "findnocase.h"
#include "regularfile.h"
#include "shrinker.h"

// Qt
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

// Std
#include <algorithm>

namespace {

[[noreturn]] void ThrowNotBitmap(const QString& path)
{
    throw EPictureError(QStringLiteral("\"%1\" is not a valid bitmap").arg(path).toStdString());
}

// The pixels of an uncompressed 24-bit bitmap, shrunk to pixels as they are read from file,
// row by row, so the whole picture is never held; or a null image for other kinds of bitmap.
// header is the file's, found plausible.
QImage ReadShrunkBgrBitmap(QFile& file, const BmpHeader& header, const QSize& pixels)
{
    if (header.InfoSize < 40 || header.BitsPerPixel != 24 || header.Compression != 0)
        return {};
    const int width = int(header.Width);
    const int height = int(header.Height);
    if (!Shrinks(QSize(width, height), pixels) || !file.seek(header.PixelOffset))
        return {};
    const qint64 rowBytes = (qint64(width) * 3 + 3) / 4 * 4;
    const int rowsAtOnce = int(std::max<qint64>(1, 256 * 1024 / rowBytes));
    QByteArray rows(rowBytes * rowsAtOnce, Qt::Uninitialized);
    BoxShrinker shrinker(QSize(width, height), pixels, QImage::Format_RGB32);
    for (int done = 0; done < height;) {
        const int count = std::min(rowsAtOnce, height - done);
        if (file.read(rows.data(), rowBytes * count) != rowBytes * count)
            return {};
        for (int i = 0; i < count; ++i) {
            // Rows are stored bottom up unless the height is negative.
            const int y = header.TopDown ? done + i : height - 1 - (done + i);
            shrinker.AddBgrRow(y, reinterpret_cast<const uchar*>(rows.constData()) + i * rowBytes);
        }
        done += count;
    }
    return shrinker.Result();
}

QImage ReadWithQt(QFile& file, const QString& path)
{
    QImageReader reader(&file, "bmp");
    // The format is known: without this, Qt loads every image plugin it has to ask whether one
    // of them reads "bmp" better than its own reader.
    reader.setAutoDetectImageFormat(false);
    // The headers are checked first; Qt's own limit (256 MB) would refuse the largest of them.
    reader.setAllocationLimit(int(MaxPicturePixels * 4 / (1024 * 1024)) + 1);
    QImage image = reader.read();
    if (image.isNull())
        ThrowNotBitmap(path);
    return image;
}

} // namespace

QImage ReadBitmapFile(const QString& path, const QString& resolved,
    std::optional<FileStamp>* opened, const QSize& shrinkTo)
{
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, resolved, QIODevice::ReadOnly, &reason))
        throw EPictureError(QCoreApplication::translate("Pictures", "Cannot open file \"%1\". %2")
                                .arg(path, reason)
                                .toStdString());
    const std::optional<FileStamp> before = opened ? StampOfOpenFile(file.handle()) : std::nullopt;

    // Qt reads the pixels from the file itself, row by row: no copy of the whole file is held.
    constexpr int HeadersSize = 64;
    const QByteArray head = file.peek(HeadersSize);
    if (file.error() != QFileDevice::NoError)
        throw EPictureError(QCoreApplication::translate("Pictures", "Cannot read file \"%1\". %2")
                                .arg(path, file.errorString())
                                .toStdString());
    const std::optional<BmpHeader> header = ReadBmpHeader(head);
    // A picture too large to show is refused from its headers, with its size.
    if (header && !WithinPictureLimits(header->Width, header->Height))
        throw EPictureError(
            QStringLiteral("\"%1\" is not a valid bitmap: it is %2 x %3 pixels, and a picture "
                           "may have at most %4 a side and %5 million in all")
                .arg(path)
                .arg(header->Width)
                .arg(header->Height)
                .arg(MaxPictureSide)
                .arg(MaxPicturePixels / 1000000)
                .toStdString());
    if (!header || !PlausibleBmpHeader(*header, file.size()))
        ThrowNotBitmap(path);

    QImage image;
    // The commonest bitmap, larger than it is shown, is shrunk as it is read.
    if (!shrinkTo.isEmpty()) {
        image = ReadShrunkBgrBitmap(file, *header, shrinkTo);
        if (image.isNull() && !file.seek(0))
            ThrowNotBitmap(path);
    }
    if (image.isNull()) {
        image = ReadWithQt(file, path);
        // Any other bitmap larger than it is shown is shrunk before it is returned: a picture
        // of a few hundred bytes may declare 64 million pixels, which are let go at once.
        if (!shrinkTo.isEmpty() && Shrinks(image.size(), shrinkTo))
            image = ShrunkPicture(image, shrinkTo,
                image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                        : QImage::Format_RGB32);
    }
    if (opened) {
        const std::optional<FileStamp> after = StampOfOpenFile(file.handle());
        *opened = before && after == before ? before : std::nullopt;
    }
    return image;
}

QImage LoadBitmapFile(const QString& path) { return ReadBitmapFile(path, FindFileNoCase(path)); }
