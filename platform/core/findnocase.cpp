#include "findnocase.h"

// Qt
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

// Std
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// A few hundred folders are plenty for every set a player opens in a run; beyond that the
// listings start again.
constexpr qsizetype MaxFolderListings = 256;

// The names alone, sorted as QDir sorts them by name: a listing through QDir would make file
// information for each entry and sort that, several times the cost.
QStringList ListFolder(const QString& folder)
{
    QStringList entries;
    QDirIterator entry(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entry.hasNext()) {
        entry.next();
        entries << entry.fileName();
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

FolderListings::FolderListings(std::function<qint64()> nowNs)
    : m_nowNs(std::move(nowNs))
{ }

QStringList FolderListings::Entries(const QString& folder)
{
    const std::optional<FileStamp> stamp = StampOf(folder);
    if (stamp) {
        const auto kept = m_listings.constFind(folder);
        if (kept != m_listings.constEnd() && kept->Stamp == *stamp)
            return kept->Entries;
    }
    const QStringList entries = ListFolder(folder);
    if (stamp && Settled(*stamp, m_nowNs()) && StampOf(folder) == stamp) {
        if (m_listings.size() >= MaxFolderListings)
            m_listings.clear();
        m_listings.insert(folder, Listing { *stamp, entries });
    }
    return entries;
}

void FolderListings::Clear() { m_listings.clear(); }

QString MatchNoCase(const QStringList& entries, QStringView name)
{
    const auto match = std::find_if(entries.begin(), entries.end(),
        // Names that differ in letter case alone have the same length.
        [&](const QString& entry) {
            return entry.size() == name.size() && entry.compare(name, Qt::CaseInsensitive) == 0;
        });
    return match == entries.end() ? QString() : *match;
}

QString FindFileNoCase(const QString& path, FolderListings* listings)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const auto entriesOf = [listings](const QString& folder) {
        return listings ? listings->Entries(folder) : ListFolder(folder);
    };

    // Most often only the file's name differs in letter case. When its folder exists as
    // spelled, every folder above it does too, so the search below would keep them all as
    // they are: the folder's listing decides alone.
    if (const qsizetype slash = path.lastIndexOf(QLatin1Char('/')); slash > 0) {
        const QString folder = path.left(slash);
        if (StampOf(folder)) {
            const QString name = path.mid(slash + 1);
            const QString match = name.isEmpty() ? QString() : MatchNoCase(entriesOf(folder), name);
            return match.isEmpty() ? path : folder + QLatin1Char('/') + match;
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
        const QString match
            = MatchNoCase(entriesOf(found.isEmpty() ? QStringLiteral("/") : found), part);
        if (match.isEmpty())
            return path;
        found += QLatin1Char('/') + match;
    }
    return found;
}
