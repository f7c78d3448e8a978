// own
#include "leaderstestsupport.h"

// Qt
#include <QTest>

// Std
#include <optional>

// Entering a finished game's result into the table held by the file.
class TestLeadersInsert : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insert_data();
    void insert();

private:
    std::optional<CurrentTempDir> folder;
};

void TestLeadersInsert::init()
{
    // Each row gets a fresh folder, ended by cleanup's reset, so rows never share a table file.
    folder.emplace();
    QVERIFY(folder->IsEntered());
}

void TestLeadersInsert::cleanup() { folder.reset(); }

void TestLeadersInsert::insert_data()
{
    // onDisk is the file's table before the call; expected is both the record afterwards and the
    // file's new image.
    QTest::addColumn<TLeadersRecord>("onDisk");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<std::int32_t>("points");
    QTest::addColumn<TLeadersRecord>("expected");

    const QList<QByteArray> ten { "A", "B", "C", "D", "E", "F", "G", "H", "I", "J" };
    const TLeadersRecord defaults = DefaultLeaders();

    TLeadersRecord firstGame = defaults;
    firstGame.LeaderNames[1] = LeaderName::FromBytes("Ann");
    // A 0 result ties the default table's zeros and goes above them; the shifted rows are all
    // none, so only place 1's name changes.
    QTest::newRow("default table, 0 points") << defaults << QByteArray("Ann") << 0 << firstGame;

    // A result goes before the first row with equal or lower points: 400 lands at place 2, above
    // both existing 400s, and J drops off the end.
    QTest::newRow("above equal points")
        << Table(ten, { 500, 400, 400, 300, 0, 0, 0, 0, 0, 0 }) << QByteArray("New") << 400
        << Table({ "A", "New", "B", "C", "D", "E", "F", "G", "H", "I" },
               { 500, 400, 400, 400, 300, 0, 0, 0, 0, 0 });

    QTest::newRow("equal to the 10th")
        << Table(ten, { 90, 80, 70, 60, 50, 40, 30, 20, 10, 10 }) << QByteArray("New") << 10
        << Table({ "A", "B", "C", "D", "E", "F", "G", "H", "New", "I" },
               { 90, 80, 70, 60, 50, 40, 30, 20, 10, 10 });

    // 4 is below place 10's 5, so nothing enters.
    QTest::newRow("one below the 10th")
        << Table(ten, { 90, 80, 70, 60, 50, 40, 30, 20, 10, 5 }) << QByteArray("New") << 4
        << Table(ten, { 90, 80, 70, 60, 50, 40, 30, 20, 10, 5 });

    // Unsigned comparisons would put every negative score at the top.
    QTest::newRow("negative") << Table(ten, { 5, 0, -1, -1, -3, -5, -7, -9, -10, -20 })
                              << QByteArray("New") << -4
                              << Table({ "A", "B", "C", "D", "E", "New", "F", "G", "H", "I" },
                                     { 5, 0, -1, -1, -3, -4, -5, -7, -9, -10 });
    // -1 is below every 0, so nothing enters.
    QTest::newRow("negative below zeros") << defaults << QByteArray("New") << -1 << defaults;

    // Only the first 10 bytes of the name are kept, so K is dropped.
    QTest::newRow("name cut to 10 bytes")
        << Table(ten, { 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 }) << QByteArray("ABCDEFGHIJK") << 100
        << Table({ "ABCDEFGHIJ", "A", "B", "C", "D", "E", "F", "G", "H", "I" },
               { 100, 9, 8, 7, 6, 5, 4, 3, 2, 1 });

    // An empty name enters with length 0, above E's 5.
    QTest::newRow("empty name") << Table(ten, { 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 }) << QByteArray() << 5
                                << Table({ "A", "B", "C", "D", "", "E", "F", "G", "H", "I" },
                                       { 9, 8, 7, 6, 5, 5, 4, 3, 2, 1 });

    // Names in another player's code page move as they are, never converted.
    const QByteArray foreign = QByteArray("\xC0\xE9\0\xFF", 4) + "012345";
    // New's 8 goes above the foreign row's equal 8, which moves to place 3 with its zero byte
    // intact.
    QTest::newRow("moved name keeps its bytes")
        << Table({ "A", foreign, "C", "D", "E", "F", "G", "H", "I", "J" },
               { 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 })
        << QByteArray("New") << 8
        << Table({ "A", "New", foreign, "C", "D", "E", "F", "G", "H", "I" },
               { 9, 8, 8, 7, 6, 5, 4, 3, 2, 1 });

    // Another copy of the game saved a better table after this one last loaded it.
    QTest::newRow("file changed by another copy")
        << Table(ten, { 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500, 1000 })
        << QByteArray("New") << 500
        << Table(ten, { 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500, 1000 });
}

void TestLeadersInsert::insert()
{
    QFETCH(TLeadersRecord, onDisk);
    QFETCH(QByteArray, name);
    QFETCH(std::int32_t, points);
    QFETCH(TLeadersRecord, expected);
    QVERIFY(WriteLeadsFile(Image(onDisk)));
    // Backdating lets the last check tell whether the file was rewritten at all.
    QVERIFY(BackdateLeadsFile());

    // What the caller last saw is an all-zero table that any result would enter.
    TLeadersRecord rec;
    // rec starts all zero yet must end as expected, so the table entered into comes from the file,
    // not from rec.
    InsertLeader(rec, name, points);
    QCOMPARE(rec, expected);
    QCOMPARE(ReadLeadsFile(), Image(expected));
    const bool entered = expected != onDisk;
    // The file's time changes exactly when the table did, so a result that enters nowhere leaves
    // the file unwritten.
    QCOMPARE(LeadsFileTime() != LongAgo(), entered);
}

QTEST_GUILESS_MAIN(TestLeadersInsert)
#include "tst_leadersinsert.moc"
