// own
#include "leadersfile.h"
#include "regularfile.h"

// Qt
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QString>
#include <QThread>

// Std
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace {

constexpr int NameSize = 1 + LeaderName::Capacity;
constexpr int PointsOffset = 112;

int NameOffset(int place) { return NameSize * (place - 1); }

int PointsOffsetOf(int place) { return PointsOffset + 4 * (place - 1); }

std::uint8_t ClampedLength(unsigned length)
{
    return std::uint8_t(std::min<unsigned>(length, LeaderName::Capacity));
}

// The failure as the player reads it: what could not be done to the file, and the system's reason.
// The action is "create" or "write".
[[noreturn]] void Fail(const char* action, const QString& reason)
{
    const QString file = QLatin1String(LeadsFileName);
    const QString text = qstrcmp(action, "write") == 0
        ? QCoreApplication::translate("LeadersFile", "Cannot write file \"%1\". %2")
              .arg(file, reason)
        : QCoreApplication::translate("LeadersFile", "Cannot create file \"%1\". %2")
              .arg(file, reason);
    throw EInOutError(text.toStdString());
}

#if defined(Q_OS_UNIX)
QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString NotThePlayersLink()
{
    return QCoreApplication::translate(
        "LeadersFile", "A link to a file that is not the player's own");
}

// A descriptor that is closed with its owner.
class TDescriptor
{
public:
    TDescriptor() = default;
    explicit TDescriptor(int fd)
        : m_fd(fd)
    { }
    ~TDescriptor() { Reset(); }
    TDescriptor(TDescriptor&& other) noexcept
        : m_fd(std::exchange(other.m_fd, -1))
    { }
    TDescriptor& operator=(TDescriptor&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    void Reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// The file the table is read from and written to, as an open folder and a name in it: every
// access goes through the folder's descriptor and never follows a link at that name, so an entry
// that someone swaps for a link between two steps is refused, not followed.
struct TTable
{
    TDescriptor Folder;
    QByteArray Name;
    // Reached through the player's own link: then the link stays and only its target changes.
    bool Linked = false;
};

// Why the entry at the table's name is not (or no longer) the regular file a step expects.
QString RefusalOf(const TTable& table)
{
    struct stat entry = {};
    if (::fstatat(table.Folder.Get(), table.Name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return SystemReason(errno);
    if (S_ISLNK(entry.st_mode))
        return NotThePlayersLink();
    if (S_ISDIR(entry.st_mode))
        return SystemReason(EISDIR);
    if (!S_ISREG(entry.st_mode))
        return NotARegularFile();
    return SystemReason(EBUSY); // another regular file was moved in meanwhile
}

// Whether the table's name names the file status describes, itself and not through a link; with
// status null, whether the name is free.
bool NamesFile(const TTable& table, const struct stat* status)
{
    struct stat entry = {};
    const bool exists
        = ::fstatat(table.Folder.Get(), table.Name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
    if (status == nullptr)
        return !exists && errno == ENOENT;
    return exists && SameFile(entry, *status);
}

TDescriptor OpenFolder(const QByteArray& path)
{
#if defined(O_PATH)
    constexpr int Flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
    constexpr int Flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
    TDescriptor folder(::open(path.constData(), Flags));
    if (!folder.IsOpen())
        Fail("create", SystemReason(errno));
    return folder;
}

// "Leads.dat" itself, or the file a symbolic link of that name leads to when the player owns
// both the link and that regular file (a table linked into a synced folder). Anything else in
// its place, a folder, a FIFO, a device, or a link that someone else planted or that leads
// elsewhere, is nobody's table of ours and is reported as a file that cannot be created; nothing
// reads or replaces it.
TTable OpenTable()
{
    TTable table;
    table.Folder = OpenFolder(".");
    table.Name = LeadsFileName;
    struct stat link = {};
    if (::fstatat(table.Folder.Get(), LeadsFileName, &link, AT_SYMLINK_NOFOLLOW) != 0)
        return table; // missing: a new one is made
    if (S_ISREG(link.st_mode))
        return table;
    if (S_ISDIR(link.st_mode))
        Fail("create", SystemReason(EISDIR));
    if (!S_ISLNK(link.st_mode))
        Fail("create", NotARegularFile());
    struct stat target = {};
    const uid_t player = ::geteuid();
    if (link.st_uid != player)
        Fail("create",
            QCoreApplication::translate("LeadersFile", "A link that is not the player's own"));
    if (::fstatat(table.Folder.Get(), LeadsFileName, &target, 0) != 0 || !S_ISREG(target.st_mode)
        || target.st_uid != player)
        Fail("create", NotThePlayersLink());
    const QByteArray path
        = QFile::encodeName(QFileInfo(QString::fromLatin1(LeadsFileName)).canonicalFilePath());
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        Fail("create", NotThePlayersLink());
    table.Folder = OpenFolder(slash == 0 ? QByteArray("/") : path.left(slash));
    table.Name = path.mid(slash + 1);
    table.Linked = true;
    // The target found through the path must be the one the link led to a moment ago.
    if (!NamesFile(table, &target))
        Fail("create", NotThePlayersLink());
    return table;
}

// Keeps other copies of the game away from the table while it lives, so that a reload, an
// insertion and the save that follows act on the table as it is on disk, and no result is lost
// between them. The lock is a file beside the table, made and removed by whoever made it; where
// the folder allows none, the table itself is locked. The kernel gives up the lock of a copy
// that ends, however it ends, so a lock that is held belongs to a live copy: it is waited for
// however long that copy takes. Only a file system without locks is done without.
class TLeadersLock
{
public:
    TLeadersLock(const TTable& table, ILeadersWait* wait)
    {
        const int folder = table.Folder.Get();
        QElapsedTimer waited;
        waited.start();
        bool told = false;
        const auto untell = qScopeGuard([&] {
            if (told)
                wait->Waiting(false);
        });
        for (;;) {
            bool made = true;
            const char* name = LockName;
            // Readable by all, so that other players' copies sharing the folder can lock it too.
            TDescriptor lock(::openat(folder, name,
                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
            if (!lock.IsOpen() && errno == EEXIST) {
                made = false;
                lock = TDescriptor(
                    ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            }
            struct stat locked = {};
            if (lock.IsOpen() && (::fstat(lock.Get(), &locked) != 0 || !S_ISREG(locked.st_mode)))
                lock.Reset();
            if (!lock.IsOpen()) {
                // No lock file here: the table itself, as long as it is a regular file.
                made = false;
                name = table.Name.constData();
                lock = TDescriptor(
                    ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
                if (!lock.IsOpen() || ::fstat(lock.Get(), &locked) != 0 || !S_ISREG(locked.st_mode))
                    return;
            }
            while (::flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
                if (errno != EWOULDBLOCK && errno != EINTR)
                    return; // no locks on this file system
                if (wait == nullptr) {
                    QThread::msleep(PauseMs);
                    continue;
                }
                if (!told && waited.elapsed() >= TellAfterMs) {
                    told = true;
                    wait->Waiting(true);
                }
                if (!wait->Pause(PauseMs))
                    Fail("write", SystemReason(EINTR));
            }
            // A file renamed over or removed while this copy waited locks nobody out: once
            // locked, the name must still lead to it.
            struct stat named = {};
            if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0
                && SameFile(named, locked)) {
                m_folder = folder;
                m_lock = std::move(lock);
                m_made = made;
                return;
            }
        }
    }
    ~TLeadersLock()
    {
        if (!m_lock.IsOpen())
            return;
        // Removed while still locked: whoever waits for it then finds it gone and starts over.
        // Only the file this copy made is removed, and only while the name still leads to it.
        struct stat locked = {};
        struct stat named = {};
        if (m_made && ::fstat(m_lock.Get(), &locked) == 0
            && ::fstatat(m_folder, LockName, &named, AT_SYMLINK_NOFOLLOW) == 0
            && SameFile(locked, named))
            ::unlinkat(m_folder, LockName, 0);
    }
    TLeadersLock(const TLeadersLock&) = delete;
    TLeadersLock& operator=(const TLeadersLock&) = delete;

private:
    static constexpr const char* LockName = ".Leads.dat.lock";
    static constexpr int PauseMs = 10;
    static constexpr qint64 TellAfterMs = 1000;
    int m_folder = -1;
    TDescriptor m_lock;
    bool m_made = false;
};

// The table opened for reading and writing, a regular file at its name itself; closed when none
// is there or it cannot be opened so, with the reason in error.
TDescriptor OpenTableFile(const TTable& table, struct stat& status, int& error)
{
    // Non-blocking, so a FIFO put there does not hold the open forever; a regular file ignores it.
    TDescriptor file(::openat(
        table.Folder.Get(), table.Name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    error = file.IsOpen() ? 0 : errno;
    if (file.IsOpen() && (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))) {
        error = EINVAL;
        file.Reset();
    }
    return file;
}

// Reads the file's first LeadersFileSize bytes into rec; true when all of them could be read.
bool ReadLeadersFile(const TTable& table, TLeadersRecord& rec)
{
    // Opened for writing too, although only a read follows: a table that could not be saved
    // after the game must count as unreadable now, so it is recreated or the failure shown.
    struct stat status = {};
    int error = 0;
    const TDescriptor file = OpenTableFile(table, status, error);
    if (!file.IsOpen())
        return false;
    std::array<char, LeadersFileSize> image {};
    std::size_t got = 0;
    while (got < image.size()) {
        const ssize_t n = ::pread(file.Get(), image.data() + got, image.size() - got, off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    OverlayBytes(rec, QByteArrayView(image.data(), qsizetype(got)));
    return got == image.size();
}

bool WriteAll(int fd, const char* data, std::size_t size, int& error)
{
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::pwrite(fd, data + written, size - written, off_t(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        written += std::size_t(n);
    }
    return true;
}

// Writes the table over the old one in place, through the descriptor it was opened with, never
// cut short first: a failed write puts the old bytes back, and only a complete one cuts a longer
// file to the table's size. A file size limit below the table's size refuses it before anything
// is touched.
void WriteInPlace(const TTable& table, int fd, const struct stat& status,
    const std::array<char, LeadersFileSize>& image)
{
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && limit.rlim_cur < rlim_t(LeadersFileSize))
        Fail("write", SystemReason(EFBIG));
    // A file that someone moved away from the name would take the table with it.
    if (!NamesFile(table, &status))
        Fail("create", RefusalOf(table));
    std::array<char, LeadersFileSize> old {};
    const ssize_t had = ::pread(fd, old.data(), old.size(), 0);

    int error = 0;
    if (!WriteAll(fd, image.data(), image.size(), error)) {
        int ignored = 0;
        if (had > 0)
            WriteAll(fd, old.data(), std::size_t(had), ignored);
        if (status.st_size < off_t(LeadersFileSize))
            (void)!::ftruncate(fd, status.st_size);
        Fail("write", SystemReason(error));
    }
    if (status.st_size > off_t(LeadersFileSize) && ::ftruncate(fd, LeadersFileSize) != 0)
        Fail("write", SystemReason(errno));
}

// A new file beside the table, under a name no one else uses, that only this copy can have made.
TDescriptor CreateTemporary(const TTable& table, QByteArray& name, int& error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = table.Name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36)
            + ".new";
        name.prepend('.');
        TDescriptor file(::openat(table.Folder.Get(), name.constData(),
            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        error = file.IsOpen() ? 0 : errno;
        if (error != EEXIST)
            return file;
    }
    return TDescriptor();
}

// Removes the temporary file, as long as its name still leads to it.
void RemoveTemporary(const TTable& table, const QByteArray& name, int fd)
{
    struct stat made = {};
    struct stat named = {};
    if (::fstat(fd, &made) == 0
        && ::fstatat(table.Folder.Get(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && SameFile(made, named))
        ::unlinkat(table.Folder.Get(), name.constData(), 0);
}

// Puts the temporary file in the table's place. Where there was no table, nothing that appeared
// there since is replaced, where the file system can tell.
bool Rename(const TTable& table, const QByteArray& temporaryName, bool replace)
{
    const int folder = table.Folder.Get();
#if defined(RENAME_NOREPLACE)
    if (!replace) {
        if (::renameat2(
                folder, temporaryName.constData(), folder, table.Name.constData(), RENAME_NOREPLACE)
            == 0)
            return true;
        if (errno != EINVAL && errno != ENOSYS)
            return false;
    }
#else
    Q_UNUSED(replace);
#endif
    return ::renameat(folder, temporaryName.constData(), folder, table.Name.constData()) == 0;
}

bool NoSpace(int error) { return error == ENOSPC || error == EDQUOT; }

// Replaces the table with image; started() runs once the new table is being written.
template <class Started>
void WriteLeadersFile(
    const TTable& table, const std::array<char, LeadersFileSize>& image, Started started)
{
    // A file size limit makes a write fail rather than end the game with its signal.
    struct sigaction ignore = {};
    struct sigaction previous = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    const auto restoreSignal = qScopeGuard([&] { ::sigaction(SIGXFSZ, &previous, nullptr); });

    // The temporary file below would replace a write-protected file through a writable folder;
    // opening the file itself first makes the protection hold and reports it as the system does.
    struct stat status = {};
    int error = 0;
    const TDescriptor existing = OpenTableFile(table, status, error);
    if (!existing.IsOpen() && error != ENOENT)
        Fail("create", error == ELOOP || error == EINVAL ? RefusalOf(table) : SystemReason(error));
    // Where the temporary file cannot be had or put in place (a folder closed to new files, a
    // sticky folder whose table is another player's, a full disk) the open table is written
    // over in place; a full disk leaves that way only to a table that already takes up its size.
    const auto inPlace = [&](int why) {
        return existing.IsOpen()
            && (why == EACCES || why == EPERM
                || (NoSpace(why) && status.st_size >= off_t(LeadersFileSize)));
    };

    // The new table goes to a temporary file that replaces the old one only when complete, so
    // nothing that stops the game part-way can leave half a table. It gets the old file's
    // permissions.
    QByteArray temporaryName;
    TDescriptor temporary = CreateTemporary(table, temporaryName, error);
    if (!temporary.IsOpen()) {
        if (!inPlace(error))
            Fail("create", SystemReason(error));
        started();
        return WriteInPlace(table, existing.Get(), status, image);
    }
    auto removeTemporary
        = qScopeGuard([&] { RemoveTemporary(table, temporaryName, temporary.Get()); });
    started();
    if (existing.IsOpen() && ::fchmod(temporary.Get(), status.st_mode & 07777) != 0)
        Fail("create", SystemReason(errno));
    bool done = WriteAll(temporary.Get(), image.data(), image.size(), error);
    if (done && ::fdatasync(temporary.Get()) != 0) {
        error = errno;
        done = false;
    }
    if (done) {
        // Whatever took the name meanwhile is not the table this copy read and locked.
        if (!NamesFile(table, existing.IsOpen() ? &status : nullptr))
            Fail("create", RefusalOf(table));
        done = Rename(table, temporaryName, existing.IsOpen());
        if (done) {
            removeTemporary.dismiss();
            return;
        }
        error = errno;
        if (error == EEXIST)
            Fail("create", RefusalOf(table));
    }
    if (!inPlace(error))
        Fail("write", SystemReason(error));
    removeTemporary.dismiss();
    RemoveTemporary(table, temporaryName, temporary.Get());
    WriteInPlace(table, existing.Get(), status, image);
}

void LoadFrom(const TTable& table, TLeadersRecord& rec)
{
    if (ReadLeadersFile(table, rec))
        return;
    WriteLeadersFile(table, RecordToBytes(DefaultLeaders()), [&rec] { rec = DefaultLeaders(); });
}

void DeleteFrom(const TTable& table)
{
    // Where the folder decides about deleting (POSIX), only opening the file for writing shows
    // whether the player may change it.
    struct stat status = {};
    int error = 0;
    TDescriptor file = OpenTableFile(table, status, error);
    if (!file.IsOpen())
        return;
    file.Reset();
    if (!table.Linked) {
        if (NamesFile(table, &status))
            ::unlinkat(table.Folder.Get(), table.Name.constData(), 0);
        return;
    }
    // A table reached through the player's link is emptied where it is, so the link stays.
    try {
        WriteLeadersFile(table, RecordToBytes(DefaultLeaders()), [] {});
    } catch (const EInOutError&) {
        // left as it is, as a protected file is; the load that follows shows the table
    }
}
#else
// Elsewhere no other player shares the folder: the table is "Leads.dat" as a path.
struct TTable
{
    QString Path = QString::fromLatin1(LeadsFileName);
};

TTable OpenTable()
{
    TTable table;
    if (QFileInfo(table.Path).isDir())
        Fail("create", NotARegularFile());
    return table;
}

class TLeadersLock
{
public:
    TLeadersLock(const TTable&, ILeadersWait*) { }
};

bool ReadLeadersFile(const TTable& table, TLeadersRecord& rec)
{
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, table.Path, QIODevice::ReadWrite | QIODevice::Unbuffered, &reason))
        return false;
    std::array<char, LeadersFileSize> image {};
    qint64 got = 0;
    while (got < LeadersFileSize) {
        const qint64 n = file.read(image.data() + got, LeadersFileSize - got);
        if (n <= 0)
            break;
        got += n;
    }
    OverlayBytes(rec, QByteArrayView(image.data(), got));
    return got == LeadersFileSize;
}

template <class Started>
void WriteLeadersFile(
    const TTable& table, const std::array<char, LeadersFileSize>& image, Started started)
{
    QSaveFile file(table.Path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fail("create", file.errorString());
    started();
    if (file.write(image.data(), LeadersFileSize) != LeadersFileSize)
        Fail("write", file.errorString());
    if (!file.commit())
        Fail("write", file.errorString());
}

void LoadFrom(const TTable& table, TLeadersRecord& rec)
{
    if (ReadLeadersFile(table, rec))
        return;
    WriteLeadersFile(table, RecordToBytes(DefaultLeaders()), [&rec] { rec = DefaultLeaders(); });
}

void DeleteFrom(const TTable& table) { QFile::remove(table.Path); }
#endif

} // namespace

QByteArray LeaderName::Text() const { return QByteArray(Chars.data(), ClampedLength(Length)); }

LeaderName LeaderName::FromBytes(QByteArrayView bytes)
{
    LeaderName name;
    name.Length = ClampedLength(unsigned(std::min<qsizetype>(bytes.size(), Capacity)));
    std::copy_n(bytes.data(), name.Length, name.Chars.begin());
    return name;
}

bool operator==(const LeaderName& a, const LeaderName& b) { return a.Text() == b.Text(); }

TLeadersRecord DefaultLeaders()
{
    TLeadersRecord rec;
    rec.LeaderNames.Fill(LeaderName::FromBytes("none"));
    rec.LeaderPoints.Fill(0);
    return rec;
}

std::array<char, LeadersFileSize> RecordToBytes(const TLeadersRecord& rec)
{
    std::array<char, LeadersFileSize> image {};
    for (int place = 1; place <= 10; ++place) {
        const QByteArray text = rec.LeaderNames[place].Text();
        char* name = image.data() + NameOffset(place);
        name[0] = char(text.size());
        std::copy(text.begin(), text.end(), name + 1);

        const auto points = std::uint32_t(rec.LeaderPoints[place]);
        for (int i = 0; i < 4; ++i)
            image[std::size_t(PointsOffsetOf(place) + i)] = char((points >> (8 * i)) & 0xFF);
    }
    return image;
}

void OverlayBytes(TLeadersRecord& rec, QByteArrayView bytes)
{
    const int size = int(std::min<qsizetype>(bytes.size(), LeadersFileSize));
    const auto byteAt = [&bytes](int offset) { return static_cast<unsigned char>(bytes[offset]); };
    for (int place = 1; place <= 10; ++place) {
        LeaderName& name = rec.LeaderNames[place];
        const int nameOffset = NameOffset(place);
        if (nameOffset < size)
            name.Length = ClampedLength(byteAt(nameOffset));
        for (int i = 0; i < LeaderName::Capacity && nameOffset + 1 + i < size; ++i)
            name.Chars[std::size_t(i)] = char(byteAt(nameOffset + 1 + i));

        auto points = std::uint32_t(rec.LeaderPoints[place]);
        for (int i = 0; i < 4 && PointsOffsetOf(place) + i < size; ++i) {
            points &= ~(std::uint32_t(0xFF) << (8 * i));
            points |= std::uint32_t(byteAt(PointsOffsetOf(place) + i)) << (8 * i);
        }
        rec.LeaderPoints[place] = std::int32_t(points);
    }
}

void LoadLeaders(TLeadersRecord& rec, ILeadersWait* wait)
{
    const TTable table = OpenTable();
    const TLeadersLock lock(table, wait);
    LoadFrom(table, rec);
}

void SaveLeaders(const TLeadersRecord& rec, ILeadersWait* wait)
{
    const TTable table = OpenTable();
    const TLeadersLock lock(table, wait);
    WriteLeadersFile(table, RecordToBytes(rec), [] {});
}

void DeleteLeaders(ILeadersWait* wait)
{
    // Not a table of ours, or a wait for another copy given up: left as it is.
    try {
        const TTable table = OpenTable();
        const TLeadersLock lock(table, wait);
        DeleteFrom(table);
    } catch (const EInOutError&) { }
}

void ClearLeaders(TLeadersRecord& rec, ILeadersWait* wait)
{
    const TTable table = OpenTable();
    const TLeadersLock lock(table, wait);
    DeleteFrom(table);
    LoadFrom(table, rec);
}

bool EntersTable(const TLeadersRecord& rec, std::int32_t points)
{
    return points >= rec.LeaderPoints[10];
}

bool EnterLeader(TLeadersRecord& rec, QByteArrayView newName, std::int32_t newPoints)
{
    if (!EntersTable(rec, newPoints))
        return false;

    // Stops at place 10 at the latest, whose points are known to be <= newPoints.
    int place = 1;
    while (rec.LeaderPoints[place] > newPoints)
        ++place;

    for (int from = 9; from >= place; --from) {
        LeaderName moved = rec.LeaderNames[from];
        moved.Length = ClampedLength(moved.Length);
        rec.LeaderNames[from + 1] = moved;
        rec.LeaderPoints[from + 1] = rec.LeaderPoints[from];
    }
    rec.LeaderNames[place] = LeaderName::FromBytes(newName);
    rec.LeaderPoints[place] = newPoints;
    return true;
}

void InsertLeader(
    TLeadersRecord& rec, QByteArrayView newName, std::int32_t newPoints, ILeadersWait* wait)
{
    const TTable table = OpenTable();
    const TLeadersLock lock(table, wait);
    LoadFrom(table, rec);
    if (EnterLeader(rec, newName, newPoints))
        WriteLeadersFile(table, RecordToBytes(rec), [] {});
}
