// own
#include "boundedrun.h"
#include "facenames.h"
#include "pictures.h"
#include "regularfile.h"

// Qt
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// POSIX
#include <sys/stat.h>

namespace {

// Puts at path what kind names: "fifo", "folder", "file:BYTES", or "link:TARGET" (a FIFO or a
// folder made beside it when TARGET is "fifo" or "folder").
bool Make(const QString& path, const QString& kind)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(bytes.constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind.startsWith(QLatin1String("file:"))) {
        QFile file(path);
        const QByteArray content = kind.mid(5).toUtf8();
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    QString target = kind.mid(5);
    if (!target.startsWith(QLatin1Char('/'))) {
        const QString made = path + QStringLiteral(".target");
        if (!Make(made, target))
            return false;
        target = made;
    }
    return QFile::link(target, path);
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
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("kind");
    const QStringList kinds { "fifo", "link:fifo", "link:/dev/zero", "link:/dev/urandom", "folder",
        "link:folder" };
    for (const char* reader : { "names", "picture", "scaled picture" }) {
        for (const QString& kind : kinds)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(reader, kind)))
                << QString::fromLatin1(reader) << kind;
    }
}

void TestHostileFiles::readersTakeRegularFilesOnly()
{
    QFETCH(QString, reader);
    QFETCH(QString, kind);
    QTemporaryDir set;
    QVERIFY(set.isValid());
    const QString file = set.filePath(reader == QLatin1String("names") ? "names.txt" : "7.bmp");
    QVERIFY(Make(file, kind));

    // 0: reported as unreadable; 1: read as if it were a file; 2: reported otherwise.
    const BoundedRun run = RunForked([&] {
        if (reader == QLatin1String("names"))
            return FaceNames::Load(set.path() + QLatin1Char('/')).Name(7) == "picture 7" ? 0 : 1;
        try {
            if (reader == QLatin1String("picture"))
                LoadBitmapFile(file);
            else
                PictureStore().Load(file, QSize(60, 60), 1.0);
        } catch (const EPictureError& e) {
            return QByteArray(e.what()).startsWith("Cannot open file \"") ? 0 : 2;
        }
        return 1;
    });
    QVERIFY2(run.WithinBounds(), run.Describe().constData());
    QCOMPARE(run.ExitCode, 0);
}

void TestHostileFiles::readingStopsAtTheLimit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("at the limit") << "file:12345678" << true;
    QTest::newRow("a byte over") << "file:123456789" << false;
    QTest::newRow("empty") << "file:" << true;
    QTest::newRow("link to a file") << "link:file:1234" << true;
    // A file of the kernel's says it is empty, whatever it holds.
    QTest::newRow("reports no size") << "link:/proc/self/maps" << false;
    QTest::newRow("device without end") << "link:/dev/zero" << false;
    QTest::newRow("FIFO") << "fifo" << false;
}

void TestHostileFiles::readingStopsAtTheLimit()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("f");
    QVERIFY(Make(path, kind));
    QByteArray contents("untouched");
    QString error;
    QCOMPARE(ReadRegularFile(path, 8, &contents, &error), read);
    QCOMPARE(error.isEmpty(), read);
    if (read)
        QCOMPARE(contents, kind.section(':', -1).toUtf8());
    else
        QCOMPARE(contents, QByteArray("untouched"));
}

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
