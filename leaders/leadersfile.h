#pragma once

// own
#include "indexedarray.h"

// Qt
#include <QByteArray>
#include <QByteArrayView>

// Std
#include <array>
#include <cstdint>
#include <stdexcept>

// The ten best results live in one file of this name in the current working directory, resolved
// at every access. It is exactly LeadersFileSize bytes with no header: name k (a length byte,
// then room for 10 characters) at offset 11 * (k - 1), two unused bytes at 110, and the points of
// place k as a signed 32-bit little-endian number at 112 + 4 * (k - 1).
constexpr int LeadersFileSize = 152;
inline const char LeadsFileName[] = "Leads.dat";

// A name as stored: its bytes are in the player's Windows 8-bit code page and are never
// converted on load or save. Only the first Length (at most 10) characters count.
struct LeaderName
{
    static constexpr int Capacity = 10;

    std::uint8_t Length = 0;
    std::array<char, Capacity> Chars {};

    // The bytes that count: the first min(Length, 10) characters.
    QByteArray Text() const;
    // A name holding the first 10 bytes of bytes.
    static LeaderName FromBytes(QByteArrayView bytes);
    // Names are equal when their Text() is; bytes past the length do not count.
    friend bool operator==(const LeaderName& a, const LeaderName& b);
};

// Place 1 is the best. A default-constructed record is all zero: empty names, no points.
struct TLeadersRecord
{
    IndexedArray<LeaderName, 1, 10> LeaderNames;
    IndexedArray<std::int32_t, 1, 10> LeaderPoints;

    friend bool operator==(const TLeadersRecord&, const TLeadersRecord&) = default;
};

// A failed access to the leaders file; what() is the system's description of the failure
// ("Permission denied", "No space left on device"), in UTF-8, ready to show the player.
class EInOutError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The table a new file starts with: ten times "none" with 0 points.
TLeadersRecord DefaultLeaders();

// The file image of rec. Bytes without meaning (name bytes past the length, the two unused
// bytes) are 0, and a length above 10 is written as 10.
std::array<char, LeadersFileSize> RecordToBytes(const TLeadersRecord& rec);

// Puts the first bytes.size() (at most LeadersFileSize) bytes of a file image into rec and leaves
// the rest of rec as it was, so a short read keeps what it did read. A length byte above 10
// reads as 10.
void OverlayBytes(TLeadersRecord& rec, QByteArrayView bytes);

// What an operation does while another copy of the game holds the table, which may take long (a
// slow disk, a copy its player stopped mid-save): the program keeps its windows answering and
// tells the player why nothing happens.
class ILeadersWait
{
public:
    virtual ~ILeadersWait() = default;
    // Lets about the given time pass. False when the wait is to end now (the program is ending):
    // the operation then fails with EInOutError without having touched the file.
    virtual bool Pause(int milliseconds) = 0;
    // Called with true once the wait has lasted about a second, and then with false when it ends.
    virtual void Waiting(bool waiting) = 0;
};

// Every operation below acts on "Leads.dat" as a regular file, or on the regular file that a
// symbolic link of that name leads to when the player owns both; anything else there (a folder,
// a FIFO, a device, someone else's link) is left untouched and reported as a file that cannot be
// created, with EInOutError; so is such an entry that takes the table's place while an operation
// runs, which no operation follows. Each holds a lock that other copies of the game wait for as
// long as the copy that holds it lives, so that a reload and the save after it see no other
// copy's save between them; that wait goes through wait, or without one sleeps and tells no one.

// Reads the table from the file into rec. The file must exist and be open for reading and
// writing, so a missing, write-protected or otherwise inaccessible file counts as unreadable,
// as does one shorter than LeadersFileSize bytes (whose bytes still land in rec); bytes past that
// size are ignored. A readable file is never written. An unreadable one is recreated with
// DefaultLeaders(), which rec receives as soon as the writing has started. Throws EInOutError
// when the file cannot be recreated.
void LoadLeaders(TLeadersRecord& rec, ILeadersWait* wait = nullptr);

// Replaces the file with the image of rec, keeping the old file's permissions. A write that fails
// part-way leaves the old file as it was. The new table goes to a temporary file beside the old
// one, which it then replaces; where the folder allows no new file, or lets no one but the old
// file's owner replace it (a sticky folder, the file another user's), or the disk has no room for
// it while the old file has room for the table, the table is written over the old bytes in
// place, and they are put back on failure. Throws EInOutError when the file cannot be created or
// written.
void SaveLeaders(const TLeadersRecord& rec, ILeadersWait* wait = nullptr);

// Deletes the file, unless it is protected: one that the player may not write is kept, although
// the folder may allow deleting it, just as loading and saving respect the protection. Nothing is
// reported: a file that is missing, protected or cannot be deleted is left as it is.
void DeleteLeaders(ILeadersWait* wait = nullptr);

// DeleteLeaders, then LoadLeaders, with no other copy of the game acting on the file between
// the two. A table that a link of the player's leads to is not deleted but given the default
// rows, so the link keeps leading to it.
void ClearLeaders(TLeadersRecord& rec, ILeadersWait* wait = nullptr);

// Whether a result of points enters rec: unless its 10th place has more points.
bool EntersTable(const TLeadersRecord& rec, std::int32_t points);

// Enters a result into rec in memory, unless its 10th place has more points: the first 10 bytes of
// newName (already in the code page) go above every result with the same or fewer points, and the
// old 10th place drops out. Returns whether it entered.
bool EnterLeader(TLeadersRecord& rec, QByteArrayView newName, std::int32_t newPoints);

// Enters a result into the table the file holds now: loads it into rec, and unless the 10th place
// has more points, puts the first 10 bytes of newName (already in the code page) above every
// result with the same or fewer points, drops the old 10th place and saves. Nothing is written
// when the result does not enter. Throws EInOutError when loading or saving fails.
void InsertLeader(TLeadersRecord& rec, QByteArrayView newName, std::int32_t newPoints,
    ILeadersWait* wait = nullptr);
