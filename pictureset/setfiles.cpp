/*
 * Names, recognises and checks the files of a picture set. Path helpers build names by plain
 * concatenation; FaceOfFileName and IsNamesFileName decide which file names belong to a set, and
 * IsSetFileName joins them. CheckSetFolder lists a folder's entries without following links and
 * hands them to CheckEntries, which reports the first foreign entry or else the first missing
 * file. NamesFileText writes lines in the form FaceNames::Parse reads.
 */
#include "setfiles.h"

// own
#include "findnocase.h"

// Qt
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QLocale>

// Std
#include <algorithm>
#include <bitset>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Control characters and line breaks, which would end a line of a names file.
bool IsControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// The face a file name stands for in any letter case, "7.bmp" face 7; 0 when it is no face's.
// With partner, "7b.bmp" stands for face 7 instead.
int FaceOfFileName(QStringView name, bool partner = false)
{
    // With partner the suffix "b.bmp" is cut, so "7b.bmp" leaves "7"; without it "7b.bmp" leaves
    // "7b", which toInt refuses.
    const QLatin1String extension(partner ? "b.bmp" : ".bmp");
    if (!name.endsWith(extension, Qt::CaseInsensitive))
        return 0;
    const QStringView number = name.chopped(extension.size());
    bool isNumber = false;
    const int face = number.toInt(&isNumber);
    // Only the decimal form without leading zeros or a sign names a face: "07.bmp" is not 7.bmp.
    return isNumber && face >= 1 && face <= FaceCount && number == QString::number(face) ? face : 0;
}

// Whether tag names a language the system knows, with a script and a territory it knows where
// given: "de", "pt_BR", "sr-Latn", "zh_Hant_TW".
bool IsLanguageTag(QStringView tag)
{
    // Dashes become underscores, so "sr-Latn" and "sr_Latn" are one tag; split always yields at
    // least one part, so front() is safe to read.
    const QStringList parts
        = tag.toString().replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
    if (parts.size() > 3 || parts.front().size() < 2 || parts.front().size() > 3
        || QLocale::codeToLanguage(parts.front()) == QLocale::AnyLanguage)
        return false;
    qsizetype next = 1;
    // A four-character second part is taken as a script; any other second part must be a
    // territory.
    if (next < parts.size() && parts[next].size() == 4) {
        if (QLocale::codeToScript(parts[next]) == QLocale::AnyScript)
            return false;
        ++next;
    }
    if (next < parts.size()) {
        if (parts[next].size() < 2 || parts[next].size() > 3
            || QLocale::codeToTerritory(parts[next]) == QLocale::AnyTerritory)
            return false;
        ++next;
    }
    // A part left over refuses the tag: "de_DE_x" reads de and DE, then stops with one part
    // unread.
    return next == parts.size();
}

// "names.txt", or its translation into a language: "names.de.txt".
bool IsNamesFileName(QStringView name)
{
    constexpr QLatin1String start("names.");
    constexpr QLatin1String end(".txt");
    if (SameSetFileName(name, QLatin1String(NamesFileName)))
        return true;
    // The length test leaves at least one character of tag between "names." and ".txt".
    return name.size() > start.size() + end.size() && name.startsWith(start, Qt::CaseInsensitive)
        && name.endsWith(end, Qt::CaseInsensitive)
        && IsLanguageTag(name.sliced(start.size(), name.size() - start.size() - end.size()));
}

// An entry of a folder as the set check sees it.
struct FolderEntry
{
    QString Name;
    bool RegularFile = false; // itself, not through a link
};

// Whether the entries make up a whole set and nothing else.
SetFolderCheck CheckEntries(const QList<FolderEntry>& entries, QString* named)
{
    bool back = false;
    // Bit 0 collects every file that is no face (the back, partners, names files), so only bits 1
    // to FaceCount are tested below.
    std::bitset<FaceCount + 1> faces;
    for (const FolderEntry& entry : entries) {
        // The first entry that is no regular file or no set file decides Foreign before any
        // missing file is looked for.
        if (!entry.RegularFile || !IsSetFileName(entry.Name)) {
            if (named)
                *named = entry.Name;
            return SetFolderCheck::Foreign;
        }
        back = back || SameSetFileName(entry.Name, QLatin1String(BackFileName));
        faces.set(std::size_t(FaceOfFileName(entry.Name)));
    }
    // The back is reported missing before any face; after it comes the lowest missing face.
    QString missing = back ? QString() : QString::fromLatin1(BackFileName);
    for (int face = 1; face <= FaceCount && missing.isEmpty(); ++face) {
        if (!faces.test(std::size_t(face)))
            missing = FaceFileName(face);
    }
    if (missing.isEmpty())
        return SetFolderCheck::SetOnly;
    if (named)
        *named = missing;
    return SetFolderCheck::Incomplete;
}

} // namespace

QString TranslatedNamesFileName(const QString& language)
{
    return QStringLiteral("names.%1.txt").arg(language);
}

QString FaceFileName(int face) { return QString::number(face) + QLatin1String(".bmp"); }

QString PartnerFileName(int face) { return QString::number(face) + QLatin1String("b.bmp"); }

QString SetFolderPath(const QString& setsFolder, const QString& name)
{
    // "/x/Gfx" and "Tiere" give "/x/Gfx/Tiere/".
    return setsFolder + QLatin1Char('/') + name + QLatin1Char('/');
}

QString BackPath(const QString& setDir, const char* spelling)
{
    return setDir + QLatin1String(spelling);
}

QString FacePath(const QString& setDir, int face) { return setDir + FaceFileName(face); }

QString PartnerPath(const QString& setDir, int face) { return setDir + PartnerFileName(face); }

bool SameSetFileName(QAnyStringView a, QAnyStringView b)
{
    return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
}

SetPicture PictureOfPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // With no slash lastIndexOf gives -1, so SetDir is empty and the whole path is taken as the
    // file name.
    SetPicture picture { path.left(slash + 1), -1 };
    const QStringView name = QStringView(path).sliced(slash + 1);
    if (SameSetFileName(name, QLatin1String(BackFileName)))
        picture.Face = 0;
    else if (const int face = FaceOfFileName(name); face != 0)
        picture.Face = face;
    else if (const int partnered = FaceOfFileName(name, true); partnered != 0)
        picture = { picture.SetDir, partnered, true };
    return picture;
}

bool IsSetFileName(const QString& fileName)
{
    return SameSetFileName(fileName, QLatin1String(BackFileName)) || FaceOfFileName(fileName) != 0
        || FaceOfFileName(fileName, true) != 0 || IsNamesFileName(fileName);
}

QString FindSetFile(const QString& setDir, const QString& name)
{
    // Only files are sought: a folder of the name is no file of the set.
    const QDir dir(setDir);
    // The listing is sorted by name, so of several names differing only in case the first by name
    // is found.
    const QString found = MatchNoCase(dir.entryList(QDir::Files | QDir::Hidden, QDir::Name), name);
    return found.isEmpty() ? QString() : dir.filePath(found);
}

#if defined(Q_OS_UNIX)
SetFolderCheck CheckSetFolder(const QString& folder, QString* named)
{
    // O_NOFOLLOW makes a link fail with ELOOP and O_DIRECTORY makes a file fail with ENOTDIR;
    // both, like a missing path, count as NoFolder, any other failure as Unreadable.
    const int fd = ::open(QFile::encodeName(folder).constData(),
        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? SetFolderCheck::NoFolder
                                                                     : SetFolderCheck::Unreadable;
    }
    const SetFolderCheck check = CheckOpenSetFolder(fd, named);
    ::close(fd);
    return check;
}

SetFolderCheck CheckOpenSetFolder(int folderFd, QString* named)
{
    // fdopendir takes over the descriptor it is given and closedir closes it, so a duplicate is
    // listed to leave folderFd open for the caller.
    const int listing = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    DIR* stream = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!stream) {
        if (listing >= 0)
            ::close(listing);
        return SetFolderCheck::Unreadable;
    }
    // The copy shares the position of folderFd, which an earlier listing may have moved.
    ::rewinddir(stream);
    QList<FolderEntry> entries;
    // readdir returns null both at the end and on an error; errno, cleared before each call, is
    // the only way to tell them apart.
    errno = 0;
    while (const struct dirent* entry = ::readdir(stream)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            struct stat status = {};
            // The status is read relative to folderFd without following links, so a link, or an
            // entry whose status cannot be read, counts as no regular file.
            const bool regular
                = ::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISREG(status.st_mode);
            entries.append({ QFile::decodeName(entry->d_name), regular });
        }
        errno = 0;
    }
    const bool listed = errno == 0;
    ::closedir(stream);
    return listed ? CheckEntries(entries, named) : SetFolderCheck::Unreadable;
}
#else
SetFolderCheck CheckSetFolder(const QString& folder, QString* named)
{
    const QFileInfo info(folder);
    // A link is refused before isDir, which would follow it.
    if (info.isSymLink() || !info.isDir())
        return SetFolderCheck::NoFolder;
    const QDir dir(folder);
    if (!dir.isReadable())
        return SetFolderCheck::Unreadable;
    QList<FolderEntry> entries;
    for (const QFileInfo& entry : dir.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted))
        entries.append({ entry.fileName(), !entry.isSymLink() && entry.isFile() });
    return CheckEntries(entries, named);
}
#endif

QByteArray NamesFileText(const QStringList& names, const QStringList& partners)
{
    QByteArray text;
    // The name is taken by value so that replacing its control characters leaves the caller's list
    // untouched.
    const auto line = [&text](qsizetype face, const char* suffix, QString name) {
        std::replace_if(name.begin(), name.end(), IsControl, QLatin1Char(' '));
        // The list index is one less than the face: index 0 writes a line for face 1.
        text += QByteArray::number(face + 1) + suffix + '=' + name.toUtf8() + '\n';
    };
    for (qsizetype face = 0; face < names.size(); ++face)
        line(face, "", names[face]);
    for (qsizetype face = 0; face < partners.size(); ++face) {
        // A partner name of only spaces writes no line; other names keep their surrounding spaces,
        // which Parse trims.
        if (!partners[face].trimmed().isEmpty())
            line(face, "b", partners[face]);
    }
    return text;
}
