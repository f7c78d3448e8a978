// own
#include "leadersfile.h"
#include "gamestate.h"
#include "regularfile.h"

// Qt
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QString>
#include <QThread>

// Std
#include <algorithm>
#include <cerrno>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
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
#endif

// The file the table is read from and written to: "Leads.dat" itself, or the file a symbolic
// link of that name leads to when the player owns both the link and that regular file (a table
// linked into a synced folder). Anything else in its place, a folder, a FIFO, a device, or a
// link that someone else planted or that leads elsewhere, is nobody's table of ours and is
// reported as a file that cannot be created; nothing reads or replaces it.
QString TablePath()
{
#if defined(Q_OS_UNIX)
    struct stat link = {};
    if (::lstat(LeadsFileName, &link) != 0)
        return QString::fromLatin1(LeadsFileName); // missing: a new one is made
    if (S_ISREG(link.st_mode))
        return QString::fromLatin1(LeadsFileName);
    if (S_ISDIR(link.st_mode))
        Fail("create", SystemReason(EISDIR));
    if (!S_ISLNK(link.st_mode))
        Fail("create", NotARegularFile());
    struct stat target = {};
    const uid_t player = ::geteuid();
    if (link.st_uid != player)
        Fail("create",
            QCoreApplication::translate("LeadersFile", "A link that is not the player's own"));
    if (::stat(LeadsFileName, &target) != 0 || !S_ISREG(target.st_mode) || target.st_uid != player)
        Fail("create",
            QCoreApplication::translate(
                "LeadersFile", "A link to a file that is not the player's own"));
    return QFileInfo(QString::fromLatin1(LeadsFileName)).canonicalFilePath();
#else
    if (QFileInfo(QString::fromLatin1(LeadsFileName)).isDir())
        Fail("create", NotARegularFile());
    return QString::fromLatin1(LeadsFileName);
#endif
}

// Keeps other copies of the game away from the table while it lives, so that a reload, an
// insertion and the save that follows act on the table as it is on disk, and no result is lost
// between them. The lock is a file beside the table, made and removed by whoever made it; where
// the folder allows none, the table itself is locked. A lock not had within two seconds (a copy
// of the game that hangs, a file system without locks) is done without: the table is then
// saved as it always was.
class TLeadersLock
{
public:
    explicit TLeadersLock(const QString& table)
    {
#if defined(Q_OS_UNIX)
        const QByteArray tablePath = QFile::encodeName(table);
        const qsizetype slash = tablePath.lastIndexOf('/');
        const QByteArray lockPath = tablePath.left(slash + 1) + ".Leads.dat.lock";
        QDeadlineTimer deadline(2000);
        while (!deadline.hasExpired()) {
            bool made = true;
            QByteArray path = lockPath;
            int fd = ::open(path.constData(),
                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
            if (fd < 0 && errno == EEXIST) {
                made = false;
                fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            }
            struct stat locked = {};
            if (fd >= 0 && (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode))) {
                ::close(fd);
                fd = -1;
            }
            if (fd < 0) {
                // No lock file here: the table itself, as long as it is a regular file.
                made = false;
                path = tablePath;
                fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0)
                    return;
                if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
                    ::close(fd);
                    return;
                }
            }
            while (::flock(fd, LOCK_EX | LOCK_NB) != 0 && !deadline.hasExpired())
                QThread::msleep(5);
            // A file renamed over or removed while this copy waited locks nobody out: once
            // locked, the path must still name it.
            struct stat named = {};
            if (::lstat(path.constData(), &named) == 0 && SameFile(named, locked)
                && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                m_fd = fd;
                m_made = made ? path : QByteArray();
                return;
            }
            ::close(fd);
        }
#else
        Q_UNUSED(table);
#endif
    }
    ~TLeadersLock()
    {
#if defined(Q_OS_UNIX)
        if (m_fd < 0)
            return;
        // Removed while still locked: whoever waits for it then finds it gone and starts over.
        if (!m_made.isEmpty())
            ::unlink(m_made.constData());
        ::close(m_fd);
#endif
    }
    TLeadersLock(const TLeadersLock&) = delete;
    TLeadersLock& operator=(const TLeadersLock&) = delete;

private:
    int m_fd = -1;
    QByteArray m_made;
};

// Reads the file's first LeadersFileSize bytes into rec; true when all of them could be read.
bool ReadLeadersFile(const QString& table, TLeadersRecord& rec)
{
    // Opened for writing too, although only a read follows: a table that could not be saved
    // after the game must count as unreadable now, so it is recreated or the failure shown.
    // Unbuffered, so nothing past the table is read.
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, table, QIODevice::ReadWrite | QIODevice::Unbuffered, &reason))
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

#if defined(Q_OS_UNIX)
// Where the folder allows no temporary file, the table is written over the old one in place,
// never cut short first: a failed write puts the old bytes back, and only a complete one cuts a
// longer file to the table's size. A file size limit below the table's size refuses it before
// anything is touched.
template <class Started>
void WriteInPlace(
    const QString& table, const std::array<char, LeadersFileSize>& image, Started started)
{
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && limit.rlim_cur < rlim_t(LeadersFileSize))
        Fail("write", SystemReason(EFBIG));
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, table, QIODevice::ReadWrite | QIODevice::Unbuffered, &reason))
        Fail("create", reason);
    const int fd = file.handle();
    struct stat status = {};
    if (::fstat(fd, &status) != 0)
        Fail("create", SystemReason(errno));
    std::array<char, LeadersFileSize> old {};
    const ssize_t had = ::pread(fd, old.data(), old.size(), 0);

    started();
    std::size_t written = 0;
    int error = 0;
    while (written < image.size()) {
        const ssize_t n
            = ::pwrite(fd, image.data() + written, image.size() - written, off_t(written));
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        written += std::size_t(n);
    }
    if (error != 0) {
        if (had > 0 && ::pwrite(fd, old.data(), std::size_t(had), 0) != had)
            Fail("write", SystemReason(error));
        if (status.st_size < off_t(LeadersFileSize))
            (void)!::ftruncate(fd, status.st_size);
        Fail("write", SystemReason(error));
    }
    if (status.st_size > off_t(LeadersFileSize) && ::ftruncate(fd, LeadersFileSize) != 0)
        Fail("write", SystemReason(errno));
}
#endif

// Replaces the file at table with image; started() runs once the file is open for writing.
template <class Started>
void WriteLeadersFile(
    const QString& table, const std::array<char, LeadersFileSize>& image, Started started)
{
#if defined(Q_OS_UNIX)
    // A file size limit makes a write fail rather than end the game with its signal.
    struct sigaction ignore = {};
    struct sigaction previous = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    const auto restoreSignal = qScopeGuard([&] { ::sigaction(SIGXFSZ, &previous, nullptr); });
#endif

    // The temporary file below would replace a write-protected file through a writable folder;
    // trying the file itself first makes the protection hold and reports it as the system does.
    const bool exists = QFileInfo::exists(table);
    if (exists) {
        QFile existing;
        QString reason;
        if (!OpenRegularFile(existing, table, QIODevice::ReadWrite, &reason))
            Fail("create", reason);
    }

    // The new table goes to a temporary file that replaces the old one only when complete, so a
    // full disk cannot destroy it; where the folder allows no temporary file, it is written in
    // place. QSaveFile gives the temporary file the old file's permissions.
    QSaveFile file(table);
#if defined(Q_OS_UNIX)
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Only a folder closed to new files leaves no other way; a full one fails as it is.
        const QByteArray folder = QFile::encodeName(QFileInfo(table).absolutePath());
        if (exists && ::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0
            && errno == EACCES)
            return WriteInPlace(table, image, started);
        Fail("create", file.errorString());
    }
#else
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fail("create", file.errorString());
#endif
    started();
    qint64 written = 0;
    while (written < LeadersFileSize) {
        const qint64 n = file.write(image.data() + written, LeadersFileSize - written);
        if (n <= 0)
            Fail("write", file.errorString()); // the QSaveFile removes its temporary file
        written += n;
    }
    if (!file.commit())
        Fail("write", file.errorString());
}

void LoadFrom(const QString& table, TLeadersRecord& rec)
{
    if (ReadLeadersFile(table, rec))
        return;
    WriteLeadersFile(table, RecordToBytes(DefaultLeaders()), [&rec] { rec = DefaultLeaders(); });
}

void DeleteFrom(const QString& table)
{
    // Where the folder decides about deleting (POSIX), only opening the file for writing shows
    // whether the player may change it.
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, table, QIODevice::ReadWrite, &reason))
        return;
    file.close();
    if (table == QLatin1String(LeadsFileName)) {
        QFile::remove(table);
        return;
    }
    // A table reached through the player's link is emptied where it is, so the link stays.
    try {
        WriteLeadersFile(table, RecordToBytes(DefaultLeaders()), [] {});
    } catch (const EInOutError&) {
        // left as it is, as a protected file is; the load that follows shows the table
    }
}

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

void LoadLeaders(TLeadersRecord& rec)
{
    const QString table = TablePath();
    const TLeadersLock lock(table);
    LoadFrom(table, rec);
}

void SaveLeaders(const TLeadersRecord& rec)
{
    const QString table = TablePath();
    const TLeadersLock lock(table);
    WriteLeadersFile(table, RecordToBytes(rec), [] {});
}

void DeleteLeaders()
{
    QString table;
    try {
        table = TablePath();
    } catch (const EInOutError&) {
        return; // not a table of ours: left as it is
    }
    const TLeadersLock lock(table);
    DeleteFrom(table);
}

void ClearLeaders(TLeadersRecord& rec)
{
    const QString table = TablePath();
    const TLeadersLock lock(table);
    DeleteFrom(table);
    LoadFrom(table, rec);
}

void InsertLeader(TLeadersRecord& rec, QByteArrayView newName, std::int32_t newPoints)
{
    const QString table = TablePath();
    const TLeadersLock lock(table);
    LoadFrom(table, rec);
    if (!EntersLeaders(newPoints, rec.LeaderPoints[10]))
        return;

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
    WriteLeadersFile(table, RecordToBytes(rec), [] {});
}
