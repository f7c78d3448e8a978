#pragma once

// Qt
#include <QHash>
#include <QString>

// The spoken names of a picture set's faces, for screen readers: "fox" for face 5. A set may
// hold them in "names.txt", UTF-8, one line "5=fox" per face.
class FaceNames
{
public:
    // Reads the lines of a names file. A line is a face number from 1 to 18, "=" and a name;
    // spaces around either part are dropped. Lines of any other form are ignored, and of two
    // lines for one face the first counts.
    static FaceNames Parse(const QByteArray& text);
    // Reads "names.txt" in the set's folder (its name matched without regard to letter case);
    // a set without a readable one has no names.
    static FaceNames Load(const QString& setDir);

    // The face's name, or "picture 12" when the set names no face 12.
    QString Name(int face) const;

private:
    QHash<int, QString> m_names;
};
