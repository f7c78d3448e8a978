// own
#include "leaderstestsupport.h"

// Qt
#include <QTest>

// Std
#include <limits>

namespace {

// The table whose image is laid over SampleLeaders() in the overlay tests.
TLeadersRecord OverlaidLeaders()
{
    // Every name differs from SampleLeaders() and the outer points have four distinct bytes, so a
    // partial overlay shows which bytes came from this image.
    return Table({ "Jo", "Kai", "Lea", "Mia", "Ned", "Oda", "Pia", "Quin", "Rex", "Sue" },
        { 0x11223344, 2, 3, 4, 5, 6, 7, 8, 9, 0x55667788 });
}

} // namespace

// The file image of the table, without touching a file.
class TestLeadersRecord : public QObject
{
    Q_OBJECT

private slots:
    void defaultRowsByteForByte();
    void defaultConstructedIsAllZero();
    void namesAndPointsSitAtTheirOffsets();
    void pointsAreSigned32BitLittleEndian_data();
    void pointsAreSigned32BitLittleEndian();
    void bytesWithoutMeaningAreWrittenAsZero();
    void roundTrip();
    void overlayKeepsWhatWasNotRead_data();
    void overlayKeepsWhatWasNotRead();
    void lengthAboveTenReadsAsTen_data();
    void lengthAboveTenReadsAsTen();
};

void TestLeadersRecord::defaultRowsByteForByte()
{
    // A file written by any copy of the program must look exactly like this.
    const QByteArray row("\x04none\0\0\0\0\0\0", 11);
    // Each place is 11 bytes, a length byte and 10 zero-padded characters, so names fill 110
    // bytes; 2 zero bytes follow, then 10 four-byte points, 152 bytes in all.
    QCOMPARE(Image(DefaultLeaders()), row.repeated(10) + QByteArray(2 + 40, '\0'));
}

void TestLeadersRecord::defaultConstructedIsAllZero()
{
    // A default-constructed record has zero lengths, characters and points, so its image is
    // LeadersFileSize zero bytes.
    QCOMPARE(Image(TLeadersRecord()), QByteArray(LeadersFileSize, '\0'));
}

void TestLeadersRecord::namesAndPointsSitAtTheirOffsets()
{
    const QByteArray image = Image(SampleLeaders());
    QCOMPARE(image.size(), 152);
    QCOMPARE(image.mid(0, 11), QByteArray("\3Ann\0\0\0\0\0\0\0", 11));
    // The zero byte inside place 2's name is kept as a character, since the length byte ends the
    // name.
    QCOMPARE(image.mid(11, 11), QByteArray("\x04\xC0\xE9\0z\0\0\0\0\0\0", 11));
    QCOMPARE(image.mid(33, 11), QByteArray(1, 10) + "0123456789");
    QCOMPARE(image.mid(99, 11), QByteArray("\x02Li\0\0\0\0\0\0\0\0", 11));
    // Points start at 112: 900 is 0x384, stored low byte first.
    QCOMPARE(image.mid(112, 4), QByteArray("\x84\x03\0\0", 4)); // 900
    // Place 10's points sit at 112 + 4 × 9 = 148.
    QCOMPARE(image.mid(148, 4), QByteArray("\xFB\xFF\xFF\xFF", 4)); // -5
}

void TestLeadersRecord::pointsAreSigned32BitLittleEndian_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<std::int32_t>("points");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("byte order") << 1 << std::int32_t(0x01020304) << QByteArray("\x04\x03\x02\x01");
    QTest::newRow("minus one") << 10 << std::int32_t(-1) << QByteArray("\xFF\xFF\xFF\xFF");
    // The explicit size keeps the zero bytes, at which the C-string constructor would stop.
    QTest::newRow("lowest") << 4 << std::numeric_limits<std::int32_t>::min()
                            << QByteArray("\0\0\0\x80", 4);
    QTest::newRow("highest") << 7 << std::numeric_limits<std::int32_t>::max()
                             << QByteArray("\xFF\xFF\xFF\x7F");
}

void TestLeadersRecord::pointsAreSigned32BitLittleEndian()
{
    QFETCH(int, place);
    QFETCH(std::int32_t, points);
    QFETCH(QByteArray, bytes);

    TLeadersRecord rec;
    // Places count from 1, so place 7's points are at 112 + 24 = 136.
    rec.LeaderPoints[place] = points;
    const QByteArray image = Image(rec);
    QCOMPARE(image.mid(112 + 4 * (place - 1), 4), bytes);

    TLeadersRecord back;
    OverlayBytes(back, image);
    QCOMPARE(back.LeaderPoints[place], points);
}

void TestLeadersRecord::bytesWithoutMeaningAreWrittenAsZero()
{
    // Old contents of memory must not leak into the file, and two equal tables give equal files.
    TLeadersRecord rec;
    for (LeaderName& name : rec.LeaderNames) {
        // Characters past each length must not reach the image, which shows only xxx and zero
        // padding.
        name.Chars.fill('x');
        name.Length = 3;
    }
    // A length above 10 is written as 10, with all ten characters.
    rec.LeaderNames[2].Length = 200;

    const QByteArray image = Image(rec);
    QCOMPARE(image.mid(0, 11), QByteArray("\x03xxx\0\0\0\0\0\0\0", 11));
    QCOMPARE(image.mid(11, 11), QByteArray("\x0Axxxxxxxxxx", 11));
    // The two bytes between the names and the points are zero.
    QCOMPARE(image.mid(110, 2), QByteArray(2, '\0'));
}

void TestLeadersRecord::roundTrip()
{
    const TLeadersRecord sample = SampleLeaders();
    TLeadersRecord rec;
    OverlayBytes(rec, Image(sample));
    QCOMPARE(rec, sample);
    QCOMPARE(Image(rec), Image(sample));
}

void TestLeadersRecord::overlayKeepsWhatWasNotRead_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<TLeadersRecord>("expected");

    const TLeadersRecord before = SampleLeaders();
    const TLeadersRecord after = OverlaidLeaders();

    QTest::newRow("nothing") << 0 << before;

    // A read that stops inside the first name: its length and first character are new.
    TLeadersRecord inFirstName = before;
    // With 2 bytes, the length 2 and J are read while the old second character n stays, so the
    // name reads Jn.
    inFirstName.LeaderNames[1] = LeaderName::FromBytes("Jn");
    QTest::newRow("into the first name") << 2 << inFirstName;

    // All but the highest byte of the 10th points.
    TLeadersRecord allButLast = after;
    // Byte 151, the top byte of place 10's points, is not read, so the FF of the old -5 remains
    // above 667788.
    allButLast.LeaderPoints[10] = std::int32_t(0xFF667788); // -5 had FF on top
    QTest::newRow("151 bytes") << 151 << allButLast;

    QTest::newRow("152 bytes") << 152 << after;
}

void TestLeadersRecord::overlayKeepsWhatWasNotRead()
{
    QFETCH(int, size);
    QFETCH(TLeadersRecord, expected);

    const QByteArray image = Image(OverlaidLeaders());
    TLeadersRecord rec = SampleLeaders();
    // Only a prefix of the image is handed over; the rest of rec must stay as it was.
    OverlayBytes(rec, QByteArrayView(image).first(size));
    QCOMPARE(rec, expected);
}

void TestLeadersRecord::lengthAboveTenReadsAsTen_data()
{
    QTest::addColumn<char>("length");
    QTest::newRow("11") << char(11);
    QTest::newRow("FF") << char(0xFF);
}

void TestLeadersRecord::lengthAboveTenReadsAsTen()
{
    // A damaged length must not make a reader run into the next name.
    QFETCH(char, length);

    QByteArray image = Image(DefaultLeaders());
    // The first row gets an over-long length byte and ten characters, so the next row's none
    // starts right after them.
    image.replace(0, 11, QByteArray(1, length) + "ABCDEFGHIJ");
    TLeadersRecord rec;
    OverlayBytes(rec, image);
    // The length is read as 10, so only ABCDEFGHIJ belongs to place 1 and place 2 still reads
    // none.
    QCOMPARE(rec.LeaderNames[1].Length, 10);
    QCOMPARE(rec.LeaderNames[1].Text(), QByteArray("ABCDEFGHIJ"));
    QCOMPARE(rec.LeaderNames[2].Text(), QByteArray("none"));
    QCOMPARE(Image(rec).at(0), '\x0A');
}

QTEST_GUILESS_MAIN(TestLeadersRecord)
#include "tst_leadersrecord.moc"
