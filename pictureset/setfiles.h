#pragma once

// Qt
#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <QStringList>

// The files of a picture set. A set is a folder (its name is the set's) holding the back of the
// tiles, "Space.bmp", the faces "1.bmp" to "18.bmp" (face 7 is "7.bmp", in decimal without
// leading zeros), for any face a partner picture that the other tile of its pair shows ("7b.bmp":
// a word's picture, the dots of a numeral), and the faces' spoken names in "names.txt" and in a
// translation of it for each language, "names.<language>.txt". The game reads and tavilo-makeset
// and drawsets write them through these names; their letter case does not matter.

// How many faces a set holds: the board shows each twice.
inline constexpr int FaceCount = 18;

// The back of the tiles, as a set holds it.
inline constexpr char BackFileName[] = "Space.bmp";

// The back as each place of the game has always asked for it: the deal, a turn, the options
// preview. File names match without regard to letter case, so all three find "Space.bmp".
inline constexpr char BackWhenDealing[] = "SPACE.bmp";
inline constexpr char BackWhenTurning[] = "Space.bmp";
inline constexpr char BackInPreview[] = "space.bmp";

// The faces' names, and their translation into language ("de", "pt_BR"): "names.de.txt".
inline constexpr char NamesFileName[] = "names.txt";
QString TranslatedNamesFileName(const QString& language);

// A names file is a few hundred bytes; anything far larger is not one, and is not read.
inline constexpr qint64 MaxNamesFileSize = 64 * 1024;

// The file of face 1 to 18: "7.bmp"; and of its partner picture, "7b.bmp".
QString FaceFileName(int face);
QString PartnerFileName(int face);

// The folder of the set named name among the sets in setsFolder (given without a trailing
// separator), with a trailing separator: the form in which the game keeps its set's folder.
QString SetFolderPath(const QString& setsFolder, const QString& name);

// The paths of a set's pictures, formed by plain concatenation: setDir ends in a separator.
// The back takes the spelling the caller asks for it with.
QString BackPath(const QString& setDir, const char* spelling = BackFileName);
QString FacePath(const QString& setDir, int face);
QString PartnerPath(const QString& setDir, int face);

// Whether two file names of a set are the same in any letter case ("SPACE.bmp", "space.BMP").
bool SameSetFileName(QAnyStringView a, QAnyStringView b);

// What a picture path of a set shows: the folder with its trailing separator, and Face 0 for the
// back, 1 to 18 for a face or its partner picture (Partner), or -1 for a file that is no picture
// of a set.
struct SetPicture
{
    QString SetDir;
    int Face = -1;
    bool Partner = false;
};
SetPicture PictureOfPath(const QString& path);

// Whether fileName is one of the files a set holds, in any letter case: its back, a face 1 to
// 18 or its partner picture, "names.txt", or a translation of it named with a language tag the
// system knows
// ("names.de.txt", "names.pt_BR.txt", "names.sr-Latn.txt"; not "names_and_addresses.txt").
bool IsSetFileName(const QString& fileName);

// The path of the file named name in the folder setDir, whatever the letter case of its name
// there (the first by name when several match); empty when there is none.
QString FindSetFile(const QString& setDir, const QString& name);

// Whether folder holds a whole set and nothing else, so replacing it with a new set loses
// nothing.
enum class SetFolderCheck {
    SetOnly, // a real folder holding a back and faces 1 to 18, perhaps partner pictures and
             // names files, no more
    NoFolder, // a symbolic link, a file, or nothing at all
    Unreadable, // a folder whose entries cannot be read
    Foreign, // a folder holding something else: a file of another name, a folder, a link
    Incomplete, // a folder holding nothing but a set's files, but not all a set needs
};
// Checks folder, never following a link; for Foreign, named receives the name of the first
// entry that is no set's, for Incomplete the first file the set lacks ("Space.bmp", "7.bmp").
SetFolderCheck CheckSetFolder(const QString& folder, QString* named = nullptr);
#if defined(Q_OS_UNIX)
// The same check of a folder already open as the descriptor folderFd, which is left open: the
// folder checked is the one later acted on, whatever is renamed meanwhile.
SetFolderCheck CheckOpenSetFolder(int folderFd, QString* named = nullptr);
#endif

// The contents of "names.txt" for the faces named in order (names[0] names face 1): one line
// "7=fox" per face, UTF-8, a name's control characters (line breaks among them) made spaces so
// that each stays on its line. partners, where given, names the partner pictures the same way,
// each on a line of its own after the faces ("7b=seven dots"); an empty one names none.
QByteArray NamesFileText(const QStringList& names, const QStringList& partners = {});
