// own
#include "language.h"
#include "pictures.h"
#include "setfolders.h"
#include "setmaker.h"
#include "setmaking.h"

// Qt
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QString>
#include <QTextBoundaryFinder>
#include <QTextStream>

// Std
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

// tavilo-makeset: a player's program that turns a folder of photos into a picture set of the
// game, in the folder where the game looks for the player's own sets.

namespace {

// The context of the program's texts in its translations.
struct MakeSet
{
    Q_DECLARE_TR_FUNCTIONS(MakeSet)
};

constexpr int Succeeded = 0;
constexpr int NothingWritten = 1;
constexpr int CommandLineWrong = 2;
// As a shell reports a program ended by Ctrl+C.
constexpr int Interrupted = 128 + SIGINT;

// Set by Ctrl+C or a request to end while the set is written: the program stops after the file
// it writes and takes its half-written set away with it.
volatile std::sig_atomic_t StopRequested = 0;
// Whether the set is being written; before that nothing is on disk, and Ctrl+C ends the program
// at once, even in the middle of a large photo.
volatile std::sig_atomic_t Writing = 0;
// Whether standard error is a terminal with a line of progress to wipe.
volatile std::sig_atomic_t ProgressShown = 0;

// The line Ctrl+C leaves on standard error, in the player's language: made before the handler
// below is installed, which may only write it out.
const char* StoppedLine = "";

extern "C" void RequestStop(int)
{
    if (Writing) {
        StopRequested = 1;
        return;
    }
    static const char wipe[] = "\r\x1b[K";
#if defined(Q_OS_WIN)
    (void)_write(2, StoppedLine, unsigned(std::strlen(StoppedLine)));
#else
    if (ProgressShown)
        (void)!::write(STDERR_FILENO, wipe, sizeof wipe - 1);
    (void)!::write(STDERR_FILENO, StoppedLine, std::strlen(StoppedLine));
#endif
    std::_Exit(128 + SIGINT);
}

QTextStream& Out()
{
    static QTextStream out(stdout);
    return out;
}

QTextStream& Err()
{
    static QTextStream err(stderr);
    return err;
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

bool StderrIsTerminal()
{
#if defined(Q_OS_WIN)
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) != 0;
#endif
}

// One line of progress on a terminal, rewritten in place; nothing when standard error goes to
// a file or a pipe.
class Progress
{
public:
    Progress()
        : m_shown(StderrIsTerminal())
    {
        ProgressShown = m_shown ? 1 : 0;
    }

    void Show(const QString& text)
    {
        if (!m_shown)
            return;
        // Long file names are cut so the line never wraps and can be rewritten.
        constexpr int widest = 72;
        const QString line = text.size() > widest ? text.left(widest - 3) + "..." : text;
        Err() << "\r\x1b[K" << line << Qt::flush;
        m_dirty = true;
    }

    void Clear()
    {
        if (m_dirty)
            Err() << "\r\x1b[K" << Qt::flush;
        m_dirty = false;
    }

private:
    bool m_shown;
    bool m_dirty = false;
};

QString ReadableFormats()
{
    QStringList formats;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        if (format != "svg" && format != "svgz") // may bring in other files: never read
            formats << QString::fromLatin1(format).toUpper();
    }
    formats.removeDuplicates();
    return formats.join(QStringLiteral(", "));
}

// The columns a character takes on a terminal: two for the wide characters of Chinese,
// Japanese and Korean, one for any other.
int Columns(char32_t c)
{
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF && c != 0x303F)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

int Columns(const QString& text)
{
    int columns = 0;
    for (const char32_t c : text.toUcs4())
        columns += Columns(c);
    return columns;
}

QString WithoutTrailingSpaces(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

bool IsHangul(QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; }

// Whether a line of text may break at position: after a space, as in any language, and where
// the language's rules allow (boundary) beside a wide character of Chinese or Japanese, which
// put no spaces between words. A hyphen or a slash keeps an option or a path whole ("--replace",
// "~/.local"), and Korean, which spaces its words, breaks between them only.
bool MayBreakAt(const QString& text, qsizetype position, bool boundary)
{
    if (position >= text.size())
        return true;
    const QChar before = text.at(position - 1);
    const QChar after = text.at(position);
    if (before == QLatin1Char(' '))
        return after != QLatin1Char(' ');
    if (!boundary || IsHangul(before) || IsHangul(after))
        return false;
    return Columns(before.unicode()) == 2 || Columns(after.unicode()) == 2;
}

// Breaks each paragraph of text into lines of at most width columns where MayBreakAt.
QString Wrapped(const QString& text, int width = 79)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
        QString line;
        qsizetype start = 0;
        for (qsizetype end = 1; end <= paragraph.size(); ++end) {
            breaks.setPosition(end);
            if (!MayBreakAt(paragraph, end, breaks.isAtBoundary()))
                continue;
            const QString piece = paragraph.mid(start, end - start);
            start = end;
            if (!line.isEmpty() && Columns(WithoutTrailingSpaces(line + piece)) > width) {
                lines << WithoutTrailingSpaces(line);
                line.clear();
            }
            line += piece;
        }
        lines << WithoutTrailingSpaces(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// The columns Qt's help gives an option's description: what remains of 79 after an indentation
// of two, the longest option's names and value, and two spaces.
int DescriptionColumns(const QList<QCommandLineOption>& options)
{
    qsizetype longest = 0;
    for (const QCommandLineOption& option : options) {
        QStringList names;
        for (const QString& name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString shown = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            shown += QStringLiteral(" <") + option.valueName() + QLatin1Char('>');
        longest = std::max(longest, shown.size());
    }
    return 79 - int(2 + std::min<qsizetype>(50, longest + 1) + 1);
}

QString Description()
{
    const QStringList paragraphs {
        MakeSet::tr("Turns a folder of photos into a picture set for Tavilo, the memory game of "
                    "pairs."),
        QString(),
        MakeSet::tr("It takes the first %1 pictures in PICTURES_FOLDER that it can read, in the "
                    "natural order of their file names (2 before 10), turned upright as their EXIF "
                    "orientation says. It reads these formats here: %2.")
            .arg(FaceCount)
            .arg(ReadableFormats()),
        MakeSet::tr(
            "Each picture is cropped to its centred square and scaled smoothly to %1 x %1 "
            "pixels. The set is written as the folder NAME holding 1.bmp to %2.bmp (24-bit "
            "BMP), the back of the tiles as Space.bmp, and names.txt, which names each face "
            "after its photo's file name without the extension (\"7=Grandma\"), for screen "
            "readers.")
            .arg(SetPictureSide)
            .arg(FaceCount),
        QString(),
        MakeSet::tr(
            "Folders and hidden files in PICTURES_FOLDER are passed over. A file that is no "
            "readable picture is named on standard error, with the reason, and skipped: so "
            "are FIFOs and devices, SVG drawings, and pictures larger than %1 pixels a side "
            "or %2 million in all. With fewer than %3 readable pictures nothing is written.")
            .arg(MaxPictureSide)
            .arg(MaxPicturePixels / 1000000)
            .arg(FaceCount),
        QString(),
        MakeSet::tr(
            "The set is written to a hidden folder first and renamed into place once it is "
            "complete, so a failure, or Ctrl+C, leaves nothing behind. An existing set is "
            "never overwritten without --replace, and --replace replaces only a folder that "
            "holds nothing but a set's files, never the folder of the photos."),
        QString(),
        MakeSet::tr("Tavilo lists your sets in Options, after the sets that come with the game; a "
                    "set named like one of those is not listed."),
        QString(),
        MakeSet::tr("Exit status: 0 when the set was written, 1 when nothing was written, 2 when "
                    "the command line is wrong, 130 when stopped."),
    };
    return Wrapped(paragraphs.join(QLatin1Char('\n')));
}

// The help, its first line showing every option rather than "[options]".
QString HelpText(const QCommandLineParser& parser)
{
    QString help = parser.helpText();
    const qsizetype firstLineEnd = help.indexOf(QLatin1Char('\n'));
    const QString usage = MakeSet::tr("Usage:") + QStringLiteral(" tavilo-makeset ");
    return usage
        + QStringLiteral("[--name NAME] [--back PICTURE] [--partners FOLDER] [--into FOLDER]\n")
        + QString(usage.size(), QLatin1Char(' ')) + QStringLiteral("[--replace] ")
        + QStringLiteral("PICTURES_FOLDER\n\n") + help.mid(firstLineEnd + 1);
}

int Refuse(const QString& message)
{
    Err() << "tavilo-makeset: " << message << Qt::endl;
    return NothingWritten;
}

int UsageError(const QString& message)
{
    Err() << "tavilo-makeset: " << message << "\n"
          << MakeSet::tr("Try 'tavilo-makeset --help' for more information.") << Qt::endl;
    return CommandLineWrong;
}

// Whether the game's own sets, beside the game, hold a set of this name, which then hides the
// player's one in the list.
bool GameHasSet(const QString& name, const QString& into)
{
    const QString gameSets = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/Gfx");
    if (QFileInfo(gameSets).canonicalFilePath() == QFileInfo(into).canonicalFilePath())
        return false;
    const QList<TPictureSetEntry> sets = ListPictureSets({ gameSets });
    return std::any_of(
        sets.begin(), sets.end(), [&](const TPictureSetEntry& set) { return set.Name == name; });
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    InstallPlayersLanguage();
    QCoreApplication::setApplicationName(QStringLiteral("tavilo-makeset"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVILO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(Description());
    const QCommandLineOption nameOption(QStringLiteral("name"),
        MakeSet::tr("The set's name as Options lists it; by default the name of "
                    "PICTURES_FOLDER. It may not begin with \".\", hold \"/\", \"\\\" or "
                    "control characters, or be longer than %1 bytes.")
            .arg(MaxSetNameBytes),
        QStringLiteral("NAME"));
    const QCommandLineOption backOption(QStringLiteral("back"),
        MakeSet::tr("The back of the tiles, made from PICTURE as the faces are. Without it "
                    "a back is drawn in the style of the game's own sets."),
        QStringLiteral("PICTURE"));
    const QCommandLineOption partnersOption(QStringLiteral("partners"),
        MakeSet::tr("Gives each face a partner picture, which the other tile of its pair shows: "
                    "the first %1 pictures of FOLDER that can be read, in the same natural "
                    "order, become 1b.bmp to %1b.bmp, named in names.txt after their file "
                    "names (\"7b=Grandpa\"). Every face needs its partner: with fewer readable "
                    "pictures in FOLDER nothing is written. FOLDER may be neither "
                    "PICTURES_FOLDER nor the folder the set goes into.")
            .arg(FaceCount),
        QStringLiteral("FOLDER"));
    const QCommandLineOption intoOption(QStringLiteral("into"),
        MakeSet::tr("Where the set goes, as FOLDER/NAME; made if missing. By default your "
                    "own sets, $XDG_DATA_HOME/tavilo/Gfx (~/.local/share/tavilo/Gfx when "
                    "XDG_DATA_HOME is unset), here %1.")
            .arg(Native(OwnSetsDir())),
        QStringLiteral("FOLDER"));
    const QCommandLineOption replaceOption(QStringLiteral("replace"),
        MakeSet::tr("Replace a set of the same name in FOLDER, when it is a whole set and "
                    "nothing else: Space.bmp, 1.bmp to %1.bmp, and names files (names.txt, "
                    "names.de.txt).")
            .arg(FaceCount));
    // Qt wraps a description by counting characters and breaks it at spaces only: the
    // descriptions come wrapped by the language's rules to the columns Qt leaves them.
    QList<QCommandLineOption> options { nameOption, backOption, partnersOption, intoOption,
        replaceOption };
    const int width = DescriptionColumns(options);
    for (QCommandLineOption& option : options)
        option.setDescription(Wrapped(option.description(), width));
    parser.addOptions(options);
    parser.addPositionalArgument(QStringLiteral("PICTURES_FOLDER"),
        MakeSet::tr("The folder of photos."), QStringLiteral("PICTURES_FOLDER"));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();

    if (!parser.parse(QCoreApplication::arguments()))
        return UsageError(parser.errorText());
    if (parser.isSet(helpOption)) {
        Out() << HelpText(parser) << Qt::flush;
        return Succeeded;
    }
    if (parser.isSet(versionOption)) {
        Out() << "tavilo-makeset " << QCoreApplication::applicationVersion() << Qt::endl;
        return Succeeded;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return UsageError(MakeSet::tr("which folder of pictures? Name it last."));
    if (positional.size() > 1)
        return UsageError(MakeSet::tr(
            "one folder of pictures at a time, not %n: %1", nullptr, int(positional.size()))
                              .arg(positional.join(QStringLiteral(", "))));

    const QString& pictures = positional.first();
    const bool named = parser.isSet(nameOption);
    const QString name = named
        ? parser.value(nameOption)
        : QFileInfo(QDir::cleanPath(QFileInfo(pictures).absoluteFilePath())).fileName();
    const QString refusal = NameRefusal(name);
    if (!refusal.isEmpty()) {
        return Refuse(named ? MakeSet::tr("cannot name a set \"%1\": %2").arg(name, refusal)
                            : MakeSet::tr("cannot name a set \"%1\": %2 (the name is the folder's; "
                                          "choose another with --name)")
                                  .arg(name, refusal));
    }
    const QString into = parser.isSet(intoOption)
        ? QDir::cleanPath(QDir::fromNativeSeparators(parser.value(intoOption)))
        : OwnSetsDir();
    const bool replace = parser.isSet(replaceOption);
    const QFileInfo existing(into + QLatin1Char('/') + name);
    if ((existing.exists() || existing.isSymLink()) && !replace) {
        return Refuse(MakeSet::tr("there is a set \"%1\" in %2 already; --replace replaces it")
                          .arg(name, Native(into)));
    }

    if (existing.exists() || existing.isSymLink()) {
        if (const QString folderRefusal = ReplaceRefusal(existing.filePath(), pictures);
            !folderRefusal.isEmpty())
            return Refuse(MakeSet::tr("%1; nothing was written").arg(folderRefusal));
    }

    const QByteArray stoppedLine = (QStringLiteral("tavilo-makeset: ")
        + MakeSet::tr("stopped; nothing was written") + QLatin1Char('\n'))
                                       .toUtf8();
    StoppedLine = stoppedLine.constData();
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    Progress progress;

    const QDir folder(pictures);
    const QString partners
        = parser.isSet(partnersOption) ? parser.value(partnersOption) : QString();
    const QDir partnersFolder(partners);
    TSetMaking making;
    making.PhotoRead = [&](const TPhotoOutcome& photo, qsizetype) {
        progress.Clear();
        const QString path = Native((photo.Partner ? partnersFolder : folder).filePath(photo.File));
        if (photo.Face == 0) {
            Err() << "tavilo-makeset: " << MakeSet::tr("skipped %1: %2").arg(path, photo.Error)
                  << Qt::endl;
            return;
        }
        // The bundled sets are drawn at half the side; anything smaller shows its pixels.
        if (std::min(photo.Original.width(), photo.Original.height()) < SetPictureSide / 2) {
            Err() << "tavilo-makeset: "
                  << MakeSet::tr("%1 is only %2 x %3 pixels; it will look blurred")
                         .arg(path)
                         .arg(photo.Original.width())
                         .arg(photo.Original.height())
                  << Qt::endl;
        }
        progress.Show(
            MakeSet::tr("[%1/%2] Reading %3").arg(photo.Face, 2).arg(FaceCount).arg(photo.File));
        // From here on the set is written, and Ctrl+C takes it away again before it ends.
        if (photo.Face == FaceCount && (photo.Partner || partners.isEmpty()))
            Writing = 1;
    };
    making.FileWritten = [&](int done, int total) {
        progress.Show(MakeSet::tr("Writing the set: %1 of %2 files").arg(done).arg(total));
        if (StopRequested)
            making.Stop();
    };
    const TSetRequest request { pictures, name,
        parser.isSet(backOption) ? parser.value(backOption) : QString(), into, replace, partners };
    const TSetReport report = making.Make(request);
    progress.Clear();
    for (const auto& [files, from] : { std::pair(&report.Misnamed, &folder),
             std::pair(&report.PartnersMisnamed, &partnersFolder) }) {
        for (const QString& file : *files) {
            Err() << "tavilo-makeset: "
                  << MakeSet::tr("skipped %1: its name is not valid UTF-8, so it cannot be opened "
                                 "by name; rename it to use it")
                         .arg(Native(from->filePath(file)))
                  << Qt::endl;
        }
    }
    switch (report.Result) {
    case TSetResult::Made:
        break;
    case TSetResult::Stopped:
        Err() << "tavilo-makeset: " << MakeSet::tr("stopped; nothing was written") << Qt::endl;
        return Interrupted;
    case TSetResult::TooFew: {
        // Partners are read only once every face is found.
        const bool partnersShort = report.Faces() >= FaceCount;
        return Refuse(MakeSet::tr("found %n readable picture(s) in %1, but a set needs %2; "
                                  "nothing was written",
            nullptr, partnersShort ? report.PartnerFaces() : report.Faces())
                          .arg(Native(partnersShort ? partners : pictures))
                          .arg(FaceCount));
    }
    case TSetResult::Refused:
        return Refuse(report.Error);
    case TSetResult::NotWritten:
        return Refuse(MakeSet::tr("%1; nothing was written").arg(report.Error));
    }
    // The new set stands, but the old one it replaces could not be removed.
    if (!report.Error.isEmpty())
        return Refuse(report.Error);

    const QString made = Native(into + QLatin1Char('/') + name);
    const qsizetype unused = report.Unused;
    if (unused > 0) {
        Out() << MakeSet::tr("Made the set \"%1\" in %2 from %3 pictures; %n further file(s) "
                             "were not used.",
            nullptr, int(unused))
                     .arg(name, made)
                     .arg(FaceCount)
              << "\n";
    } else {
        Out() << MakeSet::tr("Made the set \"%1\" in %2 from %3 pictures.")
                     .arg(name, made)
                     .arg(FaceCount)
              << "\n";
    }
    if (GameHasSet(name, into)) {
        Err() << "tavilo-makeset: "
              << MakeSet::tr("note: Tavilo comes with a set named \"%1\", which Options lists "
                             "instead of yours; --name gives yours another name.")
                     .arg(name)
              << Qt::endl;
    } else {
        Out() << MakeSet::tr("Choose it in Tavilo's Options.") << Qt::endl;
    }
    return Succeeded;
}
