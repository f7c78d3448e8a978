#pragma once

// Qt
#include <QList>
#include <QString>
#include <QStringList>

// Std
#include <cstdint>

// One picture set as the options window lists it: its name, and the folder that holds it.
struct TPictureSetEntry
{
    QString Name;
    // The folder of sets the entry was found in, without a trailing separator.
    QString Folder;

    bool operator==(const TPictureSetEntry&) const = default;
};

// The folder of the picture sets that come with the game: "Gfx" beside the executable, without a
// trailing separator.
QString BundledSetsDir();

// The folder of the player's own picture sets: "tavilo/Gfx" in the folder that XDG_DATA_HOME
// names, or in "~/.local/share" when that variable is unset, empty or no absolute path. Without
// a trailing separator. The folder need not exist.
QString OwnSetsDir();

// The marks and overrides that turn the direction of the text around them (U+061C, U+200E,
// U+200F, U+202A to U+202E, U+2066 to U+2069); the letters of right-to-left scripts carry their
// direction themselves and are none of these.
bool ChangesWritingDirection(QChar c);

// Whether an entry of a folder of sets counts as a set: exactly a plain folder (any further
// attribute leaves it out, and a file is never a set) whose name is not empty, does not begin
// with "." and holds no character that changes the direction of writing, which would make the
// list show another name than the folder's ("A" U+202E "evil" reads "Alive").
bool IsPictureSetEntry(const QString& name, std::uint32_t attr);

// Whether the listing takes a folder of this name, all else being right: not empty and not
// beginning with ".".
bool IsListedSetName(const QString& name);

// The picture sets of the given folders of sets, in one list: the sets of each folder in the
// order its folder search reports them, folder after folder. A name that an earlier folder
// already listed is not listed again, so the first folder wins. A folder that cannot be read
// adds nothing.
QList<TPictureSetEntry> ListPictureSets(const QStringList& folders);

// The player's own picture sets: the sets of ownSets, in the listing's order, unless ownSets is
// the folder of the sets that come with the game (under another path or through a link), whose
// sets are never the player's to rename or remove.
QList<TPictureSetEntry> ListOwnSets(const QString& bundledSets, const QString& ownSets);
