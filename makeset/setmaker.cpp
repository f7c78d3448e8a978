#include "setmaker.h"

// own
#include "pictures.h"
#include "regularfile.h"
#include "setfiles.h"
#include "setfolders.h"
#include "tileart.h"

// Qt
#include <QCollator>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QSaveFile>

// Std
#include <algorithm>
#include <utility>

#if defined(Q_OS_UNIX)
#include <dirent.h>
#endif

namespace {

// How much memory one picture may take while it is read, in megabytes: the largest picture the
// game takes (MaxPicturePixels) at four bytes a pixel, and a little more. JPEG photos are scaled
// while they are decoded and need far less.
constexpr int ReadingLimitMb = int(MaxPicturePixels * 4 / (1024 * 1024)) + 16;

// A progressive JPEG keeps every coefficient of the whole picture while it is decoded, scaled
// or not: up to six bytes a pixel. Beyond this many pixels it would cost more than a photo may.
constexpr qint64 MaxProgressiveJpegPixels = qint64(32) * 1000 * 1000;

// Whether the JPEG whose first bytes are head is progressive, from its frame header; false when
// head is no JPEG or ends before the frame header.
bool IsProgressiveJpeg(const QByteArray& head)
{
    const auto byte = [&head](qsizetype at) { return static_cast<unsigned char>(head[at]); };
    if (head.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return false;
    qsizetype at = 2;
    while (at + 4 <= head.size()) {
        if (byte(at) != 0xFF)
            return false;
        const unsigned marker = byte(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // The frame headers: SOF2, SOF6, SOF10 and SOF14 are the progressive ones.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        at += 2 + ((qsizetype(byte(at + 2)) << 8) | byte(at + 3));
    }
    return false;
}

// Why a picture that declares size, in format, is not read at all; empty when it may be read.
QString SizeRefusal(const QSize& size, const QByteArray& format, bool progressive)
{
    const qint64 most = progressive ? MaxProgressiveJpegPixels : MaxPicturePixels;
    if (WithinPictureLimits(size.width(), size.height(), most))
        return {};
    return QCoreApplication::translate("SetMaker",
        "the picture is %1 x %2 pixels, too large to read (a %3 picture may "
        "have at most %4 pixels a side and %5 million in all)")
        .arg(size.width())
        .arg(size.height())
        .arg(progressive ? QCoreApplication::translate("SetMaker", "progressive JPEG")
                         : QString::fromLatin1(format).toUpper())
        .arg(MaxPictureSide)
        .arg(most / 1000000);
}

bool IsControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// The marks and overrides that turn the direction of the text around them; the letters of
// right-to-left scripts carry their direction themselves and need none.
bool IsBidiControl(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
        || (u >= 0x2066 && u <= 0x2069);
}

// A letter, digit, punctuation mark or symbol: something that shows in a list, unlike spaces,
// zero-width characters and marks without a base.
bool IsVisible(QChar c)
{
    if (c.isSurrogate())
        return true; // beyond the first plane: emoji and rare letters
    switch (c.category()) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return false;
    default:
        return !c.isSpace();
    }
}

// Collects what the picture readers complain of while it lives, instead of printing it: the
// program says in its own words what became of a file.
class ReaderComplaints
{
public:
    ReaderComplaints()
    {
        s_active = this;
        m_previous = qInstallMessageHandler(&ReaderComplaints::Record);
    }
    ~ReaderComplaints()
    {
        qInstallMessageHandler(m_previous);
        s_active = nullptr;
    }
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
    static void Record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (s_active)
            s_active->m_messages.append(message);
    }

    static inline ReaderComplaints* s_active = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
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

// The centred square of the picture, scaled smoothly to the set's side. The square is read in
// place, so a large photo is never copied whole.
QImage SquareOf(QImage picture)
{
    // A view into the pixels needs whole bytes per pixel and no colour table.
    if (picture.depth() < 8 || picture.format() == QImage::Format_Indexed8)
        picture = picture.convertToFormat(
            picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int side = std::min(picture.width(), picture.height());
    const int left = (picture.width() - side) / 2;
    const int top = (picture.height() - side) / 2;
    const QImage square(picture.constScanLine(top) + qsizetype(left) * (picture.depth() / 8), side,
        side, picture.bytesPerLine(), picture.format());
    if (side == SetPictureSide)
        return square.copy();
    return square.scaled(
        SetPictureSide, SetPictureSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Makes a folder in base under a new name beginning with ".", which the game never lists, and
// tells its name in made; false when base cannot be written.
bool MakeHiddenFolder(const QDir& base, const QString& purpose, QString* made)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name
            = QStringLiteral(".tavilo-makeset-%1-%2")
                  .arg(purpose)
                  .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (base.exists(name) || QFileInfo(base.filePath(name)).isSymLink())
            continue;
        if (!base.mkdir(name))
            return false;
        *made = name;
        return true;
    }
    return false;
}

// A name no entry of the folder has, beginning with ".", for the set being replaced.
QString FreeHiddenName(const QDir& base)
{
    for (;;) {
        const QString name
            = QStringLiteral(".tavilo-makeset-old-%1")
                  .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!base.exists(name) && !QFileInfo(base.filePath(name)).isSymLink())
            return name;
    }
}

bool WriteBmp(const QImage& picture, const QString& path, QString* error)
{
    QImageWriter writer(path, "bmp");
    if (picture.isNull() || !writer.write(picture.convertToFormat(QImage::Format_RGB888))) {
        *error = QCoreApplication::translate("SetMaker", "cannot write %1: %2")
                     .arg(QDir::toNativeSeparators(path),
                         picture.isNull() ? QCoreApplication::translate("SetMaker", "no picture")
                                          : writer.errorString());
        return false;
    }
    return true;
}

bool WriteFile(const QByteArray& contents, const QString& path, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()
        || !file.commit()) {
        *error = QCoreApplication::translate("SetMaker", "cannot write %1: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace

QString NameRefusal(const QString& name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("SetMaker", "a set needs a name");
    if (!IsListedSetName(name))
        return QCoreApplication::translate(
            "SetMaker", "a name beginning with \".\" is hidden from the game's list of sets");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QCoreApplication::translate("SetMaker", "a folder name cannot hold \"/\" or \"\\\"");
    if (std::any_of(name.begin(), name.end(), IsControl))
        return QCoreApplication::translate(
            "SetMaker", "a folder name cannot hold control characters");
    if (std::any_of(name.begin(), name.end(), IsBidiControl))
        return QCoreApplication::translate("SetMaker",
            "a set's name cannot hold characters that change the direction of "
            "writing; letters of any script are welcome");
    if (std::none_of(name.begin(), name.end(), IsVisible))
        return QCoreApplication::translate("SetMaker",
            "a set's name needs a visible character, or Options shows an "
            "empty entry");
    const qsizetype bytes = QFile::encodeName(name).size();
    if (bytes > MaxSetNameBytes)
        return QCoreApplication::translate(
            "SetMaker", "the name is %1 bytes long; a folder name holds at most %2")
            .arg(bytes)
            .arg(MaxSetNameBytes);
    return {};
}

QString ReplaceRefusal(const QString& existing, const QString& source)
{
    const QString shown = QDir::toNativeSeparators(existing);
    QString foreign;
    const SetFolderCheck check = CheckSetFolder(existing, &foreign);
    if (check == SetFolderCheck::NoFolder)
        return QCoreApplication::translate("SetMaker", "%1 is no set folder; it is left as it is")
            .arg(shown);
    if (!source.isEmpty()) {
        const QString folder = QFileInfo(existing).canonicalFilePath();
        const QString photos = QFileInfo(source).canonicalFilePath();
        if (!photos.isEmpty()
            && (photos == folder || photos.startsWith(folder + QLatin1Char('/'))
                || folder == QLatin1String("/")))
            return QCoreApplication::translate(
                "SetMaker", "%1 holds the photos the set is made of; it is left as it is")
                .arg(shown);
    }
    if (check == SetFolderCheck::Unreadable)
        return QCoreApplication::translate("SetMaker", "cannot read %1; it is left as it is")
            .arg(shown);
    if (check == SetFolderCheck::Foreign)
        return QCoreApplication::translate("SetMaker",
            "%1 holds %2, which no picture set of this program holds; only "
            "a set it made is replaced, and this folder is left as it is")
            .arg(shown, foreign);
    return {};
}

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
    *names = dir.entryList(QDir::Files, QDir::Unsorted);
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

QImage MakeSetPicture(const QString& path, QString* error, QSize* original)
{
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, QIODevice::ReadOnly, &reason)) {
        *error = QCoreApplication::translate("SetMaker", "cannot be opened: %1").arg(reason);
        return {};
    }
    // Where a JPEG's frame header lies, behind its EXIF data; peeked before the reader moves on.
    constexpr qint64 JpegHeadBytes = 256 * 1024;
    const QByteArray head = file.peek(JpegHeadBytes);
    const ReaderComplaints complaints;
    QImageReader reader(&file);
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
    const QSize stored = reader.size();
    // A picture's pixels are never read when its header declares more of them than the game
    // shows: a few kilobytes may declare gigabytes.
    QSize declared = stored;
    // A GIF's frames are drawn on its screen, which its decoder allocates whole.
    if (format == "gif" && head.size() >= 10) {
        QDataStream screen(head);
        screen.setByteOrder(QDataStream::LittleEndian);
        screen.skipRawData(6);
        quint16 width = 0;
        quint16 height = 0;
        screen >> width >> height;
        declared = declared.expandedTo(QSize(width, height));
    }
    if (declared.isValid()) {
        const bool progressive = format == "jpeg" && IsProgressiveJpeg(head);
        if (const QString refusal = SizeRefusal(declared, format, progressive);
            !refusal.isEmpty()) {
            *error = refusal;
            return {};
        }
    }
    // Where the format cuts and scales while it decodes, it is asked to, and a large photo is
    // never held whole in memory; elsewhere the reader would only copy the whole picture.
    if (stored.isValid() && !stored.isEmpty() && reader.supportsOption(QImageIOHandler::ClipRect)
        && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // The centred square turns into itself whatever the orientation, so it is cut from
        // the picture as stored, before it is turned upright.
        const int side = std::min(stored.width(), stored.height());
        reader.setClipRect(
            QRect((stored.width() - side) / 2, (stored.height() - side) / 2, side, side));
        if (side > SetPictureSide)
            reader.setScaledSize(QSize(SetPictureSide, SetPictureSide));
    }
    QImage picture = reader.read();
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
    picture = SquareOf(std::move(picture));
    if (picture.hasAlphaChannel()) {
        // Transparent parts would turn black in a BMP; they look best on a white card.
        QImage flat(picture.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, picture);
        painter.end();
        picture = flat;
    }
    return picture.convertToFormat(QImage::Format_RGB888);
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

bool WriteSet(const QString& folder, const QString& name, const TSetPictures& set, bool replace,
    QString* error, const std::function<bool(int done, int total)>& progress)
{
    const QString refusal = NameRefusal(name);
    if (!refusal.isEmpty()) {
        *error = QCoreApplication::translate("SetMaker", "cannot name a set \"%1\": %2")
                     .arg(name, refusal);
        return false;
    }
    if (set.Faces.size() != FaceCount || set.Names.size() != FaceCount) {
        *error = QCoreApplication::translate("SetMaker", "a set needs %1 faces").arg(FaceCount);
        return false;
    }
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("SetMaker", "cannot make the folder %1")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QDir base(folder);
    const QFileInfo existing(base.filePath(name));
    const bool exists = existing.exists() || existing.isSymLink();
    if (exists && !replace) {
        *error = QCoreApplication::translate("SetMaker", "a set named \"%1\" is already in %2")
                     .arg(name, QDir::toNativeSeparators(folder));
        return false;
    }
    if (exists) {
        if (const QString folderRefusal = ReplaceRefusal(existing.filePath());
            !folderRefusal.isEmpty()) {
            *error = folderRefusal;
            return false;
        }
    }

    QString hidden;
    if (!MakeHiddenFolder(base, QStringLiteral("new"), &hidden)) {
        *error = QCoreApplication::translate("SetMaker", "cannot write into the folder %1")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QDir building(base.filePath(hidden));
    // The game lists only folders its owner may write to; a strict umask must not hide the set.
    const QFileDevice::Permissions owner
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions permissions = QFile::permissions(building.path());
    if ((permissions & owner) != owner)
        QFile::setPermissions(building.path(), permissions | owner);

    const auto giveUp = [&] {
        QDir(building).removeRecursively();
        return false;
    };
    const int total = FaceCount + 2;
    int done = 0;
    // Whether to go on after one more file.
    const auto wrote = [&] {
        if (!progress || progress(++done, total))
            return true;
        *error = QCoreApplication::translate("SetMaker", "stopped");
        return false;
    };
    if (!WriteBmp(set.Back, building.filePath(QLatin1String(BackFileName)), error) || !wrote())
        return giveUp();
    for (int face = 1; face <= FaceCount; ++face) {
        if (!WriteBmp(set.Faces[face - 1], building.filePath(FaceFileName(face)), error)
            || !wrote())
            return giveUp();
    }
    if (!WriteFile(NamesFileText(set.Names), building.filePath(QLatin1String(NamesFileName)), error)
        || !wrote())
        return giveUp();

    // The old set steps aside under a hidden name and is removed only once the new one stands.
    QString displaced;
    if (exists) {
        displaced = FreeHiddenName(base);
        if (!QDir(folder).rename(name, displaced)) {
            *error = QCoreApplication::translate("SetMaker", "cannot replace the set %1")
                         .arg(QDir::toNativeSeparators(existing.filePath()));
            return giveUp();
        }
    }
    if (!QDir(folder).rename(hidden, name)) {
        if (!displaced.isEmpty())
            QDir(folder).rename(displaced, name);
        *error = QCoreApplication::translate("SetMaker", "cannot put the set in place as %1")
                     .arg(QDir::toNativeSeparators(base.filePath(name)));
        return giveUp();
    }
    if (!displaced.isEmpty())
        QDir(base.filePath(displaced)).removeRecursively();
    return true;
}
