#pragma once

// own
#include "setfiles.h"
#include "setnames.h"

// Qt
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Std
#include <functional>

// The rules of tavilo-makeset, which turns a folder of the player's photos into a picture set
// of the game: which files it takes, how a photo becomes a face, how a set is named and how it
// is written. Free of windows; the command line is in main.cpp.

// The side of every picture of a player's set in pixels: four times the board's 60-pixel tile,
// so the faces stay sharp on screens at 200 %.
inline constexpr int SetPictureSide = 240;

// Sorts file names in natural order, as a file manager shows them: runs of digits compare by
// their value ("2" before "10"), letters without regard to case, in the player's language;
// names that still compare equal keep a fixed order.
void SortNaturally(QStringList& names);

// The names of the files in folder that may hold pictures, in natural order: files and links to
// files, leaving out folders and hidden files (names beginning with "."). Names that are not
// valid in the system's encoding (UTF-8) cannot be opened by name: they go to misnamed instead,
// when given, each shown with its odd bytes as "\xff". False with the reason in error when the
// folder cannot be read.
bool ListPictureFiles(
    const QString& folder, QStringList* names, QString* error, QStringList* misnamed = nullptr);

// A photo made a face of the set: read in any format Qt reads, turned upright as its EXIF
// orientation asks, cropped to its centred square, laid on white where it is transparent and
// scaled smoothly to SetPictureSide pixels square. A null image with the reason in error when
// the file is no readable picture; original receives the picture's upright size in pixels.
// stopped, when given, is asked while the photo is decoded: once it says so, the decoding ends
// within a few kilobytes of the file and the result is null. Safe to call on several threads at
// once.
QImage MakeSetPicture(const QString& path, QString* error, QSize* original = nullptr,
    const std::function<bool()>& stopped = {});

// A back for a set that brings none, drawn in the style of the game's own sets; its colour and
// pattern follow from the set's name, so two sets usually differ face down.
QImage DrawSetBack(const QString& setName);

// A set ready to be written: the back, the faces 1 to 18 in order, and each face's name; and
// either no partner pictures or one for every face, each with its name.
struct TSetPictures
{
    QImage Back;
    QList<QImage> Faces;
    QStringList Names;
    QList<QImage> Partners;
    QStringList PartnerNames;
};

// Why --replace may not replace the entry existing with a new set; empty when it may. Only a whole
// set this program could have made is replaced: a real folder (no link) of the player's own,
// holding the back and faces 1 to 18 and nothing but a set's regular files (CheckSetFolder). Nor
// is the folder of the photos (source, when given), or a folder that holds it, ever replaced,
// whatever it holds.
QString ReplaceRefusal(const QString& existing, const QString& source = QString());

// The calls through which WriteSet puts a set on the disk that a full or read-only disk, or a
// folder closed to the player, makes fail; each returns 0 or the system's error number. The
// system's own is SystemSetDisk(); tests give one that fails as such a disk does.
class ISetDisk
{
public:
    virtual ~ISetDisk() = default;
    // Makes the folder name inside the open folder at, as mkdirat does (at may be AT_FDCWD).
    virtual int MakeFolder(int at, const QByteArray& name, unsigned mode) = 0;
    // Writes bytes whole to the open file.
    virtual int Write(int file, const QByteArray& bytes) = 0;
};

ISetDisk& SystemSetDisk();

// Writes the set as the folder name inside folder: "Space.bmp", "1.bmp" to "18.bmp" (24-bit
// BMP), the partner pictures "1b.bmp" to "18b.bmp" when the set has them, and "names.txt"
// (NamesFileText). Everything is first written to a new hidden folder (a
// name beginning with ".", which the game never lists) beside it, which is then renamed into
// place, so the game never sees half a set and a failure leaves nothing behind. folder is created
// if need be. An existing entry of that name is replaced only when replace is true and
// ReplaceRefusal has nothing against it; should it not be removable, it is left in its place.
// Whatever another user does in folder meanwhile, only the folder and files made here are
// written, renamed and removed, and only the old set checked is removed.
// progress, when given, is told of each file written (done of total) and returns whether to go
// on; when it says stop, nothing is left. False with the reason in error when nothing was
// written, naming the folder or the set's file the disk refused and why; true when the set is in
// place, with error still telling of an old set that could not be removed, which is left where
// error says. disk is where the folders and files are made.
bool WriteSet(const QString& folder, const QString& name, const TSetPictures& set, bool replace,
    QString* error, const std::function<bool(int done, int total)>& progress = {},
    ISetDisk& disk = SystemSetDisk());
