#include "setmaker.h"

// own
#include "pictures.h"
#include "regularfile.h"
#include "setfiles.h"
#include "setfolders.h"
#include "tileart.h"

// Qt
#include <QBuffer>
#include <QCollator>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSaveFile>

// Std
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#if defined(Q_OS_UNIX)
#include <dirent.h>
#endif

namespace {

// The largest photo file read, in bytes: a camera's 6000 x 4000 photo as an uncompressed BMP
// holds 72 MB. The file is read whole, once, and decoded from memory: a damaged file then costs
// its decoder no reads from the disk, however often it looks for more data.
constexpr qint64 MaxPhotoFileBytes = qint64(100) * 1024 * 1024;

// The most memory a picture decoded whole may take, in bytes: beside the file's own bytes it
// keeps a reading within 300 MB. A camera's 6000 x 4000 photo in a PNG takes 96 MB.
constexpr qint64 MaxDecodedBytes = qint64(128) * 1000 * 1000;

// How much memory Qt's readers may allocate for one picture, in megabytes: more than any picture
// the limits below let through.
constexpr int ReadingLimitMb = int(MaxDecodedBytes / (1024 * 1024)) + 16;

// A progressive JPEG keeps every coefficient of the whole picture while it is decoded, scaled
// or not: up to six bytes a pixel. Beyond this many pixels it would cost more than a photo may.
constexpr qint64 MaxProgressiveJpegPixels = qint64(24) * 1000 * 1000;

// The decoder of a JPEG goes over every block of the picture at each scan, and a file may repeat
// its scans at a few bytes each: the pixels times the scans are held to this. A camera's
// progressive photo of 24 million pixels has about ten scans.
constexpr qint64 MaxJpegScanPixels = qint64(500) * 1000 * 1000;

// What the decoder of a JPEG goes through before its end: whether it has a frame header and
// whether that is progressive, and how many scans it holds.
struct JpegPasses
{
    bool Frame = false;
    bool Progressive = false;
    qint64 Scans = 0;
};

// The frame and the scans of the JPEG data, found as the decoder finds them: by their markers,
// skipping each segment by its length and the coded data of a scan up to the next marker, until
// the end of the image or of the data.
JpegPasses ReadJpegPasses(const QByteArray& data)
{
    JpegPasses passes;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype size = data.size();
    qsizetype at = 2;
    while (at + 1 < size) {
        if (bytes[at] != 0xFF) {
            const void* next = std::memchr(bytes + at, 0xFF, std::size_t(size - at));
            if (!next)
                break;
            at = static_cast<const unsigned char*>(next) - bytes;
            continue;
        }
        const unsigned marker = bytes[at + 1];
        if (marker == 0xD9) // end of image
            break;
        // A fill byte, a stuffed zero in coded data, a restart and the markers without a
        // segment.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0x00 || marker == 0x01 || marker == 0xD8
            || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (at + 4 > size)
            break;
        // SOF0 to SOF15 but DHT, JPG and DAC; SOF2, SOF6, SOF10 and SOF14 are the progressive
        // ones.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            passes.Frame = true;
        if (marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE)
            passes.Progressive = true;
        if (marker == 0xDA)
            ++passes.Scans;
        const qsizetype length = (qsizetype(bytes[at + 2]) << 8) | bytes[at + 3];
        // A segment that runs past the end: the decoder would ask for the missing bytes again
        // and again.
        if (at + 2 + length > size)
            break;
        at += 2 + length;
    }
    return passes;
}

// Why a picture that declares size, in format, is not read at all; empty when it may be read.
// mostPixels is what the format may hold, decoded as it is.
QString SizeRefusal(const QSize& size, const QString& kind, qint64 mostPixels)
{
    if (WithinPictureLimits(size.width(), size.height(), mostPixels))
        return {};
    return QCoreApplication::translate("SetMaker",
        "the picture is %1 x %2 pixels, too large to read (a %3 picture may "
        "have at most %4 pixels a side and %5 million in all)")
        .arg(size.width())
        .arg(size.height())
        .arg(kind)
        .arg(MaxPictureSide)
        .arg(mostPixels / 1000000);
}

// Collects what the picture readers complain of on its own thread while it lives, instead of
// printing it: the program says in its own words what became of a file. Photos are read on
// several threads at once, so each reading collects only its own thread's messages, and the
// messages of every other thread go on to the handler that was there before.
class ReaderComplaints
{
public:
    ReaderComplaints()
    {
        static std::once_flag installed;
        std::call_once(
            installed, [] { s_previous = qInstallMessageHandler(&ReaderComplaints::Record); });
        t_active = this;
    }
    ~ReaderComplaints() { t_active = nullptr; }
    ReaderComplaints(const ReaderComplaints&) = delete;
    ReaderComplaints& operator=(const ReaderComplaints&) = delete;

    // Whether the decoder ran out of data: a JPEG cut short still yields a picture, its
    // missing part filled with grey.
    bool CutShort() const
    {
        return std::any_of(m_messages.begin(), m_messages.end(), [](const QString& message) {
            return message.contains(QLatin1String("premature end"), Qt::CaseInsensitive);
        });
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (t_active)
            t_active->m_messages.append(message);
        else if (s_previous)
            s_previous(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }

    static inline thread_local ReaderComplaints* t_active = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QStringList m_messages;
};

// A photo's bytes as its decoder reads them, which run dry once the reading is to stop: the
// decoder then gives up within its next few kilobytes, however large the photo.
class StoppableBuffer : public QBuffer
{
public:
    StoppableBuffer(QByteArray* data, const std::function<bool()>& stopped)
        : QBuffer(data)
        , m_stopped(stopped)
    { }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_stopped && m_stopped())
            return -1;
        return QBuffer::readData(data, maxSize);
    }

private:
    const std::function<bool()>& m_stopped;
};

QString ReadFailure(const QImageReader& reader)
{
    switch (reader.error()) {
    case QImageReader::UnsupportedFormatError:
        return QCoreApplication::translate(
            "SetMaker", "not a picture in a format this program reads");
    case QImageReader::InvalidDataError:
        return QCoreApplication::translate("SetMaker", "the picture is damaged or cut short (%1)")
            .arg(reader.errorString());
    default:
        return reader.errorString();
    }
}

// Compares two names run by run: runs of digits by their value, other runs by the collator.
int NaturalCompare(const QString& a, const QString& b, const QCollator& collator)
{
    qsizetype i = 0;
    qsizetype j = 0;
    const auto run = [](const QString& text, qsizetype& at) {
        const qsizetype from = at;
        const bool digits = text[at].isDigit();
        while (at < text.size() && text[at].isDigit() == digits)
            ++at;
        return QStringView(text).sliced(from, at - from);
    };
    while (i < a.size() && j < b.size()) {
        const bool digits = a[i].isDigit();
        if (digits != b[j].isDigit())
            return collator.compare(QStringView(a).sliced(i), QStringView(b).sliced(j));
        QStringView x = run(a, i);
        QStringView y = run(b, j);
        if (digits) {
            // By value: leading zeros aside, the longer run is the larger number.
            while (x.size() > 1 && x.front().digitValue() == 0)
                x = x.sliced(1);
            while (y.size() > 1 && y.front().digitValue() == 0)
                y = y.sliced(1);
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            for (qsizetype k = 0; k < x.size(); ++k) {
                if (x[k].digitValue() != y[k].digitValue())
                    return x[k].digitValue() < y[k].digitValue() ? -1 : 1;
            }
        } else if (const int order = collator.compare(x, y); order != 0) {
            return order;
        }
    }
    return (i < a.size()) - (j < b.size());
}

// The centred square of the picture, laid on white where it is transparent (a BMP would show it
// black), and scaled smoothly to the set's side. The square is read a row at a time, so a large
// picture is never copied whole; a larger square is averaged down as its rows come.
QImage FaceOf(const QImage& picture)
{
    const int side = std::min(picture.width(), picture.height());
    const int left = (picture.width() - side) / 2;
    const int top = (picture.height() - side) / 2;
    QImage row;
    const auto rowOnWhite = [&](int y) {
        row = picture.copy(left, top + y, side, 1)
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        auto* pixels = reinterpret_cast<QRgb*>(row.scanLine(0));
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = pixels[x];
            const int clear = 255 - qAlpha(pixel);
            pixels[x] = qRgb(qRed(pixel) + clear, qGreen(pixel) + clear, qBlue(pixel) + clear);
        }
        return reinterpret_cast<const QRgb*>(row.constScanLine(0));
    };
    if (side > SetPictureSide) {
        BoxShrinker shrinker(
            QSize(side, side), QSize(SetPictureSide, SetPictureSide), QImage::Format_RGB32);
        for (int y = 0; y < side; ++y)
            shrinker.AddRow(y, rowOnWhite(y));
        return shrinker.Result();
    }
    QImage square(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        std::memcpy(square.scanLine(y), rowOnWhite(y), std::size_t(side) * sizeof(QRgb));
    if (side == SetPictureSide)
        return square;
    return square.scaled(
        SetPictureSide, SetPictureSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void SortNaturally(QStringList& names)
{
    // Qt's collator counts digits by value only under a language's rules, not in the "C"
    // locale of a bare system; the runs of digits are therefore compared here, the text
    // between them by the collator.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const int order = NaturalCompare(a, b, collator);
        return order != 0 ? order < 0 : a < b;
    });
}

bool ListPictureFiles(
    const QString& folder, QStringList* names, QString* error, QStringList* misnamed)
{
    const QFileInfo info(folder);
    if (!info.exists()) {
        *error = QCoreApplication::translate("SetMaker", "there is no folder %1")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    if (!info.isDir()) {
        *error = QCoreApplication::translate("SetMaker", "%1 is no folder")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QDir dir(folder);
    if (!info.isReadable()) {
        *error = QCoreApplication::translate("SetMaker", "cannot read the folder %1")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // Without QDir::Hidden, names beginning with "." are left out, as a file manager does.
    // FIFOs, sockets, devices and links that lead nowhere are listed too (QDir::System), so
    // that each is named with the reason it is skipped.
    *names = dir.entryList(QDir::Files | QDir::System, QDir::Unsorted);
#if defined(Q_OS_UNIX)
    // A name in another encoding than the system's cannot be named again through Qt: it is
    // told apart, with its bytes shown, rather than failing as a missing file.
    if (DIR* stream = ::opendir(QFile::encodeName(folder).constData())) {
        while (const struct dirent* entry = ::readdir(stream)) {
            const QByteArray raw(entry->d_name);
            if (raw.startsWith('.') || QFile::encodeName(QFile::decodeName(raw)) == raw)
                continue;
            names->removeAll(QFile::decodeName(raw));
            if (misnamed) {
                QString shown;
                for (const char byte : raw) {
                    shown += byte > 0x20 && byte < 0x7f
                        ? QString(QLatin1Char(byte))
                        : QStringLiteral("\\x%1").arg(uint(quint8(byte)), 2, 16, QLatin1Char('0'));
                }
                misnamed->append(shown);
            }
        }
        ::closedir(stream);
    }
#endif
    SortNaturally(*names);
    if (misnamed)
        SortNaturally(*misnamed);
    return true;
}

QImage MakeSetPicture(
    const QString& path, QString* error, QSize* original, const std::function<bool()>& stopped)
{
    QByteArray data;
    QString reason;
    if (!ReadRegularFile(path, MaxPhotoFileBytes, &data, &reason)) {
        *error = QCoreApplication::translate("SetMaker", "cannot be opened: %1").arg(reason);
        return {};
    }
    StoppableBuffer buffer(&data, stopped);
    buffer.open(QIODevice::ReadOnly);
    const ReaderComplaints complaints;
    QImageReader reader(&buffer);
    reader.setAllocationLimit(ReadingLimitMb);
    reader.setAutoTransform(true);
    // Smooth scaling where the format scales while it decodes (JPEG).
    reader.setQuality(100);
    const QByteArray format = reader.format();
    // An SVG drawing may pull in any file of the system through its references: none is read.
    if (format == "svg" || format == "svgz") {
        *error = QCoreApplication::translate(
            "SetMaker", "an SVG drawing is not read, as it may bring in other files");
        return {};
    }
    const bool jpeg = format == "jpeg";
    const JpegPasses passes = jpeg ? ReadJpegPasses(data) : JpegPasses();
    // A JPEG that ends before its frame header and its first scan holds no picture; its decoder
    // would spend thousands of passes looking for one.
    if (jpeg && (!passes.Frame || passes.Scans == 0)) {
        *error = QCoreApplication::translate("SetMaker", "the picture is damaged or cut short (%1)")
                     .arg(QStringLiteral("no frame and scan before its end"));
        return {};
    }
    const QSize stored = reader.size();
    // A picture's pixels are never read when its header declares more of them than may be
    // decoded: a few kilobytes may declare gigabytes.
    QSize declared = stored;
    // A GIF's frames are drawn on its screen, which its decoder allocates whole.
    if (format == "gif" && data.size() >= 10) {
        QDataStream screen(data);
        screen.setByteOrder(QDataStream::LittleEndian);
        screen.skipRawData(6);
        quint16 width = 0;
        quint16 height = 0;
        screen >> width >> height;
        declared = declared.expandedTo(QSize(width, height));
    }
    // A JPEG of one scan is scaled while it is decoded and needs little memory; one of several
    // scans keeps its coefficients whole, and other formats their decoded pixels, at four bytes
    // a pixel or more.
    QString kind = QString::fromLatin1(format).toUpper();
    qint64 mostPixels = MaxPicturePixels;
    if (passes.Progressive) {
        kind = QCoreApplication::translate("SetMaker", "progressive JPEG");
        mostPixels = MaxProgressiveJpegPixels;
    } else if (passes.Scans > 1) {
        mostPixels = MaxProgressiveJpegPixels;
    } else if (!jpeg) {
        const QImage::Format decoded = reader.imageFormat();
        const int bytesPerPixel = decoded == QImage::Format_Invalid
            ? 4
            : std::max(4, QImage::toPixelFormat(decoded).bitsPerPixel() / 8);
        mostPixels = std::min(MaxPicturePixels, MaxDecodedBytes / bytesPerPixel);
    }
    if (declared.isValid()) {
        if (const QString refusal = SizeRefusal(declared, kind, mostPixels); !refusal.isEmpty()) {
            *error = refusal;
            return {};
        }
        const qint64 pixels = qint64(declared.width()) * declared.height();
        if (pixels > 0 && passes.Scans * pixels > MaxJpegScanPixels) {
            *error = QCoreApplication::translate("SetMaker",
                "the picture is %1 x %2 pixels in %3 scans, too many to read (a JPEG of this "
                "size may have at most %4 scans)")
                         .arg(declared.width())
                         .arg(declared.height())
                         .arg(passes.Scans)
                         .arg(MaxJpegScanPixels / pixels);
            return {};
        }
    }
    // Where the format cuts and scales while it decodes, it is asked to, and a large photo is
    // never held whole in memory; elsewhere the reader would only copy the whole picture.
    if (stored.isValid() && !stored.isEmpty() && reader.supportsOption(QImageIOHandler::ClipRect)
        && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // The centred square turns into itself whatever the orientation, so it is cut from
        // the picture as stored, before it is turned upright.
        int side = std::min(stored.width(), stored.height());
        int left = (stored.width() - side) / 2;
        int top = (stored.height() - side) / 2;
        // The JPEG reader scales by halves only where the cut lies on whole blocks of 8 pixels,
        // and decodes the whole cut otherwise: the square is narrowed to the blocks within it,
        // a few pixels of a picture this large.
        constexpr int Block = 8;
        if (side >= 2 * SetPictureSide) {
            const int alignedLeft = (left + Block - 1) / Block * Block;
            const int alignedTop = (top + Block - 1) / Block * Block;
            side = std::min(left + side - alignedLeft, top + side - alignedTop) / Block * Block;
            left = alignedLeft;
            top = alignedTop;
        }
        reader.setClipRect(QRect(left, top, side, side));
        if (side > SetPictureSide)
            reader.setScaledSize(QSize(SetPictureSide, SetPictureSide));
    }
    QImage picture = reader.read();
    if (stopped && stopped()) {
        *error = QCoreApplication::translate("SetMaker", "stopped");
        return {};
    }
    if (picture.isNull()) {
        *error = ReadFailure(reader);
        return {};
    }
    if (complaints.CutShort()) {
        *error = QCoreApplication::translate("SetMaker", "the picture is cut short");
        return {};
    }
    if (original) {
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        *original = stored.isValid() ? (turned ? stored.transposed() : stored) : picture.size();
    }
    return FaceOf(picture).convertToFormat(QImage::Format_RGB888);
}

QImage DrawSetBack(const QString& setName)
{
    // FNV-1a: the same name gives the same back on every machine and every run.
    quint32 hash = 2166136261u;
    for (const char byte : setName.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    // The game's own sets use strong, middling colours; so does this one.
    const QColor accent = QColor::fromHsv(int(hash % 360), 175, 160);
    constexpr quint32 patterns = 5;
    const auto pattern = BackPattern((hash / 360) % patterns);
    return PaintBack(accent, pattern, SetPictureSide).convertToFormat(QImage::Format_RGB888);
}
