#include "pictures.h"
#include "bmpheader.h"

// own
#include "filestamp.h"
#include "regularfile.h"

// Qt
#include <QCache>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QtEndian>

// Std
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void ThrowNotBitmap(const QString& path)
{
    throw EPictureError(QStringLiteral("\"%1\" is not a valid bitmap").arg(path).toStdString());
}

// The width and height the headers at the start of a BMP file declare, when they are of a kind
// that PlausibleBmpHeaders knows.
std::optional<std::pair<qint64, qint64>> DeclaredSize(const QByteArray& head)
{
    if (head.size() < 26 || head.at(0) != 'B' || head.at(1) != 'M')
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    if (infoSize == 12)
        return std::pair { qint64(qFromLittleEndian<quint16>(bytes + 18)),
            qint64(qFromLittleEndian<quint16>(bytes + 20)) };
    if (infoSize >= 40 && head.size() >= 34)
        return std::pair { qint64(qFromLittleEndian<qint32>(bytes + 18)),
            qAbs(qint64(qFromLittleEndian<qint32>(bytes + 22))) };
    return std::nullopt;
}

} // namespace

bool PlausibleBmpHeaders(const QByteArray& head, qint64 fileSize)
{
    if (head.size() < 26 || head.at(0) != 'B' || head.at(1) != 'M')
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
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
    } else if (infoSize >= 40 && head.size() >= 54) {
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = qAbs(qint64(qFromLittleEndian<qint32>(bytes + 22)));
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
        compression = qFromLittleEndian<quint32>(bytes + 30);
        encodedSize = qFromLittleEndian<quint32>(bytes + 34);
    } else {
        return false;
    }
    if (width <= 0 || height <= 0 || width > MaxPictureSide || height > MaxPictureSide
        || width * height > MaxPicturePixels)
        return false;
    // Rows read through bit masks are as plain as uncompressed ones, and their size follows from
    // the picture's; encoded pixels must declare theirs, as the format asks.
    constexpr quint32 Uncompressed = 0;
    constexpr quint32 BitFields = 3;
    constexpr quint32 AlphaBitFields = 6;
    const bool plainRows
        = compression == Uncompressed || compression == BitFields || compression == AlphaBitFields;
    if (qint64(pixelOffset) >= fileSize)
        return false;
    if (plainRows) {
        const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        if (bitsPerPixel == 0 || qint64(pixelOffset) + rowBytes * height > fileSize)
            return false;
    } else if (encodedSize == 0 || qint64(pixelOffset) + encodedSize > fileSize) {
        return false;
    }
    return true;
}

bool PlausibleBmpHeader(const QByteArray& data) { return PlausibleBmpHeaders(data, data.size()); }

namespace {

// The names in a folder, as the case-insensitive search compares them, kept while the folder's
// stamp stays as it was: adding, removing or renaming an entry changes the folder's times.
struct FolderListing
{
    FileStamp Stamp;
    QStringList Entries;
};

QHash<QString, FolderListing>& FolderListings()
{
    static QHash<QString, FolderListing> listings;
    return listings;
}

// A few hundred folders are plenty for every set a player opens in a run; beyond that the
// listings start again.
constexpr qsizetype MaxFolderListings = 256;

QStringList FolderEntries(const QString& folder)
{
    const std::optional<FileStamp> stamp = StampOf(folder);
    auto& listings = FolderListings();
    if (stamp) {
        const auto kept = listings.constFind(folder);
        if (kept != listings.constEnd() && kept->Stamp == *stamp)
            return kept->Entries;
    }
    // The names alone, sorted as QDir sorts them by name: a listing through QDir would make
    // file information for each entry and sort that, several times the cost.
    QStringList entries;
    QDirIterator entry(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entry.hasNext()) {
        entry.next();
        entries << entry.fileName();
    }
    std::sort(entries.begin(), entries.end());
    if (stamp && Settled(*stamp) && StampOf(folder) == stamp) {
        if (listings.size() >= MaxFolderListings)
            listings.clear();
        listings.insert(folder, FolderListing { *stamp, entries });
    }
    return entries;
}

struct KeptPicture
{
    FileStamp Stamp;
    QImage Picture;
};

// The scaled pictures, by resolved path, size and pixel ratio; the least recently used go first
// once they fill MaxKeptBytes.
constexpr qsizetype MaxKeptBytes = 32 * 1024 * 1024;

// What a kept picture was made for: the resolved path, the control's size and the pixel ratio.
// A structure, not a string: formatting the ratio for a string key cost as much as the lookup.
struct KeptPictureKey
{
    QString Resolved;
    QSize Size;
    qreal DevicePixelRatio = 1.0;

    bool operator==(const KeptPictureKey&) const = default;
};

size_t qHash(const KeptPictureKey& key, size_t seed = 0)
{
    return qHashMulti(
        seed, key.Resolved, key.Size.width(), key.Size.height(), key.DevicePixelRatio);
}

QCache<KeptPictureKey, KeptPicture>& KeptPictures()
{
    static QCache<KeptPictureKey, KeptPicture> pictures(MaxKeptBytes);
    return pictures;
}

PictureCacheCounts& Counts()
{
    static PictureCacheCounts counts;
    return counts;
}

// Shrinks a picture by averaging: each pixel of the result is the mean of the block of source
// pixels that falls on it. The rows of one block come together, top down or bottom up.
class BoxShrinker
{
public:
    BoxShrinker(const QSize& source, const QSize& target, QImage::Format format)
        : m_source(source)
        , m_target(target)
        , m_result(target, format)
        , m_columnStart(std::size_t(target.width()) + 1, source.width())
        , m_columnPixels(std::size_t(target.width()), 0)
        , m_rowPixels(std::size_t(target.height()), 0)
        , m_sums(std::size_t(target.width()) * 4, 0)
    {
        // Source column x falls on result column x * target / source: each result column
        // takes a run of neighbouring source columns.
        for (int x = source.width() - 1; x >= 0; --x) {
            const auto column = std::size_t(qint64(x) * target.width() / source.width());
            m_columnStart[column] = x;
            ++m_columnPixels[column];
        }
        for (std::size_t column = std::size_t(target.width()); column-- > 0;)
            m_columnStart[column] = std::min(m_columnStart[column], m_columnStart[column + 1]);
        for (int y = 0; y < source.height(); ++y)
            ++m_rowPixels[std::size_t(RowOf(y))];
    }

    // Adds source row y, of 0xAARRGGBB pixels.
    void AddRow(int y, const QRgb* pixels)
    {
        Enter(y);
        for (std::size_t column = 0; column < m_columnPixels.size(); ++column) {
            // A run is at most 16384 pixels: its sums fit in 32 bits.
            quint32 alpha = 0, red = 0, green = 0, blue = 0;
            for (int x = m_columnStart[column]; x < m_columnStart[column + 1]; ++x) {
                const QRgb pixel = pixels[x];
                alpha += uint(qAlpha(pixel));
                red += uint(qRed(pixel));
                green += uint(qGreen(pixel));
                blue += uint(qBlue(pixel));
            }
            quint64* sum = &m_sums[column * 4];
            sum[0] += alpha;
            sum[1] += red;
            sum[2] += green;
            sum[3] += blue;
        }
    }

    // Adds source row y of a 24-bit bitmap: blue, green and red bytes.
    void AddBgrRow(int y, const uchar* bytes)
    {
        Enter(y);
        for (std::size_t column = 0; column < m_columnPixels.size(); ++column) {
            quint32 red = 0, green = 0, blue = 0;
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

    QImage Result()
    {
        Flush();
        return m_result;
    }

private:
    int RowOf(int y) const { return int(qint64(y) * m_target.height() / m_source.height()); }

    void Enter(int y)
    {
        const int row = RowOf(y);
        if (row != m_row) {
            Flush();
            m_row = row;
        }
    }

    void Flush()
    {
        if (m_row < 0 || m_result.isNull())
            return;
        auto* line = reinterpret_cast<QRgb*>(m_result.scanLine(m_row));
        for (int x = 0; x < m_target.width(); ++x) {
            quint64* sum = &m_sums[std::size_t(x) * 4];
            const quint64 count
                = quint64(m_columnPixels[std::size_t(x)]) * m_rowPixels[std::size_t(m_row)];
            auto mean = [&](int channel) { return int((sum[channel] + count / 2) / count); };
            line[x] = qRgba(mean(1), mean(2), mean(3), mean(0));
            std::fill(sum, sum + 4, 0);
        }
        m_row = -1;
    }

    QSize m_source;
    QSize m_target;
    QImage m_result;
    std::vector<int> m_columnStart;
    std::vector<qint64> m_columnPixels;
    std::vector<qint64> m_rowPixels;
    std::vector<quint64> m_sums;
    int m_row = -1;
};

// Whether a picture of source pixels is shrunk to pixels by averaging: smaller in both
// directions. Anything else is scaled by Qt.
bool Shrinks(const QSize& source, const QSize& pixels)
{
    return source != pixels && pixels.width() <= source.width()
        && pixels.height() <= source.height() && !pixels.isEmpty();
}

// The pixels of an uncompressed 24-bit bitmap, shrunk to pixels as they are read from file,
// row by row, so the whole picture is never held; or a null image for other kinds of bitmap.
QImage ReadShrunkBgrBitmap(QFile& file, const QByteArray& head, const QSize& pixels)
{
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    if (head.size() < 34 || qFromLittleEndian<quint32>(bytes + 14) < 40
        || qFromLittleEndian<quint16>(bytes + 28) != 24
        || qFromLittleEndian<quint32>(bytes + 30) != 0)
        return {};
    const int width = qFromLittleEndian<qint32>(bytes + 18);
    const qint32 signedHeight = qFromLittleEndian<qint32>(bytes + 22);
    const int height = qAbs(signedHeight);
    if (!Shrinks(QSize(width, height), pixels)
        || !file.seek(qFromLittleEndian<quint32>(bytes + 10)))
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
            const int y = signedHeight > 0 ? height - 1 - (done + i) : done + i;
            shrinker.AddBgrRow(y, reinterpret_cast<const uchar*>(rows.constData()) + i * rowBytes);
        }
        done += count;
    }
    return shrinker.Result();
}

QImage ReadWithQt(QFile& file, const QString& path);

// Decodes the BMP file at resolved, reporting failures under the name the program asked for.
// When opened is given, it receives the stamp of the file as it was open, if that stayed the
// same while it was read.
QImage DecodeBitmapFile(const QString& path, const QString& resolved,
    std::optional<FileStamp>* opened = nullptr, const QSize& shrinkTo = QSize())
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
    // A picture too large to show is refused from its headers, with its size.
    if (const auto declared = DeclaredSize(head)) {
        const auto [width, height] = *declared;
        if (width > MaxPictureSide || height > MaxPictureSide || width * height > MaxPicturePixels)
            throw EPictureError(
                QStringLiteral("\"%1\" is not a valid bitmap: it is %2 x %3 pixels, and a picture "
                               "may have at most %4 a side and %5 million in all")
                    .arg(path)
                    .arg(width)
                    .arg(height)
                    .arg(MaxPictureSide)
                    .arg(MaxPicturePixels / 1000000)
                    .toStdString());
    }
    if (!PlausibleBmpHeaders(head, file.size()))
        ThrowNotBitmap(path);

    QImage image;
    // The commonest bitmap, larger than it is shown, is shrunk as it is read.
    if (!shrinkTo.isEmpty()) {
        image = ReadShrunkBgrBitmap(file, head, shrinkTo);
        if (image.isNull() && !file.seek(0))
            ThrowNotBitmap(path);
    }
    if (image.isNull())
        image = ReadWithQt(file, path);
    if (opened) {
        const std::optional<FileStamp> after = StampOfOpenFile(file.handle());
        *opened = before && after == before ? before : std::nullopt;
    }
    return image;
}

QImage ReadWithQt(QFile& file, const QString& path)
{
    QImageReader reader(&file, "bmp");
    // The format is known: without this, Qt loads every image plugin it has to ask whether one
    // of them reads "bmp" better than its own reader.
    reader.setAutoDetectImageFormat(false);
    // The headers are checked above; Qt's own limit (256 MB) would refuse the largest of them.
    reader.setAllocationLimit(int(MaxPicturePixels * 4 / (1024 * 1024)) + 1);
    QImage image = reader.read();
    if (image.isNull())
        ThrowNotBitmap(path);
    return image;
}

} // namespace

QString FindFileNoCase(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    // Most often only the file's name differs in letter case. When its folder exists as
    // spelled, every folder above it does too, so the search below would keep them all as
    // they are: the folder's listing decides alone.
    if (const qsizetype slash = path.lastIndexOf(QLatin1Char('/')); slash > 0) {
        const QString folder = path.left(slash);
        if (StampOf(folder)) {
            const QString name = path.mid(slash + 1);
            const QStringList entries = FolderEntries(folder);
            // Names that differ in letter case alone have the same length.
            const auto match
                = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
                      return entry.size() == name.size()
                          && entry.compare(name, Qt::CaseInsensitive) == 0;
                  });
            return match == entries.end() || name.isEmpty() ? path
                                                            : folder + QLatin1Char('/') + *match;
        }
    }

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
        const QStringList entries = FolderEntries(found.isEmpty() ? QStringLiteral("/") : found);
        const auto match = std::find_if(entries.begin(), entries.end(),
            [&](const QString& name) { return name.compare(part, Qt::CaseInsensitive) == 0; });
        if (match == entries.end())
            return path;
        found += QLatin1Char('/') + *match;
    }
    return found;
}

QImage LoadBitmapFile(const QString& path) { return DecodeBitmapFile(path, FindFileNoCase(path)); }

QImage ScaledPicture(const QImage& picture, const QSize& size, qreal devicePixelRatio)
{
    if (size.isEmpty() || picture.isNull())
        return picture;
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    // The formats the painter draws fastest.
    const QImage::Format format
        = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage scaled;
    if (Shrinks(picture.size(), pixels)) {
        const QImage source = picture.convertToFormat(format);
        BoxShrinker shrinker(source.size(), pixels, format);
        for (int y = 0; y < source.height(); ++y)
            shrinker.AddRow(y, reinterpret_cast<const QRgb*>(source.constScanLine(y)));
        scaled = shrinker.Result();
    } else {
        scaled = picture.size() == pixels
            ? picture
            : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled = scaled.convertToFormat(format);
    }
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

QImage LoadScaledPicture(const QString& path, const QSize& size, qreal devicePixelRatio)
{
    const QString resolved = FindFileNoCase(path);
    const KeptPictureKey key { resolved, size, devicePixelRatio };
    auto& kept = KeptPictures();
    if (const std::optional<FileStamp> stamp = StampOf(resolved)) {
        if (const KeptPicture* picture = kept.object(key); picture && picture->Stamp == *stamp) {
            ++Counts().Reused;
            return picture->Picture;
        }
    }

    std::optional<FileStamp> opened;
    const QSize pixels = size.isEmpty() ? QSize() : (QSizeF(size) * devicePixelRatio).toSize();
    const QImage picture
        = ScaledPicture(DecodeBitmapFile(path, resolved, &opened, pixels), size, devicePixelRatio);
    ++Counts().Decoded;
    // Kept only when what was read is what the path names now and any later change will show
    // in the file's stamp.
    if (opened && Settled(*opened) && StampOf(resolved) == opened) {
        const qsizetype bytes = std::max<qsizetype>(picture.sizeInBytes(), 1);
        kept.insert(key, new KeptPicture { *opened, picture }, bytes);
    } else {
        kept.remove(key);
    }
    return picture;
}

PictureCacheCounts PictureCacheCounters() { return Counts(); }

void ClearPictureCache()
{
    KeptPictures().clear();
    FolderListings().clear();
    Counts() = {};
}
