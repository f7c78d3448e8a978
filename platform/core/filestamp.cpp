/*
 * Makes a file's stamp from stat or fstat on Linux: device, inode, size, and modification and
 * change times in nanoseconds. On other systems no stamp is given, so nothing is cached on one.
 * RealTimeNs reads the clock that stamps files, and Settled compares a stamp's change time with
 * it.
 */
#include "filestamp.h"

// Qt
#include <QDateTime>
#include <QFile>

#if defined(Q_OS_LINUX)
#include <sys/stat.h>
#include <time.h>
#endif

namespace {

#if defined(Q_OS_LINUX)
qint64 Nanoseconds(const timespec& time)
{
    // For example, 2 seconds and 5 nanoseconds give 2'000'000'005.
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileStamp FromStat(const struct stat& info)
{
    return FileStamp { quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
        Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim) };
}
#endif

} // namespace

std::optional<FileStamp> StampOf(const QString& path)
{
#if defined(Q_OS_LINUX)
    struct stat info
    {
    };
    // An empty path is refused before stat is called, and stat follows symbolic links.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FromStat(info);
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

std::optional<FileStamp> StampOfOpenFile(int fd)
{
#if defined(Q_OS_LINUX)
    struct stat info
    {
    };
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return std::nullopt;
    return FromStat(info);
#else
    Q_UNUSED(fd);
    return std::nullopt;
#endif
}

qint64 RealTimeNs()
{
#if defined(Q_OS_LINUX)
    timespec now {};
    // A failing clock gives 0, so Settled then holds for no stamp made after 1970.
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return 0;
    return Nanoseconds(now);
#else
    return QDateTime::currentMSecsSinceEpoch() * 1'000'000;
#endif
}

// A change at 10 s is not settled at 11.5 s (10e9 > 9.5e9) but is at 12 s.
bool Settled(const FileStamp& stamp, qint64 nowNs) { return stamp.ChangedNs <= nowNs - SettleNs; }
