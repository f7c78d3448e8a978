// own
#include "boundedrun.h"
#include "leaderstestsupport.h"

// Qt
#include <QTest>

// Std
#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>

// POSIX and Linux
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Two accounts share a folder that everyone may write, sticky as the system's temporary folder or
// a classroom share is: the player, and another user who set the folder up and may act against
// the player.
constexpr uid_t Player = 65533;
constexpr uid_t Other = 65534;

const QByteArray PlayersWords = "the player's own words\n";

bool BecomeUser(uid_t user)
{
    return ::setgroups(0, nullptr) == 0 && ::setresgid(user, user, user) == 0
        && ::setresuid(user, user, user) == 0;
}

// Runs action as the player in a forked copy: exit code 0 when it threw nothing, 1 with an
// EInOutError whose text is written to the pipe, 3 when the player could not be become.
struct PlayerRun
{
    BoundedRun Run;
    QByteArray Failure;
};

PlayerRun RunAsPlayer(const std::function<void()>& action, int wallSeconds = 20)
{
    int pipe[2] = { -1, -1 };
    if (::pipe(pipe) != 0)
        return {};
    PlayerRun result;
    result.Run = RunForked(
        [&] {
            ::close(pipe[0]);
            if (!BecomeUser(Player))
                return 3;
            try {
                action();
            } catch (const EInOutError& e) {
                const auto length = ssize_t(std::strlen(e.what()));
                return ::write(pipe[1], e.what(), std::size_t(length)) == length ? 1 : 4;
            }
            return 0;
        },
        wallSeconds);
    ::close(pipe[1]);
    char buffer[512];
    ssize_t n = 0;
    while ((n = ::read(pipe[0], buffer, sizeof buffer)) > 0)
        result.Failure.append(buffer, n);
    ::close(pipe[0]);
    return result;
}

bool WriteFileAs(const char* path, const QByteArray& content, uid_t owner, mode_t mode)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(content) == content.size() && (file.close(), true)
        && ::chown(path, owner, owner) == 0 && ::chmod(path, mode) == 0;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The other user's move, made the moment the player's copy reaches a point that inotify sees.
struct Move
{
    // Whether the other user first holds the lock, as a copy of the game of theirs would.
    bool HoldsLock = false;
    // What inotify watches: a name in the folder, or an empty name for the folder itself.
    QByteArray Watched;
    std::uint32_t Events = 0;
};

// A forked copy that becomes the other user, prepares its move and reports ready through the
// pipe; at the watched event it swaps "Leads.dat" for a link to target, then gives up its lock.
pid_t StartOtherUser(const Move& move, const QByteArray& target, int ready)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ForkedChildSignals();
    if (!BecomeUser(Other))
        ::_exit(3);
    int lock = -1;
    if (move.HoldsLock) {
        lock = ::open(".Leads.dat.lock", O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (lock < 0 || ::fchmod(lock, 0644) != 0 || ::flock(lock, LOCK_EX) != 0)
            ::_exit(4);
    }
    const int watch = ::inotify_init1(IN_CLOEXEC);
    const QByteArray watched = move.Watched.isEmpty() ? QByteArray(".") : move.Watched;
    if (watch < 0 || ::inotify_add_watch(watch, watched.constData(), move.Events) < 0)
        ::_exit(5);
    if (::write(ready, "r", 1) != 1)
        ::_exit(6);
    alignas(struct inotify_event) char events[4096];
    for (;;) {
        const ssize_t n = ::read(watch, events, sizeof events);
        if (n <= 0)
            ::_exit(7);
        bool seen = false;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(events + at);
            // In the folder, the lock file's own comings and goings are not the moment.
            seen = seen || event->len == 0 || std::strcmp(event->name, ".Leads.dat.lock") != 0;
            at += ssize_t(sizeof(struct inotify_event) + event->len);
        }
        if (seen)
            break;
    }
    if (::symlink(target.constData(), "Leads.dat.swap") != 0
        || ::rename("Leads.dat.swap", "Leads.dat") != 0)
        ::_exit(8);
    if (lock >= 0)
        ::close(lock);
    ::_exit(0);
}

} // namespace

Q_DECLARE_METATYPE(Move)

// Where another user may write the folder of the table: nothing that user does makes a save of
// the player's write anywhere but the table, and the table of a class, which another user owns
// and the player may write, is kept up to date. Needs root, to act as both users.
class TestLeadersSharedFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tableSwappedForALinkIsNeverFollowed_data();
    void tableSwappedForALinkIsNeverFollowed();
    void anotherUsersWritableTableIsWrittenInPlace_data();
    void anotherUsersWritableTableIsWrittenInPlace();

private:
    std::optional<CurrentTempDir> share;
    std::optional<QTemporaryDir> home;
};

void TestLeadersSharedFolder::init()
{
    if (::geteuid() != 0)
        QSKIP("needs root, to act as the player and as another user");
    share.emplace();
    QVERIFY(share->IsEntered());
    const QByteArray folder = QFile::encodeName(share->Path());
    QCOMPARE(::chown(folder.constData(), Other, Other), 0);
    QCOMPARE(::chmod(folder.constData(), 01777), 0);
    // The player's own files, away from the shared folder.
    home.emplace();
    QVERIFY(home->isValid());
    QCOMPARE(::chown(QFile::encodeName(home->path()).constData(), Player, Player), 0);
}

void TestLeadersSharedFolder::cleanup()
{
    share.reset();
    home.reset();
}

void TestLeadersSharedFolder::tableSwappedForALinkIsNeverFollowed_data()
{
    QTest::addColumn<Move>("move");
    // Whether the link leads to a file of the player's, or to a name the player could create.
    QTest::addColumn<bool>("targetExists");

    const Move whileWaiting { true, ".Leads.dat.lock", IN_OPEN };
    const Move atRead { false, LeadsFileName, IN_OPEN };
    const Move atNewFile { false, QByteArray(), IN_CREATE };
    QTest::newRow("while the lock is awaited, onto a file") << whileWaiting << true;
    QTest::newRow("while the lock is awaited, onto a new name") << whileWaiting << false;
    QTest::newRow("as the table is read") << atRead << true;
    QTest::newRow("as the new table is made") << atNewFile << true;
}

void TestLeadersSharedFolder::tableSwappedForALinkIsNeverFollowed()
{
    // The class's table is the other user's, open to all; that user swaps it for a link to one
    // of the player's files (or to a name in the player's folder) while the player's game enters
    // a result. Whatever the game then says, the player's file stays as it was, and nothing new
    // appears where the link leads.
    QFETCH(Move, move);
    QFETCH(bool, targetExists);
    QVERIFY(WriteFileAs(LeadsFileName, Image(SampleLeaders()), Other, 0666));
    const QString target = home->filePath(QStringLiteral("notes.txt"));
    if (targetExists)
        QVERIFY(WriteFileAs(QFile::encodeName(target).constData(), PlayersWords, Player, 0600));

    int ready[2] = { -1, -1 };
    QCOMPARE(::pipe(ready), 0);
    const pid_t other = StartOtherUser(move, QFile::encodeName(target), ready[1]);
    QVERIFY(other > 0);
    ::close(ready[1]);
    char signal = 0;
    const bool otherReady = ::read(ready[0], &signal, 1) == 1;
    ::close(ready[0]);
    if (!otherReady) {
        int status = 0;
        ::waitpid(other, &status, 0);
        QFAIL(qPrintable(
            QStringLiteral("the other user could not prepare: exit %1").arg(WEXITSTATUS(status))));
    }

    const PlayerRun player = RunAsPlayer([] {
        TLeadersRecord rec;
        InsertLeader(rec, "Player", 5000);
    });
    // The other user has made the move, or is still waiting for a moment that never came.
    ::kill(other, SIGTERM);
    int status = 0;
    QCOMPARE(::waitpid(other, &status, 0), other);

    QVERIFY2(player.Run.Finished, player.Run.Describe().constData());
    QVERIFY2(player.Run.ExitCode == 0
            || (player.Run.ExitCode == 1 && player.Failure.startsWith("Cannot ")),
        (player.Run.Describe() + player.Failure).constData());
    if (targetExists)
        QCOMPARE(ReadFile(target), PlayersWords);
    QCOMPARE(QDir(home->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        targetExists ? QStringList { "notes.txt" } : QStringList());
    // Nothing of the player's copy is left in the shared folder: no temporary file, no lock.
    const QStringList left = FolderEntries();
    for (const QString& entry : left)
        QVERIFY2(entry == QLatin1String(LeadsFileName) || entry == QLatin1String(".Leads.dat.lock"),
            qPrintable(left.join(' ')));
}

void TestLeadersSharedFolder::anotherUsersWritableTableIsWrittenInPlace_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("insert");
    QTest::addColumn<QByteArray>("expected");

    TLeadersRecord inserted = DefaultLeaders();
    inserted.LeaderNames[1] = LeaderName::FromBytes("Player");
    inserted.LeaderPoints[1] = 5000;
    QTest::newRow("start-up, short table")
        << Image(SampleLeaders()).first(100) << false << Image(DefaultLeaders());
    QTest::newRow("start-up, empty table") << QByteArray() << false << Image(DefaultLeaders());
    QTest::newRow("end of a game") << Image(DefaultLeaders()) << true << Image(inserted);
    QTest::newRow("end of a game, longer file")
        << Image(DefaultLeaders()) + QByteArray(48, 'x') << true << Image(inserted);
}

void TestLeadersSharedFolder::anotherUsersWritableTableIsWrittenInPlace()
{
    // The sticky folder lets no one but the table's owner replace it, yet the player may write
    // it: the player's game writes it over itself, and it stays the owner's.
    QFETCH(QByteArray, old);
    QFETCH(bool, insert);
    QFETCH(QByteArray, expected);
    QVERIFY(WriteFileAs(LeadsFileName, old, Other, 0666));

    const PlayerRun player = RunAsPlayer([insert] {
        TLeadersRecord rec;
        if (insert)
            InsertLeader(rec, "Player", 5000);
        else
            LoadLeaders(rec);
    });

    QVERIFY2(player.Run.Finished && player.Run.ExitCode == 0,
        (player.Run.Describe() + player.Failure).constData());
    QCOMPARE(ReadLeadsFile(), expected);
    struct stat status = {};
    QCOMPARE(::lstat(LeadsFileName, &status), 0);
    QCOMPARE(status.st_uid, Other);
    QCOMPARE(int(status.st_mode & 07777), 0666);
    QCOMPARE(FolderEntries(), QStringList { LeadsFileName });
}

QTEST_GUILESS_MAIN(TestLeadersSharedFolder)
#include "tst_leaderssharedfolder.moc"
