// own
#include "usersettings.h"

// Qt
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Std
#include <sys/stat.h>
#include <unistd.h>

// The player's settings file: whatever lies at its path, reading it gives settings or none and
// never blocks, and storing never writes through anything we did not make.
class TestUserSettings : public QObject
{
    Q_OBJECT

private slots:
    void hostileFilesReadAsNone_data();
    void hostileFilesReadAsNone();
    void storeKeepsOtherKeysAndMakesTheFolder();
    void storeNeverWritesThroughALink_data();
    void storeNeverWritesThroughALink();

private:
    // One temporary folder is shared by every row of every test in this object. Each row's path
    // begins with its own kind, so no row meets another row's entry.
    QTemporaryDir m_dir;
};

void TestUserSettings::hostileFilesReadAsNone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("empty") << "empty";
    QTest::newRow("garbage") << "garbage";
    // Opening a FIFO for reading in the ordinary way waits until a writer appears, so this row
    // passes only if reading returns without such a wait.
    QTest::newRow("a FIFO with no writer") << "fifo";
    // /dev/zero never reaches an end, so a reader with no size limit would never finish.
    QTest::newRow("a link to /dev/zero") << "zero";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("larger than any settings") << "large";
    QTest::newRow("unreadable") << "unreadable";
}

void TestUserSettings::hostileFilesReadAsNone()
{
    QFETCH(QString, kind);
    const QString path = m_dir.filePath(kind + QStringLiteral(".conf"));
    // The NUL in the garbage means the length must be passed explicitly. The large file starts
    // with a valid section holding the key, so only its size can make it read as none.
    const QByteArray bytes = kind == "garbage" ? QByteArray("\x00\xff[[[=\n\x01players/count", 22)
        : kind == "large" ? QByteArray(100'000, 'x').prepend("[players]\ncount=2\n")
                          : QByteArray("[players]\ncount=2\n");
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == "folder")
        QVERIFY(QDir(m_dir.path()).mkdir(kind + QStringLiteral(".conf")));
    else if (kind != "missing") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind != "empty")
            file.write(bytes);
        file.close();
        // An unreadable file holds valid settings, so a missing key here shows that the permission
        // was respected.
        if (kind == "unreadable") {
            // Root ignores permission bits, so this row is skipped rather than expected to fail.
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        }
    }

    const QVariantMap settings = ReadUserSettings(path);

    // Every row that has content would yield players/count if it were parsed. Finding no such key
    // is the proof that nothing was taken from it.
    QVERIFY2(!settings.contains(QStringLiteral("players/count")), qPrintable(kind));
}

void TestUserSettings::storeKeepsOtherKeysAndMakesTheFolder()
{
    // Neither "new" nor "new/tavilo" exists yet, so the first store has to create both.
    const QString path = m_dir.filePath(QStringLiteral("new/tavilo/tavilo.conf"));

    QVERIFY(StoreUserSettings(path, { { "players/count", "2" }, { "options/other", "kept" } }));
    // This call leaves out options/other, and that key must still be there afterwards. So storing
    // merges into the file on disk rather than replacing it, and the non-ASCII name checks the
    // encoding round trip.
    QVERIFY(StoreUserSettings(
        path, { { "players/count", "3" }, { "players/name1", QString::fromUtf8("Łucja «Ü»") } }));

    const QVariantMap settings = ReadUserSettings(path);
    QCOMPARE(settings.value("players/count").toString(), "3");
    QCOMPARE(settings.value("players/name1").toString(), QString::fromUtf8("Łucja «Ü»"));
    QCOMPARE(settings.value("options/other").toString(), "kept");
    // Only the settings file is left in its folder: no scratch copy, no lock.
    QCOMPARE(QDir(m_dir.filePath("new/tavilo"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList { "tavilo.conf" });
}

void TestUserSettings::storeNeverWritesThroughALink_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to a file of the player's") << "link";
    QTest::newRow("a dangling link") << "dangling";
    QTest::newRow("a FIFO") << "fifo";
}

void TestUserSettings::storeNeverWritesThroughALink()
{
    QFETCH(QString, kind);
    const QString path = m_dir.filePath(kind + QStringLiteral("-store.conf"));
    const QString target = m_dir.filePath(kind + QStringLiteral("-target.txt"));
    if (kind == "link") {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the player's own words\n");
        file.close();
    }
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(target, path));

    // Storing must report failure for a link, a dangling link or a FIFO at the path.
    QVERIFY(!StoreUserSettings(path, { { "players/count", "2" } }));

    if (kind == "link") {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the player's own words\n"));
    } else {
        // A dangling link's target must not have been created through the link.
        QVERIFY(!QFile::exists(target));
    }
    // The link itself must still stand, not be replaced by a regular file.
    QVERIFY(QFileInfo(path).isSymLink() || kind == "fifo");
}

QTEST_GUILESS_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
