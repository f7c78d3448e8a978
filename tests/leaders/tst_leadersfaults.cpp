// own
#include "leaderstestsupport.h"

// Qt
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

// Std
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

// POSIX and Linux
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How this process may mount a small file system of its own, found out before Qt starts any
// thread: as root in a mount namespace of its own, or else as root of a user namespace of its
// own, which an unprivileged user may create where the system allows. Either way the mounts
// vanish with the process. Empty when neither works.
QString g_mounting;

bool WriteSmallFile(const char* path, const char* text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const auto length = ssize_t(std::strlen(text));
    const bool written = ::write(fd, text, std::size_t(length)) == length;
    return ::close(fd) == 0 && written;
}

QString EnterPrivateMountNamespace()
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS) == 0) {
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
            return QStringLiteral("a mount namespace of its own");
        return {};
    }
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return {};
    const QByteArray uidMap = "0 " + QByteArray::number(uid) + " 1";
    const QByteArray gidMap = "0 " + QByteArray::number(gid) + " 1";
    if (!WriteSmallFile("/proc/self/setgroups", "deny")
        || !WriteSmallFile("/proc/self/uid_map", uidMap.constData())
        || !WriteSmallFile("/proc/self/gid_map", gidMap.constData())
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return {};
    return QStringLiteral("a user namespace of its own");
}

// A tmpfs of a few pages and inodes, mounted on a fresh folder that becomes the current one.
class SmallDisk
{
public:
    SmallDisk()
        : m_previous(QDir::currentPath())
    {
        const QByteArray path = QFile::encodeName(m_dir.path());
        m_mounted = m_dir.isValid()
            && ::mount("tavilo-test", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                   "size=64k,nr_inodes=32,mode=0700")
                == 0;
        m_error = m_mounted ? QString() : QString::fromLocal8Bit(std::strerror(errno));
        m_entered = m_mounted && QDir::setCurrent(m_dir.path());
    }
    ~SmallDisk()
    {
        QDir::setCurrent(m_previous);
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsEntered() const { return m_entered; }
    QString Error() const { return m_error; }

    // Takes every free block: one file grows until the disk refuses more.
    bool FillBlocks()
    {
        const int fd = ::open("filler", O_CREAT | O_WRONLY, 0600);
        if (fd < 0)
            return false;
        const QByteArray chunk(512, 'x');
        while (::write(fd, chunk.constData(), std::size_t(chunk.size())) > 0) { }
        const int error = errno;
        ::close(fd);
        return error == ENOSPC;
    }

    // Takes every free inode: empty files until the disk refuses another.
    bool FillInodes()
    {
        for (int i = 0;; ++i) {
            const QByteArray name = "empty" + QByteArray::number(i);
            const int fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY, 0600);
            if (fd < 0)
                return errno == ENOSPC;
            ::close(fd);
        }
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
    QString m_error;
    bool m_mounted = false;
    bool m_entered = false;
};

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

const QString NoSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));

// True when bytes is a whole table as a save of this test writes it: each place holds "none"
// with 0 points or a name that spells its own points, and the points never rise down the table.
bool IsWholeTable(const QByteArray& bytes)
{
    if (bytes.size() != LeadersFileSize)
        return false;
    TLeadersRecord rec;
    OverlayBytes(rec, bytes);
    for (int place = 1; place <= 10; ++place) {
        const QByteArray name = rec.LeaderNames[place].Text();
        const std::int32_t points = rec.LeaderPoints[place];
        const bool none = name == "none" && points == 0;
        if (!none && name.mid(1) != QByteArray::number(points))
            return false;
        if (place > 1 && rec.LeaderPoints[place - 1] < points)
            return false;
    }
    return true;
}

} // namespace

// Faults around the leaders file that must lose nothing: a full disk, a folder where the file
// should be, two copies of the game saving at once. (Write-protected files and folders need an
// unprivileged user: tst_leaderspermissions.)
class TestLeadersFaults : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskKeepsTheOldTable_data();
    void fullDiskKeepsTheOldTable();
    void folderInPlaceOfTheFileIsLeftAlone_data();
    void folderInPlaceOfTheFileIsLeftAlone();
    void twoCopiesSavingAtOnceNeverTearTheFile();
};

void TestLeadersFaults::fullDiskKeepsTheOldTable_data()
{
    QTest::addColumn<bool>("noInodes");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<TLeadersRecord>("recordAfter");

    const QByteArray table = Image(SampleLeaders());
    // A failed save after an insertion keeps the new result in memory, not in the file.
    TLeadersRecord inserted = SampleLeaders();
    std::copy_backward(
        inserted.LeaderNames.begin(), inserted.LeaderNames.end() - 1, inserted.LeaderNames.end());
    std::copy_backward(inserted.LeaderPoints.begin(), inserted.LeaderPoints.end() - 1,
        inserted.LeaderPoints.end());
    inserted.LeaderNames[1] = LeaderName::FromBytes("Winner");
    inserted.LeaderPoints[1] = 5000;
    // A short file's bytes land in memory; recreating it hands the defaults over once the new
    // file is open, which without a free inode it never is.
    TLeadersRecord shortRead;
    OverlayBytes(shortRead, table.first(40));
    QTest::newRow("no blocks: save") << false << "save" << table << TLeadersRecord();
    QTest::newRow("no blocks: insert") << false << "insert" << table << inserted;
    QTest::newRow("no blocks: recreate") << false << "load" << table.first(40) << DefaultLeaders();
    QTest::newRow("no inodes: save") << true << "save" << table << TLeadersRecord();
    QTest::newRow("no inodes: insert") << true << "insert" << table << inserted;
    QTest::newRow("no inodes: recreate") << true << "load" << table.first(40) << shortRead;
}

void TestLeadersFaults::fullDiskKeepsTheOldTable()
{
    // The table is the player's history: a save that finds the disk full must leave it as it was.
    QFETCH(bool, noInodes);
    QFETCH(QString, action);
    QFETCH(QByteArray, old);
    QFETCH(TLeadersRecord, recordAfter);
    if (g_mounting.isEmpty())
        QSKIP("this system lets the test mount no file system of its own, so no full disk can be "
              "made; tst_leadersfile fills one with a file size limit instead");
    SmallDisk disk;
    if (!disk.IsEntered())
        QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs: ") + disk.Error()));
    QVERIFY(WriteLeadsFile(old));
    QVERIFY(BackdateLeadsFile());
    QVERIFY(noInodes ? disk.FillInodes() : disk.FillBlocks());
    const QStringList entries = FolderEntries();

    TLeadersRecord rec;
    const QString failure = FailureOf([&] {
        if (action == QLatin1String("save"))
            SaveLeaders(DefaultLeaders());
        else if (action == QLatin1String("insert"))
            InsertLeader(rec, "Winner", 5000);
        else
            LoadLeaders(rec);
    });

    QVERIFY2(failure.startsWith(QStringLiteral("Cannot ")), qPrintable(failure));
    QVERIFY2(failure.endsWith(NoSpace), qPrintable(failure));
    QCOMPARE(ReadLeadsFile(), old);
    QCOMPARE(LeadsFileTime(), LongAgo());
    QCOMPARE(FolderEntries(), entries);
    QCOMPARE(rec, recordAfter);
}

void TestLeadersFaults::folderInPlaceOfTheFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("load") << "load";
    QTest::newRow("save") << "save";
    QTest::newRow("insert") << "insert";
}

void TestLeadersFaults::folderInPlaceOfTheFileIsLeftAlone()
{
    // Whatever the folder holds belongs to someone: it is reported, never replaced or emptied.
    QFETCH(QString, action);
    CurrentTempDir folder;
    QVERIFY(folder.IsEntered());
    QVERIFY(QDir().mkdir(LeadsFileName));
    QFile inside(QStringLiteral("Leads.dat/keep.txt"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("kept");
    inside.close();

    TLeadersRecord rec = SampleLeaders();
    const QString failure = FailureOf([&] {
        if (action == QLatin1String("save"))
            SaveLeaders(DefaultLeaders());
        else if (action == QLatin1String("insert"))
            InsertLeader(rec, "Winner", 5000);
        else
            LoadLeaders(rec);
    });

    QVERIFY2(failure.startsWith(QStringLiteral("Cannot create file \"Leads.dat\". ")),
        qPrintable(failure));
    QCOMPARE(rec, SampleLeaders());
    QVERIFY(QFileInfo(LeadsFileName).isDir());
    QCOMPARE(QDir(LeadsFileName).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { "keep.txt" });
    QVERIFY(inside.open(QIODevice::ReadOnly));
    QCOMPARE(inside.readAll(), QByteArray("kept"));
    QCOMPARE(FolderEntries(), QStringList { LeadsFileName });
}

void TestLeadersFaults::twoCopiesSavingAtOnceNeverTearTheFile()
{
    // Two copies of the game started from one folder each enter results while the other does.
    // A result may be lost when the other copy saves between this one's reload and its save,
    // but the file is always one whole table, never a mixture of two.
    CurrentTempDir folder;
    QVERIFY(folder.IsEntered());
    SaveLeaders(DefaultLeaders());

    constexpr int Results = 150;
    QList<pid_t> copies;
    for (const char letter : { 'A', 'B' }) {
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            int status = 0;
            for (int i = 0; i < Results && status == 0; ++i) {
                const std::int32_t points = 1000 + 2 * i + (letter == 'B' ? 1 : 0);
                const QByteArray name = letter + QByteArray::number(points);
                TLeadersRecord rec;
                try {
                    InsertLeader(rec, name, points);
                } catch (const EInOutError& e) {
                    std::fprintf(stderr, "copy %c: %s\n", letter, e.what());
                    status = 1;
                }
            }
            ::_exit(status);
        }
        copies << pid;
    }

    int reads = 0;
    int torn = 0;
    int running = int(copies.size());
    QList<int> statuses;
    while (running > 0) {
        const QByteArray bytes = ReadLeadsFile();
        ++reads;
        if (!IsWholeTable(bytes)) {
            ++torn;
            qWarning("a torn file: %s", bytes.toHex(' ').constData());
        }
        for (pid_t& pid : copies) {
            int status = 0;
            if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
                statuses << status;
                pid = 0;
                --running;
            }
        }
    }

    QCOMPARE(statuses, (QList<int> { 0, 0 }));
    QCOMPARE(torn, 0);
    QVERIFY(reads > 0);
    const QByteArray last = ReadLeadsFile();
    QVERIFY(IsWholeTable(last));
    // The best results of both copies are there: each copy's last result beats everything the
    // other had saved before it, so at most the very last save of one copy can be lost.
    TLeadersRecord rec;
    OverlayBytes(rec, last);
    QVERIFY(rec.LeaderPoints[1] >= 1000 + 2 * (Results - 1));
    QCOMPARE(FolderEntries(), QStringList { LeadsFileName });
}

int main(int argc, char** argv)
{
    g_mounting = EnterPrivateMountNamespace();
    QCoreApplication app(argc, argv);
    TestLeadersFaults test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_leadersfaults.moc"
