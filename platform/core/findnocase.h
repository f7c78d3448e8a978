#pragma once

// own
#include "filestamp.h"

// Qt
#include <QHash>
#include <QString>
#include <QStringList>

// Std
#include <functional>

// The names in folders, as the case-blind search compares them. A listing is kept while the
// folder's stamp stays as it was (adding, removing or renaming an entry changes the folder's
// times) and once that stamp has settled by the clock passed in.
class FolderListings
{
public:
    explicit FolderListings(std::function<qint64()> nowNs);

    QStringList Entries(const QString& folder);
    void Clear();

private:
    struct Listing
    {
        FileStamp Stamp;
        QStringList Entries;
    };
    std::function<qint64()> m_nowNs;
    QHash<QString, Listing> m_listings;
};

// The entry of entries (a folder's names, in the order they are searched) that is name without
// regard to letter case: the first such; empty when there is none. Every case-blind lookup of
// the program matches by this one rule.
QString MatchNoCase(const QStringList& entries, QStringView name);

// The path of an existing file or folder whose name matches path's without regard to letter
// case, folder by folder ("gfx/animals/SPACE.bmp" finds "Gfx/Animals/Space.bmp"). An exact
// match wins; among several others the first by name is taken. Returns path unchanged when
// nothing matches. The folders are listed through listings when given, afresh otherwise.
QString FindFileNoCase(const QString& path, FolderListings* listings = nullptr);
