// own
#include "leaderstestsupport.h"

// Qt
#include <QTest>

// Std
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Makes every file this process writes stop growing at `bytes`, as a full disk would, and undoes
// it when destroyed. SIGXFSZ is ignored so the write fails with EFBIG instead of ending the test.
class FileSizeLimit
{
public:
    // Only the soft limit changes and the hard limit stays as it was. If bytes is above the hard
    // limit, setrlimit refuses, active stays false, and the test stops on IsActive instead of
    // running with no limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previousLimit);
        // The old handler is saved before the limit takes effect, so the destructor can put it
        // back. If SIGXFSZ were left at its default, the first write past the limit would end the
        // whole test process.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previousLimit;
        limit.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit is restored before the handler. If the order were reversed, a write past the limit
    // in that gap would raise SIGXFSZ with its default action again.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previousLimit);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool IsActive() const { return active; }

private:
    rlimit previousLimit {};
    void (*previousHandler)(int) = SIG_DFL;
    bool active = false;
};

// Returns the permission bits together with the setuid, setgid and sticky bits, following a link
// as stat does. On failure it returns mode_t(-1), whose bits are all set, so it never equals a
// row's mode such as 0600 and the compare fails.
mode_t LeadsFileMode()
{
    struct stat info = {};
    return stat(LeadsFileName, &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

} // namespace

// Loading and saving the file in the current folder, apart from what needs file permissions.
class TestLeadersFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void missingFileIsCreatedWithDefaults();
    void shortFileIsReplacedByDefaults_data();
    void shortFileIsReplacedByDefaults();
    void fullFileLoadsWithoutWriting_data();
    void fullFileLoadsWithoutWriting();
    void saveLeavesExactlyTheTable();
    void saveThenLoadRoundTrip();
    void saveKeepsPermissions_data();
    void saveKeepsPermissions();
    void writeFailingPartWayKeepsOldFile_data();
    void writeFailingPartWayKeepsOldFile();

private:
    // The folder is held in an optional so that init can make a fresh folder and enter it before
    // each test function, and cleanup can leave and remove it afterwards. Each test therefore
    // starts with no Leads.dat.
    std::optional<CurrentTempDir> folder;
};

void TestLeadersFile::init()
{
    folder.emplace();
    QVERIFY(folder->IsEntered());
}

void TestLeadersFile::cleanup() { folder.reset(); }

void TestLeadersFile::missingFileIsCreatedWithDefaults()
{
    TLeadersRecord rec = SampleLeaders();
    LoadLeaders(rec);
    QCOMPARE(rec, DefaultLeaders());
    QCOMPARE(ReadLeadsFile(), Image(DefaultLeaders()));
    QCOMPARE(FolderEntries(), QStringList { LeadsFileName });
}

void TestLeadersFile::shortFileIsReplacedByDefaults_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    // The table image is 152 bytes, so 151 is the longest file that still counts as short.
    QTest::newRow("one byte short") << 151;
}

void TestLeadersFile::shortFileIsReplacedByDefaults()
{
    QFETCH(int, size);
    QVERIFY(WriteLeadsFile(Image(SampleLeaders()).first(size)));

    TLeadersRecord rec;
    LoadLeaders(rec);
    QCOMPARE(rec, DefaultLeaders());
    QCOMPARE(ReadLeadsFile(), Image(DefaultLeaders()));
}

void TestLeadersFile::fullFileLoadsWithoutWriting_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("152 bytes") << Image(SampleLeaders());
    // Whatever follows the table is not ours to read or to cut off.
    QTest::newRow("200 bytes") << Image(SampleLeaders()) + QByteArray(48, '\xAB');
}

// The file is backdated first so that any write, even one of identical bytes, would move its time
// away from LongAgo.
void TestLeadersFile::fullFileLoadsWithoutWriting()
{
    QFETCH(QByteArray, content);
    QVERIFY(WriteLeadsFile(content));
    QVERIFY(BackdateLeadsFile());

    // The record starts as the defaults, so a load that left it untouched could not pass the
    // compare with the sample.
    TLeadersRecord rec = DefaultLeaders();
    LoadLeaders(rec);
    QCOMPARE(rec, SampleLeaders());
    QCOMPARE(ReadLeadsFile(), content);
    QCOMPARE(LeadsFileTime(), LongAgo());
}

void TestLeadersFile::saveLeavesExactlyTheTable()
{
    // The 48 trailing bytes must be cut off: afterwards the file holds exactly the 152-byte image.
    QVERIFY(WriteLeadsFile(Image(SampleLeaders()) + QByteArray(48, '\xAB')));
    SaveLeaders(DefaultLeaders());
    QCOMPARE(ReadLeadsFile(), Image(DefaultLeaders()));
    QCOMPARE(FolderEntries(), QStringList { LeadsFileName });
}

void TestLeadersFile::saveThenLoadRoundTrip()
{
    SaveLeaders(SampleLeaders());
    QCOMPARE(ReadLeadsFile(), Image(SampleLeaders()));

    TLeadersRecord rec;
    LoadLeaders(rec);
    QCOMPARE(rec, SampleLeaders());
}

void TestLeadersFile::saveKeepsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0600") << 0600;
    QTest::newRow("0604") << 0604;
    QTest::newRow("0664") << 0664;
}

void TestLeadersFile::saveKeepsPermissions()
{
    // The player (or an installer) decided who may read the table; a save must not change that.
    QFETCH(int, mode);
    QVERIFY(WriteLeadsFile(Image(DefaultLeaders())));
    // chmod runs after the file is written, so the mode under test is set exactly, whatever the
    // umask is.
    QCOMPARE(chmod(LeadsFileName, mode_t(mode)), 0);

    SaveLeaders(SampleLeaders());
    QCOMPARE(ReadLeadsFile(), Image(SampleLeaders()));
    QCOMPARE(int(LeadsFileMode()), mode);
}

void TestLeadersFile::writeFailingPartWayKeepsOldFile_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("load");
    QTest::addColumn<TLeadersRecord>("recordAfter");

    // A failed save never touches the record, so it stays default-constructed.
    QTest::newRow("save") << Image(SampleLeaders()) << false << TLeadersRecord();
    // A recreation that started hands the defaults over even though it could not finish.
    QTest::newRow("recreation on load") << QByteArray("\3Ann") << true << DefaultLeaders();
}

void TestLeadersFile::writeFailingPartWayKeepsOldFile()
{
    QFETCH(QByteArray, old);
    QFETCH(bool, load);
    QFETCH(TLeadersRecord, recordAfter);
    QVERIFY(WriteLeadsFile(old));
    QVERIFY(BackdateLeadsFile());

    TLeadersRecord rec;
    QString error;
    {
        // A 100-byte limit lies below the 152-byte table, so the write stops part way with EFBIG.
        // The inner block ends the limit before the checks run.
        const FileSizeLimit diskFull(100);
        QVERIFY(diskFull.IsActive());
        try {
            if (load)
                LoadLeaders(rec);
            else
                SaveLeaders(DefaultLeaders());
        } catch (const EInOutError& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    QCOMPARE(error,
        QStringLiteral("Cannot write file \"Leads.dat\". ")
            + QString::fromLocal8Bit(std::strerror(EFBIG)));
    // The old bytes, the old time and the single folder entry together show that the failed write
    // left neither a changed file nor a stray temporary file.
    QCOMPARE(ReadLeadsFile(), old);
    QCOMPARE(LeadsFileTime(), LongAgo());
    QCOMPARE(FolderEntries(), QStringList { LeadsFileName });
    QCOMPARE(rec, recordAfter);
}

QTEST_GUILESS_MAIN(TestLeadersFile)
#include "tst_leadersfile.moc"
