/*
 * Turns a picture set's names files into tables of face names, partner names and the set's own
 * name. Load reads the untranslated file through NamesIn, then lays a translated file's entries
 * over it; Parse does the line work for both. Name and PartnerName fall back, in turn, when a face
 * has no entry, so every face 1 to 18 gets some text.
 */
#include "facenames.h"

// own
#include "regularfile.h"
#include "setfiles.h"

// Qt
#include <QCoreApplication>
#include <QStringConverter>

// Std
#include <algorithm>

namespace {

FaceNames NamesIn(const QString& setDir, const QString& fileName)
{
    // FindSetFile matches the file name in any letter case; an empty path means there is no such
    // file, and the set gets no names from it.
    const QString path = FindSetFile(setDir, fileName);
    if (path.isEmpty())
        return FaceNames();
    // Only a regular file is read: a link to a device or a pipe names nothing.
    QByteArray text;
    QString error;
    // The read stops at MaxNamesFileSize; on any failure the error text goes unused and the result
    // names nothing.
    if (!ReadRegularFile(path, MaxNamesFileSize, &text, &error))
        return FaceNames();
    return FaceNames::Parse(text);
}

} // namespace

FaceNames FaceNames::Parse(const QByteArray& text)
{
    FaceNames names;
    // The prefix is dropped before splitting so that the first line's number still matches.
    const QByteArray rest = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    for (const QByteArray& bytes : rest.split('\n')) {
        // A line that is not valid UTF-8 does not parse, rather than naming a face with
        // replacement characters.
        auto decode = QStringDecoder(QStringDecoder::Utf8);
        const QString line = decode(bytes);
        if (decode.hasError())
            continue;
        // The line is split at the first "=", so a name may itself hold "=": "5=a=b" names face 5
        // "a=b".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        QStringView number = QStringView(line).left(equals).trimmed();
        const QString name = QStringView(line).mid(equals + 1).trimmed().toString();
        if (number.compare(QLatin1String("set"), Qt::CaseInsensitive) == 0) {
            if (names.m_setName.isEmpty())
                names.m_setName = name;
            continue;
        }
        // Only one trailing "b" is chopped, so "5b" becomes 5 for a partner, while "5bb" leaves
        // "5b", which fails the digit test.
        const bool partner = number.endsWith(QLatin1Char('b'), Qt::CaseInsensitive);
        if (partner)
            number.chop(1);
        // Up to three ASCII digits, so toInt cannot overflow and signs or inner spaces are
        // refused; "018" gives 18, while "0" and "19" fall outside 1 to FaceCount below.
        const bool digitsOnly = !number.isEmpty() && number.size() <= 3
            && std::all_of(number.begin(), number.end(),
                [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        const int face = digitsOnly ? number.toInt() : 0;
        QHash<int, QString>& named = partner ? names.m_partners : names.m_names;
        // The contains check keeps the first line for a picture and ignores any later one.
        if (face < 1 || face > FaceCount || name.isEmpty() || named.contains(face))
            continue;
        named.insert(face, name);
    }
    return names;
}

FaceNames FaceNames::Load(const QString& setDir, const QString& language)
{
    FaceNames names = NamesIn(setDir, QLatin1String(NamesFileName));
    if (!language.isEmpty()) {
        const FaceNames translated = NamesIn(setDir, TranslatedNamesFileName(language));
        // Inserting one QHash into another replaces the keys they share, so translated names win
        // and the untranslated ones fill the faces the translation leaves out.
        names.m_names.insert(translated.m_names);
        names.m_partners.insert(translated.m_partners);
        if (!translated.m_setName.isEmpty())
            names.m_setName = translated.m_setName;
    }
    return names;
}

QString FaceNames::Name(int face) const
{
    const auto found = m_names.constFind(face);
    return found != m_names.constEnd()
        ? *found
        : QCoreApplication::translate("FaceNames", "picture %1").arg(face);
}

QString FaceNames::PartnerName(int face) const
{
    const auto found = m_partners.constFind(face);
    return found != m_partners.constEnd() ? *found : Name(face);
}

bool FaceNames::NamesEveryFace() const
{
    for (int face = 1; face <= FaceCount; ++face) {
        if (!m_names.contains(face))
            return false;
    }
    return true;
}
