/*
 * Finds the folders of picture sets and lists the sets they hold. ListPictureSets walks each
 * folder with FindFirst, FindNext and FindClose. It keeps the entries that IsPictureSetEntry
 * accepts and skips a name once an earlier folder has listed it. ListOwnSets lists nothing when
 * the player's folder resolves to the bundled one.
 */
#include "setfolders.h"

// own
#include "filesearch.h"
#include "system.h"

// Qt
#include <QDir>
#include <QFileInfo>
#include <QSet>

// Std
#include <algorithm>

// ExeDir already ends in a separator, so this gives ".../Gfx" with none after it.
QString BundledSetsDir() { return ExeDir() + QStringLiteral("Gfx"); }

QString OwnSetsDir()
{
    // Relative paths in XDG_DATA_HOME are to be ignored, as the base directory rules ask.
    QString dataHome = QDir::fromNativeSeparators(qEnvironmentVariable("XDG_DATA_HOME"));
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    // For example, "/data//x/" becomes "/data/x".
    dataHome = QDir::cleanPath(dataHome);
    // Only a root folder keeps its separator after cleaning ("/", "C:/").
    if (dataHome.endsWith(QLatin1Char('/')))
        dataHome.chop(1);
    return dataHome + QStringLiteral("/tavilo/Gfx");
}

bool IsListedSetName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.'));
}

bool ChangesWritingDirection(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
        || (u >= 0x2066 && u <= 0x2069);
}

bool IsPictureSetEntry(const QString& name, std::uint32_t attr)
{
    // An equality test, not a bit test: a folder that is also hidden or a link (0x10 | 0x400) is
    // no set.
    return attr == FILE_ATTRIBUTE_DIRECTORY && IsListedSetName(name)
        && std::none_of(name.begin(), name.end(), ChangesWritingDirection);
}

QList<TPictureSetEntry> ListPictureSets(const QStringList& folders)
{
    QList<TPictureSetEntry> sets;
    QSet<QString> listed;
    for (const QString& folder : folders) {
        TSearchRec rec;
        if (!FindFirst(folder + QStringLiteral("/*.*"), rec))
            continue;
        do {
            if (IsPictureSetEntry(rec.Name, rec.Attr) && !listed.contains(rec.Name)) {
                listed.insert(rec.Name);
                sets.append({ rec.Name, folder });
            }
        } while (FindNext(rec));
        // Reached only when FindFirst succeeded.
        FindClose(rec);
    }
    return sets;
}

QList<TPictureSetEntry> ListOwnSets(const QString& bundledSets, const QString& ownSets)
{
    const QString bundled = QFileInfo(bundledSets).canonicalFilePath();
    // A missing folder has an empty canonical path, so the emptiness check keeps two missing
    // folders from matching.
    if (!bundled.isEmpty() && bundled == QFileInfo(ownSets).canonicalFilePath())
        return {};
    return ListPictureSets({ ownSets });
}
