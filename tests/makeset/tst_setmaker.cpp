// own
#include "faultydisk.h"
#include "photos.h"
#include "picturebombs.h"
#include "setfolders.h"
#include "setmaker.h"

// Qt
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QImageWriter>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Std
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>

// POSIX
#include <sys/stat.h>
#include <unistd.h>

using namespace Photos;

namespace {

// Puts what stands in place of a set at path; elsewhere is a folder beside it.
using Occupant = std::function<bool(const QString& path, const QString& elsewhere)>;

// A set of flat faces, face n in a colour of its own.
TSetPictures FlatSet()
{
    TSetPictures set;
    set.Back = QImage(SetPictureSide, SetPictureSide, QImage::Format_RGB888);
    set.Back.fill(Qt::black);
    for (int face = 1; face <= FaceCount; ++face) {
        QImage picture(SetPictureSide, SetPictureSide, QImage::Format_RGB888);
        picture.fill(QColor::fromHsv(face * 19, 255, 255));
        set.Faces << picture;
        set.Names << QStringLiteral("Photo %1").arg(face);
    }
    return set;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList SetFiles()
{
    QStringList files { "Space.bmp", "names.txt" };
    for (int face = 1; face <= FaceCount; ++face)
        files << QStringLiteral("%1.bmp").arg(face);
    files.sort();
    return files;
}

// What a file holds, or nothing when there is no file.
using Contents = std::optional<QByteArray>;

// Every entry below folder, not following links, with each link's target and each file's owner
// and bytes: equal before and after only when nothing in it changed.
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
                line += QStringLiteral(" %1 ").arg(info.ownerId())
                    + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        }
        tree << line;
    }
    tree.sort();
    return tree;
}

// The regular files below folder that the test's own user owns, by name and bytes, wherever
// they lie: what the set maker leaves of its own.
QStringList OwnFiles(const QString& folder)
{
    QStringList files;
    for (const QString& line : Tree(folder)) {
        const QStringList fields = line.split(' ');
        if (fields.size() == 3 && fields[1] == QString::number(::geteuid()))
            files << QFileInfo(fields[0]).fileName() + " " + fields[2];
    }
    files.sort();
    return files;
}

} // namespace

class TestSetMaker : public QObject
{
    Q_OBJECT

private slots:
    void refusesNamesTheGameCannotList_data();
    void refusesNamesTheGameCannotList();
    void sortsNamesNaturally_data();
    void sortsNamesNaturally();
    void listsFilesButNotFoldersOrHiddenFiles();

    void cropsTheCentredSquare_data();
    void cropsTheCentredSquare();
    void turnsPhotosUprightByTheirExifOrientation_data();
    void turnsPhotosUprightByTheirExifOrientation();
    void hugePhotoIsScaledDown();
    void transparencyLiesOnWhite();
    void unreadableFilesSayWhy_data();
    void unreadableFilesSayWhy();
    void costlyPicturesAreRefusedByName_data();
    void costlyPicturesAreRefusedByName();

    void drawnBackFollowsTheName();

    void writesTheWholeSetAs24BitBitmaps();
    void setIsHiddenUntilItIsComplete();
    void failureMidwayLeavesNothing_data();
    void failureMidwayLeavesNothing();
    void diskRefusalsSayWhyAndLeaveNothing_data();
    void diskRefusalsSayWhyAndLeaveNothing();
    void existingSetIsKeptUnlessReplaced();
    void replaceTouchesOnlyASetFolder_data();
    void replaceTouchesOnlyASetFolder();
    void othersMovesInASharedFolderLoseNothing_data();
    void othersMovesInASharedFolderLoseNothing();
};

void TestSetMaker::refusesNamesTheGameCannotList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("plain") << "Family"
                           << "";
    QTest::newRow("spaces and dots inside") << "Trip to Rome 2024.06"
                                            << "";
    QTest::newRow("letters beyond ASCII") << QStringLiteral("Großmutter 👵") << "";
    QTest::newRow("255 bytes") << QString(255, 'x') << "";
    // 128 two-byte letters: few characters, too many bytes for a folder name.
    QTest::newRow("256 bytes") << QString(128, QChar(0xE9)) << "256 bytes long";
    QTest::newRow("empty") << ""
                           << "needs a name";
    QTest::newRow("dot first") << ".Family"
                               << "hidden";
    QTest::newRow("dot") << "."
                         << "hidden";
    QTest::newRow("dot dot") << ".."
                             << "hidden";
    QTest::newRow("slash") << "Family/2024"
                           << "\"/\"";
    QTest::newRow("backslash") << "Family\\2024"
                               << "\"\\\"";
    QTest::newRow("tab") << "Family\t2024"
                         << "control characters";
    QTest::newRow("line break") << "Family\n"
                                << "control characters";
    QTest::newRow("delete") << "Family\x7f"
                            << "control characters";
    QTest::newRow("C1 control") << QString("Family") + QChar(0x85) << "control characters";
    QTest::newRow("Hebrew") << QStringLiteral("משפחה") << "";
    QTest::newRow("Arabic") << QStringLiteral("عائلة 2024") << "";
    QTest::newRow("only spaces") << "   "
                                 << "visible";
    QTest::newRow("only zero-width characters")
        << QString(QChar(0x200B)) + QChar(0x200D) + QChar(0xFEFF) << "visible";
    QTest::newRow("no-break spaces") << QString(2, QChar(0x00A0)) << "visible";
    QTest::newRow("right-to-left override")
        << QString(QChar(0x202E)) + QStringLiteral("gpj.ylimaF") << "direction";
    QTest::newRow("right-to-left mark") << QStringLiteral("Family") + QChar(0x200F) << "direction";
    QTest::newRow("isolate") << QString(QChar(0x2067)) + QStringLiteral("Family") + QChar(0x2069)
                             << "direction";
}

void TestSetMaker::refusesNamesTheGameCannotList()
{
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    const QString given = NameRefusal(name);
    if (refusal.isEmpty())
        QVERIFY2(given.isEmpty(), qPrintable(given));
    else
        QVERIFY2(given.contains(refusal), qPrintable(given));
    // Whatever is accepted, the game's list takes.
    if (given.isEmpty())
        QVERIFY(IsListedSetName(name));
}

void TestSetMaker::sortsNamesNaturally_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("numbers by value") << QStringList { "10.jpg", "2.jpg", "1.jpg", "20.jpg",
        "3.jpg" } << QStringList { "1.jpg", "2.jpg", "3.jpg", "10.jpg", "20.jpg" };
    QTest::newRow("numbers inside names") << QStringList { "IMG_100.jpg", "IMG_9.jpg",
        "IMG_10.jpg" } << QStringList { "IMG_9.jpg", "IMG_10.jpg", "IMG_100.jpg" };
    QTest::newRow("letters without case") << QStringList { "beach.png", "Attic.png", "cat.png" }
                                          << QStringList { "Attic.png", "beach.png", "cat.png" };
    // Names a collator holds equal still come in one fixed order.
    QTest::newRow("ties in a fixed order") << QStringList { "a.png", "A.png", "02.png", "2.png" }
                                           << QStringList { "02.png", "2.png", "A.png", "a.png" };
}

void TestSetMaker::sortsNamesNaturally()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    SortNaturally(names);
    QCOMPARE(names, sorted);
}

void TestSetMaker::listsFilesButNotFoldersOrHiddenFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* name : { "10.png", "9.png", ".hidden.png", "notes.txt" })
        QVERIFY(WriteFile(dir.filePath(name), "x"));
    QVERIFY(QDir(dir.path()).mkdir("1 folder"));
    QVERIFY(QFile::link(dir.filePath("9.png"), dir.filePath("8 link.png")));
    QStringList names;
    QString error;
    QVERIFY(ListPictureFiles(dir.path(), &names, &error));
    QCOMPARE(names, (QStringList { "8 link.png", "9.png", "10.png", "notes.txt" }));

    QVERIFY(!ListPictureFiles(dir.filePath("missing"), &names, &error));
    QVERIFY2(error.contains("no folder"), qPrintable(error));
    QVERIFY(!ListPictureFiles(dir.filePath("notes.txt"), &names, &error));
    QVERIFY2(error.contains("no folder"), qPrintable(error));
}

void TestSetMaker::cropsTheCentredSquare_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("palette");
    QTest::newRow("landscape") << QSize(480, 270) << QByteArray("PNG") << false;
    QTest::newRow("portrait") << QSize(270, 480) << QByteArray("PNG") << false;
    QTest::newRow("square") << QSize(300, 300) << QByteArray("BMP") << false;
    QTest::newRow("landscape JPEG") << QSize(800, 600) << QByteArray("JPEG") << false;
    QTest::newRow("portrait JPEG") << QSize(600, 800) << QByteArray("JPEG") << false;
    QTest::newRow("odd margins") << QSize(301, 250) << QByteArray("PNG") << false;
    QTest::newRow("palette") << QSize(400, 300) << QByteArray("PNG") << true;
    QTest::newRow("palette BMP") << QSize(300, 400) << QByteArray("BMP") << true;
    // WebP is read where Qt's image format plugins are installed.
    if (QImageWriter::supportedImageFormats().contains("webp"))
        QTest::newRow("WebP") << QSize(500, 300) << QByteArray("WEBP") << false;
    // A tiny picture is blown up smoothly rather than refused.
    QTest::newRow("tiny") << QSize(5, 3) << QByteArray("PNG") << false;
    QTest::newRow("one pixel") << QSize(1, 1) << QByteArray("PNG") << false;
}

void TestSetMaker::cropsTheCentredSquare()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(bool, palette);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QColor centre(200, 40, 90);
    const QString path = dir.filePath("photo." + format.toLower());
    QImage photo = Banded(size.width(), size.height(), centre);
    if (palette)
        photo = photo.convertToFormat(QImage::Format_Indexed8);
    // At 100 WebP is lossless; lossy WebP shifts a flat colour beyond the tolerance.
    QVERIFY(WriteFile(path, Encoded(photo, format, format == "WEBP" ? 100 : 95)));

    QString error;
    QSize original;
    const QImage face = MakeSetPicture(path, &error, &original);
    QVERIFY2(!face.isNull(), qPrintable(error));
    QCOMPARE(face.size(), QSize(SetPictureSide, SetPictureSide));
    QCOMPARE(original, size);
    // Every edge of the face, corners included, shows the centre and none of the margins.
    const int last = SetPictureSide - 1;
    for (int i = 0; i <= last; i += 7) {
        for (const QPoint& p : { QPoint(i, 0), QPoint(i, last), QPoint(0, i), QPoint(last, i) })
            QVERIFY2(Near(face.pixel(p), centre),
                qPrintable(QStringLiteral("at %1,%2: %3")
                               .arg(p.x())
                               .arg(p.y())
                               .arg(face.pixel(p), 0, 16)));
    }
}

void TestSetMaker::turnsPhotosUprightByTheirExifOrientation_data()
{
    // The photo is stored 300 x 200, its left half red and its right half blue; the columns
    // say where red lies on the upright face.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("redAt");
    const int near = 30;
    const int far = SetPictureSide - 30;
    const int middle = SetPictureSide / 2;
    QTest::newRow("upright") << 1 << QPoint(near, middle);
    QTest::newRow("upside down") << 3 << QPoint(far, middle);
    QTest::newRow("quarter clockwise") << 6 << QPoint(middle, near);
    QTest::newRow("quarter anticlockwise") << 8 << QPoint(middle, far);
}

void TestSetMaker::turnsPhotosUprightByTheirExifOrientation()
{
    QFETCH(int, orientation);
    QFETCH(QPoint, redAt);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage stored(300, 200, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    QPainter(&stored).fillRect(0, 0, 150, 200, Qt::red);
    const QString path = dir.filePath("camera.jpg");
    QVERIFY(WriteFile(path, WithOrientation(Encoded(stored, "JPEG"), quint16(orientation))));

    QString error;
    QSize original;
    const QImage face = MakeSetPicture(path, &error, &original);
    QVERIFY2(!face.isNull(), qPrintable(error));
    QCOMPARE(original, orientation >= 5 ? QSize(200, 300) : QSize(300, 200));
    const QPoint blueAt(SetPictureSide - 1 - redAt.x(), SetPictureSide - 1 - redAt.y());
    QVERIFY(Near(face.pixel(redAt), Qt::red, 40));
    QVERIFY(Near(face.pixel(blueAt), Qt::blue, 40));
}

// A camera's photo is many times the face; it is cut and scaled down, never refused.
void TestSetMaker::hugePhotoIsScaledDown()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QColor centre(30, 60, 220);
    QImage photo = Banded(6000, 4000, centre);
    // A fine pattern in the middle must survive as a smooth average, not as stray lines.
    QPainter painter(&photo);
    for (int x = 2800; x < 3200; x += 2)
        painter.fillRect(x, 1800, 1, 400, Qt::white);
    painter.end();
    const QString path = dir.filePath("huge.jpg");
    QVERIFY(WriteFile(path, Encoded(photo, "JPEG", 90)));
    photo = QImage();

    QString error;
    QSize original;
    const QImage face = MakeSetPicture(path, &error, &original);
    QVERIFY2(!face.isNull(), qPrintable(error));
    QCOMPARE(original, QSize(6000, 4000));
    QCOMPARE(face.size(), QSize(SetPictureSide, SetPictureSide));
    QVERIFY(Near(face.pixel(1, 1), centre, 20));
    QVERIFY(Near(face.pixel(SetPictureSide - 2, SetPictureSide - 2), centre, 20));
    // Half white, half the centre's colour: smooth scaling mixes them.
    const QColor mixed((255 + 30) / 2, (255 + 60) / 2, (255 + 220) / 2);
    QVERIFY2(Near(face.pixel(SetPictureSide / 2, SetPictureSide / 2), mixed, 30),
        qPrintable(QString::number(face.pixel(SetPictureSide / 2, SetPictureSide / 2), 16)));
}

void TestSetMaker::transparencyLiesOnWhite()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage photo(100, 100, QImage::Format_ARGB32);
    photo.fill(Qt::transparent);
    QPainter(&photo).fillRect(25, 25, 50, 50, Qt::red);
    const QString path = dir.filePath("sticker.png");
    QVERIFY(WriteFile(path, Encoded(photo, "PNG")));
    QString error;
    const QImage face = MakeSetPicture(path, &error);
    QVERIFY2(!face.isNull(), qPrintable(error));
    QCOMPARE(face.format(), QImage::Format_RGB888);
    QCOMPARE(QColor(face.pixel(5, 5)), QColor(Qt::white));
    QVERIFY(Near(face.pixel(120, 120), Qt::red, 2));
}

void TestSetMaker::unreadableFilesSayWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Contents>("contents");
    QTest::addColumn<QString>("reason");
    const QByteArray jpeg = Encoded(Banded(64, 64, Qt::red), "JPEG");
    const QByteArray png = Encoded(Banded(64, 64, Qt::red), "PNG");
    QTest::newRow("text") << "notes.txt" << Contents("Shopping: milk, eggs\n")
                          << "not a picture in a format this program reads";
    QTest::newRow("empty file") << "empty.jpg" << Contents(QByteArray())
                                << "not a picture in a format this program reads";
    QTest::newRow("JPEG cut in its header") << "cut.jpg" << Contents(jpeg.left(40)) << "damaged";
    QTest::newRow("PNG cut short") << "cut.png" << Contents(png.left(png.size() / 2)) << "damaged";
    // The decoder would give the missing part in grey; a half-copied photo is no face.
    const QByteArray photo = Encoded(Banded(800, 600, Qt::red), "JPEG");
    QTest::newRow("JPEG cut in its pixels")
        << "half.jpg" << Contents(photo.left(photo.size() * 3 / 4)) << "the picture is cut short";
    QTest::newRow("missing") << "gone.png" << Contents() << "cannot be opened";
    // Beyond what a player's computer may hold (3.6 GB), whatever the file claims.
    QTest::newRow("too large") << "giant.png" << Contents(PngHeaderOnly(30000, 30000))
                               << "the picture is 30000 x 30000 pixels, too large to read";
    QTest::newRow("pixels missing")
        << "header.png" << Contents(PngHeaderOnly(2000, 1000)) << "damaged";
}

void TestSetMaker::unreadableFilesSayWhy()
{
    QFETCH(QString, name);
    QFETCH(Contents, contents);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    if (contents)
        QVERIFY(WriteFile(path, *contents));
    QString error;
    QVERIFY(MakeSetPicture(path, &error).isNull());
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestSetMaker::costlyPicturesAreRefusedByName_data()
{
    // A few kilobytes that would cost the reader far more than a photo may: each is refused
    // before it is decoded, saying why; a photo of the same kind within the limits is read.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QImage flat(640, 480, QImage::Format_RGB32);
    flat.fill(QColor(90, 140, 200));
    const QByteArray progressive = PictureBombs::Progressive(flat);
    QTest::newRow("progressive JPEG of its own ten scans") << progressive << QString();
    QTest::newRow("progressive JPEG repeating a scan 2,000 times")
        << PictureBombs::WithRepeatedScans(progressive, 2000)
        << "the picture is 640 x 480 pixels in 2000 scans, too many to read";
    QTest::newRow("PNG of 8000 x 8000 RGBA") << PictureBombs::TransparentPng(8000, 8000)
                                             << "the picture is 8000 x 8000 pixels, too large";
    QTest::newRow("PNG of 3000 x 3000 RGBA")
        << PictureBombs::TransparentPng(3000, 3000) << QString();
    QTest::newRow("GIF with a screen of 8000 x 8000")
        << GifScreen(8000, 8000) << "the picture is 8000 x 8000 pixels, too large";
    QTest::newRow("run-length BMP of 16384 x 3900")
        << PictureBombs::Rle8Bmp(16384, 3900) << "the picture is 16384 x 3900 pixels, too large";
}

void TestSetMaker::costlyPicturesAreRefusedByName()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("photo");
    QVERIFY(WriteFile(path, contents));
    QString error;
    const QImage face = MakeSetPicture(path, &error);
    if (reason.isEmpty()) {
        QVERIFY2(!face.isNull(), qPrintable(error));
        QCOMPARE(face.size(), QSize(SetPictureSide, SetPictureSide));
    } else {
        QVERIFY(face.isNull());
        QVERIFY2(error.startsWith(reason), qPrintable(error));
    }
}

// Sets of other names lie face down differently, and a set looks the same every time it is
// made again.
void TestSetMaker::drawnBackFollowsTheName()
{
    const QImage family = DrawSetBack("Family");
    QCOMPARE(family.size(), QSize(SetPictureSide, SetPictureSide));
    QCOMPARE(DrawSetBack("Family"), family);
    QVERIFY(DrawSetBack("Holidays") != family);
    // Drawn, not flat: the frame and the medallion stand out of the colour.
    QVERIFY(family.pixel(SetPictureSide / 2, SetPictureSide / 2) != family.pixel(30, 30));
}

void TestSetMaker::writesTheWholeSetAs24BitBitmaps()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("share/tavilo/Gfx");
    const TSetPictures set = FlatSet();
    QString error;
    QVERIFY2(WriteSet(folder, "Family", set, false, &error), qPrintable(error));
    QCOMPARE(Entries(folder), QStringList { "Family" });
    QCOMPARE(Entries(folder + "/Family"), SetFiles());
    for (int face = 0; face <= FaceCount; ++face) {
        const QString path = folder + "/Family/"
            + (face == 0 ? QStringLiteral("Space.bmp") : QStringLiteral("%1.bmp").arg(face));
        const std::optional<BmpHeader> header = ReadBmpFile(path);
        QVERIFY(header);
        QCOMPARE(header->BitsPerPixel, 24);
        QCOMPARE(header->Width, qint64(SetPictureSide));
        QCOMPARE(header->Height, qint64(SetPictureSide));
        const QImage read(path);
        QCOMPARE(read.pixel(9, 9), (face == 0 ? set.Back : set.Faces[face - 1]).pixel(9, 9));
    }
    QFile names(folder + "/Family/names.txt");
    QVERIFY(names.open(QIODevice::ReadOnly));
    QVERIFY(names.readAll().startsWith("1=Photo 1\n2=Photo 2\n"));
    // The game lists it as a set of its own.
    QCOMPARE(ListPictureSets({ folder }), (QList<TPictureSetEntry> { { "Family", folder } }));
}

// While the files are written the game's list shows nothing new: they lie in a hidden folder.
void TestSetMaker::setIsHiddenUntilItIsComplete()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // After each file: what the game lists, and what the folder holds ("name:files").
    QStringList listed;
    QStringList held;
    QString error;
    const bool written
        = WriteSet(dir.path(), "Family", FlatSet(), false, &error, [&](int, int total) {
              for (const TPictureSetEntry& set : ListPictureSets({ dir.path() }))
                  listed << set.Name;
              for (const QString& entry : Entries(dir.path()))
                  held << QStringLiteral("%1:%2 of %3")
                              .arg(entry.startsWith('.') ? "hidden" : entry)
                              .arg(Entries(dir.filePath(entry)).size())
                              .arg(total);
              return true;
          });
    QVERIFY2(written, qPrintable(error));
    QCOMPARE(listed, QStringList {});
    QStringList expected;
    for (int done = 1; done <= FaceCount + 2; ++done)
        expected << QStringLiteral("hidden:%1 of %2").arg(done).arg(FaceCount + 2);
    QCOMPARE(held, expected);
    QCOMPARE(Entries(dir.path()), QStringList { "Family" });
}

// A failure, or the player's Ctrl+C, in the middle of writing takes the half set away.
void TestSetMaker::failureMidwayLeavesNothing_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("face 10 cannot be written") << false;
    QTest::newRow("stopped after face 10") << true;
}

void TestSetMaker::failureMidwayLeavesNothing()
{
    QFETCH(bool, stop);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TSetPictures set = FlatSet();
    if (!stop)
        set.Faces[9] = QImage();
    int written = 0;
    QString error;
    QVERIFY(!WriteSet(dir.path(), "Family", set, false, &error, [&](int done, int) {
        written = done;
        return !stop || done < 11;
    }));
    QCOMPARE(written, stop ? 11 : 10);
    QVERIFY2(error.contains(stop ? "stopped" : "10.bmp"), qPrintable(error));
    QCOMPARE(Entries(dir.path()), QStringList {});
}

// A full disk, a read-only one or a folder closed to the player: the message names the folder or
// the set's file refused and the system's reason, and neither the hidden folder nor a part of a
// file stays.
void TestSetMaker::diskRefusalsSayWhyAndLeaveNothing_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("failingWrite");
    QTest::addColumn<bool>("folderMade");
    QTest::addColumn<QString>("named");
    QTest::newRow("disk full in face 10") << ENOSPC << 11 << true << "Gfx/Family/10.bmp";
    QTest::newRow("disk full in the names") << ENOSPC << 20 << true << "Gfx/Family/names.txt";
    QTest::newRow("quota spent on the back") << EDQUOT << 1 << true << "Gfx/Family/Space.bmp";
    QTest::newRow("read-only disk") << EROFS << 0 << true << "Gfx";
    QTest::newRow("read-only disk, no folder of sets yet") << EROFS << 0 << false << "Gfx";
    QTest::newRow("folder closed to the player") << EACCES << 0 << true << "Gfx";
}

void TestSetMaker::diskRefusalsSayWhyAndLeaveNothing()
{
    QFETCH(int, failure);
    QFETCH(int, failingWrite);
    QFETCH(bool, folderMade);
    QFETCH(QString, named);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("Gfx");
    if (folderMade)
        QVERIFY(QDir().mkpath(folder));
    FaultyDisk disk;
    disk.Failure = failure;
    disk.FailingWrite = failingWrite;
    QString error;
    QVERIFY(!WriteSet(folder, "Family", FlatSet(), false, &error, {}, disk));
    const QString said = QDir::toNativeSeparators(dir.filePath(named)) + ": "
        + QString::fromLocal8Bit(std::strerror(failure));
    QVERIFY2(error.contains(said), qPrintable(error));
    QCOMPARE(Tree(dir.path()), folderMade ? QStringList { folder } : QStringList {});
}

void TestSetMaker::existingSetIsKeptUnlessReplaced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString family = dir.filePath("Family");
    QVERIFY(QDir().mkpath(family));
    for (const QString& file : SetFiles())
        QVERIFY(WriteFile(family + "/" + file, "kept"));
    QString error;
    QVERIFY(!WriteSet(dir.path(), "Family", FlatSet(), false, &error));
    QVERIFY2(error.contains("already"), qPrintable(error));
    QCOMPARE(Entries(dir.path()), QStringList { "Family" });
    QCOMPARE(Entries(family), SetFiles());
    QVERIFY(!ReadBmpFile(family + "/1.bmp"));

    QVERIFY2(WriteSet(dir.path(), "Family", FlatSet(), true, &error), qPrintable(error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(Entries(dir.path()), QStringList { "Family" });
    QCOMPARE(Entries(family), SetFiles());
    QVERIFY(ReadBmpFile(family + "/1.bmp"));
}

void TestSetMaker::replaceTouchesOnlyASetFolder_data()
{
    QTest::addColumn<Occupant>("occupy");
    QTest::newRow("file") << Occupant(
        [](const QString& path, const QString&) { return WriteFile(path, "a letter"); });
    QTest::newRow("link to a set") << Occupant(
        [](const QString& path, const QString& elsewhere) { return QFile::link(elsewhere, path); });
}

void TestSetMaker::replaceTouchesOnlyASetFolder()
{
    QFETCH(Occupant, occupy);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
    QVERIFY(occupy(dir.filePath("Family"), dir.filePath("elsewhere")));
    QString error;
    QVERIFY(!WriteSet(dir.path(), "Family", FlatSet(), true, &error));
    QVERIFY2(error.contains("no set folder"), qPrintable(error));
    QCOMPARE(Entries(dir.path()), (QStringList { "Family", "elsewhere" }));
    QCOMPARE(Entries(dir.filePath("elsewhere")), QStringList {});
}

void TestSetMaker::othersMovesInASharedFolderLoseNothing_data()
{
    // The progress step at which the other user moves, the set maker pausing there until the
    // move is made (as if that user were faster than the disk); whether an old set is replaced;
    // and the move, in the shell, with $HIDDEN the set maker's hidden folder, $SHARE the shared
    // folder and $DOCS the player's documents.
    QTest::addColumn<int>("moveAt");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("move");
    // A link to the documents in place of the hidden folder, and a folder of the set's name that
    // makes the final rename fail.
    const QString hiddenToDocuments = "mv \"$HIDDEN\" \"$HIDDEN.moved\" && ln -s \"$DOCS\" "
                                      "\"$HIDDEN\" && mkdir \"$SHARE/Family\" && echo theirs > "
                                      "\"$SHARE/Family/theirs.txt\"";
    QTest::newRow("hidden folder, as it is made") << 1 << false << hiddenToDocuments;
    QTest::newRow("hidden folder, while the faces are written") << 11 << false << hiddenToDocuments;
    QTest::newRow("hidden folder, as the set is put in place")
        << FaceCount + 2 << false << hiddenToDocuments;
    QTest::newRow("old set, as it is replaced")
        << FaceCount + 2 << true
        << "mv \"$SHARE/Family\" \"$SHARE/Family.moved\" && ln -s \"$DOCS\" \"$SHARE/Family\"";
}

void TestSetMaker::othersMovesInASharedFolderLoseNothing()
{
    // Sets go into a folder another user keeps and may change (a classroom's share). Whatever
    // that user moves, the set maker writes and removes only what it made: the player's
    // documents, to which a link is planted, stay as they were.
    QFETCH(int, moveAt);
    QFETCH(bool, replace);
    QFETCH(QString, move);
    const QString inotifywait = QStandardPaths::findExecutable("inotifywait");
    if (::geteuid() != 0 || inotifywait.isEmpty())
        QSKIP("needs root, to act as a second user, and inotifywait");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::setPermissions(dir.path(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
            | QFile::ExeOther));
    const QString share = dir.filePath("share");
    const QString marks = dir.filePath("marks");
    const QString docs = dir.filePath("Documents");
    for (const QString& folder : { share, marks, docs + "/taxes" })
        QVERIFY(QDir().mkpath(folder));
    for (const QString& folder : { share, marks }) {
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    }
    QVERIFY(WriteFile(docs + "/letter.odt", "Dear Grandma"));
    QVERIFY(WriteFile(docs + "/taxes/2025.pdf", "%PDF"));
    QString error;
    if (replace) {
        TSetPictures old = FlatSet();
        old.Back.fill(Qt::white);
        QVERIFY2(WriteSet(share, "Family", old, false, &error), qPrintable(error));
    }
    const QStringList documents = Tree(docs);
    const QStringList own = OwnFiles(share);

    // The other user, in a process group of its own so that all of it ends with the test. It
    // learns the hidden folder's name as the folder appears, and moves when the set maker
    // reaches the step (its mark "go"); a watch set up just after the mark is caught by looking
    // once a second.
    const QString ready = marks + "/ready";
    const QString go = marks + "/go";
    const QString done = marks + "/done";
    const QString script
        = "\"$WATCH\" -m -e create --format %f \"$SHARE\" 2>\"$READY\" | while IFS= read -r name; "
          "do case \"$name\" in .tavilo-makeset-new-*) HIDDEN=\"$SHARE/$name\"; "
          "while [ ! -e \"$GO\" ]; do \"$WATCH\" -q -t 1 -e create \"$MARKS\" >/dev/null 2>&1; "
          "done; "
        + move + "; touch \"$DONE\"; exit 0;; esac; done";
    QProcess other;
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("WATCH", inotifywait);
    environment.insert("SHARE", share);
    environment.insert("DOCS", docs);
    environment.insert("READY", ready);
    environment.insert("DONE", done);
    environment.insert("MARKS", marks);
    environment.insert("GO", go);
    other.setProcessEnvironment(environment);
    other.start("setsid",
        { "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "sh", "-c", script });
    QVERIFY(other.waitForStarted());
    const auto ended = qScopeGuard([&other] {
        ::kill(-pid_t(other.processId()), SIGKILL);
        other.waitForFinished();
    });
    const auto waitFor = [](const QString& path, const QByteArray& text) {
        for (int wait = 0; wait < 1000; ++wait) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                return true;
            QThread::msleep(10);
        }
        return false;
    };
    QVERIFY2(waitFor(ready, "Watches established"), "the other user watches the shared folder");

    const bool written = WriteSet(share, "Family", FlatSet(), replace, &error, [&](int step, int) {
        if (step == moveAt && WriteFile(go, QByteArray()))
            waitFor(done, QByteArray());
        return true;
    });
    QVERIFY2(QFileInfo::exists(done), "the other user made the move");
    QCOMPARE(Tree(docs), documents);
    // Of the player's own files nothing came or went: the new set is taken away again, an old
    // set stays whole wherever the other user put it.
    QCOMPARE(OwnFiles(share), own);
    QVERIFY(!written);
    QVERIFY2(error.contains("someone else"), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestSetMaker)
#include "tst_setmaker.moc"
