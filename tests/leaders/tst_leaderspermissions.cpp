// own
#include "boundedrun.h"
#include "leaderstestsupport.h"

// Qt
#include <QTest>

// Std
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString PermissionDenied
    = QStringLiteral("Cannot create file \"Leads.dat\". Permission denied");

// The message of the EInOutError that action throws, or an empty string when it throws none.
template <class Action> QString FailureOf(Action action)
{
    try {
        action();
    } catch (const EInOutError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

// Loading and saving where the file or its folder is write-protected. Root ignores permissions,
// so these cases need an unprivileged user; CTest runs them as "nobody" when started as root.
class TestLeadersPermissions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writeProtectedFile_data();
    void writeProtectedFile();
    void writeProtectedFolderWithWritableFile_data();
    void writeProtectedFolderWithWritableFile();
    void writeProtectedFolderWithoutFile();
    void inPlaceSaveUnderAFileSizeLimit_data();
    void inPlaceSaveUnderAFileSizeLimit();
    void inPlaceSaveEndedByASignal();

private:
    std::optional<CurrentTempDir> folder;
};

void TestLeadersPermissions::initTestCase()
{
    if (geteuid() == 0)
        QFAIL("running as root, which ignores file permissions: run as an unprivileged user");
}

void TestLeadersPermissions::init()
{
    folder.emplace();
    QVERIFY(folder->IsEntered());
}

void TestLeadersPermissions::cleanup()
{
    // The temporary folder can only be removed once it is writable again.
    chmod(QFile::encodeName(folder->Path()).constData(), 0700);
    folder.reset();
}

void TestLeadersPermissions::writeProtectedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("full table") << Image(SampleLeaders());
    QTest::newRow("short") << Image(SampleLeaders()).first(151);
    QTest::newRow("empty") << QByteArray();
}

void TestLeadersPermissions::writeProtectedFile()
{
    // A table that could not be saved after a game is refused before the game, whatever it holds.
    QFETCH(QByteArray, content);
    QVERIFY(WriteLeadsFile(content));
    QVERIFY(BackdateLeadsFile());
    QCOMPARE(chmod(LeadsFileName, 0444), 0);

    TLeadersRecord rec = DefaultLeaders();
    QCOMPARE(FailureOf([&rec] { LoadLeaders(rec); }), PermissionDenied);
    QCOMPARE(rec, DefaultLeaders());
    QCOMPARE(FailureOf([&rec] { InsertLeader(rec, "New", 1000); }), PermissionDenied);
    QCOMPARE(rec, DefaultLeaders());
    QCOMPARE(FailureOf([] { SaveLeaders(TLeadersRecord()); }), PermissionDenied);

    QCOMPARE(ReadLeadsFile(), content);
    QCOMPARE(LeadsFileTime(), LongAgo());
}

void TestLeadersPermissions::writeProtectedFolderWithWritableFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("load");
    QTest::addColumn<TLeadersRecord>("expected");

    QTest::newRow("save over a longer file")
        << Image(DefaultLeaders()) + QByteArray(48, '\xAB') << false << SampleLeaders();
    QTest::newRow("load recreating a short file")
        << Image(SampleLeaders()).first(100) << true << DefaultLeaders();
}

void TestLeadersPermissions::writeProtectedFolderWithWritableFile()
{
    // No temporary file can be made beside the table, so it is written in place.
    QFETCH(QByteArray, content);
    QFETCH(bool, load);
    QFETCH(TLeadersRecord, expected);
    QVERIFY(WriteLeadsFile(content));
    QCOMPARE(chmod(".", 0555), 0);

    TLeadersRecord rec;
    if (load)
        LoadLeaders(rec);
    else
        SaveLeaders(expected);
    if (load)
        QCOMPARE(rec, expected);
    QCOMPARE(ReadLeadsFile(), Image(expected));
    QCOMPARE(FolderEntries(), QStringList { LeadsFileName });
}

void TestLeadersPermissions::writeProtectedFolderWithoutFile()
{
    QCOMPARE(chmod(".", 0555), 0);

    TLeadersRecord rec = SampleLeaders();
    QCOMPARE(FailureOf([&rec] { LoadLeaders(rec); }), PermissionDenied);
    QCOMPARE(rec, SampleLeaders());
    QCOMPARE(FailureOf([] { SaveLeaders(DefaultLeaders()); }), PermissionDenied);
    QVERIFY(FolderEntries().isEmpty());
}

void TestLeadersPermissions::inPlaceSaveUnderAFileSizeLimit_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("closedFolder");

    const QByteArray table = Image(DefaultLeaders());
    QTest::newRow("limit below the table's size") << table << 100 << false << true;
    QTest::newRow("limit below, longer file") << table + QByteArray(48, 'x') << 100 << false << true;
    QTest::newRow("short file, write cut by the limit") << table.first(60) << 140 << false << true;
    QTest::newRow("room for the table") << table << 152 << true << true;
    QTest::newRow("longer file ends at the table's size")
        << table + QByteArray(48, 'x') << 400 << true << true;
    // Through a temporary file, the limit's signal must not end the game either.
    QTest::newRow("writable folder, limit below") << table << 100 << false << false;
}

void TestLeadersPermissions::inPlaceSaveUnderAFileSizeLimit()
{
    // No temporary file can be made, so the table is written over itself. A save the limit
    // refuses must keep the old table whole, and the limit's signal must not end the game.
    QFETCH(QByteArray, old);
    QFETCH(int, limit);
    QFETCH(bool, saved);
    QFETCH(bool, closedFolder);
    QVERIFY(WriteLeadsFile(old));
    if (closedFolder)
        QCOMPARE(chmod(".", 0555), 0);

    const BoundedRun run = RunForked(
        [limit] {
            std::signal(SIGXFSZ, SIG_DFL);
            const struct rlimit bound = { rlim_t(limit), rlim_t(limit) };
            if (::setrlimit(RLIMIT_FSIZE, &bound) != 0)
                return 3;
            try {
                SaveLeaders(SampleLeaders());
            } catch (const EInOutError& e) {
                return QByteArray(e.what()).startsWith("Cannot write file \"Leads.dat\". ") ? 1
                                                                                              : 2;
            }
            return 0;
        },
        20);
    QVERIFY2(run.WithinBounds(), run.Describe().constData());
    QCOMPARE(run.ExitCode, saved ? 0 : 1);
    QCOMPARE(ReadLeadsFile(), saved ? Image(SampleLeaders()) : old);
    QCOMPARE(FolderEntries(), QStringList { LeadsFileName });
}

void TestLeadersPermissions::inPlaceSaveEndedByASignal()
{
    // A game ended while it writes the table over itself leaves the old table or the new one,
    // never a shorter file, which the next start would silently reset.
    QVERIFY(WriteLeadsFile(Image(DefaultLeaders())));
    QCOMPARE(chmod(".", 0555), 0);
    const QList<QByteArray> tables { Image(DefaultLeaders()), Image(SampleLeaders()) };
    // The signal waits until the copy has given up the test framework's handler for it.
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    for (unsigned long attempt = 0; attempt < 40; ++attempt) {
        sigprocmask(SIG_BLOCK, &term, nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ForkedChildSignals();
            sigprocmask(SIG_UNBLOCK, &term, nullptr);
            for (int i = 0;; ++i)
                SaveLeaders(i % 2 == 0 ? SampleLeaders() : DefaultLeaders());
        }
        sigprocmask(SIG_UNBLOCK, &term, nullptr);
        QVERIFY(pid > 0);
        QThread::usleep(200 + 137 * attempt);
        ::kill(pid, SIGTERM);
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY(WIFSIGNALED(status));
        const QByteArray left = ReadLeadsFile();
        QVERIFY2(tables.contains(left), left.toHex().constData());
    }
    QCOMPARE(FolderEntries(), QStringList { LeadsFileName });
}

QTEST_GUILESS_MAIN(TestLeadersPermissions)
#include "tst_leaderspermissions.moc"
