// own
#include "bmpwriter.h"
#include "setfiles.h"
#include "setmaker.h"

// Qt
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>

#include <cerrno>
#endif

// Writing a set, and replacing an old one. The folder a set goes to may be shared with others
// (a classroom's share, a folder of mode 1777), who may rename, remove or replace anything in
// it at any moment: the set is therefore written, put in place and cleared away through
// descriptors of the folders this program made, never through a path that another user could
// turn into a link to the player's own files.

namespace {

// A picture as a set holds it.
bool EncodeBmp(const QImage& picture, QByteArray* bytes)
{
    *bytes = EncodeSetBmp(picture);
    return !bytes->isEmpty();
}

// Why the folder shown as shown may not be replaced, from what the set check found there and
// from whom it belongs to; empty when it may.
QString FolderRefusal(
    SetFolderCheck check, const QString& named, const QString& shown, bool othersOwn)
{
    switch (check) {
    case SetFolderCheck::NoFolder:
        return QCoreApplication::translate("SetMaker", "%1 is no set folder; it is left as it is")
            .arg(shown);
    case SetFolderCheck::Unreadable:
        return QCoreApplication::translate("SetMaker", "cannot read %1; it is left as it is")
            .arg(shown);
    case SetFolderCheck::Foreign:
        return QCoreApplication::translate("SetMaker",
            "%1 holds %2, which no picture set of this program holds; only "
            "a set it made is replaced, and this folder is left as it is")
            .arg(shown, named);
    case SetFolderCheck::Incomplete:
        return QCoreApplication::translate("SetMaker",
            "%1 lacks %2, which every picture set holds; only a whole set is replaced, and this "
            "folder is left as it is")
            .arg(shown, named);
    case SetFolderCheck::SetOnly:
        break;
    }
    if (othersOwn)
        return QCoreApplication::translate(
            "SetMaker", "%1 belongs to another user; it is left as it is")
            .arg(shown);
    return {};
}

#if defined(Q_OS_UNIX)

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// An open file or folder, closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    { }
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    void Reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// Makes folder and the folders above it that are missing, as the player named them; 0, or the
// system's error number.
int MakePath(const QString& folder, ISetDisk& disk)
{
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (QFileInfo(absolute).isDir())
        return 0;
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute) {
        if (const int error = MakePath(parent, disk); error != 0)
            return error;
    }
    const int error = disk.MakeFolder(AT_FDCWD, QFile::encodeName(absolute), 0777);
    return error == EEXIST ? 0 : error;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the entry name of the folder base is, itself and not through a link, the file or
// folder of status.
bool StillThere(int base, const QByteArray& name, const struct stat& status)
{
    struct stat now = {};
    return ::fstatat(base, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
        && SameFile(now, status);
}

// The names of the entries of the open folder fd; false when it cannot be read.
bool ListFolder(int fd, QList<QByteArray>* names)
{
    const int listing = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    DIR* stream = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!stream) {
        if (listing >= 0)
            ::close(listing);
        return false;
    }
    ::rewinddir(stream);
    errno = 0;
    while (const struct dirent* entry = ::readdir(stream)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names->append(QByteArray(entry->d_name));
        errno = 0;
    }
    const int error = errno;
    ::closedir(stream);
    errno = error;
    return error == 0;
}

// Removes the files of the old set in the open folder setFd, which the set check found holding
// nothing but a set's regular files: each is looked at again first, and if anything else came
// in meanwhile, nothing is removed. 0, or the system's error number at the first file that
// could not be removed.
int RemoveSetFiles(int setFd)
{
    QList<QByteArray> names;
    if (!ListFolder(setFd, &names))
        return errno;
    for (const QByteArray& name : names) {
        struct stat status = {};
        if (::fstatat(setFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return errno;
        if (!S_ISREG(status.st_mode) || !IsSetFileName(QFile::decodeName(name)))
            return ENOTEMPTY;
    }
    for (const QByteArray& name : names) {
        if (::unlinkat(setFd, name.constData(), 0) != 0)
            return errno;
    }
    return 0;
}

// Swaps the entries a and b of the folder base; false with errno set when it cannot.
bool Exchange(int base, const QByteArray& a, const QByteArray& b)
{
#if defined(Q_OS_LINUX)
    if (::renameat2(base, a.constData(), base, b.constData(), RENAME_EXCHANGE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // Where the file system swaps nothing at once, a goes aside under a third name first.
    const QByteArray spare = a + "-swap";
    if (::renameat(base, a.constData(), base, spare.constData()) != 0)
        return false;
    if (::renameat(base, b.constData(), base, a.constData()) != 0) {
        const int error = errno;
        ::renameat(base, spare.constData(), base, a.constData());
        errno = error;
        return false;
    }
    if (::renameat(base, spare.constData(), base, b.constData()) != 0) {
        const int error = errno;
        ::renameat(base, a.constData(), base, b.constData());
        ::renameat(base, spare.constData(), base, a.constData());
        errno = error;
        return false;
    }
    return true;
}

// Moves the entry from to the free name to in the folder base, never replacing anything there;
// false with errno set when it cannot.
bool MoveToFreeName(int base, const QByteArray& from, const QByteArray& to)
{
#if defined(Q_OS_LINUX)
    if (::renameat2(base, from.constData(), base, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    struct stat taken = {};
    if (::fstatat(base, to.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(base, from.constData(), base, to.constData()) == 0;
}

class SystemDisk : public ISetDisk
{
public:
    int MakeFolder(int at, const QByteArray& name, unsigned mode) override
    {
        return ::mkdirat(at, name.constData(), mode_t(mode)) == 0 ? 0 : errno;
    }

    int Write(int file, const QByteArray& bytes) override
    {
        qsizetype at = 0;
        while (at < bytes.size()) {
            const ssize_t wrote
                = ::write(file, bytes.constData() + at, std::size_t(bytes.size() - at));
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote <= 0)
                return wrote < 0 ? errno : ENOSPC;
            at += wrote;
        }
        return 0;
    }
};

#else

// Where a set is written by its paths, the disk is reached through Qt's files alone and never
// through these calls.
class SystemDisk : public ISetDisk
{
public:
    int MakeFolder(int, const QByteArray&, unsigned) override { return ENOSYS; }
    int Write(int, const QByteArray&) override { return ENOSYS; }
};

#endif

} // namespace

ISetDisk& SystemSetDisk()
{
    static SystemDisk disk;
    return disk;
}

QString ReplaceRefusal(const QString& existing, const QString& source)
{
    const QString shown = QDir::toNativeSeparators(existing);
    QString named;
    const SetFolderCheck check = CheckSetFolder(existing, &named);
    if (check == SetFolderCheck::NoFolder)
        return FolderRefusal(check, named, shown, false);
    if (!source.isEmpty()) {
        const QString folder = QFileInfo(existing).canonicalFilePath();
        const QString photos = QFileInfo(source).canonicalFilePath();
        if (!photos.isEmpty()
            && (photos == folder || photos.startsWith(folder + QLatin1Char('/'))
                || folder == QLatin1String("/")))
            return QCoreApplication::translate(
                "SetMaker", "%1 holds the photos the set is made of; it is left as it is")
                .arg(shown);
    }
#if defined(Q_OS_UNIX)
    const bool othersOwn = QFileInfo(existing).ownerId() != ::geteuid();
#else
    const bool othersOwn = false;
#endif
    return FolderRefusal(check, named, shown, othersOwn);
}

namespace {

// Why a set of this name and these pictures cannot be written at all, or nothing.
QString SetRefusal(const QString& name, const TSetPictures& set)
{
    if (const QString refusal = NameRefusal(name); !refusal.isEmpty())
        return QCoreApplication::translate("SetMaker", "cannot name a set \"%1\": %2")
            .arg(name, refusal);
    if (set.Faces.size() != FaceCount || set.Names.size() != FaceCount)
        return QCoreApplication::translate("SetMaker", "a set needs %1 faces").arg(FaceCount);
    if ((!set.Partners.isEmpty() && set.Partners.size() != FaceCount)
        || set.PartnerNames.size() != set.Partners.size())
        return QCoreApplication::translate("SetMaker", "a set needs %1 faces").arg(FaceCount);
    return {};
}

} // namespace

#if defined(Q_OS_UNIX)

bool WriteSet(const QString& folder, const QString& name, const TSetPictures& set, bool replace,
    QString* error, const std::function<bool(int done, int total)>& progress, ISetDisk& disk)
{
    *error = SetRefusal(name, set);
    if (!error->isEmpty())
        return false;
    const QString shownFolder = QDir::toNativeSeparators(folder);
    if (const int failure = MakePath(folder, disk); failure != 0) {
        *error = QCoreApplication::translate("SetMaker", "cannot make the folder %1: %2")
                     .arg(shownFolder, SystemReason(failure));
        return false;
    }
    // The folder the player named, reached as named; everything below it through descriptors.
    const Descriptor base(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const auto cannotWriteInto = [&](int failure) {
        *error = QCoreApplication::translate("SetMaker", "cannot write into the folder %1: %2")
                     .arg(shownFolder, SystemReason(failure));
        return false;
    };
    if (!base.IsOpen())
        return cannotWriteInto(errno);

    const QByteArray setName = QFile::encodeName(name);
    const QString shownSet = QDir::toNativeSeparators(QDir(folder).filePath(name));
    struct stat oldStatus = {};
    const bool exists
        = ::fstatat(base.Get(), setName.constData(), &oldStatus, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && !replace) {
        *error = QCoreApplication::translate("SetMaker", "a set named \"%1\" is already in %2")
                     .arg(name, shownFolder);
        return false;
    }
    // The old set is checked, and later removed, as the folder opened here: whatever is renamed
    // meanwhile, only what was checked is removed.
    Descriptor old;
    if (exists) {
        if (const QString folderRefusal = ReplaceRefusal(QDir(folder).filePath(name));
            !folderRefusal.isEmpty()) {
            *error = folderRefusal;
            return false;
        }
        old.Reset(::openat(base.Get(), setName.constData(),
            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        QString named;
        const SetFolderCheck check
            = old.IsOpen() ? CheckOpenSetFolder(old.Get(), &named) : SetFolderCheck::NoFolder;
        if (old.IsOpen() && ::fstat(old.Get(), &oldStatus) != 0)
            return cannotWriteInto(errno);
        if (const QString folderRefusal
            = FolderRefusal(check, named, shownSet, oldStatus.st_uid != ::geteuid());
            !folderRefusal.isEmpty()) {
            *error = folderRefusal;
            return false;
        }
    }

    // The new set is written to a hidden folder (the game lists no name beginning with "."),
    // made here and opened without following a link. Until it is complete no one else may write
    // in it; then it takes the mode the player's umask gives, with the owner's rights the game
    // needs to list it (a strict umask must not hide the set).
    QByteArray hidden;
    for (int attempt = 0; hidden.isEmpty(); ++attempt) {
        const QByteArray candidate
            = QStringLiteral(".tavilo-makeset-new-%1")
                  .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                  .toLatin1();
        const int failure = disk.MakeFolder(base.Get(), candidate, 0700);
        if (failure == 0)
            hidden = candidate;
        else if (failure != EEXIST || attempt == 100)
            return cannotWriteInto(failure);
    }
    const QString shownHidden
        = QDir::toNativeSeparators(QDir(folder).filePath(QFile::decodeName(hidden)));
    const Descriptor building(::openat(base.Get(), hidden.constData(),
        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat buildingStatus = {};
    if (!building.IsOpen() || ::fstat(building.Get(), &buildingStatus) != 0
        || buildingStatus.st_uid != ::geteuid()) {
        *error = QCoreApplication::translate("SetMaker",
            "the folder %1, in which the set was to be written, was moved or replaced by "
            "someone else")
                     .arg(shownHidden);
        return false;
    }

    // What this run made, and only that, is taken away again on a failure: the files by their
    // names in the folder made, the folder itself only while it stands empty under its name.
    QList<QByteArray> made;
    const auto giveUp = [&] {
        for (const QByteArray& file : made)
            ::unlinkat(building.Get(), file.constData(), 0);
        if (StillThere(base.Get(), hidden, buildingStatus))
            ::unlinkat(base.Get(), hidden.constData(), AT_REMOVEDIR);
        return false;
    };
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t finalMode = (0777 & ~mask) | S_IRWXU;
    if (::fchmod(building.Get(), S_IRWXU) != 0) {
        cannotWriteInto(errno);
        return giveUp();
    }
    // A file is named as the set will hold it: the hidden folder is gone once a failure is told.
    const auto shownFile = [&](const QByteArray& file) {
        return QDir::toNativeSeparators(
            QDir(folder).filePath(name + '/' + QFile::decodeName(file)));
    };
    const auto writeFile = [&](const QByteArray& file, const QByteArray& bytes) {
        const Descriptor out(::openat(building.Get(), file.constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        int failure = out.IsOpen() ? 0 : errno;
        if (out.IsOpen()) {
            made.append(file);
            failure = disk.Write(out.Get(), bytes);
        }
        if (failure != 0) {
            *error = QCoreApplication::translate("SetMaker", "cannot write %1: %2")
                         .arg(shownFile(file), SystemReason(failure));
        }
        return failure == 0;
    };
    const auto writePicture = [&](const QByteArray& file, const QImage& picture) {
        QByteArray bytes;
        if (EncodeBmp(picture, &bytes))
            return writeFile(file, bytes);
        *error = QCoreApplication::translate("SetMaker", "cannot write %1: %2")
                     .arg(shownFile(file), QCoreApplication::translate("SetMaker", "no picture"));
        return false;
    };
    const int total = FaceCount + int(set.Partners.size()) + 2;
    int done = 0;
    // Whether to go on after one more file.
    const auto wrote = [&] {
        if (!progress || progress(++done, total))
            return true;
        *error = QCoreApplication::translate("SetMaker", "stopped");
        return false;
    };
    if (!writePicture(BackFileName, set.Back) || !wrote())
        return giveUp();
    for (int face = 1; face <= FaceCount; ++face) {
        if (!writePicture(QFile::encodeName(FaceFileName(face)), set.Faces[face - 1]) || !wrote())
            return giveUp();
    }
    for (int face = 1; face <= int(set.Partners.size()); ++face) {
        if (!writePicture(QFile::encodeName(PartnerFileName(face)), set.Partners[face - 1])
            || !wrote())
            return giveUp();
    }
    if (!writeFile(NamesFileName, NamesFileText(set.Names, set.PartnerNames)) || !wrote())
        return giveUp();

    // Only the folder written here goes into place, and only the old set checked above leaves.
    if (::fchmod(building.Get(), finalMode) != 0) {
        *error = QCoreApplication::translate("SetMaker", "cannot put the set in place as %1: %2")
                     .arg(shownSet, SystemReason(errno));
        return giveUp();
    }
    if (!StillThere(base.Get(), hidden, buildingStatus)) {
        *error = QCoreApplication::translate("SetMaker",
            "the folder %1, in which the set was written, was moved or replaced by someone else")
                     .arg(shownHidden);
        return giveUp();
    }
    if (!exists) {
        if (!MoveToFreeName(base.Get(), hidden, setName)) {
            *error
                = QCoreApplication::translate("SetMaker", "cannot put the set in place as %1: %2")
                      .arg(shownSet, SystemReason(errno));
            return giveUp();
        }
        return true;
    }
    if (!StillThere(base.Get(), setName, oldStatus)) {
        *error = QCoreApplication::translate(
            "SetMaker", "the set %1 was moved or replaced by someone else; it is left as it is")
                     .arg(shownSet);
        return giveUp();
    }
    if (!Exchange(base.Get(), hidden, setName)) {
        *error = QCoreApplication::translate("SetMaker", "cannot put the set in place as %1: %2")
                     .arg(shownSet, SystemReason(errno));
        return giveUp();
    }
    // The new set stands; the old one now bears the hidden name. Should it not go, it is put
    // back, and the new set is taken away instead.
    const bool checked = StillThere(base.Get(), hidden, oldStatus);
    const int failure = checked ? RemoveSetFiles(old.Get()) : 0;
    if (!checked || failure != 0) {
        if (!Exchange(base.Get(), hidden, setName)) {
            *error = QCoreApplication::translate("SetMaker",
                "the set is in place as %1, but the old set could not be removed (%2) and stays "
                "in %3")
                         .arg(shownSet, SystemReason(checked ? failure : errno), shownHidden);
            return true;
        }
        *error = checked
            ? QCoreApplication::translate(
                "SetMaker", "cannot remove the set %1 to replace it: %2; it is left as it is")
                  .arg(shownSet, SystemReason(failure))
            : QCoreApplication::translate(
                "SetMaker", "the set %1 was moved or replaced by someone else; it is left as it is")
                  .arg(shownSet);
        return giveUp();
    }
    ::unlinkat(base.Get(), hidden.constData(), AT_REMOVEDIR);
    return true;
}

#else

// Elsewhere no other user reaches the player's folders: the set is written by its paths.
bool WriteSet(const QString& folder, const QString& name, const TSetPictures& set, bool replace,
    QString* error, const std::function<bool(int done, int total)>& progress, ISetDisk&)
{
    *error = SetRefusal(name, set);
    if (!error->isEmpty())
        return false;
    if (!QDir().mkpath(folder)) {
        *error = QCoreApplication::translate("SetMaker", "cannot make the folder %1")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QDir base(folder);
    const QFileInfo existing(base.filePath(name));
    const bool exists = existing.exists() || existing.isSymLink();
    if (exists && !replace) {
        *error = QCoreApplication::translate("SetMaker", "a set named \"%1\" is already in %2")
                     .arg(name, QDir::toNativeSeparators(folder));
        return false;
    }
    if (exists) {
        if (const QString refusal = ReplaceRefusal(existing.filePath()); !refusal.isEmpty()) {
            *error = refusal;
            return false;
        }
    }
    const auto hiddenName = [&](const char* purpose) {
        for (;;) {
            const QString candidate
                = QStringLiteral(".tavilo-makeset-%1-%2")
                      .arg(QLatin1String(purpose))
                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            if (!base.exists(candidate))
                return candidate;
        }
    };
    const QString hidden = hiddenName("new");
    if (!base.mkdir(hidden)) {
        *error = QCoreApplication::translate("SetMaker", "cannot write into the folder %1")
                     .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QDir building(base.filePath(hidden));
    const auto giveUp = [&] {
        QDir(building).removeRecursively();
        return false;
    };
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t finalMode = (0777 & ~mask) | S_IRWXU;
    if (::fchmod(building.Get(), S_IRWXU) != 0) {
        cannotWriteInto(errno);
        return giveUp();
    }
    const auto writeFile = [&](const QString& file, const QByteArray& bytes) {
        QSaveFile out(building.filePath(file));
        if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
            return true;
        *error = QCoreApplication::translate("SetMaker", "cannot write %1: %2")
                     .arg(QDir::toNativeSeparators(building.filePath(file)), out.errorString());
        return false;
    };
    const auto writePicture = [&](const QString& file, const QImage& picture) {
        QByteArray bytes;
        if (EncodeBmp(picture, &bytes))
            return writeFile(file, bytes);
        *error = QCoreApplication::translate("SetMaker", "cannot write %1: %2")
                     .arg(QDir::toNativeSeparators(building.filePath(file)),
                         QCoreApplication::translate("SetMaker", "no picture"));
        return false;
    };
    const int total = FaceCount + int(set.Partners.size()) + 2;
    int done = 0;
    const auto wrote = [&] {
        if (!progress || progress(++done, total))
            return true;
        *error = QCoreApplication::translate("SetMaker", "stopped");
        return false;
    };
    if (!writePicture(QLatin1String(BackFileName), set.Back) || !wrote())
        return giveUp();
    for (int face = 1; face <= FaceCount; ++face) {
        if (!writePicture(FaceFileName(face), set.Faces[face - 1]) || !wrote())
            return giveUp();
    }
    for (int face = 1; face <= int(set.Partners.size()); ++face) {
        if (!writePicture(PartnerFileName(face), set.Partners[face - 1]) || !wrote())
            return giveUp();
    }
    if (!writeFile(QLatin1String(NamesFileName), NamesFileText(set.Names, set.PartnerNames))
        || !wrote())
        return giveUp();
    QString displaced;
    if (exists) {
        displaced = hiddenName("old");
        if (!base.rename(name, displaced)) {
            *error = QCoreApplication::translate("SetMaker", "cannot replace the set %1")
                         .arg(QDir::toNativeSeparators(existing.filePath()));
            return giveUp();
        }
    }
    if (!base.rename(hidden, name)) {
        if (!displaced.isEmpty())
            base.rename(displaced, name);
        *error = QCoreApplication::translate("SetMaker", "cannot put the set in place as %1")
                     .arg(QDir::toNativeSeparators(base.filePath(name)));
        return giveUp();
    }
    if (!displaced.isEmpty() && !QDir(base.filePath(displaced)).removeRecursively()) {
        *error = QCoreApplication::translate("SetMaker",
            "the set is in place as %1, but the old set could not be removed and stays in %2")
                     .arg(QDir::toNativeSeparators(base.filePath(name)),
                         QDir::toNativeSeparators(base.filePath(displaced)));
    }
    return true;
}

#endif
