#include "facenames.h"

// own
#include "gamestate.h"
#include "regularfile.h"

// Qt
#include <QDir>
#include <QStringConverter>

// Std
#include <algorithm>

namespace {

// A names file is a few hundred bytes; anything far larger is not one of ours.
constexpr qint64 MaxNamesFileSize = 64 * 1024;

// The file's name in the folder, whatever the letter case of its name there.
QString NamesFileIn(const QString& setDir)
{
    const QDir dir(setDir);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(QLatin1String("names.txt"), Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

} // namespace

FaceNames FaceNames::Parse(const QByteArray& text)
{
    FaceNames names;
    const QByteArray rest = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    for (const QByteArray& bytes : rest.split('\n')) {
        // A line that is not valid UTF-8 does not parse, rather than naming a face with
        // replacement characters.
        auto decode = QStringDecoder(QStringDecoder::Utf8);
        const QString line = decode(bytes);
        if (decode.hasError())
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QStringView number = QStringView(line).left(equals).trimmed();
        const QString name = QStringView(line).mid(equals + 1).trimmed().toString();
        const bool digitsOnly = !number.isEmpty() && number.size() <= 3
            && std::all_of(number.begin(), number.end(),
                [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        const int face = digitsOnly ? number.toInt() : 0;
        if (face < 1 || face > FaceCount || name.isEmpty() || names.m_names.contains(face))
            continue;
        names.m_names.insert(face, name);
    }
    return names;
}

FaceNames FaceNames::Load(const QString& setDir)
{
    const QString path = NamesFileIn(setDir);
    if (path.isEmpty())
        return FaceNames();
    QByteArray text;
    QString error;
    if (!ReadRegularFile(path, MaxNamesFileSize, &text, &error))
        return FaceNames();
    return Parse(text);
}

QString FaceNames::Name(int face) const
{
    const auto found = m_names.constFind(face);
    return found != m_names.constEnd() ? *found : QStringLiteral("picture %1").arg(face);
}
