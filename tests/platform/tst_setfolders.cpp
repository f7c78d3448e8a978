// own
#include "setfolders.h"

// Qt
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Std
#include <sys/stat.h>

namespace {

// Makes the entries under root: "Name" a folder, "Name:ro" a folder without owner write,
// "Name:file" a file.
void MakeEntries(const QString& root, const QStringList& entries)
{
    QVERIFY(QDir().mkpath(root));
    for (const QString& entry : entries) {
        const QString path = root + "/" + entry.section(':', 0, 0);
        if (entry.endsWith(":file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            continue;
        }
        QVERIFY(QDir().mkpath(path));
        if (entry.endsWith(":ro"))
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0555), 0);
    }
}

QStringList Described(const QList<TPictureSetEntry>& sets, const QString& first)
{
    QStringList described;
    for (const TPictureSetEntry& set : sets)
        described << set.Name + (set.Folder == first ? "@game" : "@own");
    return described;
}

// Restores an environment variable when the test ends, whatever it did meanwhile.
class EnvironmentGuard
{
public:
    explicit EnvironmentGuard(const char* name)
        : m_name(name)
        , m_was(qEnvironmentVariableIsSet(name))
        , m_value(qgetenv(name))
    { }
    ~EnvironmentGuard()
    {
        if (m_was)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_was;
    QByteArray m_value;
};

} // namespace

class TestSetFolders : public QObject
{
    Q_OBJECT

private slots:
    void ownSetsFollowXdgDataHome_data();
    void ownSetsFollowXdgDataHome();
    void gameSetsFirstThenOwnSets_data();
    void gameSetsFirstThenOwnSets();
    void aSetNameNeedsTextAndNoLeadingDot_data();
    void namesThatTurnTheWritingAreNotListed();
    void aSetNameNeedsTextAndNoLeadingDot();
    void ownSetsAreNeverTheGamesOwn();
};

void TestSetFolders::ownSetsFollowXdgDataHome_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absolute") << true << "/data/home"
                              << "/data/home/tavilo/Gfx";
    QTest::newRow("trailing separator") << true << "/data/home/"
                                        << "/data/home/tavilo/Gfx";
    QTest::newRow("root") << true << "/"
                          << "/tavilo/Gfx";
    QTest::newRow("doubled separators") << true << "//data//home"
                                        << "/data/home/tavilo/Gfx";
    // The base directory rules: unset, empty and relative values mean the default.
    QTest::newRow("unset") << false << ""
                           << "HOME/.local/share/tavilo/Gfx";
    QTest::newRow("empty") << true << ""
                           << "HOME/.local/share/tavilo/Gfx";
    QTest::newRow("relative") << true << "data"
                              << "HOME/.local/share/tavilo/Gfx";
}

void TestSetFolders::ownSetsFollowXdgDataHome()
{
    QFETCH(bool, set);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    EnvironmentGuard home("HOME");
    EnvironmentGuard dataHome("XDG_DATA_HOME");
    qputenv("HOME", "/home/player");
    if (set)
        qputenv("XDG_DATA_HOME", value.toUtf8());
    else
        qunsetenv("XDG_DATA_HOME");
    QCOMPARE(OwnSetsDir(), expected.replace("HOME", "/home/player"));
}

void TestSetFolders::gameSetsFirstThenOwnSets_data()
{
    QTest::addColumn<QStringList>("game");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("own sets after the game's, each in search order")
        << QStringList { "Fruits", "Animals" } << QStringList { "zoo", "Family" }
        << QStringList { "Animals@game", "Fruits@game", "Family@own", "zoo@own" };
    // The set that comes with the game wins a name both folders hold, and stays in its place.
    QTest::newRow("name clash: the game's set is listed once")
        << QStringList { "Animals", "Fruits" } << QStringList { "Animals", "Family" }
        << QStringList { "Animals@game", "Fruits@game", "Family@own" };
    QTest::newRow("names differing in letter case are two sets")
        << QStringList { "Animals" } << QStringList { "animals" }
        << QStringList { "Animals@game", "animals@own" };
    QTest::newRow("own folder missing changes nothing") << QStringList { "Animals",
        "Fruits" } << QStringList { "-" } << QStringList { "Animals@game", "Fruits@game" };
    QTest::newRow("game folder missing")
        << QStringList { "-" } << QStringList { "Family" } << QStringList { "Family@own" };
    QTest::newRow("own folder's entries by the same rules")
        << QStringList { "Animals" }
        << QStringList { ".hidden", "Locked:ro", "notes.txt:file", "Family" }
        << QStringList { "Animals@game", "Family@own" };
    // A folder the game's list leaves out is no set, so it hides nothing.
    QTest::newRow("a left-out entry does not hide an own set")
        << QStringList { "Family:ro", "Trip:file" } << QStringList { "Family", "Trip" }
        << QStringList { "Family@own", "Trip@own" };
}

void TestSetFolders::gameSetsFirstThenOwnSets()
{
    QFETCH(QStringList, game);
    QFETCH(QStringList, own);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString gameSets = dir.filePath("bin/Gfx");
    const QString ownSets = dir.filePath("share/tavilo/Gfx");
    if (game != QStringList { "-" })
        MakeEntries(gameSets, game);
    if (own != QStringList { "-" })
        MakeEntries(ownSets, own);

    const QList<TPictureSetEntry> sets = ListPictureSets({ gameSets, ownSets });
    QCOMPARE(Described(sets, gameSets), listed);
    for (const TPictureSetEntry& set : sets)
        QVERIFY(QFileInfo(set.Folder + "/" + set.Name).isDir());
    for (const QString& folder : { gameSets, ownSets }) {
        for (const QString& entry : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            ::chmod(QFile::encodeName(folder + "/" + entry).constData(), 0755);
    }
}

void TestSetFolders::aSetNameNeedsTextAndNoLeadingDot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");
    QTest::newRow("plain") << "Family" << true;
    QTest::newRow("dot inside") << "Trip 2024.06" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot first") << ".Family" << false;
    QTest::newRow("dot dot") << ".." << false;
}

void TestSetFolders::aSetNameNeedsTextAndNoLeadingDot()
{
    QFETCH(QString, name);
    QFETCH(bool, listed);
    QCOMPARE(IsListedSetName(name), listed);
}

// A folder named "A" U+202E "evil" U+202C would be listed as "Alive": a name that shows another
// name is no name to choose by. Letters of right-to-left scripts are names like any other.
void TestSetFolders::namesThatTurnTheWritingAreNotListed()
{
    QTemporaryDir gfx;
    const QStringList names { u"A\u202Eevil\u202C"_qs, u"x\u2066y\u2069"_qs, u"mark\u200F"_qs,
        u"Family"_qs, u"\u05E9\u05DC\u05D5\u05DD"_qs, u"\u0633\u0644\u0627\u0645"_qs };
    for (const QString& name : names)
        QVERIFY(QDir(gfx.path()).mkdir(name));
    QStringList listed;
    for (const TPictureSetEntry& set : ListPictureSets({ gfx.path() }))
        listed << set.Name;
    listed.sort();
    QStringList expected { u"Family"_qs, u"\u05E9\u05DC\u05D5\u05DD"_qs,
        u"\u0633\u0644\u0627\u0645"_qs };
    expected.sort();
    QCOMPARE(listed, expected);
}

// The player's own sets are those of their folder, unless that folder is the game's, reached by
// another path or a link: the game's sets are never offered for renaming or removal.
void TestSetFolders::ownSetsAreNeverTheGamesOwn()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString gameSets = dir.filePath("bin/Gfx");
    const QString ownSets = dir.filePath("share/tavilo/Gfx");
    MakeEntries(gameSets, { "Animals" });
    MakeEntries(ownSets, { "Family", "Animals" });
    const QList<TPictureSetEntry> own = ListOwnSets(gameSets, ownSets);
    QStringList names;
    for (const TPictureSetEntry& set : own) {
        names << set.Name;
        QCOMPARE(set.Folder, ownSets);
    }
    names.sort();
    QCOMPARE(names, (QStringList { "Animals", "Family" }));
    QVERIFY(QFile::link(gameSets, dir.filePath("link")));
    for (const QString& same : { gameSets, gameSets + "/", dir.filePath("bin/../bin/Gfx"),
             dir.filePath("link") })
        QCOMPARE(ListOwnSets(gameSets, same), QList<TPictureSetEntry>());
    // Without a folder of the game's, the player's are listed all the same.
    QCOMPARE(ListOwnSets(dir.filePath("missing"), ownSets).size(), 2);
}

QTEST_GUILESS_MAIN(TestSetFolders)
#include "tst_setfolders.moc"
