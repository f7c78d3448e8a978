// own
#include "leaderstestsupport.h"

// Qt
#include <QTest>

// Std
#include <optional>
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

QTEST_GUILESS_MAIN(TestLeadersPermissions)
#include "tst_leaderspermissions.moc"
