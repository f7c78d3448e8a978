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

struct Face
{
    const char32_t* Emoji;
    const char* Name;
};

struct PictureSet
{
    QString Name;
    QColor Accent;
    BackPattern Pattern;
    std::array<Face, FaceCount> Faces;
};

// Every set drawsets writes; the name is the folder under Gfx, Faces[0] becomes 1.bmp.
const std::vector<PictureSet>& PictureSets();

// The faces' names of one set in another language, for the set's "names.<Language>.txt".
struct TranslatedFaceNames
{
    const char* Language;
    const char* Set;
    std::array<const char*, FaceCount> Names;
};

// Every set's names in each language of the game's translations ("de", "pt_BR").
const std::vector<TranslatedFaceNames>& TranslatedNames();

// The contents of a set's "names.txt": one line "7=koala" per face, in face order, UTF-8.
QByteArray NamesFile(const PictureSet& set);
// The same for a translation, "names.<Language>.txt": "7=Koala".
QByteArray NamesFile(const TranslatedFaceNames& names);
