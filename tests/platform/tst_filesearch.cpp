// own
#include "filesearch.h"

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

namespace {

// Copies one search hit's name and attribute word out of TSearchRec, so the values outlive the
// record.
struct Found
{
    QString Name;
    std::uint32_t Attr;
};

// Calls FindClose only when FindFirst succeeded, and returns the hits in the order of the search.
QList<Found> Search(const QString& pattern)
{
    QList<Found> found;
    TSearchRec rec;
    if (FindFirst(pattern, rec)) {
        // A do-while records the hit from FindFirst before calling FindNext for the next one.
        do
            found.append({ rec.Name, rec.Attr });
        while (FindNext(rec));
        FindClose(rec);
    }
    return found;
}

QStringList Names(const QList<Found>& found)
{
    QStringList names;
    for (const Found& entry : found)
        names << entry.Name;
    return names;
}

// A failing QVERIFY here returns only from this helper, not from the test that called it, so
// callers check the result themselves.
void MakeFile(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Makes an entry at path, in a folder that holds a folder "target" beside it.
using EntryMaker = std::function<bool(const QString& path)>;

} // namespace

class TestFileSearch : public QObject
{
    Q_OBJECT

private slots:
    void attributeWordDescribesTheEntry_data();
    void attributeWordDescribesTheEntry();
    void dotEntriesFirstThenNamesWithoutCase();
    void patternChoosesNames_data();
    void patternChoosesNames();
    void missingFolderFindsNothing();
    void searchEndsAndCloses();
    void nameThatIsNoTextIsListed();
};

// Every maker runs in a folder that already holds a folder named "target".
void TestFileSearch::attributeWordDescribesTheEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<EntryMaker>("make");
    QTest::addColumn<uint>("attr");
    // chmod returns 0 on success.
    const auto chmodded = [](const QString& path, mode_t mode) {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    // A relative target is resolved against the link's own folder. "target" exists there and
    // "nowhere" does not.
    const auto linked = [](const QString& path, const char* target) {
        return ::symlink(target, QFile::encodeName(path).constData()) == 0;
    };
    const EntryMaker folder = [](const QString& path) { return QDir().mkdir(path); };
    const EntryMaker file = [](const QString& path) {
        MakeFile(path);
        // MakeFile cannot report failure, so isFile checks that the file was actually made.
        return QFileInfo(path).isFile();
    };
    QTest::newRow("folder") << "entry" << folder << uint(FILE_ATTRIBUTE_DIRECTORY);
    // The mode bits count, not the running user's access: root may write there all the same.
    QTest::newRow("folder without owner write") << "entry" << EntryMaker([=](const QString& path) {
        return folder(path) && chmodded(path, 0555);
    }) << uint(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY);
    QTest::newRow("dot folder is not hidden")
        << ".entry" << folder << uint(FILE_ATTRIBUTE_DIRECTORY);
    // A link to a folder carries both the directory bit and the reparse-point bit.
    QTest::newRow("link to a folder")
        << "entry" << EntryMaker([=](const QString& path) { return linked(path, "target"); })
        << uint(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT);
    // A dangling link has the reparse-point bit only: it is neither a directory nor a normal file.
    QTest::newRow("link to nothing")
        << "entry" << EntryMaker([=](const QString& path) { return linked(path, "nowhere"); })
        << uint(FILE_ATTRIBUTE_REPARSE_POINT);
    // A plain writable file has FILE_ATTRIBUTE_NORMAL and no other bit. Marking it read-only
    // replaces NORMAL rather than adding to it.
    QTest::newRow("file") << "entry" << file << uint(FILE_ATTRIBUTE_NORMAL);
    QTest::newRow("read-only file") << "entry" << EntryMaker([=](const QString& path) {
        return file(path) && chmodded(path, 0444);
    }) << uint(FILE_ATTRIBUTE_READONLY);
}

void TestFileSearch::attributeWordDescribesTheEntry()
{
    QFETCH(QString, name);
    QFETCH(EntryMaker, make);
    QFETCH(uint, attr);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // target must exist before make runs so that links to it resolve.
    QVERIFY(QDir(dir.path()).mkdir("target"));
    QVERIFY(make(dir.filePath(name)));

    const QList<Found> found = Search(dir.path() + "/*.*");
    const auto entry
        = std::find_if(found.begin(), found.end(), [&](const Found& f) { return f.Name == name; });
    // On failure, the message lists every name that was found.
    QVERIFY2(entry != found.end(), qPrintable(Names(found).join(',')));
    QCOMPARE(uint(entry->Attr), attr);
    ::chmod(QFile::encodeName(dir.filePath(name)).constData(), 0755);
}

// Sets are listed in the order of the search, so it must not depend on the disk's hash order.
void TestFileSearch::dotEntriesFirstThenNamesWithoutCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir root(dir.path());
    for (const char* name :
        { "beta", "_under", "Zed", "abc", "ABC", "Alpha", "a", "B", "-dash", "10", "9" })
        QVERIFY(root.mkdir(name));
    MakeFile(dir.filePath("alpha.bmp"));

    // In capitals "_" (0x5F) sorts after "Z" and "-" (0x2D) before the digits, as on NTFS.
    const QStringList expected { ".", "..", "-dash", "10", "9", "a", "ABC", "abc", "Alpha",
        "alpha.bmp", "B", "beta", "Zed", "_under" };
    // "." and ".." come first. The rest are compared character by character as capitals. This puts
    // "10" before "9", "a" before "ABC", and "Alpha" before "alpha.bmp" because the shorter prefix
    // wins. Of two names that differ only in case, ABC is expected before abc.
    QCOMPARE(Names(Search(dir.path() + "/*.*")), expected);
}

void TestFileSearch::patternChoosesNames_data()
{
    // The pattern is matched against names in the temporary folder. expected lists them in search
    // order.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("*.* takes names without a dot too")
        << "*.*" << QStringList { ".", "..", "1.bmp", "notes.txt", "plain", "Space.BMP" };
    QTest::newRow("* takes everything")
        << "*" << QStringList { ".", "..", "1.bmp", "notes.txt", "plain", "Space.BMP" };
    QTest::newRow("extension without case") << "*.bmp" << QStringList { "1.bmp", "Space.BMP" };
    QTest::newRow("question mark is one character") << "?.bmp" << QStringList { "1.bmp" };
    QTest::newRow("exact name without case") << "PLAIN" << QStringList { "plain" };
    QTest::newRow("nothing matches") << "*.wav" << QStringList {};
}

void TestFileSearch::patternChoosesNames()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder with no dot in its name shows that "*.*" takes such names too.
    QVERIFY(QDir(dir.path()).mkdir("plain"));
    for (const char* name : { "1.bmp", "Space.BMP", "notes.txt" })
        MakeFile(dir.filePath(name));
    QCOMPARE(Names(Search(dir.path() + "/" + pattern)), expected);
}

void TestFileSearch::missingFolderFindsNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TSearchRec rec;
    rec.Name = "stale";
    // A failed FindFirst must clear a stale Name. A FindNext that follows must still return false.
    QVERIFY(!FindFirst(dir.filePath("Gfx") + "/*.*", rec));
    QVERIFY(rec.Name.isEmpty());
    QVERIFY(!FindNext(rec));
    MakeFile(dir.filePath("file"));
    // Searching below a regular file fails in the same way as a missing folder.
    QVERIFY2(!FindFirst(dir.filePath("file") + "/*.*", rec), "a file is no folder to search");
}

void TestFileSearch::searchEndsAndCloses()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("only"));
    TSearchRec rec;
    // "o*" excludes "." and "..", so "only" is the sole hit.
    QVERIFY(FindFirst(dir.path() + "/o*", rec));
    QCOMPARE(rec.Name, QStringLiteral("only"));
    QCOMPARE(uint(rec.Attr), uint(FILE_ATTRIBUTE_DIRECTORY));
    QVERIFY(!FindNext(rec));
    // Name is cleared once the search is past its end, and calling FindNext again keeps returning
    // false.
    QVERIFY(rec.Name.isEmpty());
    QVERIFY(!FindNext(rec));
    FindClose(rec);
    // FindClose resets Search, so a FindNext after closing returns false.
    QVERIFY(!rec.Search);
    QVERIFY(!FindNext(rec));
}

// Qt's own listing drops such a name; a set folder copied from another system may carry one.
void TestFileSearch::nameThatIsNoTextIsListed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The name is built as raw bytes. The final byte is not valid UTF-8, so a QString could not
    // hold it unchanged.
    const QByteArray raw = QFile::encodeName(dir.path()) + "/Set\xFF";
    QCOMPARE(::mkdir(raw.constData(), 0755), 0);
    QVERIFY(QDir(dir.path()).mkdir("Animals"));

    const QList<Found> found = Search(dir.path() + "/*.*");
    // The four hits are ".", "..", "Animals" and the raw folder, which sorts last.
    QCOMPARE(found.size(), 4);
    QCOMPARE(found[2].Name, QStringLiteral("Animals"));
    // The invalid byte is listed as U+FFFD.
    QCOMPARE(found[3].Name, QString(QStringLiteral("Set") + QChar(QChar::ReplacementCharacter)));
    QCOMPARE(uint(found[3].Attr), uint(FILE_ATTRIBUTE_DIRECTORY));
    // QTemporaryDir cannot see the folder to remove it.
    ::rmdir(raw.constData());
}

QTEST_GUILESS_MAIN(TestFileSearch)
#include "tst_filesearch.moc"
