#pragma once

// Qt
#include <QHash>
#include <QString>

// The names of a picture set's faces, which screen readers speak and word cards show: "fox" for
// face 5. A set may hold them in "names.txt", UTF-8, one line "5=fox" per face, and in the same
// form for each language in "names.<language>.txt" beside it ("names.de.txt": "5=Fuchs"). A
// partner picture is named on a line of its own, "5b=fox cub", and so is the set itself in a
// translation, "set=Tiere": the name the set is shown by in that language.
class FaceNames
{
public:
    // Reads the lines of a names file. A line is a face number from 1 to 18, "b" for its partner
    // picture in either case, "=" and a name; spaces around either part are dropped. A line
    // "set=" and a name, "set" in any case, names the set. Lines of any other form are ignored,
    // and of two lines for one picture or for the set the first counts.
    static FaceNames Parse(const QByteArray& text);
    // Reads "names.txt" in the set's folder and, for a language of the program's translations
    // ("de", "pt_BR"; none for English), "names.<language>.txt", whose names come first; a face
    // that file does not name keeps its name from "names.txt", and so does the set. File names are
    // matched without regard to letter case; a file that is missing, unreadable, no regular file or
    // larger than MaxNamesFileSize names nothing.
    static FaceNames Load(const QString& setDir, const QString& language = QString());

    // The face's name, or "picture 12" when the set names no face 12.
    QString Name(int face) const;
    // The name of the face's partner picture; the face's own name when the set gives none.
    QString PartnerName(int face) const;
    // Whether the set names every face 1 to 18, so each can be written on a card.
    bool NamesEveryFace() const;
    // The set's own name from a line "set=Tiere"; empty when the files give none.
    const QString& SetName() const { return m_setName; }

private:
    QHash<int, QString> m_names;
    QHash<int, QString> m_partners;
    QString m_setName;
};
