// own
#include "boundedrun.h"
#include "photos.h"

// Qt
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Std
#include <clocale>
#include <cstring>
#include <cwchar>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Photos;

// tavilo-makeset run as a player runs it, on folders of photos made here.

namespace {

struct Run
{
    int ExitCode = -1;
    QString Out;
    QString Err;
};

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The colour of the n-th flat photo, far from the margins' green and from one another.
QColor PhotoColour(int n) { return QColor::fromHsv((n * 37) % 360, 200, 150 + (n % 4) * 30); }

// Writes photo n of the given size and format as folder/name, in PhotoColour(n) with margins.
void WritePhoto(const QString& folder, const QString& name, int n, QSize size = QSize(320, 240),
    const char* format = "PNG")
{
    QVERIFY(WriteFile(
        folder + "/" + name, Encoded(Banded(size.width(), size.height(), PhotoColour(n)), format)));
}

// Writes count flat photos named "<n>.png" for n from first on.
void WritePhotos(const QString& folder, int first, int count)
{
    QVERIFY(QDir().mkpath(folder));
    for (int n = first; n < first + count; ++n)
        WritePhoto(folder, QStringLiteral("%1.png").arg(n), n);
}

// Every entry below folder, with the link target, or the bytes' hash, of each: equal before and
// after only when nothing in it changed.
QStringList Tree(const QString& folder)
{
    QStringList tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString line = info.filePath();
        if (info.isSymLink()) {
            line += " -> " + info.symLinkTarget();
        } else if (info.isFile()) {
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                line += " "
                    + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        }
        tree << line;
    }
    tree.sort();
    return tree;
}

// Makes a set of the photos as the folder given, below the test's "home"; true when it did.
using SetMaker = std::function<bool(const QString& folder)>;
// Puts what stands in the set's place (set, below the test's folder root) before a run.
using SetPlace
    = std::function<void(const QString& root, const QString& set, const SetMaker& makeSet)>;

// Puts a hostile photo at path; fifo is a FIFO made beside the photos, for the photo to reach.
using HostileMaker = std::function<bool(const QString& path, const QString& fifo)>;

bool LinkToFifo(const QString& path, const QString& fifo) { return QFile::link(fifo, path); }

HostileMaker LinkTo(const QString& target)
{
    return [target](const QString& path, const QString&) { return QFile::link(target, path); };
}

// A photo of a few bytes whose headers, made from the small photo given, declare a size far
// beyond it.
HostileMaker Holding(const std::function<QByteArray(const QImage& small)>& content)
{
    return [content](const QString& path, const QString&) {
        return WriteFile(path, content(Banded(64, 48, Qt::red)));
    };
}

} // namespace

class TestMakeSetTool : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void mixedPhotosBecomeAPlayableSet();
    void refusesAndLeavesNothingBehind_data();
    void refusesAndLeavesNothingBehind();
    void existingSetStaysUnlessReplaced();
    void goesToTheOwnSetsFolderByDefault_data();
    void goesToTheOwnSetsFolderByDefault();
    void backFromAPictureOrDrawn();
    void partnersPairWithTheFacesFromASecondFolder();
    void unreadableFolderIsRefused();
    void unreadablePhotoIsSkipped();
    void unwritableFolderLeavesNothing();
    void fullDiskSaysSoAndLeavesNothing();
    void oldSetThatCannotBeRemovedStaysInPlace();
    void replaceTakesOnlyASetItMade_data();
    void replaceTakesOnlyASetItMade();
    void hostilePhotosAreSkippedWithinBounds_data();
    void hostilePhotosAreSkippedWithinBounds();
    void interruptEndsAtOnceAndLeavesNothing();
    void photoNamedInAnotherEncodingIsNamed();
    void helpExplainsEveryOption();
    void helpFitsTheTerminal_data();
    void helpFitsTheTerminal();
    void speaksThePlayersLanguage_data();
    void speaksThePlayersLanguage();
    void progressOnlyOnATerminal();

private:
    Run Make(const QStringList& arguments, const QProcessEnvironment& extra = {});
    // Runs the program as a user whom file permissions bind: root's override would make the
    // permission tests pass whatever the program does.
    Run MakeUnprivileged(const QStringList& arguments);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_photos;
    QString m_into;
};

void TestMakeSetTool::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_photos = m_dir->filePath("Family");
    m_into = m_dir->filePath("share/tavilo/Gfx");
}

Run TestMakeSetTool::MakeUnprivileged(const QStringList& arguments)
{
    if (::geteuid() != 0)
        return Make(arguments);
    // The user "nobody" must reach the program and the test's folder; the build folder may lie
    // below one closed to others, so the program is copied into the test's folder.
    const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
    if (!QFile::setPermissions(m_dir->path(), open) || !QDir().mkpath(m_dir->filePath("bin")))
        return {};
    const QString copy = m_dir->filePath("bin/tavilo-makeset");
    if (!QFileInfo::exists(copy) && !QFile::copy(QStringLiteral(MAKESET_PATH), copy))
        return {};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", m_dir->filePath("share"));
    environment.remove("TMPDIR");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start("setpriv",
        QStringList { "--reuid=65534", "--regid=65534", "--clear-groups", copy } + arguments);
    if (!process.waitForFinished(100000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

Run TestMakeSetTool::Make(const QStringList& arguments, const QProcessEnvironment& extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Wherever a test leaves the folder to the default, it lies in the test's own folder.
    environment.insert("XDG_DATA_HOME", m_dir->filePath("share"));
    environment.insert("HOME", m_dir->filePath("home"));
    // English, whatever the tester's own language, unless the test asks for another.
    for (const char* variable : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        environment.remove(QLatin1String(variable));
    environment.insert("LANG", "C.UTF-8");
    environment.insert(extra);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MAKESET_PATH), arguments);
    if (!process.waitForFinished(100000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

// The folder a player brings: photos of every shape and size, and what else lies in such a
// folder. The first 18 readable ones in natural order become the faces.
void TestMakeSetTool::mixedPhotosBecomeAPlayableSet()
{
    QVERIFY(QDir().mkpath(m_photos));
    QImage stored(300, 200, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    QPainter(&stored).fillRect(0, 0, 150, 200, Qt::red);

    // Natural order: 1 landscape, 2 portrait (a phone's, turned by EXIF), 3 huge, 4 tiny,
    // 5 broken, 6 a text file, 7 tall, then 8 to 21, of which 8 to 19 complete the set.
    WritePhoto(m_photos, "1 landscape.png", 1, QSize(640, 360));
    QVERIFY(WriteFile(m_photos + "/2 portrait.jpg", WithOrientation(Encoded(stored, "JPEG"), 6)));
    WritePhoto(m_photos, "3 huge.jpg", 3, QSize(5000, 3500), "JPEG");
    WritePhoto(m_photos, "4 tiny.png", 4, QSize(6, 4));
    QVERIFY(WriteFile(m_photos + "/5 broken.jpg", Encoded(stored, "JPEG").left(60)));
    QVERIFY(WriteFile(m_photos + "/6 notes.txt", "Remember the milk\n"));
    WritePhoto(m_photos, "7 tall.bmp", 7, QSize(200, 500), "BMP");
    for (int n = 8; n <= 21; ++n)
        WritePhoto(m_photos, QStringLiteral("%1.png").arg(n), n);
    WritePhoto(m_photos, ".0 hidden.png", 30);
    QVERIFY(QDir(m_photos).mkdir("0 folder"));

    const Run run = Make({ "--into", m_into, m_photos });
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));

    const QString set = m_into + "/Family";
    QCOMPARE(Entries(m_into), QStringList { "Family" });
    QStringList files { "Space.bmp", "names.txt" };
    for (int face = 1; face <= 18; ++face)
        files << QStringLiteral("%1.bmp").arg(face);
    files.sort();
    QCOMPARE(Entries(set), files);

    const QList<int> photo { 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 };
    QFile namesFile(set + "/names.txt");
    QVERIFY(namesFile.open(QIODevice::ReadOnly));
    const QStringList names = QString::fromUtf8(namesFile.readAll()).split('\n');
    QCOMPARE(names.mid(0, 7),
        (QStringList {
            "1=1 landscape", "2=2 portrait", "3=3 huge", "4=4 tiny", "5=7 tall", "6=8", "7=9" }));
    QCOMPARE(names.size(), 19);
    QCOMPARE(names.last(), QString());

    for (int face = 1; face <= 18; ++face) {
        const QString path = set + QStringLiteral("/%1.bmp").arg(face);
        const std::optional<BmpHeader> header = ReadBmpFile(path);
        QVERIFY2(header && header->BitsPerPixel == 24, qPrintable(path));
        QCOMPARE(header->Width, qint64(240));
        QCOMPARE(header->Height, qint64(240));
        const QImage picture(path);
        if (photo[face - 1] == 2) {
            // Turned upright: what was stored on the left is now on top.
            QVERIFY(Near(picture.pixel(120, 30), Qt::red, 40));
            QVERIFY(Near(picture.pixel(120, 210), Qt::blue, 40));
            continue;
        }
        const QColor colour = PhotoColour(photo[face - 1]);
        for (const QPoint& p : { QPoint(0, 0), QPoint(239, 239), QPoint(120, 120), QPoint(0, 120) })
            QVERIFY2(Near(picture.pixel(p), colour, 16),
                qPrintable(QStringLiteral("face %1 at %2,%3").arg(face).arg(p.x()).arg(p.y())));
    }
    const std::optional<BmpHeader> back = ReadBmpFile(set + "/Space.bmp");
    QVERIFY(back && back->BitsPerPixel == 24 && back->Width == 240);

    QVERIFY2(run.Err.contains(QDir::toNativeSeparators(m_photos + "/5 broken.jpg")
                 + ": the "
                   "picture is "
                   "damaged"),
        qPrintable(run.Err));
    QVERIFY2(run.Err.contains("6 notes.txt: not a picture in a format this program reads"),
        qPrintable(run.Err));
    QVERIFY2(run.Err.contains("4 tiny.png is only 6 x 4 pixels"), qPrintable(run.Err));
    QCOMPARE(run.Err.count("skipped"), 2);
    QVERIFY2(!run.Err.contains('\r'), "progress is for terminals only");
    QVERIFY2(run.Out.contains("Made the set \"Family\""), qPrintable(run.Out));
    QVERIFY2(run.Out.contains("1 further file was not used"), qPrintable(run.Out));
}

void TestMakeSetTool::refusesAndLeavesNothingBehind_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("photos");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QStringList plain { "--into", "INTO", "PHOTOS" };
    QTest::newRow("17 pictures") << plain << 17 << 1
                                 << "found 17 readable pictures in PHOTOS, but a set needs 18";
    QTest::newRow("no pictures") << plain << 0 << 1 << "found 0 readable pictures";
    QTest::newRow("dot name") << (QStringList { "--name", ".Family" } + plain) << 18 << 1
                              << "hidden from the game's list";
    QTest::newRow("slash") << (QStringList { "--name", "Family/2024" } + plain) << 18 << 1
                           << "cannot name a set \"Family/2024\"";
    QTest::newRow("backslash") << (QStringList { "--name", "Family\\2024" } + plain) << 18 << 1
                               << "cannot hold \"/\" or \"\\\"";
    QTest::newRow("control character")
        << (QStringList { "--name", "Fam\tily" } + plain) << 18 << 1 << "control characters";
    QTest::newRow("256 bytes") << (QStringList { "--name", QString(256, 'x') } + plain) << 18 << 1
                               << "256 bytes long";
    QTest::newRow("empty name") << (QStringList { "--name", "" } + plain) << 18 << 1
                                << "needs a name";
    QTest::newRow("folder's name hidden") << QStringList { "--into", "INTO", "PHOTOS/.trip" } << 18
                                          << 1 << "choose another with --name";
    QTest::newRow("no such folder")
        << QStringList { "--into", "INTO", "PHOTOS/missing" } << 0 << 1 << "there is no folder";
    QTest::newRow("back unreadable")
        << (QStringList { "--back", "PHOTOS/none.png" } + plain) << 18 << 1
        << "cannot use PHOTOS/none.png as the back: cannot be opened";
    QTest::newRow("no folder given")
        << QStringList { "--into", "INTO" } << 0 << 2 << "which folder of pictures?";
    QTest::newRow("two folders") << (plain + QStringList { "PHOTOS" }) << 18 << 2
                                 << "one folder of pictures at a time";
    QTest::newRow("unknown option")
        << (QStringList { "--size", "3" } + plain) << 18 << 2 << "Unknown option";
}

// A refusal says why and writes nothing: no set, no hidden folder, not even the own sets'
// folder.
void TestMakeSetTool::refusesAndLeavesNothingBehind()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, photos);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    WritePhotos(m_photos, 1, photos);
    QVERIFY(QDir().mkpath(m_photos + "/.trip"));
    WritePhotos(m_photos + "/.trip", 1, photos);
    QVERIFY(WriteFile(m_photos + "/broken.png", "\x89PNG\r\n\x1a\n"));
    arguments.replaceInStrings("INTO", m_into);
    arguments.replaceInStrings("PHOTOS", m_photos);
    message.replace("PHOTOS", QDir::toNativeSeparators(m_photos));

    const Run run = Make(arguments);
    QCOMPARE(run.ExitCode, exitCode);
    QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
    QVERIFY(run.Out.isEmpty());
    QVERIFY2(!QFileInfo::exists(m_into), qPrintable(Entries(m_into).join(", ")));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("share/tavilo")));
}

void TestMakeSetTool::existingSetStaysUnlessReplaced()
{
    WritePhotos(m_photos, 1, 18);
    const QString set = m_into + "/Family";
    QVERIFY(QDir().mkpath(set));
    QStringList oldSet { "Space.bmp" };
    for (int face = 1; face <= 18; ++face)
        oldSet << QStringLiteral("%1.bmp").arg(face);
    for (const QString& file : oldSet)
        QVERIFY(WriteFile(set + "/" + file, "the old face"));
    const QStringList before = Tree(set);

    Run run = Make({ "--into", m_into, m_photos });
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains("there is a set \"Family\" in"), qPrintable(run.Err));
    QVERIFY2(run.Err.contains("--replace"), qPrintable(run.Err));
    QCOMPARE(Entries(m_into), QStringList { "Family" });
    QCOMPARE(Tree(set), before);

    run = Make({ "--replace", "--into", m_into, m_photos });
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    QCOMPARE(Entries(m_into), QStringList { "Family" });
    QCOMPARE(Entries(set).size(), 20);
    QVERIFY(Near(QImage(set + "/1.bmp").pixel(5, 5), PhotoColour(1)));

    // A file of that name is the player's, not a set: it stays, --replace or not.
    QVERIFY(WriteFile(m_into + "/Letter", "Dear..."));
    run = Make({ "--replace", "--name", "Letter", "--into", m_into, m_photos });
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains("no set folder"), qPrintable(run.Err));
    QCOMPARE(Entries(m_into), (QStringList { "Family", "Letter" }));
}

void TestMakeSetTool::replaceTakesOnlyASetItMade_data()
{
    // Where the photos lie (below the test's folder) and whether they are named as a set's files
    // ("1.bmp" to "18.bmp"), the set's --into and --name, what stands in the set's place first,
    // and what the refusal says.
    QTest::addColumn<QString>("photos");
    QTest::addColumn<bool>("photosAsSetFiles");
    QTest::addColumn<QString>("into");
    QTest::addColumn<QString>("name");
    QTest::addColumn<SetPlace>("place");
    QTest::addColumn<QString>("said");
    const SetPlace nothing = [](const QString&, const QString&, const SetMaker&) {};
    QTest::newRow("the photos' own folder") << "P/Garden" << false << "P"
                                            << "Garden" << nothing << "holds the photos";
    QTest::newRow("the photos' folder, named as a set's files")
        << "P/Garden" << true << "P"
        << "Garden" << nothing << "holds the photos";
    QTest::newRow("a folder holding the photos") << "P/Outer/Garden" << false << "P"
                                                 << "Outer" << nothing << "holds the photos";
    QTest::newRow("a folder of the player's")
        << "P/Garden" << false << "home"
        << "Documents" << SetPlace([](const QString&, const QString& set, const SetMaker&) {
               QVERIFY(QDir().mkpath(set));
               QVERIFY(WriteFile(set + "/letter.odt", "Dear..."));
           })
        << "letter.odt";
    QTest::newRow("a link to a set")
        << "P/Garden" << false << "home"
        << "Linked"
        << SetPlace([](const QString& root, const QString& set, const SetMaker& makeSet) {
               const QString made = root + "/home/Real";
               QVERIFY2(makeSet(made), "the set to replace is made");
               QVERIFY(QFile::link(made, set));
           })
        << "no set folder";
    QTest::newRow("a set with a file added")
        << "P/Garden" << false << "home"
        << "Made" << SetPlace([](const QString&, const QString& set, const SetMaker& makeSet) {
               QVERIFY2(makeSet(set), "the set to replace is made");
               QVERIFY(WriteFile(set + "/notes.txt", "mine"));
           })
        << "notes.txt";
    // Folders that only look like sets, by names a set's files begin or end with.
    const auto holding = [](const QStringList& files) {
        return SetPlace([files](const QString&, const QString& set, const SetMaker&) {
            QVERIFY(QDir().mkpath(set));
            for (const QString& file : files)
                QVERIFY(WriteFile(set + "/" + file, "mine"));
        });
    };
    QTest::newRow("a folder of addresses")
        << "P/Garden" << false << "home"
        << "Contacts" << holding({ "names_and_addresses.txt" }) << "names_and_addresses.txt";
    QTest::newRow("a folder of namesakes")
        << "P/Garden" << false << "home"
        << "Family tree" << holding({ "namesakes.txt" }) << "namesakes.txt";
    QTest::newRow("three drawings")
        << "P/Garden" << false << "home"
        << "Drawings" << holding({ "1.bmp", "2.bmp", "3.bmp" }) << "lacks Space.bmp";
}

void TestMakeSetTool::replaceTakesOnlyASetItMade()
{
    // --replace deletes a folder: only one that holds nothing but a set of this program's, and
    // never the photos it is reading. Anything else stays byte for byte.
    QFETCH(QString, photos);
    QFETCH(bool, photosAsSetFiles);
    QFETCH(QString, into);
    QFETCH(QString, name);
    QFETCH(SetPlace, place);
    QFETCH(QString, said);
    const QString root = m_dir->path();
    const QString source = root + "/" + photos;
    if (photosAsSetFiles) {
        QVERIFY(QDir().mkpath(source));
        for (int n = 1; n <= 18; ++n)
            WritePhoto(source, QStringLiteral("%1.bmp").arg(n), n, QSize(320, 240), "BMP");
    } else {
        WritePhotos(source, 1, 18);
    }
    const QString set = root + "/" + into + "/" + name;
    place(root, set, [&](const QString& made) {
        return Make({ "--name", QFileInfo(made).fileName(), "--into", root + "/home", source })
                   .ExitCode
            == 0;
    });
    if (QTest::currentTestFailed())
        return;
    const QStringList before = Tree(root);

    const Run run = Make({ "--replace", "--into", root + "/" + into, "--name", name, source });
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(
        run.Err.contains(said) && run.Err.contains("nothing was written"), qPrintable(run.Err));
    QCOMPARE(Tree(root), before);
}

void TestMakeSetTool::hostilePhotosAreSkippedWithinBounds_data()
{
    // What lies first in the folder of photos (or is given as the back), and what the skip says.
    QTest::addColumn<HostileMaker>("make");
    QTest::addColumn<bool>("asBack");
    QTest::addColumn<QString>("said");
    QTest::newRow("link to a FIFO") << HostileMaker(LinkToFifo) << false << "Not a regular file";
    QTest::newRow("link to a device") << LinkTo("/dev/zero") << false << "Not a regular file";
    QTest::newRow("FIFO as the back") << HostileMaker(LinkToFifo) << true << "Not a regular file";
    // What --help says is named, not passed over in silence.
    QTest::newRow("FIFO") << HostileMaker([](const QString& path, const QString&) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    }) << false << "0-hostile: cannot be opened: Not a regular file";
    QTest::newRow("socket") << HostileMaker([](const QString& path, const QString&) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (fd < 0 || name.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        const bool bound
            = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }) << false << "0-hostile: cannot be opened: Not a regular file";
    QTest::newRow("link loop") << HostileMaker([](const QString& path, const QString&) {
        return QFile::link(path, path);
    }) << false << "0-hostile: cannot be opened: Too many levels of symbolic links";
    QTest::newRow("progressive JPEG of 30000 x 30000") << Holding([](const QImage& small) {
        return WithJpegSize(ProgressiveJpeg(small), 30000, 30000);
    }) << false << "too large";
    QTest::newRow("progressive JPEG of 8000 x 6000") << Holding([](const QImage& small) {
        return WithJpegSize(ProgressiveJpeg(small), 8000, 6000);
    }) << false << "too large";
    QTest::newRow("JPEG of 65500 x 65500") << Holding([](const QImage& small) {
        return WithJpegSize(Encoded(small, "JPEG"), 65500, 65500);
    }) << false << "too large";
    QTest::newRow("GIF with a screen of 16000 x 16000")
        << Holding([](const QImage&) { return GifScreen(16000, 16000); }) << false << "too large";
    QTest::newRow("PNG of 16000 x 16000")
        << Holding([](const QImage&) { return PngHeaderOnly(16000, 16000); }) << false
        << "too large";
    QTest::newRow("SVG bringing in a FIFO") << HostileMaker(
        [](const QString& path, const QString& fifo) {
            return WriteFile(path + ".svg",
                "<svg xmlns='http://www.w3.org/2000/svg' "
                "xmlns:xlink='http://www.w3.org/1999/xlink' width='100' height='100'><image "
                "width='100' height='100' xlink:href='file://"
                    + QFile::encodeName(fifo) + "'/></svg>");
        }) << false << "SVG";
}

void TestMakeSetTool::hostilePhotosAreSkippedWithinBounds()
{
    // A few bytes that declare gigabytes, a FIFO that blocks whoever opens it, a device without
    // end: each is skipped at once, within the bounds of any one photo.
    QFETCH(HostileMaker, make);
    QFETCH(bool, asBack);
    QFETCH(QString, said);
    WritePhotos(m_photos, 1, 18);
    const QString hostile = m_dir->filePath(asBack ? "back" : "Family/0-hostile");
    const QString fifo = m_dir->filePath("a.fifo");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QVERIFY(make(hostile, fifo));

    QStringList arguments { "--into", m_into, m_photos };
    if (asBack)
        arguments = QStringList { "--back", hostile } + arguments;
    const BoundedRun run = RunProgram(QStringLiteral(MAKESET_PATH), arguments,
        { "XDG_DATA_HOME=" + m_dir->filePath("share"), "HOME=" + m_dir->filePath("home") });
    QVERIFY2(run.WithinBounds(), run.Describe().constData());
    QVERIFY2(run.Err.contains(said.toUtf8()), run.Err.constData());
    if (asBack) {
        QCOMPARE(run.ExitCode, 1);
        QVERIFY(!QFileInfo::exists(m_into + "/Family"));
    } else {
        QVERIFY2(run.ExitCode == 0, run.Err.constData());
        QVERIFY(run.Err.contains("skipped"));
        QCOMPARE(Entries(m_into + "/Family").size(), 20);
    }
}

void TestMakeSetTool::interruptEndsAtOnceAndLeavesNothing()
{
    // Ctrl+C in the middle of a large photo ends the program then, not after it, and nothing
    // of the set is left.
    QVERIFY(QDir().mkpath(m_photos));
    const QByteArray large = Encoded(Banded(6000, 4000, Qt::blue), "PNG");
    for (int n = 1; n <= 18; ++n)
        QVERIFY(WriteFile(m_photos + QStringLiteral("/%1.png").arg(n), large));
    for (int delay : { 150, 400, 900 }) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", m_dir->filePath("share"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(MAKESET_PATH), { "--into", m_into, m_photos });
        QVERIFY(process.waitForStarted());
        QTest::qWait(delay);
        ::kill(pid_t(process.processId()), SIGINT);
        // A safety bound: a photo this size takes well under a second to read.
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 130);
        QVERIFY(process.readAllStandardError().contains("stopped; nothing was written"));
        QCOMPARE(Entries(m_into), QStringList());
    }
}

void TestMakeSetTool::photoNamedInAnotherEncodingIsNamed()
{
    // Names from an old Latin-1 camera card cannot be opened by a UTF-8 name; the player learns
    // which files they are instead of a bare count.
    WritePhotos(m_photos, 1, 17);
    const QByteArray photo = Encoded(Banded(320, 240, PhotoColour(18)), "PNG");
    const QByteArray name = QFile::encodeName(m_photos)
        + "/Gr\xfc\xdf"
          "e.png";
    QFile file;
    const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    // Qt cannot name the file to remove it with the test's folder.
    const auto removed = qScopeGuard([&name] { ::unlink(name.constData()); });
    QVERIFY(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    QCOMPARE(file.write(photo), photo.size());
    file.close();

    const Run run = Make({ "--into", m_into, m_photos });
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(
        run.Err.contains("Gr\\xfc\\xdfe.png: its name is not valid UTF-8"), qPrintable(run.Err));
    QVERIFY2(run.Err.contains("found 17 readable pictures"), qPrintable(run.Err));
}

void TestMakeSetTool::goesToTheOwnSetsFolderByDefault_data()
{
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_DATA_HOME") << "DIR/data"
                                   << "DIR/data/tavilo/Gfx";
    QTest::newRow("unset") << ""
                           << "DIR/home/.local/share/tavilo/Gfx";
}

void TestMakeSetTool::goesToTheOwnSetsFolderByDefault()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, expected);
    dataHome.replace("DIR", m_dir->path());
    expected.replace("DIR", m_dir->path());
    WritePhotos(m_photos + "/Summer 2024", 1, 18);
    QProcessEnvironment environment;
    environment.insert("XDG_DATA_HOME", dataHome);

    const Run run = Make({ m_photos + "/Summer 2024/" }, environment);
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    QCOMPARE(Entries(expected), QStringList { "Summer 2024" });
    QCOMPARE(Entries(expected + "/Summer 2024").size(), 20);
    QVERIFY2(
        run.Out.contains(QDir::toNativeSeparators(expected + "/Summer 2024")), qPrintable(run.Out));
}

void TestMakeSetTool::backFromAPictureOrDrawn()
{
    WritePhotos(m_photos, 1, 18);
    WritePhoto(m_dir->path(), "back.jpg", 40, QSize(1000, 800), "JPEG");
    Run run = Make({ "--back", m_dir->filePath("back.jpg"), "--into", m_into, m_photos });
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    const QImage given(m_into + "/Family/Space.bmp");
    QCOMPARE(given.size(), QSize(240, 240));
    QVERIFY(Near(given.pixel(0, 0), PhotoColour(40), 16));

    run = Make({ "--name", "Drawn", "--into", m_into, m_photos });
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    const QString path = m_into + "/Drawn/Space.bmp";
    QCOMPARE(ReadBmpFile(path).value_or(BmpHeader {}).BitsPerPixel, 24);
    const QImage drawn(path);
    QCOMPARE(drawn.size(), QSize(240, 240));
    QVERIFY(drawn.pixel(120, 120) != drawn.pixel(40, 40));
}

void TestMakeSetTool::partnersPairWithTheFacesFromASecondFolder()
{
    WritePhotos(m_photos, 1, 18);
    // In natural order 1, 2, a broken one, then 3 to 19: partner 3 is "3 then".
    const QString partners = m_dir->filePath("Then");
    QVERIFY(QDir().mkpath(partners));
    for (int n = 1; n <= 19; ++n)
        WritePhoto(partners, QStringLiteral("%1 then.png").arg(n), 50 + n);
    QVERIFY(WriteFile(partners + "/2b broken.png", "not a picture"));

    Run run = Make({ "--partners", partners, "--into", m_into, m_photos });
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    const QString set = m_into + "/Family";
    QStringList files { "Space.bmp", "names.txt" };
    for (int face = 1; face <= 18; ++face)
        files << QStringLiteral("%1.bmp").arg(face) << QStringLiteral("%1b.bmp").arg(face);
    files.sort();
    QCOMPARE(Entries(set), files);
    for (int face = 1; face <= 18; ++face) {
        const QString path = set + QStringLiteral("/%1b.bmp").arg(face);
        QCOMPARE(ReadBmpFile(path).value_or(BmpHeader {}).BitsPerPixel, 24);
        QVERIFY2(Near(QImage(path).pixel(120, 120), PhotoColour(50 + face), 16), qPrintable(path));
        QVERIFY(Near(QImage(set + QStringLiteral("/%1.bmp").arg(face)).pixel(120, 120),
            PhotoColour(face), 16));
    }
    QFile namesFile(set + "/names.txt");
    QVERIFY(namesFile.open(QIODevice::ReadOnly));
    const QStringList names = QString::fromUtf8(namesFile.readAll()).split('\n');
    QCOMPARE(names.size(), 37);
    QCOMPARE(names.mid(17, 4), (QStringList { "18=18", "1b=1 then", "2b=2 then", "3b=3 then" }));
    QVERIFY2(run.Err.contains("skipped " + QDir::toNativeSeparators(partners + "/2b broken.png")),
        qPrintable(run.Err));

    // One partner short of the faces: nothing is written, and the partners' folder is named.
    QVERIFY(QFile::remove(partners + "/19 then.png"));
    QVERIFY(QFile::remove(partners + "/7 then.png"));
    run = Make({ "--partners", partners, "--name", "Short", "--into", m_into, m_photos });
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(
        run.Err.contains("found 17 readable pictures in " + QDir::toNativeSeparators(partners)),
        qPrintable(run.Err));
    QCOMPARE(Entries(m_into), QStringList { "Family" });

    // The faces' own folder cannot give their partners.
    run = Make({ "--partners", m_photos, "--name", "Self", "--into", m_into, m_photos });
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains("partner"), qPrintable(run.Err));
    QCOMPARE(Entries(m_into), QStringList { "Family" });
}

void TestMakeSetTool::unreadableFolderIsRefused()
{
    WritePhotos(m_photos, 1, 18);
    QVERIFY(QFile::setPermissions(m_photos, QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const Run run = MakeUnprivileged({ "--into", m_into, m_photos });
    QVERIFY(QFile::setPermissions(
        m_photos, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains("cannot read the folder"), qPrintable(run.Err));
    QVERIFY(!QFileInfo::exists(m_into));
}

void TestMakeSetTool::unreadablePhotoIsSkipped()
{
    WritePhotos(m_photos, 1, 19);
    const QString locked = m_photos + "/3.png";
    QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    // Whoever runs the program may write the set.
    QVERIFY(QDir().mkpath(m_into));
    QVERIFY(QFile::setPermissions(m_into, QFileDevice::Permissions(0x7777)));
    const Run run = MakeUnprivileged({ "--into", m_into, m_photos });
    QCOMPARE(run.ExitCode, 0);
    QVERIFY2(run.Err.contains(
                 "skipped " + QDir::toNativeSeparators(locked) + ": cannot be opened: Permission"),
        qPrintable(run.Err));
    QVERIFY(Near(QImage(m_into + "/Family/3.bmp").pixel(5, 5), PhotoColour(4)));
}

// A folder the player may not write to gets nothing, not even a hidden folder.
void TestMakeSetTool::unwritableFolderLeavesNothing()
{
    WritePhotos(m_photos, 1, 18);
    QVERIFY(QDir().mkpath(m_into));
    QVERIFY(QFile::setPermissions(m_into,
        QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
            | QFileDevice::ExeOther));
    const Run run = MakeUnprivileged({ "--into", m_into, m_photos });
    QVERIFY(QFile::setPermissions(
        m_into, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains("cannot write into the folder"), qPrintable(run.Err));
    QVERIFY2(run.Err.contains("nothing was written"), qPrintable(run.Err));
    QCOMPARE(Entries(m_into), QStringList {});
}

// A disk that fills while the set is written: the player learns why, and nothing is left.
void TestMakeSetTool::fullDiskSaysSoAndLeavesNothing()
{
    if (::geteuid() != 0)
        QSKIP("needs root, to mount a small file system");
    WritePhotos(m_photos, 1, 18);
    QVERIFY(QDir().mkpath(m_into));
    // 200 KB: the hidden folder and a few of the set's 20 files of 170 KB each.
    QProcess mount;
    mount.start("mount", { "-t", "tmpfs", "-o", "size=200k", "tmpfs", m_into });
    if (!mount.waitForFinished() || mount.exitCode() != 0)
        QSKIP("this system lets the test mount no file system");
    const auto unmounted = qScopeGuard([this] { QProcess::execute("umount", { m_into }); });
    const Run run = Make({ "--into", m_into, m_photos });
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains("No space left on device"), qPrintable(run.Err));
    QVERIFY2(run.Err.contains("nothing was written"), qPrintable(run.Err));
    QCOMPARE(Entries(m_into), QStringList {});
}

// --replace whose old set cannot be removed (its folder is write-protected) leaves it where it
// was, under its name, and says so, instead of hiding it and reporting success.
void TestMakeSetTool::oldSetThatCannotBeRemovedStaysInPlace()
{
    WritePhotos(m_photos, 1, 18);
    QVERIFY(QDir().mkpath(m_into));
    QVERIFY(QFile::setPermissions(m_into, QFileDevice::Permissions(0x7777)));
    Run run = MakeUnprivileged({ "--into", m_into, m_photos });
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Err));
    const QString set = m_into + "/Family";
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner
        | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(set, readOnly));
    const QStringList before = Tree(m_into);

    WritePhotos(m_photos, 19, 18);
    run = MakeUnprivileged({ "--replace", "--into", m_into, m_photos });
    QVERIFY(QFile::setPermissions(set, readOnly | QFileDevice::WriteOwner));
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(run.Err.contains("cannot remove the set " + QDir::toNativeSeparators(set)
                 + " to replace it: Permission denied; it is left as it is"),
        qPrintable(run.Err));
    QCOMPARE(Tree(m_into), before);
}

void TestMakeSetTool::helpExplainsEveryOption()
{
    const Run run = Make({ "--help" });
    QCOMPARE(run.ExitCode, 0);
    // The text is wrapped to the terminal: a phrase may break across lines.
    const QString help = run.Out.simplified();
    for (const char* text : { "--name <NAME>", "--back <PICTURE>", "--into <FOLDER>", "--replace",
             "--partners <FOLDER>", "1b.bmp", "PICTURES_FOLDER", "natural order", "EXIF",
             "240 x 240", "24-bit BMP", "names.txt", "Space.bmp", "XDG_DATA_HOME",
             "~/.local/share/tavilo/Gfx", "nothing is written", "renamed into place", "JPEG", "PNG",
             "Exit status" })
        QVERIFY2(help.contains(text), text);
}

void TestMakeSetTool::helpFitsTheTerminal_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<bool>("spaced");
    QTest::addColumn<QString>("paragraph");
    QTest::newRow("English") << "LANG=C.UTF-8" << true
                             << "An existing set is never overwritten without --replace, and "
                                "--replace replaces only a folder that holds nothing but a set's "
                                "files, never the folder of the photos.";
    QTest::newRow("Japanese")
        << "LANG=ja_JP.UTF-8" << false
        << u"絵柄セットはまず隠しフォルダーに書き出され、完成してから本来の名前に変更されます。"
           u"そのため、失敗しても Ctrl+C で止めても何も残りません。"_qs;
    QTest::newRow("Chinese") << "LANG=zh_CN.UTF-8" << false
                             << u"图片集会先写入一个隐藏文件夹，完成后才重命名到目标位置，"
                                u"因此出错或按 Ctrl+C 都不会留下任何东西。"_qs;
    QTest::newRow("Korean") << "LANG=ko_KR.UTF-8" << true
                            << u"그림 세트는 먼저 숨김 폴더에 저장하고 다 만든 뒤에 이름을 "
                               u"바꿔 제자리에 놓으므로, 실패하거나 Ctrl+C를 눌러도 아무것도 "
                               u"남지 않습니다."_qs;
}

// The help under the usage lines keeps to 79 columns of a terminal in every language,
// the wide characters of Chinese, Japanese and Korean taking two each, as the C library counts
// them. Lines break where the language lets them: Chinese and Japanese between characters,
// English and Korean only between words, so the lines joined by spaces give the text again;
// never inside an option or a path.
void TestMakeSetTool::helpFitsTheTerminal()
{
    QFETCH(QString, variables);
    QFETCH(bool, spaced);
    QFETCH(QString, paragraph);
    QProcessEnvironment environment;
    environment.insert(variables.section('=', 0, 0), variables.section('=', 1));
    const Run run = Make({ "--help" }, environment);
    QCOMPARE(run.ExitCode, 0);
    std::setlocale(LC_CTYPE, "C.UTF-8");
    const QStringList lines = run.Out.split('\n');
    QStringList description;
    bool options = false;
    // The two usage lines first; the options' list, which Qt lays out, after a heading.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        int columns = 0;
        for (const char32_t c : lines[i].toUcs4())
            columns += std::max(0, wcwidth(wchar_t(c)));
        QVERIFY2(columns <= 79, qPrintable(lines[i]));
        // An option or a path stays whole.
        QVERIFY2(!lines[i].endsWith('-') && !lines[i].endsWith('/'), qPrintable(lines[i]));
        options = options || (i + 1 < lines.size() && lines[i + 1].startsWith("  -"));
        if (!options)
            description << lines[i];
    }
    QVERIFY(description.size() > 5);
    const QString text = description.join(' ').simplified();
    if (spaced)
        QVERIFY2(text.contains(paragraph), qPrintable(text));
    else
        QVERIFY2(
            QString(text).remove(' ').contains(QString(paragraph).remove(' ')), qPrintable(text));
}

void TestMakeSetTool::speaksThePlayersLanguage_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<int>("photos");
    QTest::addColumn<QString>("said");

    // With no photos the command line lacks its folder; with a few, too few are found.
    QTest::newRow("German help") << "LANG=de_DE.UTF-8" << -1 << "Aufruf: tavilo-makeset [--name";
    QTest::newRow("Japanese help")
        << "LANG=ja_JP.UTF-8" << -1 << u"使い方: tavilo-makeset [--name"_qs;
    QTest::newRow("Russian usage")
        << "LANG=ru_RU.UTF-8" << 0 << u"какая папка с картинками? Укажи её последней."_qs;
    QTest::newRow("LANGUAGE first")
        << "LANGUAGE=fr LANG=en_US.UTF-8" << 0 << u"quel dossier d’images\u00a0?"_qs;
    // Plurals take the form the number asks for, in English too.
    QTest::newRow("English, one") << "LANG=C" << 1 << "found 1 readable picture in";
    QTest::newRow("English, two") << "LANG=en_GB.UTF-8" << 2 << "found 2 readable pictures in";
    QTest::newRow("Polish, two") << "LANG=pl_PL.UTF-8" << 2 << u"są 2 czytelne obrazy"_qs;
    QTest::newRow("Polish, five") << "LANG=pl_PL.UTF-8" << 5 << u"jest 5 czytelnych obrazów"_qs;
}

// The messages and the help follow the player's language.
void TestMakeSetTool::speaksThePlayersLanguage()
{
    QFETCH(QString, variables);
    QFETCH(int, photos);
    QFETCH(QString, said);
    QProcessEnvironment environment;
    for (const QString& variable : variables.split(' ')) {
        const qsizetype equals = variable.indexOf('=');
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QStringList arguments { "--into", m_into };
    if (photos < 0)
        arguments = QStringList { "--help" };
    if (photos > 0) {
        WritePhotos(m_photos, 1, photos);
        arguments << m_photos;
    }
    const Run run = Make(arguments, environment);
    QVERIFY2((run.Out + run.Err).simplified().contains(said.simplified()),
        qPrintable(run.Out + run.Err));
}

// Progress is a line rewritten in place on a terminal; `script` gives the program one.
void TestMakeSetTool::progressOnlyOnATerminal()
{
    const QString script = QStandardPaths::findExecutable("script");
    if (script.isEmpty())
        QSKIP("no `script` to run the program on a terminal");
    WritePhotos(m_photos, 1, 18);
    const QString command = QStringLiteral("'%1' --into '%2' '%3'")
                                .arg(QStringLiteral(MAKESET_PATH), m_into, m_photos);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", m_dir->filePath("share"));
    process.setProcessEnvironment(environment);
    process.start(script, { "-q", "-e", "-c", command, "/dev/null" });
    QVERIFY(process.waitForFinished(100000));
    QCOMPARE(process.exitCode(), 0);
    const QString terminal = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(terminal.contains("[18/18] Reading 18.png"), qPrintable(terminal));
    QVERIFY2(terminal.contains("Writing the set: 20 of 20 files"), qPrintable(terminal));
    // The progress line is wiped before the result is told.
    QVERIFY2(terminal.contains("\r\x1b[KMade the set \"Family\""), qPrintable(terminal));
}

QTEST_GUILESS_MAIN(TestMakeSetTool)
#include "tst_makesettool.moc"
