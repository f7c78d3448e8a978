// own
#include "boundedrun.h"
#include "leaderstestsupport.h"

// Qt
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

// Std
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

// POSIX and Linux
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a row does with the table, as the game does: load it, save it, or enter a result into it.
using LeadersAction = std::function<void(TLeadersRecord&)>;

void Load(TLeadersRecord& rec) { LoadLeaders(rec); }
void Save(TLeadersRecord&) { SaveLeaders(DefaultLeaders()); }
void Insert(TLeadersRecord& rec) { InsertLeader(rec, "Winner", 5000); }

// Makes an entry of one kind at path.
using EntryMaker = std::function<bool(const char* path)>;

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

// What a path names, as lstat sees it: its type, owner and, for a regular file, its bytes.
QByteArray Describe(const char* path)
{
    struct stat status = {};
    if (::lstat(path, &status) != 0)
        return "missing";
    QByteArray text = QByteArray::number(status.st_mode, 8) + " uid " + QByteArray::number(status.st_uid)
        + " rdev " + QByteArray::number(quint64(status.st_rdev));
    if (S_ISREG(status.st_mode)) {
        QFile file(QFile::decodeName(path));
        if (file.open(QIODevice::ReadOnly))
            text += " " + file.readAll().toHex();
    }
    return text;
}

// The exit code of a child that ran one operation on the table: 0 when it reported the file as
// one it cannot create, 1 when it reported something else, 2 when it reported nothing.
int ExpectCannotCreate(const std::function<void()>& action)
{
    const QString failure = FailureOf(action);
    if (failure.isEmpty())
        return 2;
    return failure.startsWith(QStringLiteral("Cannot create file \"Leads.dat\". ")) ? 0 : 1;
}

// How the game is told of a wait for another copy: what it was told, and what the table held
// when the wait was first told.
class TRecordingWait : public ILeadersWait
{
public:
    QList<bool> Calls;
    qint64 ToldAfterMs = -1;
    QByteArray TableWhenTold;
    bool GiveUpWhenTold = false;

    bool Pause(int milliseconds) override
    {
        QThread::msleep(unsigned(milliseconds));
        return !(GiveUpWhenTold && Calls.contains(true));
    }
    void Waiting(bool waiting) override
    {
        Calls << waiting;
        if (waiting) {
            ToldAfterMs = m_clock.elapsed();
            TableWhenTold = ReadLeadsFile();
        }
    }

private:
    QElapsedTimer m_clock = Started();
    static QElapsedTimer Started()
    {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }
};

} // namespace

// Faults around the leaders file that must lose nothing: a full disk, a folder where the file
// should be, two copies of the game saving at once. (Write-protected files and folders need an
// unprivileged user: tst_leaderspermissions.)
class TestLeadersFaults : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskLosesNoTable_data();
    void fullDiskLosesNoTable();
    void folderInPlaceOfTheFileIsLeftAlone_data();
    void folderInPlaceOfTheFileIsLeftAlone();
    void twoCopiesSavingAtOnceNeverTearTheFile();
    void stalledSaveIsWaitedFor_data();
    void stalledSaveIsWaitedFor();
    void waitGivenUpTouchesNothing();
    void hostileEntryInPlaceOfTheTableIsLeftAlone_data();
    void hostileEntryInPlaceOfTheTableIsLeftAlone();
    void playersOwnLinkKeepsLeadingToTheTable();
    void plantedLinkIsNamedForWhoseItIs_data();
    void plantedLinkIsNamedForWhoseItIs();
};

void TestLeadersFaults::fullDiskLosesNoTable_data()
{
    QTest::addColumn<bool>("noInodes");
    QTest::addColumn<LeadersAction>("action");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<TLeadersRecord>("recordAfter");
    // The file afterwards: the old one when the save must fail for want of space.
    QTest::addColumn<QByteArray>("fileAfter");

    const QByteArray table = Image(SampleLeaders());
    TLeadersRecord inserted = SampleLeaders();
    std::copy_backward(
        inserted.LeaderNames.begin(), inserted.LeaderNames.end() - 1, inserted.LeaderNames.end());
    std::copy_backward(inserted.LeaderPoints.begin(), inserted.LeaderPoints.end() - 1,
        inserted.LeaderPoints.end());
    inserted.LeaderNames[1] = LeaderName::FromBytes("Winner");
    inserted.LeaderPoints[1] = 5000;
    // A short file's bytes land in memory; recreating it hands the defaults over once the new
    // file is open, which without a free inode it never is; nor can a file shorter than the table
    // be written over without new space.
    TLeadersRecord shortRead;
    OverlayBytes(shortRead, table.first(40));
    const LeadersAction save = Save;
    const LeadersAction insert = Insert;
    const LeadersAction load = Load;
    // A whole table needs no new space: it is written over itself.
    const QByteArray defaults = Image(DefaultLeaders());
    QTest::newRow("no blocks: save") << false << save << table << TLeadersRecord() << defaults;
    QTest::newRow("no blocks: insert") << false << insert << table << inserted << Image(inserted);
    QTest::newRow("no blocks: recreate")
        << false << load << table.first(40) << DefaultLeaders() << table.first(40);
    QTest::newRow("no inodes: save") << true << save << table << TLeadersRecord() << defaults;
    QTest::newRow("no inodes: insert") << true << insert << table << inserted << Image(inserted);
    QTest::newRow("no inodes: recreate")
        << true << load << table.first(40) << shortRead << table.first(40);
}

void TestLeadersFaults::fullDiskLosesNoTable()
{
    // The table is the player's history: a save that finds the disk full must leave it as it was
    // or, where the old file has room for the new table, hold the new one.
    QFETCH(bool, noInodes);
    QFETCH(LeadersAction, action);
    QFETCH(QByteArray, old);
    QFETCH(TLeadersRecord, recordAfter);
    QFETCH(QByteArray, fileAfter);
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
    const QString failure = FailureOf([&] { action(rec); });

    if (fileAfter == old) {
        QVERIFY2(failure.startsWith(QStringLiteral("Cannot ")), qPrintable(failure));
        QVERIFY2(failure.endsWith(NoSpace), qPrintable(failure));
        QCOMPARE(LeadsFileTime(), LongAgo());
    } else {
        QCOMPARE(failure, QString());
    }
    QCOMPARE(ReadLeadsFile(), fileAfter);
    QCOMPARE(FolderEntries(), entries);
    QCOMPARE(rec, recordAfter);
}

void TestLeadersFaults::folderInPlaceOfTheFileIsLeftAlone_data()
{
    QTest::addColumn<LeadersAction>("action");
    QTest::newRow("load") << LeadersAction(Load);
    QTest::newRow("save") << LeadersAction(Save);
    QTest::newRow("insert") << LeadersAction(Insert);
}

void TestLeadersFaults::folderInPlaceOfTheFileIsLeftAlone()
{
    // Whatever the folder holds belongs to someone: it is reported, never replaced or emptied.
    QFETCH(LeadersAction, action);
    CurrentTempDir folder;
    QVERIFY(folder.IsEntered());
    QVERIFY(QDir().mkdir(LeadsFileName));
    QFile inside(QStringLiteral("Leads.dat/keep.txt"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("kept");
    inside.close();

    TLeadersRecord rec = SampleLeaders();
    const QString failure = FailureOf([&] { action(rec); });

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
    // The file is always one whole table, never a mixture of two, and no result is lost.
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
    // Each copy reloads, inserts and saves under a lock, so no result is lost to the other's
    // save: the table holds the ten best results of both copies.
    TLeadersRecord rec;
    OverlayBytes(rec, last);
    for (int place = 1; place <= 10; ++place)
        QCOMPARE(rec.LeaderPoints[place], 1000 + 2 * Results - place);
    QCOMPARE(FolderEntries(), QStringList { LeadsFileName });
}

void TestLeadersFaults::stalledSaveIsWaitedFor_data()
{
    QTest::addColumn<bool>("told");
    QTest::newRow("waiting quietly") << false;
    QTest::newRow("telling the player") << true;
}

void TestLeadersFaults::stalledSaveIsWaitedFor()
{
    // A copy of the game whose save stalls (a slow disk, a game stopped mid-save) holds the lock
    // longer than any patience: the next copy waits for it and enters its result into the table
    // the stalled copy saved, so neither result is lost. The player is told of the wait while it
    // lasts.
    QFETCH(bool, told);
    CurrentTempDir folder;
    QVERIFY(folder.IsEntered());
    SaveLeaders(DefaultLeaders());
    const pid_t stalled = StartStalledCopy(3);
    QVERIFY(stalled > 0);

    TLeadersRecord rec;
    TRecordingWait wait;
    const QString failure
        = FailureOf([&] { InsertLeader(rec, "Waited", 6000, told ? &wait : nullptr); });
    int status = 0;
    QCOMPARE(::waitpid(stalled, &status, 0), stalled);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    QCOMPARE(failure, QString());
    TLeadersRecord expected = DefaultLeaders();
    expected.LeaderNames[1] = LeaderName::FromBytes("Stalled");
    expected.LeaderPoints[1] = 7000;
    expected.LeaderNames[2] = LeaderName::FromBytes("Waited");
    expected.LeaderPoints[2] = 6000;
    QCOMPARE(rec, expected);
    QCOMPARE(ReadLeadsFile(), Image(expected));
    QCOMPARE(FolderEntries(), QStringList { LeadsFileName });
    if (told) {
        // Told once, after about a second, while the stalled copy still had not saved; untold
        // once the wait was over.
        QCOMPARE(wait.Calls, (QList<bool> { true, false }));
        QVERIFY2(wait.ToldAfterMs >= 900, QByteArray::number(wait.ToldAfterMs).constData());
        QCOMPARE(wait.TableWhenTold, Image(DefaultLeaders()));
    }
}

void TestLeadersFaults::waitGivenUpTouchesNothing()
{
    // A program that ends while it waits for another copy gives up the wait and writes nothing.
    CurrentTempDir folder;
    QVERIFY(folder.IsEntered());
    SaveLeaders(SampleLeaders());
    QVERIFY(BackdateLeadsFile());
    const pid_t stalled = StartStalledCopy(60);
    QVERIFY(stalled > 0);

    TLeadersRecord rec;
    TRecordingWait wait;
    wait.GiveUpWhenTold = true;
    const QString failure = FailureOf([&] { InsertLeader(rec, "Gone", 9000, &wait); });
    ::kill(stalled, SIGKILL);
    int status = 0;
    QCOMPARE(::waitpid(stalled, &status, 0), stalled);

    QVERIFY2(failure.startsWith(QStringLiteral("Cannot ")), qPrintable(failure));
    QCOMPARE(wait.Calls, (QList<bool> { true, false }));
    QCOMPARE(rec, TLeadersRecord());
    QCOMPARE(ReadLeadsFile(), Image(SampleLeaders()));
    QCOMPARE(LeadsFileTime(), LongAgo());
    QCOMPARE(FolderEntries(), (QStringList { ".Leads.dat.lock", LeadsFileName }));
}

void TestLeadersFaults::hostileEntryInPlaceOfTheTableIsLeftAlone_data()
{
    // What lies at "Leads.dat": "fifo", "device" (root only), or "link:" with the link's target
    // and, as root, who owns the link and who owns its target (0 the player, 65534 another).
    QTest::addColumn<EntryMaker>("make");
    QTest::addColumn<bool>("device");
    // Where Leads.dat links to, or empty where the entry itself is Leads.dat.
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<int>("linkOwner");
    QTest::addColumn<int>("targetOwner");
    const EntryMaker fifo = [](const char* path) { return ::mkfifo(path, 0600) == 0; };
    // A node like /dev/null's, of the test's own.
    const EntryMaker device
        = [](const char* path) { return ::mknod(path, S_IFCHR | 0600, makedev(1, 3)) == 0; };
    const EntryMaker folder = [](const char* path) { return ::mkdir(path, 0700) == 0; };
    const EntryMaker nothing = [](const char*) { return true; };
    const auto tableOf = [](int owner) -> EntryMaker {
        return [owner](const char* path) {
            const QByteArray table = Image(SampleLeaders());
            QFile file(QFile::decodeName(path));
            return file.open(QIODevice::WriteOnly) && file.write(table) == table.size()
                && ::chown(path, uid_t(owner), gid_t(owner)) == 0;
        };
    };
    QTest::newRow("FIFO") << fifo << false << QByteArray() << 0 << 0;
    QTest::newRow("device") << device << true << QByteArray() << 0 << 0;
    QTest::newRow("link to a FIFO") << fifo << false << QByteArray("target.fifo") << 0 << 0;
    QTest::newRow("link to a device") << device << true << QByteArray("target.device") << 0 << 0;
    QTest::newRow("link to a folder") << folder << false << QByteArray("target.folder") << 0 << 0;
    QTest::newRow("link to nothing") << nothing << false << QByteArray("target.missing") << 0 << 0;
    QTest::newRow("someone else's link")
        << tableOf(0) << false << QByteArray("target.file") << 65534 << 0;
    QTest::newRow("link to someone else's file")
        << tableOf(65534) << false << QByteArray("target.file") << 0 << 65534;
}

void TestLeadersFaults::hostileEntryInPlaceOfTheTableIsLeftAlone()
{
    // Someone else's file, a FIFO that would block the game, or a device that root would turn
    // into a regular file: nothing reads or replaces them, and every operation says so.
    QFETCH(EntryMaker, make);
    QFETCH(bool, device);
    QFETCH(QByteArray, target);
    QFETCH(int, linkOwner);
    QFETCH(int, targetOwner);
    const bool root = ::geteuid() == 0;
    if ((device || linkOwner != 0 || targetOwner != 0) && !root)
        QSKIP("needs root, to make a device node or a file of another user");
    CurrentTempDir folder;
    QVERIFY(folder.IsEntered());
    if (device) {
        if (::mknod("probe", S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("this system lets the test make no device node");
        QCOMPARE(::unlink("probe"), 0);
    }
    if (!target.isEmpty()) {
        QVERIFY(make(target.constData()));
        QCOMPARE(::symlink(target.constData(), LeadsFileName), 0);
        if (linkOwner != 0)
            QCOMPARE(::lchown(LeadsFileName, uid_t(linkOwner), gid_t(linkOwner)), 0);
    } else {
        QVERIFY(make(LeadsFileName));
    }
    const QByteArray before = Describe(LeadsFileName);
    const QByteArray targetBefore = target.isEmpty() ? QByteArray() : Describe(target.constData());
    const QStringList entries = FolderEntries();

    // Each in a child of its own under a bound: a FIFO that is opened blocks for good.
    const QList<std::function<void()>> actions {
        [] { TLeadersRecord rec; LoadLeaders(rec); },
        [] { SaveLeaders(DefaultLeaders()); },
        [] { TLeadersRecord rec; InsertLeader(rec, "Winner", 5000); },
        [] { TLeadersRecord rec; ClearLeaders(rec); },
    };
    for (const auto& action : actions) {
        const BoundedRun run = RunForked([&] { return ExpectCannotCreate(action); }, 20);
        QVERIFY2(run.WithinBounds() && run.ExitCode == 0, run.Describe().constData());
    }
    DeleteLeaders();

    QCOMPARE(Describe(LeadsFileName), before);
    if (!target.isEmpty())
        QCOMPARE(Describe(target.constData()), targetBefore);
    QCOMPARE(FolderEntries(), entries);
}

void TestLeadersFaults::playersOwnLinkKeepsLeadingToTheTable()
{
    // A player who keeps the table in a synced folder and links it here keeps both: the saves
    // go to the file in that folder, and the link stays a link.
    CurrentTempDir folder;
    QVERIFY(folder.IsEntered());
    QVERIFY(QDir().mkdir("synced"));
    QFile target(QStringLiteral("synced/Leads.dat"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    QCOMPARE(target.write(Image(SampleLeaders())), qint64(LeadersFileSize));
    target.close();
    QCOMPARE(::symlink("synced/Leads.dat", LeadsFileName), 0);

    TLeadersRecord rec;
    LoadLeaders(rec);
    QCOMPARE(rec, SampleLeaders());
    InsertLeader(rec, "Winner", 5000);
    QCOMPARE(QFileInfo(LeadsFileName).symLinkTarget(), QFileInfo(target).absoluteFilePath());
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), Image(rec));
    target.close();
    QCOMPARE(rec.LeaderPoints[1], 5000);

    ClearLeaders(rec);
    QCOMPARE(rec, DefaultLeaders());
    QVERIFY(QFileInfo(LeadsFileName).isSymLink());
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), Image(DefaultLeaders()));
    QCOMPARE(FolderEntries(), (QStringList { LeadsFileName, "synced" }));
    QCOMPARE(QDir("synced").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { LeadsFileName });
}

void TestLeadersFaults::plantedLinkIsNamedForWhoseItIs_data()
{
    // Who owns the link "Leads.dat" and who owns the table it leads to (0 the player, 65534
    // another), and what the report says of it.
    QTest::addColumn<int>("linkOwner");
    QTest::addColumn<int>("targetOwner");
    QTest::addColumn<QString>("said");
    QTest::newRow("someone else's link to the player's table")
        << 65534 << 0 << "A link that is not the player's own";
    QTest::newRow("the player's link to someone else's table")
        << 0 << 65534 << "A link to a file that is not the player's own";
}

void TestLeadersFaults::plantedLinkIsNamedForWhoseItIs()
{
    // A link someone else planted is reported as theirs, even when it leads to the player's own
    // table: the player learns whom to ask, not that the table is wrong.
    QFETCH(int, linkOwner);
    QFETCH(int, targetOwner);
    QFETCH(QString, said);
    if (::geteuid() != 0)
        QSKIP("needs root, to make a link or a file of another user");
    CurrentTempDir folder;
    QVERIFY(folder.IsEntered());
    QFile target(QStringLiteral("table.dat"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    QCOMPARE(target.write(Image(SampleLeaders())), qint64(LeadersFileSize));
    target.close();
    QCOMPARE(::chown("table.dat", uid_t(targetOwner), gid_t(targetOwner)), 0);
    QCOMPARE(::symlink("table.dat", LeadsFileName), 0);
    QCOMPARE(::lchown(LeadsFileName, uid_t(linkOwner), gid_t(linkOwner)), 0);
    const QString failure = FailureOf([] {
        TLeadersRecord rec;
        LoadLeaders(rec);
    });
    QCOMPARE(failure, "Cannot create file \"Leads.dat\". " + said);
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
