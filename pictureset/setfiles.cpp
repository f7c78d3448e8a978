#include "setfiles.h"

// own
#include "findnocase.h"

// Qt
#include <QDir>
#include <QFileInfo>

// Std
#include <algorithm>

namespace {

// Control characters and line breaks, which would end a line of a names file.
bool IsControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// The face a file name stands for in any letter case, "7.bmp" face 7; 0 when it is no face's.
int FaceOfFileName(QStringView name)
{
    constexpr QLatin1String extension(".bmp");
    if (!name.endsWith(extension, Qt::CaseInsensitive))
        return 0;
    const QStringView number = name.chopped(extension.size());
    bool isNumber = false;
    const int face = number.toInt(&isNumber);
    // Only the decimal form without leading zeros or a sign names a face: "07.bmp" is not 7.bmp.
    return isNumber && face >= 1 && face <= FaceCount && number == QString::number(face) ? face : 0;
}

} // namespace

QString TranslatedNamesFileName(const QString& language)
{
    return QStringLiteral("names.%1.txt").arg(language);
}

QString FaceFileName(int face) { return QString::number(face) + QLatin1String(".bmp"); }

QString SetFolderPath(const QString& setsFolder, const QString& name)
{
    return setsFolder + QLatin1Char('/') + name + QLatin1Char('/');
}

QString BackPath(const QString& setDir, const char* spelling)
{
    return setDir + QLatin1String(spelling);
}

QString FacePath(const QString& setDir, int face) { return setDir + FaceFileName(face); }

bool SameSetFileName(QAnyStringView a, QAnyStringView b)
{
    return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
}

SetPicture PictureOfPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    SetPicture picture { path.left(slash + 1), -1 };
    const QStringView name = QStringView(path).sliced(slash + 1);
    if (SameSetFileName(name, QLatin1String(BackFileName)))
        picture.Face = 0;
    else if (const int face = FaceOfFileName(name); face != 0)
        picture.Face = face;
    return picture;
}

bool IsSetFileName(const QString& fileName)
{
    constexpr QLatin1String namesStart("names");
    constexpr QLatin1String namesEnd(".txt");
    return SameSetFileName(fileName, QLatin1String(BackFileName)) || FaceOfFileName(fileName) != 0
        || (fileName.startsWith(namesStart, Qt::CaseInsensitive)
            && fileName.endsWith(namesEnd, Qt::CaseInsensitive));
}

QString FindSetFile(const QString& setDir, const QString& name)
{
    // Only files are sought: a folder of the name is no file of the set.
    const QDir dir(setDir);
    const QString found = MatchNoCase(dir.entryList(QDir::Files | QDir::Hidden, QDir::Name), name);
    return found.isEmpty() ? QString() : dir.filePath(found);
}

SetFolderCheck CheckSetFolder(const QString& folder, QString* foreign)
{
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir())
        return SetFolderCheck::NoFolder;
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (entries.isEmpty() && !dir.isReadable())
        return SetFolderCheck::Unreadable;
    for (const QFileInfo& entry : entries) {
        if (!IsSetFileName(entry.fileName()) || entry.isSymLink() || !entry.isFile()) {
            if (foreign)
                *foreign = entry.fileName();
            return SetFolderCheck::Foreign;
        }
    }
    return SetFolderCheck::SetOnly;
}

QByteArray NamesFileText(const QStringList& names)
{
    QByteArray text;
    for (qsizetype face = 0; face < names.size(); ++face) {
        QString name = names[face];
        std::replace_if(name.begin(), name.end(), IsControl, QLatin1Char(' '));
        text += QByteArray::number(face + 1) + '=' + name.toUtf8() + '\n';
    }
    return text;
}
