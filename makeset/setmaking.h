#pragma once

// own
#include "setmaker.h"

// Qt
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Std
#include <atomic>
#include <functional>

// The making of a whole set from a folder of photos, as tavilo-makeset and the game's window of
// picture sets both do it: the name checked first, then the photos read in parallel on every
// core and taken in natural order, then the set written through WriteSet, or nothing at all.

// What the player asks for.
struct TSetRequest
{
    // The folder of photos.
    QString Photos;
    // The set's name, checked by NameRefusal.
    QString Name;
    // A picture for the back of the tiles; empty for a back drawn from the name.
    QString Back;
    // The folder of sets the set goes into, made if missing.
    QString Into;
    // Whether an old set of the name is replaced (WriteSet's rules).
    bool Replace = false;
    // A folder of photos for the partner pictures, read as the faces' photos are; empty for a
    // set without them. The k-th readable one becomes face k's partner, and every face needs
    // one: a set whose last faces had no partner would play some pairs as two equal tiles and
    // others not, which nobody asking for partners means.
    QString Partners;
};

// What became of one file of the folder of photos.
struct TPhotoOutcome
{
    // The file's name in the folder.
    QString File;
    // Why it was skipped; empty when it became a face.
    QString Error;
    // The face it became (1 to 18), 0 when it was skipped.
    int Face = 0;
    // Its upright size in pixels, when it was read.
    QSize Original;
    // Whether the file is in the folder of partners, Face then naming the face it partners.
    bool Partner = false;
};

enum class TSetResult {
    Made, // the set is in place
    Refused, // nothing was read: the name, the folder of photos, the back or an old set
    TooFew, // fewer than 18 photos, or partner photos when asked for, could be read
    NotWritten, // the photos were read, but the set could not be written
    Stopped, // Stop() came first
};

struct TSetReport
{
    TSetResult Result = TSetResult::Refused;
    // The reason for anything but Made; beside Made, an old set that could not be removed.
    QString Error;
    // Every file tried, in the folder's order.
    QList<TPhotoOutcome> Photos;
    // Files whose names cannot be opened, shown with their odd bytes.
    QStringList Misnamed;
    // How many files after the last face were not needed.
    qsizetype Unused = 0;
    // The same of the folder of partners, when the faces were all found.
    QList<TPhotoOutcome> Partners;
    QStringList PartnersMisnamed;
    qsizetype PartnersUnused = 0;
    // Where the set now is, when made.
    QString Folder;

    int Faces() const;
    int PartnerFaces() const;
    // The files that could not be read, each "name: reason", of the faces' folder or of the
    // partners'.
    QStringList Unreadable(bool partners = false) const;
};

// Reads one photo as a face, as MakeSetPicture does; tests give their own.
using PhotoReader = std::function<QImage(
    const QString& path, QString* error, QSize* original, const std::function<bool()>& stopped)>;

// One making of a set. Make runs on any thread; Stop may be called from any other, and Make then
// returns Stopped within one read of a few kilobytes of every photo being decoded, leaving
// nothing in the folder of sets.
class TSetMaking
{
public:
    // disk is where the set is written.
    explicit TSetMaking(ISetDisk& disk = SystemSetDisk())
        : m_disk(disk)
    { }

    // Told of each file as its outcome is settled, in the folder's order (not in the order the
    // threads finish): the outcome and how many files the folder holds; the faces' folder first,
    // then the partners'. Runs on Make's thread.
    std::function<void(const TPhotoOutcome& photo, qsizetype files)> PhotoRead;
    // Told of each file of the set written (done of total). Runs on Make's thread.
    std::function<void(int done, int total)> FileWritten;
    // How many photos are decoded at once; 0 for one on every core.
    int Threads = 0;

    TSetReport Make(const TSetRequest& request, const PhotoReader& reader = MakeSetPicture);

    void Stop() { m_stop = true; }
    bool Stopping() const { return m_stop; }

private:
    // Reads files of folder in parallel until FaceCount pictures are found, appending them in
    // the folder's order; false when stopped.
    bool ReadFolder(const QString& folder, const QStringList& files, bool partners,
        const PhotoReader& reader, QList<QImage>* pictures, QStringList* names,
        QList<TPhotoOutcome>* outcomes, qsizetype* unused);

    ISetDisk& m_disk;
    std::atomic<bool> m_stop { false };
};

// "12 of the 18 pictures needed: these 5 files could not be read: …", for a report of TooFew;
// of the partner pictures when the faces were all found.
QString TooFewText(const TSetReport& report);
