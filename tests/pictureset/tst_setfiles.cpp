// own
#include "facenames.h"
#include "findnocase.h"
#include "setfiles.h"

// Qt
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Std
#include <functional>

// POSIX
#include <sys/stat.h>
#include <unistd.h>

// Makes what a case needs in the folder of a set; false when it cannot.
using MakeFolder = std::function<bool(const QString& folder)>;
// Q_DECLARE_METATYPE lets MakeFolder and SetFolderCheck be used as QTest data columns; without it
// the addColumn calls for these types would not compile.
Q_DECLARE_METATYPE(MakeFolder)
Q_DECLARE_METATYPE(SetFolderCheck)

namespace {

// Truncates any file already at path. The result is true only when the open succeeds and every
// byte is written, so a short write counts as a failure. The default gives every picture a little
// content.
bool WriteFile(const QString& path, const QByteArray& bytes = "BM")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A set's folder holding these files.
MakeFolder Holding(const QStringList& files)
{
    // The list is captured by value, so the lambda stays valid after the data function that built
    // it returns. mkpath also creates missing parents and succeeds when the folder already exists.
    // The lambda stops at the first file that cannot be written.
    return [files](const QString& folder) {
        if (!QDir().mkpath(folder))
            return false;
        for (const QString& file : files) {
            if (!WriteFile(folder + QLatin1Char('/') + file))
                return false;
        }
        return true;
    };
}

// Makes one entry at path: a file, a folder, a link to a file beside it, a FIFO.
bool File(const QString& path) { return WriteFile(path); }
// Unlike mkpath, mkdir fails when the entry already exists or its parent is missing.
bool Folder(const QString& path) { return QDir().mkdir(path); }
// The link points at Space.bmp in the same folder, so it resolves only if that file exists.
// HoldingAlso writes the files before making this entry, so the "a link named as a face" row gets
// a working link.
bool Link(const QString& path) { return QFile::link(QFileInfo(path).path() + "/Space.bmp", path); }
// mkfifo returns 0 on success. Mode 0600 gives read and write to the owner only.
bool Fifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// The same folder, and one more entry of that name made in it by make.
MakeFolder HoldingAlso(const QStringList& files, bool (*make)(const QString&), const QString& name)
{
    // [=] copies files, make and name into the lambda. The && skips make when the folder could not
    // be filled, so the extra entry is always made last, after its neighbours exist.
    return [=](const QString& folder) {
        return Holding(files)(folder) && make(folder + QLatin1Char('/') + name);
    };
}

// Lists the back, the names file, one translated names file and faces 1 to FaceCount. The rows
// below treat 18 as the last face, so the usual list runs from 1.bmp to 18.bmp.
QStringList WholeSet()
{
    QStringList files { "Space.bmp", "names.txt", "names.de.txt" };
    for (int face = 1; face <= FaceCount; ++face)
        files << QStringLiteral("%1.bmp").arg(face);
    return files;
}

} // namespace

// The set's file names: the game asks for them, the tiles read back what they show, and
// tavilo-makeset replaces a folder only when it holds nothing else.
class TestSetFiles : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs each _data slot first and then calls the matching test once per row. Slots
    // without _data run once.
    void picturePathsSayWhatTheyShow_data();
    void picturePathsSayWhatTheyShow();
    void everyPictureTheGameAsksForReadsBack();
    void setFileNames_data();
    void setFileNames();
    void setFileIsFoundWhateverItsLetterCase();
    void folderHoldingOnlyASetMayBeReplaced_data();
    void folderHoldingOnlyASetMayBeReplaced();
    void namesFileHasOneLinePerFace();
    void namesFileReadsBackAsWritten();
};

// SetDir is expected to keep its trailing slash, and it is filled even when Face is -1. Face 0
// means the back and -1 means nothing of a set. Case is ignored in both the picture's name and its
// extension.
void TestSetFiles::picturePathsSayWhatTheyShow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("setDir");
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("partner");
    QTest::newRow("back") << "/g/Animals/Space.bmp"
                          << "/g/Animals/" << 0 << false;
    QTest::newRow("back in capitals") << "/g/Animals/SPACE.BMP"
                                      << "/g/Animals/" << 0 << false;
    QTest::newRow("face") << "/g/Animals/7.bmp"
                          << "/g/Animals/" << 7 << false;
    QTest::newRow("face, extension in capitals") << "/g/Animals/7.BMP"
                                                 << "/g/Animals/" << 7 << false;
    // A relative path keeps its relative folder, "Gfx/", as SetDir.
    QTest::newRow("last face") << "Gfx/18.bmp"
                               << "Gfx/" << 18 << false;
    // With no slash SetDir is empty, and the lowercase "space.bmp" is still the back.
    QTest::newRow("no folder") << "space.bmp"
                               << "" << 0 << false;
    // What a set does not hold shows nothing of it.
    QTest::newRow("face 0") << "/g/Animals/0.bmp"
                            << "/g/Animals/" << -1 << false;
    QTest::newRow("face 19") << "/g/Animals/19.bmp"
                             << "/g/Animals/" << -1 << false;
    QTest::newRow("leading zero") << "/g/Animals/07.bmp"
                                  << "/g/Animals/" << -1 << false;
    QTest::newRow("sign") << "/g/Animals/+7.bmp"
                          << "/g/Animals/" << -1 << false;
    QTest::newRow("another kind of file") << "/g/Animals/7.png"
                                          << "/g/Animals/" << -1 << false;
    QTest::newRow("names file") << "/g/Animals/names.txt"
                                << "/g/Animals/" << -1 << false;
    QTest::newRow("partner picture") << "/g/Numbers/7b.bmp"
                                     << "/g/Numbers/" << 7 << true;
    QTest::newRow("partner picture in capitals") << "/g/Numbers/18B.BMP"
                                                 << "/g/Numbers/" << 18 << true;
    QTest::newRow("partner of face 19") << "/g/Numbers/19b.bmp"
                                        << "/g/Numbers/" << -1 << false;
    QTest::newRow("partner with a leading zero") << "/g/Numbers/07b.bmp"
                                                 << "/g/Numbers/" << -1 << false;
    QTest::newRow("a second partner") << "/g/Numbers/7bb.bmp"
                                      << "/g/Numbers/" << -1 << false;
    QTest::newRow("partner of no face") << "/g/Numbers/b.bmp"
                                        << "/g/Numbers/" << -1 << false;
    // Only the part after the last slash is judged. A folder named 7.bmp does not make a face, and
    // the suffix ".old" keeps the file from being the back.
    QTest::newRow("number in the folder") << "/g/7.bmp/Space.bmp.old"
                                          << "/g/7.bmp/" << -1 << false;
}

void TestSetFiles::picturePathsSayWhatTheyShow()
{
    // QFETCH reads the current row's value into a local variable of the same name.
    QFETCH(QString, path);
    QFETCH(QString, setDir);
    QFETCH(int, face);
    QFETCH(bool, partner);
    const SetPicture picture = PictureOfPath(path);
    QCOMPARE(picture.SetDir, setDir);
    QCOMPARE(picture.Face, face);
    QCOMPARE(picture.Partner, partner);
}

// The tiles name what they show by the path the rules asked for: each spelling of the back and
// every face must read back as itself.
void TestSetFiles::everyPictureTheGameAsksForReadsBack()
{
    // The set folder ends in a slash because BackPath, FacePath and PartnerPath join it directly
    // to the file name, as the expected strings below show.
    const QString set = QStringLiteral("/games/Gfx/Animals/");
    // Each of the four back spellings must survive three steps: forming a path, reading it back as
    // face 0, and being accepted as a set file name.
    for (const char* spelling : { BackFileName, BackWhenDealing, BackWhenTurning, BackInPreview }) {
        QCOMPARE(BackPath(set, spelling), set + QLatin1String(spelling));
        QCOMPARE(PictureOfPath(BackPath(set, spelling)).Face, 0);
        QVERIFY(IsSetFileName(QLatin1String(spelling)));
    }
    for (int face = 1; face <= FaceCount; ++face) {
        QCOMPARE(FacePath(set, face), set + QString::number(face) + QStringLiteral(".bmp"));
        const SetPicture picture = PictureOfPath(FacePath(set, face));
        QCOMPARE(picture.Face, face);
        QCOMPARE(picture.SetDir, set);
        QVERIFY(IsSetFileName(FaceFileName(face)));
        // A partner is the face's number followed by "b": face 7 gives set + "7b.bmp".
        QCOMPARE(PartnerPath(set, face), set + QString::number(face) + QStringLiteral("b.bmp"));
        const SetPicture partner = PictureOfPath(PartnerPath(set, face));
        QCOMPARE(partner.Face, face);
        QVERIFY(partner.Partner);
        QVERIFY(IsSetFileName(PartnerFileName(face)));
    }
}

// The whole name is matched without regard to case. A names file may carry a language tag, with a
// script and territory allowed. An unknown language, an unknown territory, an empty tag or a word
// that is no tag is rejected.
void TestSetFiles::setFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isSetFile");
    QTest::newRow("back") << "Space.bmp" << true;
    QTest::newRow("back in capitals") << "SPACE.BMP" << true;
    QTest::newRow("face") << "12.bmp" << true;
    QTest::newRow("face in capitals") << "12.BMP" << true;
    QTest::newRow("names") << "names.txt" << true;
    QTest::newRow("translated names") << "names.pt_BR.txt" << true;
    QTest::newRow("names in capitals") << "NAMES.DE.TXT" << true;
    QTest::newRow("partner") << "7b.bmp" << true;
    QTest::newRow("partner in capitals") << "7B.BMP" << true;
    QTest::newRow("partner of face 19") << "19b.bmp" << false;
    QTest::newRow("partner of a leading zero") << "07b.bmp" << false;
    QTest::newRow("another letter") << "7c.bmp" << false;
    QTest::newRow("face 19") << "19.bmp" << false;
    QTest::newRow("face 0") << "0.bmp" << false;
    QTest::newRow("leading zero") << "07.bmp" << false;
    QTest::newRow("no number") << ".bmp" << false;
    QTest::newRow("back of another kind") << "Space.png" << false;
    QTest::newRow("copy of the back") << "Space.bmp~" << false;
    QTest::newRow("a player's notes") << "notes.txt" << false;
    QTest::newRow("names without extension") << "names" << false;
    QTest::newRow("names with script and territory") << "names.zh_Hant_TW.txt" << true;
    QTest::newRow("names with a hyphenated tag") << "names.sr-Latn.txt" << true;
    // A player's files that merely begin and end as a names file does.
    QTest::newRow("addresses") << "names_and_addresses.txt" << false;
    QTest::newRow("namesakes") << "namesakes.txt" << false;
    QTest::newRow("no language") << "names.notes.txt" << false;
    QTest::newRow("unknown language") << "names.zz.txt" << false;
    QTest::newRow("unknown territory") << "names.de_XX.txt" << false;
    QTest::newRow("empty tag") << "names..txt" << false;
    // An empty name is no set file.
    QTest::newRow("empty") << "" << false;
}

void TestSetFiles::setFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, isSetFile);
    QCOMPARE(IsSetFileName(name), isSetFile);
}

void TestSetFiles::setFileIsFoundWhateverItsLetterCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteFile(dir.filePath("NAMES.TXT")));
    // Creates a folder named as the German names file. The lookup must pass over it rather than
    // return it.
    QVERIFY(QDir().mkpath(dir.filePath("names.de.txt")));
    const QString set = dir.path() + QLatin1Char('/');
    // The name asked for is in the set's own spelling. The path returned uses the spelling found
    // on disk.
    QCOMPARE(FindSetFile(set, QLatin1String(NamesFileName)), dir.filePath("NAMES.TXT"));
    // A folder is no file of the set, and a file that is not there is not found.
    QCOMPARE(FindSetFile(set, TranslatedNamesFileName("de")), QString());
    QCOMPARE(FindSetFile(set, QLatin1String(BackFileName)), QString());
    // A missing folder gives an empty string, just as a missing file does.
    QCOMPARE(FindSetFile(dir.filePath("nowhere/"), QLatin1String(NamesFileName)), QString());
    // Of two spellings, the set's files and the pictures' lookup take the same one.
    QVERIFY(WriteFile(dir.filePath("space.BMP")));
    // These two names differ only in case, so the lookup has to choose between them. Both lookups
    // below must pick SPACE.bmp.
    QVERIFY(WriteFile(dir.filePath("SPACE.bmp")));
    QCOMPARE(FindSetFile(set, QLatin1String(BackFileName)), dir.filePath("SPACE.bmp"));
    QCOMPARE(FindFileNoCase(set + QLatin1String(BackFileName)), dir.filePath("SPACE.bmp"));
}

void TestSetFiles::folderHoldingOnlyASetMayBeReplaced_data()
{
    // make builds the folder and check is the expected verdict. foreign is the file name
    // CheckSetFolder reports, or empty when it names none.
    QTest::addColumn<MakeFolder>("make");
    QTest::addColumn<SetFolderCheck>("check");
    QTest::addColumn<QString>("foreign");

    QTest::newRow("a whole set") << Holding(WholeSet()) << SetFolderCheck::SetOnly << "";
    // replaceInStrings edits the list in place and returns it. This turns 7.bmp into 7.BMP,
    // Space.bmp into Space.BMP and names.de.txt into NAMES.de.txt.
    QStringList capitals
        = WholeSet().replaceInStrings("bmp", "BMP").replaceInStrings("names", "NAMES");
    QTest::newRow("a whole set, in capitals") << Holding(capitals) << SetFolderCheck::SetOnly << "";
    QTest::newRow("a whole set with partner pictures") << Holding(WholeSet() << "7b.bmp"
                                                                             << "18B.BMP")
                                                       << SetFolderCheck::SetOnly << "";
    // Used in two rows: alone, and with 7b.bmp added.
    QStringList noSeven = WholeSet();
    noSeven.removeAll("7.bmp");
    // A partner picture stands for no face.
    QTest::newRow("a partner in place of its face")
        << Holding(QStringList(noSeven) << "7b.bmp") << SetFolderCheck::Incomplete << "7.bmp";
    // Folders that only look like sets: each is a player's, and replacing it would lose it.
    QTest::newRow("a set without face 7")
        << Holding(noSeven) << SetFolderCheck::Incomplete << "7.bmp";
    // For an incomplete folder, foreign holds a missing file. The rows show that Space.bmp is
    // named ahead of any missing face.
    QTest::newRow("three drawings")
        << Holding({ "1.bmp", "2.bmp", "3.bmp" }) << SetFolderCheck::Incomplete << "Space.bmp";
    // A folder is Foreign when any file in it is no set file name, even if that file is all it
    // holds.
    QTest::newRow("only addresses") << Holding({ "names_and_addresses.txt" })
                                    << SetFolderCheck::Foreign << "names_and_addresses.txt";
    QTest::newRow("only namesakes")
        << Holding({ "namesakes.txt" }) << SetFolderCheck::Foreign << "namesakes.txt";
    QTest::newRow("a whole set and names of no language") << HoldingAlso(WholeSet(), File,
        "names.notes.txt") << SetFolderCheck::Foreign << "names.notes.txt";
    // An empty folder is Incomplete, not NoFolder.
    QTest::newRow("an empty folder") << Holding({}) << SetFolderCheck::Incomplete << "Space.bmp";
    // Makes nothing, so the path does not exist.
    QTest::newRow("nothing") << MakeFolder([](const QString&) { return true; })
                             << SetFolderCheck::NoFolder << "";
    // The function pointer converts to a MakeFolder. A regular file at the folder's path gives
    // NoFolder.
    QTest::newRow("a file") << MakeFolder(File) << SetFolderCheck::NoFolder << "";
    // A link at the folder's own place counts as NoFolder, even though the set it points to is
    // whole.
    QTest::newRow("a link to a set") << MakeFolder([](const QString& folder) {
        return Holding(WholeSet())(folder + ".real") && QFile::link(folder + ".real", folder);
    }) << SetFolderCheck::NoFolder << "";
    QTest::newRow("a file of the player's")
        << HoldingAlso(WholeSet(), File, "notes.txt") << SetFolderCheck::Foreign << "notes.txt";
    // A dot name is checked like any other file and is not skipped as hidden.
    QTest::newRow("a hidden file") << HoldingAlso({ "Space.bmp" }, File, ".names.txt")
                                   << SetFolderCheck::Foreign << ".names.txt";
    // An entry with a set file's name that is not a regular file is Foreign. This includes a link
    // that points at a real picture.
    QTest::newRow("a folder named as a face")
        << HoldingAlso({ "Space.bmp" }, Folder, "2.bmp") << SetFolderCheck::Foreign << "2.bmp";
    QTest::newRow("a link named as a face")
        << HoldingAlso({ "Space.bmp" }, Link, "3.bmp") << SetFolderCheck::Foreign << "3.bmp";
    QTest::newRow("a FIFO named as a face")
        << HoldingAlso({ "Space.bmp" }, Fifo, "4.bmp") << SetFolderCheck::Foreign << "4.bmp";
    // Permissions are removed only after the files are written, because writing them needs access.
    QTest::newRow("a folder that cannot be read") << MakeFolder([](const QString& folder) {
        return Holding({ "Space.bmp", "notes.txt" })(folder) && QFile::setPermissions(folder, {});
    }) << SetFolderCheck::Unreadable << "";
}

// Each row builds a folder named Family inside a fresh temporary folder. It then checks both the
// verdict and the file name that CheckSetFolder reports.
void TestSetFiles::folderHoldingOnlyASetMayBeReplaced()
{
    QFETCH(MakeFolder, make);
    QFETCH(SetFolderCheck, check);
    QFETCH(QString, foreign);
    // Root is not bound by permission bits, so it could read the folder and the verdict would not
    // be Unreadable. The row is skipped rather than failed.
    if (check == SetFolderCheck::Unreadable && geteuid() == 0)
        QSKIP("root reads unreadable folders: run as an unprivileged user (CTest does)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder does not exist yet, so make alone decides what, if anything, lies at this path.
    const QString folder = dir.filePath("Family");
    QVERIFY(make(folder));
    // named starts empty, so rows that expect an empty name check that nothing was reported.
    QString named;
    const SetFolderCheck checked = CheckSetFolder(folder, &named);
    // The unreadable folder is opened again, so the temporary folder can be removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(checked, check);
    QCOMPARE(named, foreign);
}

void TestSetFiles::namesFileHasOneLinePerFace()
{
    // Each face gets one line of the form "number=name", numbered from 1 and ending in "\n", in
    // UTF-8. An "=" inside a name is kept, and a line break inside a name becomes a space.
    const QByteArray text = NamesFileText({ "Grandma", QStringLiteral("Noël = 🎄"), "two\nlines" });
    QCOMPARE(text, QStringLiteral("1=Grandma\n2=Noël = 🎄\n3=two lines\n").toUtf8());
}

// What tavilo-makeset and drawsets write, the screen reader reads: every face by its name.
void TestSetFiles::namesFileReadsBackAsWritten()
{
    QStringList names;
    for (int face = 1; face <= FaceCount; ++face)
        names << QStringLiteral("face %1").arg(face);
    // Only the first "=" of a line separates number from name, so this name must keep its own "=".
    names[0] = QStringLiteral("Grandma = Oma");
    names[6] = QStringLiteral("Fuchs äöü 🦊");
    names[17] = QStringLiteral("line\r\nbreak\u2028and\ttab");
    // Name is indexed by face number from 1, so names[0] is face 1.
    const FaceNames read = FaceNames::Parse(NamesFileText(names));
    QCOMPARE(read.Name(1), names[0]);
    QCOMPARE(read.Name(7), names[6]);
    QCOMPARE(read.Name(12), names[11]);
    // Each control or separator character becomes one space. "\r\n" gives two spaces, and U+2028
    // and the tab give one each.
    QCOMPARE(read.Name(18), QStringLiteral("line  break and tab"));
}

// Provides main with a QCoreApplication and no GUI. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSetFiles)
#include "tst_setfiles.moc"
