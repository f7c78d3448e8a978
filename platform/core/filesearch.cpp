#include "filesearch.h"

// Qt
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// Std
#include <algorithm>
#include <vector>

#if defined(Q_OS_UNIX)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

struct TFolderSearchState
{
    struct Entry
    {
        QString Name;
        std::uint32_t Attr;
    };
    std::vector<Entry> Entries;
    std::size_t Next = 0;
};

namespace {

using Entries = std::vector<TFolderSearchState::Entry>;

#if defined(Q_OS_UNIX)
// Qt's folder listing leaves out names that are no valid text, so the folder is read here
// directly; such a name is decoded with replacement characters and listed all the same.
bool ReadFolder(const QString& folder, Entries& entries)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        struct stat own
        {
        };
        if (::fstatat(fd, entry->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        std::uint32_t attr = 0;
        if (S_ISLNK(own.st_mode)) {
            // Windows marks a link to a folder as a folder as well.
            struct stat target
            {
            };
            if (::fstatat(fd, entry->d_name, &target, 0) == 0 && S_ISDIR(target.st_mode))
                attr |= FILE_ATTRIBUTE_DIRECTORY;
            attr |= FILE_ATTRIBUTE_REPARSE_POINT;
        } else if (S_ISDIR(own.st_mode)) {
            attr |= FILE_ATTRIBUTE_DIRECTORY;
        }
        if ((own.st_mode & S_IWUSR) == 0)
            attr |= FILE_ATTRIBUTE_READONLY;
        entries.push_back(
            { QFile::decodeName(entry->d_name), attr == 0 ? FILE_ATTRIBUTE_NORMAL : attr });
    }
    ::closedir(dir);
    return true;
}
#else
bool ReadFolder(const QString& folder, Entries& entries)
{
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return false;
    const QFileInfoList infos
        = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& info : infos) {
        std::uint32_t attr = 0;
        if (info.isDir())
            attr |= FILE_ATTRIBUTE_DIRECTORY;
        if (info.isSymLink())
            attr |= FILE_ATTRIBUTE_REPARSE_POINT;
        if (!info.permission(QFileDevice::WriteOwner))
            attr |= FILE_ATTRIBUTE_READONLY;
        // Where the file system keeps a hidden flag of its own; a dot name does not count.
        if (info.isHidden() && !info.fileName().startsWith(QLatin1Char('.')))
            attr |= FILE_ATTRIBUTE_HIDDEN;
        entries.push_back({ info.fileName(), attr == 0 ? FILE_ATTRIBUTE_NORMAL : attr });
    }
    return true;
}
#endif

bool IsDotEntry(const QString& name)
{
    return name == QLatin1String(".") || name == QLatin1String("..");
}

// Sorts entries in ListedBefore's order. Each name is put in capitals once, not at every
// comparison: a set folder of ten thousand entries sorts in a few milliseconds.
void SortAsNtfs(Entries& entries)
{
    struct Keyed
    {
        bool Dot;
        QString Capitals;
        TFolderSearchState::Entry Entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    for (TFolderSearchState::Entry& entry : entries) {
        QString capitals = entry.Name;
        for (QChar& c : capitals)
            c = c.toUpper();
        keyed.push_back({ IsDotEntry(entry.Name), std::move(capitals), std::move(entry) });
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.Dot || b.Dot)
            return ListedBefore(a.Entry.Name, b.Entry.Name);
        // Code unit by code unit, a shorter name before a longer one it begins.
        if (const int order = QString::compare(a.Capitals, b.Capitals, Qt::CaseSensitive))
            return order < 0;
        return a.Entry.Name < b.Entry.Name;
    });
    entries.clear();
    for (Keyed& item : keyed)
        entries.push_back(std::move(item.Entry));
}

// Windows reads "*.*" as every name, with or without a dot; "*" and "?" are the only wildcards.
QRegularExpression NameFilter(const QString& wildcards)
{
    QString expression = QRegularExpression::escape(wildcards);
    expression.replace(QLatin1String("\\*"), QLatin1String(".*"));
    expression.replace(QLatin1String("\\?"), QLatin1String("."));
    if (wildcards == QLatin1String("*.*"))
        expression = QStringLiteral(".*");
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

bool Fill(TSearchRec& rec)
{
    TFolderSearchState& search = *rec.Search;
    if (search.Next >= search.Entries.size()) {
        rec.Name.clear();
        rec.Attr = 0;
        return false;
    }
    const TFolderSearchState::Entry& entry = search.Entries[search.Next++];
    rec.Name = entry.Name;
    rec.Attr = entry.Attr;
    return true;
}

} // namespace

// The order of an NTFS folder: "." and ".." first, then names compared in capitals one code
// unit at a time, and names equal but for letter case by their code points.
bool ListedBefore(const QString& a, const QString& b)
{
    if (IsDotEntry(a) || IsDotEntry(b)) {
        if (IsDotEntry(a) && IsDotEntry(b))
            return a.size() < b.size();
        return IsDotEntry(a);
    }
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].toUpper().unicode();
        const char16_t y = b[i].toUpper().unicode();
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

bool FindFirst(const QString& pattern, TSearchRec& rec)
{
    FindClose(rec);
    const qsizetype slash = pattern.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : pattern.left(slash + 1);
    const QRegularExpression filter = NameFilter(pattern.mid(slash + 1));

    Entries entries;
    if (!ReadFolder(folder, entries))
        return false;
    auto search = std::make_shared<TFolderSearchState>();
    for (TFolderSearchState::Entry& entry : entries) {
        if (filter.match(entry.Name).hasMatch())
            search->Entries.push_back(std::move(entry));
    }
    SortAsNtfs(search->Entries);
    rec.Search = std::move(search);
    if (Fill(rec))
        return true;
    FindClose(rec);
    return false;
}

bool FindNext(TSearchRec& rec)
{
    if (!rec.Search)
        return false;
    return Fill(rec);
}

void FindClose(TSearchRec& rec)
{
    rec.Search.reset();
    rec.Name.clear();
    rec.Attr = 0;
}
