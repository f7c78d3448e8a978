#pragma once

// Qt
#include <QHash>
#include <QString>

// The spoken names of a picture set's faces, for screen readers: "fox" for face 5. A set may
// hold them in "names.txt", UTF-8, one line "5=fox" per face, and in the same form for each
// language in "names.<language>.txt" beside it ("names.de.txt": "5=Fuchs").
class FaceNames
{
public:
    // Reads the lines of a names file. A line is a face number from 1 to 18, "=" and a name;
    // spaces around either part are dropped. Lines of any other form are ignored, and of two
    // lines for one face the first counts.
    static FaceNames Parse(const QByteArray& text);
    // Reads "names.txt" in the set's folder and, for a language of the program's translations
    // ("de", "pt_BR"; none for English), "names.<language>.txt", whose names come first; a face
    // that file does not name keeps its name from "names.txt". File names are matched without
    // regard to letter case; a file that is missing, unreadable, no regular file or larger than
    // MaxNamesFileSize names nothing.
    static FaceNames Load(const QString& setDir, const QString& language = QString());

    // The face's name, or "picture 12" when the set names no face 12.
    QString Name(int face) const;

private:
    QHash<int, QString> m_names;
};
