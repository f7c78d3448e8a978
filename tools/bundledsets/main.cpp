// own
#include "appicon.h"
#include "picturesets.h"
#include "setfiles.h"
#include "testcolours.h"
#include "tileart.h"

// Qt
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QTextStream>

// Std
#include <cstdio>

// drawsets renders the picture sets the board shows, the test set end-to-end tests read back
// from screenshots, and the application icon for a look at it.

namespace {

// Returns exit status 1 so that callers can end with "return Fail(...)".
int Fail(const QString& message)
{
    QTextStream(stderr) << "drawsets: " << message << Qt::endl;
    return 1;
}

// Returns 2, which keeps bad usage apart from the status 1 of a failed run.
int Usage()
{
    QTextStream(stderr)
        << "usage:\n"
           "  drawsets OUTDIR              write every picture set into OUTDIR/<Set>\n"
           "  drawsets --test-set DIR      write the flat-colour test set into DIR\n"
           "  drawsets --icon OUT.png SIZE render the application icon\n";
    return 2;
}

QString FaceFileIn(const QDir& folder, int face) { return folder.filePath(FaceFileName(face)); }

QString BackFileIn(const QDir& folder) { return folder.filePath(QLatin1String(BackFileName)); }

// Writes in place, truncating any earlier file; a short write counts as a failure.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes) != bytes.size()) {
        *error = QStringLiteral("cannot write %1").arg(file.fileName());
        return false;
    }
    return true;
}

// The faces' names for screen readers and word cards, one line "7=koala" per face and
// "7b=seven dots" per partner picture, UTF-8: "names.txt" and one "names.<language>.txt" for
// each language of the game.
bool WriteNames(const PictureSet& set, const QDir& folder, QString* error)
{
    // "names.txt" comes first. After it comes one file for each translation entry whose Set equals
    // this set's English Name; entries for other sets are skipped.
    if (!WriteFile(folder.filePath(QLatin1String(NamesFileName)), NamesFile(set), error))
        return false;
    for (const TranslatedFaceNames& names : TranslatedNames()) {
        if (set.Name != QLatin1String(names.Set))
            continue;
        const QString file = TranslatedNamesFileName(QLatin1String(names.Language));
        if (!WriteFile(folder.filePath(file), NamesFile(names), error))
            return false;
    }
    return true;
}

// mkpath also succeeds when the folder already exists, so rerunning into the same output folder
// overwrites files.
bool MakeFolder(const QString& path, QDir* folder, QString* error)
{
    if (!QDir().mkpath(path)) {
        *error = QStringLiteral("cannot create the folder %1").arg(path);
        return false;
    }
    *folder = QDir(path);
    return true;
}

QString CodePoints(const QString& emoji)
{
    QStringList points;
    for (const char32_t character : emoji.toUcs4())
        points << QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
    return points.join(QLatin1Char(' '));
}

int WriteSets(const QString& outDir)
{
    QString error;
    // Both fonts are checked before anything is written. Because of short-circuiting, error holds
    // the message of the first missing font.
    if (!EmojiFontAvailable(&error) || !NumeralFontAvailable(&error))
        return Fail(error);

    // Each set goes into OUTDIR/<Name>: the back first, then every face, then the name files. The
    // first failure ends the whole run.
    for (const PictureSet& set : PictureSets()) {
        QDir folder;
        if (!MakeFolder(QDir(outDir).filePath(set.Name), &folder, &error))
            return Fail(error);
        if (!SaveBmp(PaintBack(set.Accent, set.Pattern), BackFileIn(folder), &error))
            return Fail(error);
        for (int face = 1; face <= FaceCount; ++face) {
            // The numeral set has no emoji; each face is paired with a dot picture of the same
            // count, and continue skips the emoji path.
            if (set.Art == SetArt::Numerals) {
                if (!SaveBmp(PaintNumeral(face, set.Accent), FaceFileIn(folder, face), &error)
                    || !SaveBmp(PaintDots(face, set.Accent), folder.filePath(PartnerFileName(face)),
                        &error))
                    return Fail(error);
                continue;
            }
            // Faces is indexed from 0 while face counts from 1.
            const Face& picture = set.Faces[std::size_t(face - 1)];
            const QString emoji = QString::fromUcs4(picture.Emoji);
            const QImage drawn = RenderEmoji(emoji);
            // A null image means the font has no picture for this emoji. The run stops with a
            // message naming the code points, the face's name, its number and the set.
            if (drawn.isNull()) {
                return Fail(
                    QStringLiteral("the emoji font draws nothing for %1 (%2), face %3 of %4")
                        .arg(CodePoints(emoji), QString::fromUtf8(picture.Name))
                        .arg(face)
                        .arg(set.Name));
            }
            if (!SaveBmp(PaintFace(drawn, set.Accent), FaceFileIn(folder, face), &error))
                return Fail(error);
        }
        if (!WriteNames(set, folder, &error))
            return Fail(error);
    }
    return 0;
}

int WriteTestSet(const QString& outDir)
{
    // Checked at compile time, so that the colour table and the face loop cannot differ in length.
    static_assert(TestColours::FaceCount == FaceCount);
    QString error;
    QDir folder;
    if (!MakeFolder(outDir, &folder, &error))
        return Fail(error);

    QTextStream out(stdout);
    for (int face = 1; face <= FaceCount; ++face) {
        const TestColours::Rgb colour = TestColours::Face(face);
        if (!SaveBmp(PaintFlat(QColor(colour.Red, colour.Green, colour.Blue)),
                FaceFileIn(folder, face), &error)) {
            return Fail(error);
        }
        // Prints "face red green blue" for each face, then a "Space" line for the back, so the
        // colours the tests read back from screenshots are known.
        out << face << ' ' << colour.Red << ' ' << colour.Green << ' ' << colour.Blue << '\n';
    }
    const TestColours::Rgb back = TestColours::Back;
    if (!SaveBmp(PaintFlat(QColor(back.Red, back.Green, back.Blue)), BackFileIn(folder), &error))
        return Fail(error);
    out << "Space " << back.Red << ' ' << back.Green << ' ' << back.Blue << '\n';
    return 0;
}

int WriteIcon(const QString& path, const QString& sizeText)
{
    bool isNumber = false;
    const int side = sizeText.toInt(&isNumber);
    // Accepts only whole numbers from 1 to 4096; "abc" fails the conversion and "0" fails the
    // range.
    if (!isNumber || side < 1 || side > 4096)
        return Fail(
            QStringLiteral("the icon size must be 1 to 4096 pixels, not \"%1\"").arg(sizeText));
    // The icon is rendered at side × side and always saved as PNG, whatever the suffix of path is.
    const QPixmap picture = AppIcon().pixmap(QSize(side, side));
    if (!picture.save(path, "PNG"))
        return Fail(QStringLiteral("cannot write %1").arg(path));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Rendering needs no screen, so without a choice made the tool runs headless as it does in
    // build scripts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    // mid(1) drops the program's own name, so the counts below are counts of real arguments.
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--test-set"))
        return WriteTestSet(arguments[1]);
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--icon"))
        return WriteIcon(arguments[1], arguments[2]);
    // A lone argument must not start with '-', so an unknown option such as "--help" shows the
    // usage instead of becoming an output folder.
    if (arguments.size() == 1 && !arguments[0].startsWith(QLatin1Char('-')))
        return WriteSets(arguments[0]);
    return Usage();
}
