#pragma once

// own
#include "setfiles.h"
#include "tileart.h"

// Qt
#include <QByteArray>
#include <QColor>
#include <QString>

// Std
#include <array>
#include <vector>

// A face: its emoji (none for a numeral), its name, and the name of its partner picture where
// the set has them ("seven dots").
struct Face
{
    const char32_t* Emoji;
    const char* Name;
    const char* Partner = nullptr;
};

// What a set's faces are drawn from.
enum class SetArt {
    Emoji, // each face's emoji
    Numerals, // face 7 the numeral 7, its partner picture "7b.bmp" seven dots
};

struct PictureSet
{
    QString Name;
    QColor Accent;
    BackPattern Pattern;
    std::array<Face, FaceCount> Faces;
    SetArt Art = SetArt::Emoji;
};

// How many sets drawsets writes.
inline constexpr std::size_t BundledSetCount = 6;

// Every set drawsets writes; the name is the folder under Gfx, Faces[0] becomes 1.bmp.
const std::vector<PictureSet>& PictureSets();

// Whether the set holds a partner picture for each face, "1b.bmp" to "18b.bmp".
bool HasPartners(const PictureSet& set);

// The faces' names of one set in another language, for the set's "names.<Language>.txt", with
// its partner pictures' names where the set has them.
struct TranslatedFaceNames
{
    const char* Language;
    const char* Set;
    std::array<const char*, FaceCount> Names;
    std::array<const char*, FaceCount> Partners {};
};

// Every set's names in each language of the game's translations ("de", "pt_BR").
const std::vector<TranslatedFaceNames>& TranslatedNames();

// The names the sets are shown by in one language, in the order of PictureSets(): "Tiere" for
// Animals. Each goes on a line "set=Tiere" of its set's "names.<Language>.txt".
struct TranslatedSetNames
{
    const char* Language;
    std::array<const char*, BundledSetCount> Names;
};

// The sets' names in each language of the game's translations.
const std::vector<TranslatedSetNames>& SetNamesByLanguage();

// The name the set is shown by in language, from SetNamesByLanguage(); empty when it has none.
QString TranslatedSetName(const QString& set, const QString& language);

// The contents of a set's "names.txt": one line "7=koala" per face, in face order, UTF-8, then
// one line "7b=seven dots" per partner picture.
QByteArray NamesFile(const PictureSet& set);
// The same for a translation, "names.<Language>.txt": "7=Koala", after a line "set=Tiere" with
// the set's name in that language where SetNamesByLanguage() has one.
QByteArray NamesFile(const TranslatedFaceNames& names);
