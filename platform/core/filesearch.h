#pragma once

// Qt
#include <QString>

// Std
#include <cstdint>
#include <memory>

// The attribute bits of a folder entry, with the values the Windows file system gives them.
inline constexpr std::uint32_t FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr std::uint32_t FILE_ATTRIBUTE_HIDDEN = 0x2;
inline constexpr std::uint32_t FILE_ATTRIBUTE_SYSTEM = 0x4;
inline constexpr std::uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr std::uint32_t FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr std::uint32_t FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr std::uint32_t FILE_ATTRIBUTE_REPARSE_POINT = 0x400;

struct TFolderSearchState;

// One entry of a folder search, and the search it belongs to.
struct TSearchRec
{
    // The entry's name as the folder holds it, without the folder.
    QString Name;
    // The entry's attribute word: a combination of the FILE_ATTRIBUTE_ bits.
    std::uint32_t Attr = 0;
    std::shared_ptr<TFolderSearchState> Search;
};

// Starts a search of a folder for the entries whose names match the wildcards of pattern's last
// part ("Gfx/*.*"; "*" and "?" as on Windows, letter case not counted, and "*.*" every name) and
// fills rec with the first. Returns false, with rec empty, when the folder cannot be read or no
// entry matches.
//
// The entries come as the Windows file system reports them: "." and ".." first, then by name
// without regard to letter case (compared in capitals, ties by code point), so the order is the
// same on every machine. Where the file system keeps no attribute word it is derived from what
// it keeps: FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_REPARSE_POINT for a symbolic
// link (with the directory bit too when it leads to a folder), FILE_ATTRIBUTE_READONLY when the
// entry's own mode bits deny its owner writing (not what the running user may do, so folders
// installed by another user read the same), FILE_ATTRIBUTE_HIDDEN only where the file system
// keeps such a flag (a name beginning with "." does not count), and FILE_ATTRIBUTE_NORMAL for
// an entry with none of these. A name that is no valid text in the locale is listed all the
// same, its undecodable bytes shown as replacement characters.
bool FindFirst(const QString& pattern, TSearchRec& rec);

// Whether the search reports an entry named a before one named b: the order above, "." and ".."
// first, then in capitals one UTF-16 unit at a time, and names equal but for letter case by
// their code points.
bool ListedBefore(const QString& a, const QString& b);

// Fills rec with the next entry of its search. Returns false, with rec's entry empty, when no
// entry is left.
bool FindNext(TSearchRec& rec);

// Ends rec's search and releases it.
void FindClose(TSearchRec& rec);
