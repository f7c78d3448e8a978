// own
#include "facenames.h"
#include "setfiles.h"

// Qt
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A set's names file: what screen readers call each face.
class TestFaceNames : public QObject
{
    Q_OBJECT

private slots:
    void linesNameFaces_data();
    void linesNameFaces();
    void faceWithoutNameIsAPictureNumber();
    void partnersAreNamedOnLinesOfTheirOwn();
    void setLineNamesTheSet_data();
    void setLineNamesTheSet();
    void fileIsFoundWhateverItsLetterCase();
    void missingOrOversizedFileNamesNothing();
    void translatedNamesComeFirst_data();
    void translatedNamesComeFirst();
    void translatedSetNameComesFirst();
};

// Each row gives the file's bytes, a face number and the name Name must return; rows expecting
// "picture N" are lines that were rejected.
void TestFaceNames::linesNameFaces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("face");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QByteArray("7=fox\n") << 7 << "fox";
    QTest::newRow("no final newline") << QByteArray("1=cat\n7=fox") << 7 << "fox";
    QTest::newRow("Windows line ends") << QByteArray("7=fox\r\n8=frog\r\n") << 8 << "frog";
    QTest::newRow("spaces around") << QByteArray("  7 =  red fox \n") << 7 << "red fox";
    // The name's bytes are decoded as UTF-8, so the expected string is built with fromUtf8 from
    // the very same bytes.
    QTest::newRow("UTF-8") << QByteArray("7=Fuchs \xC3\xA4\xE2\x82\xAC\n") << 7
                           << QString::fromUtf8("Fuchs \xC3\xA4\xE2\x82\xAC");
    // A leading UTF-8 byte-order mark is dropped before the first key is read; kept, it would make
    // "1" fail to parse.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "1=cat\n")
                                     << 1 << "cat";
    // Only the first equals sign splits the key from the name.
    QTest::newRow("equals in the name") << QByteArray("3=a=b\n") << 3 << "a=b";
    QTest::newRow("leading zero") << QByteArray("07=fox\n") << 7 << "fox";
    // When a face appears twice, its first name is kept.
    QTest::newRow("first line counts") << QByteArray("7=fox\n7=wolf\n") << 7 << "fox";
    // 18 is accepted here and 19 is rejected below, so the accepted face numbers end at 18, just
    // as face 0 shows they start at 1.
    QTest::newRow("last face") << QByteArray("18=horse\n") << 18 << "horse";
    // Lines that do not parse are passed over; the face keeps its number.
    QTest::newRow("no equals") << QByteArray("7 fox\n") << 7 << "picture 7";
    QTest::newRow("empty name") << QByteArray("7=\n") << 7 << "picture 7";
    QTest::newRow("face 0") << QByteArray("0=none\n") << 0 << "picture 0";
    QTest::newRow("face 19") << QByteArray("19=extra\n") << 19 << "picture 19";
    // A leading sign is refused, even though "+7" could be read as 7.
    QTest::newRow("sign") << QByteArray("+7=fox\n") << 7 << "picture 7";
    QTest::newRow("not a number") << QByteArray("seven=fox\n") << 7 << "picture 7";
    // 4294967303 is 2^32 + 7, so a parser that wrapped to 32 bits would read face 7; the row
    // requires the number to be refused instead.
    QTest::newRow("huge number") << QByteArray("4294967303=fox\n") << 7 << "picture 7";
    QTest::newRow("bad UTF-8") << QByteArray("7=f\xFFx\n8=frog\n") << 7 << "picture 7";
    // The same bytes as the row above: the bad line is rejected alone, and the next line is still
    // read.
    QTest::newRow("bad line, good next") << QByteArray("7=f\xFFx\n8=frog\n") << 8 << "frog";
}

void TestFaceNames::linesNameFaces()
{
    QFETCH(QByteArray, text);
    QFETCH(int, face);
    QFETCH(QString, name);
    QCOMPARE(FaceNames::Parse(text).Name(face), name);
}

void TestFaceNames::faceWithoutNameIsAPictureNumber()
{
    const FaceNames names = FaceNames::Parse("1=cat\n");
    // Face 12 has no line, so Name falls back to its picture number; a default-constructed
    // FaceNames does the same for any face.
    QCOMPARE(names.Name(12), QStringLiteral("picture 12"));
    QCOMPARE(FaceNames().Name(3), QStringLiteral("picture 3"));
}

void TestFaceNames::partnersAreNamedOnLinesOfTheirOwn()
{
    // Keys ending in b or B name the face's partner; "10bb" has two suffix letters and names
    // nothing, "9b=" is empty and is rejected, and 11b appears twice.
    const FaceNames names = FaceNames::Parse("7b=seven dots\n7=seven\n8B = eight dots \n9b=\n"
                                             "10bb=ten\n11=eleven\n11b=first\n11b=second\n");
    QCOMPARE(names.Name(7), QStringLiteral("seven"));
    QCOMPARE(names.PartnerName(7), QStringLiteral("seven dots"));
    // A partner's line names no face, and a partner without a line of its own has the face's.
    QCOMPARE(names.Name(8), QStringLiteral("picture 8"));
    // The partner suffix matches in either letter case, and spaces are trimmed just as on face
    // lines.
    QCOMPARE(names.PartnerName(8), QStringLiteral("eight dots"));
    QCOMPARE(names.PartnerName(9), QStringLiteral("picture 9"));
    QCOMPARE(names.Name(10), QStringLiteral("picture 10"));
    // Of two lines for the same partner, the first is kept, as it is for faces.
    QCOMPARE(names.PartnerName(11), QStringLiteral("first"));
    QVERIFY(!names.NamesEveryFace());

    QByteArray all;
    // One line per face, from "1=w1" up to the last face, which names every face.
    for (int face = 1; face <= FaceCount; ++face)
        all += QByteArray::number(face) + "=w" + QByteArray::number(face) + '\n';
    QVERIFY(FaceNames::Parse(all).NamesEveryFace());
    // Partners alone name no face.
    QVERIFY(!FaceNames::Parse(QByteArray(all).replace("=", "b=")).NamesEveryFace());

    // The writer's lines read back, partners after the faces.
    QStringList faces;
    QStringList partners;
    for (int face = 1; face <= FaceCount; ++face) {
        faces << QStringLiteral("face %1").arg(face);
        // Odd faces get a partner whose name holds a newline, and even faces an empty partner; the
        // newline reads back as a space ("partner 3"), and an empty partner reads back as its
        // face's name.
        partners << (face % 2 ? QStringLiteral("partner\n%1").arg(face) : QString());
    }
    const QByteArray text = NamesFileText(faces, partners);
    // The text ends with the last odd face's partner line, so all partner lines come after the
    // face lines.
    QVERIFY(text.endsWith("17b=partner 17\n"));
    const FaceNames read = FaceNames::Parse(text);
    QCOMPARE(read.PartnerName(3), QStringLiteral("partner 3"));
    QCOMPARE(read.PartnerName(4), QStringLiteral("face 4"));
    QVERIFY(read.NamesEveryFace());
}

// Each row gives the file's bytes, the set name expected from SetName, and what Name(1) must
// return.
void TestFaceNames::setLineNamesTheSet_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("face1");
    QTest::newRow("before the faces") << QByteArray("set=Tiere\n1=Katze\n") << "Tiere"
                                      << "Katze";
    QTest::newRow("after the faces") << QByteArray("1=Katze\nset=Tiere") << "Tiere"
                                     << "Katze";
    // The key "set" matches in any letter case, both key and name are trimmed, and the Windows
    // line end is dropped.
    QTest::newRow("letter case and spaces")
        << QByteArray(" SET = Obst und Beeren \r\n") << "Obst und Beeren"
        << "picture 1";
    QTest::newRow("UTF-8") << QByteArray("set=Животные\n") << u"Животные"_qs << "picture 1";
    QTest::newRow("equals in the name") << QByteArray("set=a=b\n") << "a=b"
                                        << "picture 1";
    QTest::newRow("first line counts") << QByteArray("set=Tiere\nset=Viecher\n") << "Tiere"
                                       << "picture 1";
    // An empty set name is passed over, so the later line supplies the name.
    QTest::newRow("empty name passed over") << QByteArray("set=\nset=Tiere\n") << "Tiere"
                                            << "picture 1";
    QTest::newRow("no set line") << QByteArray("1=cat\n") << ""
                                 << "cat";
    // Lines that only look like it name neither the set nor a face.
    QTest::newRow("partner suffix") << QByteArray("setb=Tiere\n") << ""
                                    << "picture 1";
    QTest::newRow("longer key") << QByteArray("sets=Tiere\n1set=Tiere\n") << ""
                                << "picture 1";
    QTest::newRow("no equals") << QByteArray("set Tiere\n") << ""
                               << "picture 1";
    // A set line with bad UTF-8 is rejected whole, while the face line after it is still read.
    QTest::newRow("bad UTF-8") << QByteArray("set=T\xFF"
                                             "ere\n1=Katze\n")
                               << ""
                               << "Katze";
}

// A translation names the set as well as its faces; a set line names no face.
void TestFaceNames::setLineNamesTheSet()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, set);
    QFETCH(QString, face1);
    const FaceNames names = FaceNames::Parse(text);
    QCOMPARE(names.SetName(), set);
    QCOMPARE(names.Name(1), face1);
    // No row names every face, so this holds for all of them and shows that a set line never
    // counts as a face.
    QVERIFY(!names.NamesEveryFace());
}

void TestFaceNames::fileIsFoundWhateverItsLetterCase()
{
    QTemporaryDir dir;
    // The file is written in capitals, and Load must find it all the same.
    QFile file(dir.filePath(QStringLiteral("NAMES.TXT")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("5=fox\n");
    file.close();
    // Load takes the set's directory ending in a slash.
    QCOMPARE(FaceNames::Load(dir.path() + QLatin1Char('/')).Name(5), QStringLiteral("fox"));
}

void TestFaceNames::missingOrOversizedFileNamesNothing()
{
    QTemporaryDir dir;
    // Both an empty directory and one that does not exist fall back to picture numbers.
    QCOMPARE(FaceNames::Load(dir.path() + QLatin1Char('/')).Name(5), QStringLiteral("picture 5"));
    QCOMPARE(FaceNames::Load(dir.filePath(QStringLiteral("nowhere/"))).Name(5),
        QStringLiteral("picture 5"));
    QFile file(dir.filePath(QStringLiteral("names.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A file of over 128 KiB is ignored whole, even its valid first line.
    file.write("5=fox\n" + QByteArray(128 * 1024, '#'));
    file.close();
    QCOMPARE(FaceNames::Load(dir.path() + QLatin1Char('/')).Name(5), QStringLiteral("picture 5"));
}

void TestFaceNames::translatedNamesComeFirst_data()
{
    QTest::addColumn<bool>("withNamesTxt");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("face");
    QTest::addColumn<QString>("name");

    // Beside names.txt ("5=fox", "6=panda") lies one more file, "5=Fuchs".
    QTest::newRow("translated") << true << "names.de.txt"
                                << "de" << 5 << "Fuchs";
    QTest::newRow("English") << true << "names.de.txt"
                             << "" << 5 << "fox";
    // A face the translation lacks falls back to names.txt, not to its picture number.
    QTest::newRow("face the translation lacks") << true << "names.de.txt"
                                                << "de" << 6 << "panda";
    // A file for another language is not read at all.
    QTest::newRow("another language's file") << true << "names.fr.txt"
                                             << "de" << 5 << "fox";
    QTest::newRow("letter case") << true << "NAMES.DE.TXT"
                                 << "de" << 5 << "Fuchs";
    // The language is given with its territory and matches a file named with that same code.
    QTest::newRow("language with a territory") << true << "names.pt_BR.txt"
                                               << "pt_BR" << 5 << "Fuchs";
    // Without names.txt, a face the translation lacks gets its picture number.
    QTest::newRow("no names.txt") << false << "names.de.txt"
                                  << "de" << 6 << "picture 6";
}

void TestFaceNames::translatedNamesComeFirst()
{
    QFETCH(bool, withNamesTxt);
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(int, face);
    QFETCH(QString, name);
    QTemporaryDir dir;
    // The QFile closes when names goes out of scope at the lambda's end, so its text is on disk
    // before Load reads it.
    const auto write = [&](const QString& fileName, const QByteArray& text) {
        QFile names(dir.filePath(fileName));
        QVERIFY(names.open(QIODevice::WriteOnly));
        names.write(text);
    };
    if (withNamesTxt)
        write(QStringLiteral("names.txt"), "5=fox\n6=panda\n");
    write(file, "5=Fuchs\n");
    QCOMPARE(FaceNames::Load(dir.path() + QLatin1Char('/'), language).Name(face), name);
}

// The set's name in the player's language comes from that language's file, the other files'
// lines and a translation without one leaving it as "names.txt" gives it.
void TestFaceNames::translatedSetNameComesFirst()
{
    QTemporaryDir dir;
    const auto write = [&](const char* fileName, const QByteArray& text) {
        QFile names(dir.filePath(QLatin1String(fileName)));
        QVERIFY(names.open(QIODevice::WriteOnly));
        names.write(text);
    };
    const QString setDir = dir.path() + QLatin1Char('/');
    // With no names files at all, the set name is empty.
    QCOMPARE(FaceNames::Load(setDir, QStringLiteral("de")).SetName(), QString());
    write("names.de.txt", "set=Tiere\n5=Fuchs\n");
    write("names.fr.txt", "5=renard\n");
    QCOMPARE(FaceNames::Load(setDir, QStringLiteral("de")).SetName(), QStringLiteral("Tiere"));
    // Without a language, names.de.txt is not read, so no set name is found.
    QCOMPARE(FaceNames::Load(setDir).SetName(), QString());
    write("names.txt", "set=Animals\n5=fox\n");
    QCOMPARE(FaceNames::Load(setDir, QStringLiteral("de")).SetName(), QStringLiteral("Tiere"));
    // The French file has no set line, so the set name comes from names.txt, while its face lines
    // still come first, as the next check shows.
    QCOMPARE(FaceNames::Load(setDir, QStringLiteral("fr")).SetName(), QStringLiteral("Animals"));
    QCOMPARE(FaceNames::Load(setDir, QStringLiteral("fr")).Name(5), QStringLiteral("renard"));
}

QTEST_GUILESS_MAIN(TestFaceNames)
#include "tst_facenames.moc"
