#include "regularfile.h"

// Qt
#include <QCoreApplication>
#include <QFileInfo>

// Std
#include <cerrno>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString NotARegularFile()
{
    return QCoreApplication::translate("RegularFile", "Not a regular file");
}

bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* error)
{
#if defined(Q_OS_UNIX)
    const bool reads = mode.testFlag(QIODevice::ReadOnly);
    const bool writes = mode.testFlag(QIODevice::WriteOnly);
    const int access = reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
    // Non-blocking, so a FIFO with no writer does not hold the open forever.
    const int fd = ::open(QFile::encodeName(path).constData(), access | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A socket cannot be opened at all, and the system's "No such device or address" would
        // not tell the player why.
        *error = errno == ENXIO ? NotARegularFile() : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *error = S_ISDIR(status.st_mode) ? QString::fromLocal8Bit(std::strerror(EISDIR))
                                         : NotARegularFile();
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return false;
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        *error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
#else
    // Elsewhere no FIFO or device is reached by a path a player picks; a folder still is.
    if (QFileInfo(path).isDir()) {
        *error = NotARegularFile();
        return false;
    }
    file.setFileName(path);
    if (!file.open(mode | QIODevice::ExistingOnly)) {
        *error = file.errorString();
        return false;
    }
    return true;
#endif
}

bool ReadRegularFile(const QString& path, qint64 limit, QByteArray* contents, QString* error)
{
    QFile file;
    if (!OpenRegularFile(file, path, QIODevice::ReadOnly, error))
        return false;
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return false;
    }
    if (bytes.size() > limit) {
        *error = QCoreApplication::translate("RegularFile", "The file is larger than %1 bytes")
                     .arg(limit);
        return false;
    }
    *contents = std::move(bytes);
    return true;
}
