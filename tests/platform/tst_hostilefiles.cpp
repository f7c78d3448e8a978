// own
#include "boundedrun.h"
#include "facenames.h"
#include "pictures.h"
#include "regularfile.h"

// Qt
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Std
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

// POSIX
#include <sys/stat.h>

namespace {

// Puts something at path; false when it could not.
using EntryMaker = std::function<bool(const QString& path)>;

bool MakeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool MakeFolder(const QString& path) { return QDir().mkdir(path); }

EntryMaker FileHolding(const QByteArray& content)
{
    return [content](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
}

// A symbolic link to target.
EntryMaker LinkTo(const QString& target)
{
    return [target](const QString& path) { return QFile::link(target, path); };
}

// A symbolic link to what make puts beside it.
EntryMaker LinkToMade(const EntryMaker& make)
{
    return [make](const QString& path) {
        const QString made = path + QStringLiteral(".target");
        return make(made) && QFile::link(made, path);
    };
}

// A reader of the game's, reading the file it expects in the set's folder setDir: 0 when it
// reports the file as unreadable, 1 when it read it as if it were a file, 2 when it reported it
// otherwise.
using SetReader = std::function<int(const QString& setDir, const QString& file)>;

int ReadNames(const QString& setDir, const QString&)
{
    return FaceNames::Load(setDir + QLatin1Char('/')).Name(7) == "picture 7" ? 0 : 1;
}

// Runs load, a picture's reader, as a SetReader does.
int ReadPicture(const std::function<void()>& load)
{
    try {
        load();
    } catch (const EPictureError& e) {
        return QByteArray(e.what()).startsWith("Cannot open file \"") ? 0 : 2;
    }
    return 1;
}

} // namespace

// Whatever lies where the game expects a picture or a names file, the game goes on: a FIFO is
// not opened for good, a device is not read without end, and each reader reports the file as
// it reports a missing one, within a few seconds and a bounded amount of memory.
class TestHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void readersTakeRegularFilesOnly_data();
    void readersTakeRegularFilesOnly();
    void readingStopsAtTheLimit_data();
    void readingStopsAtTheLimit();
};

void TestHostileFiles::readersTakeRegularFilesOnly_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<SetReader>("reader");
    QTest::addColumn<EntryMaker>("make");
    const std::pair<const char*, EntryMaker> kinds[] { { "fifo", MakeFifo },
        { "link:fifo", LinkToMade(MakeFifo) }, { "link:/dev/zero", LinkTo("/dev/zero") },
        { "link:/dev/urandom", LinkTo("/dev/urandom") }, { "folder", MakeFolder },
        { "link:folder", LinkToMade(MakeFolder) } };
    const std::tuple<const char*, const char*, SetReader> readers[] {
        { "names", "names.txt", ReadNames },
        { "picture", "7.bmp",
            [](const QString&, const QString& file) {
                return ReadPicture([&] { LoadBitmapFile(file); });
            } },
        { "scaled picture", "7.bmp",
            [](const QString&, const QString& file) {
                return ReadPicture([&] { PictureStore(RealTimeNs).Load(file, QSize(60, 60), 1.0); });
            } },
    };
    for (const auto& [reader, fileName, read] : readers) {
        for (const auto& [kind, make] : kinds)
            QTest::newRow(qPrintable(
                QStringLiteral("%1, %2").arg(QLatin1String(reader), QLatin1String(kind))))
                << QString::fromLatin1(fileName) << read << make;
    }
}

void TestHostileFiles::readersTakeRegularFilesOnly()
{
    QFETCH(QString, fileName);
    QFETCH(SetReader, reader);
    QFETCH(EntryMaker, make);
    QTemporaryDir set;
    QVERIFY(set.isValid());
    const QString file = set.filePath(fileName);
    QVERIFY(make(file));

    const BoundedRun run = RunForked([&] { return reader(set.path(), file); });
    QVERIFY2(run.WithinBounds(), run.Describe().constData());
    QCOMPARE(run.ExitCode, 0);
}

void TestHostileFiles::readingStopsAtTheLimit_data()
{
    QTest::addColumn<EntryMaker>("make");
    // What is read, or nothing when the file is refused.
    QTest::addColumn<std::optional<QByteArray>>("read");
    QTest::newRow("at the limit") << FileHolding("12345678")
                                  << std::optional<QByteArray>("12345678");
    QTest::newRow("a byte over") << FileHolding("123456789") << std::optional<QByteArray>();
    QTest::newRow("empty") << FileHolding("") << std::optional<QByteArray>("");
    QTest::newRow("link to a file")
        << LinkToMade(FileHolding("1234")) << std::optional<QByteArray>("1234");
    // A file of the kernel's says it is empty, whatever it holds.
    QTest::newRow("reports no size") << LinkTo("/proc/self/maps") << std::optional<QByteArray>();
    QTest::newRow("device without end") << LinkTo("/dev/zero") << std::optional<QByteArray>();
    QTest::newRow("FIFO") << EntryMaker(MakeFifo) << std::optional<QByteArray>();
}

void TestHostileFiles::readingStopsAtTheLimit()
{
    QFETCH(EntryMaker, make);
    QFETCH(std::optional<QByteArray>, read);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("f");
    QVERIFY(make(path));
    QByteArray contents("untouched");
    QString error;
    QCOMPARE(ReadRegularFile(path, 8, &contents, &error), read.has_value());
    QCOMPARE(error.isEmpty(), read.has_value());
    QCOMPARE(contents, read.value_or("untouched"));
}

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
