#include "setmaking.h"

// own
#include "setfiles.h"

// Qt
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

// Std
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// How often a wait for the next photo looks whether the making is to stop.
constexpr std::chrono::milliseconds StopCheck(20);

// A photo read by one of the threads, waiting for its turn in the folder's order.
struct ReadPhoto
{
    QImage Face;
    QString Error;
    QSize Original;
    bool Done = false;
};

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

int TSetReport::Faces() const
{
    return int(std::count_if(
        Photos.begin(), Photos.end(), [](const TPhotoOutcome& photo) { return photo.Face > 0; }));
}

QStringList TSetReport::Unreadable() const
{
    QStringList unreadable;
    for (const TPhotoOutcome& photo : Photos) {
        if (photo.Face == 0)
            unreadable << QStringLiteral("%1: %2").arg(photo.File, photo.Error);
    }
    for (const QString& file : Misnamed) {
        unreadable << QStringLiteral("%1: %2").arg(file,
            QCoreApplication::translate("SetMaker",
                "its name is not valid UTF-8, so it cannot be opened by name; rename it to use "
                "it"));
    }
    return unreadable;
}

QString TooFewText(const TSetReport& report)
{
    const QStringList unreadable = report.Unreadable();
    if (unreadable.isEmpty()) {
        return QCoreApplication::translate(
            "SetMaker", "%1 of the %2 pictures needed: the folder holds no more pictures.")
            .arg(report.Faces())
            .arg(FaceCount);
    }
    return QCoreApplication::translate("SetMaker",
               "%1 of the %2 pictures needed: these %n files could not be read:", nullptr,
               int(unreadable.size()))
               .arg(report.Faces())
               .arg(FaceCount)
        + QLatin1Char('\n') + unreadable.join(QLatin1Char('\n'));
}

TSetReport TSetMaking::Make(const TSetRequest& request, const PhotoReader& reader)
{
    TSetReport report;
    const QString& name = request.Name;
    if (const QString refusal = NameRefusal(name); !refusal.isEmpty()) {
        report.Error = QCoreApplication::translate("SetMaker", "cannot name a set \"%1\": %2")
                           .arg(name, refusal);
        return report;
    }
    // An old set that stays is refused before a photo is read, not after all of them.
    const QFileInfo existing(QDir(request.Into).filePath(name));
    if (existing.exists() || existing.isSymLink()) {
        if (!request.Replace) {
            report.Error
                = QCoreApplication::translate("SetMaker", "a set named \"%1\" is already in %2")
                      .arg(name, Native(request.Into));
            return report;
        }
        if (const QString refusal = ReplaceRefusal(existing.filePath(), request.Photos);
            !refusal.isEmpty()) {
            report.Error = refusal;
            return report;
        }
    }
    QStringList files;
    if (!ListPictureFiles(request.Photos, &files, &report.Error, &report.Misnamed))
        return report;

    const std::function<bool()> stopped = [this] { return m_stop.load(); };
    TSetPictures set;
    if (!request.Back.isEmpty()) {
        QString error;
        set.Back = reader(request.Back, &error, nullptr, stopped);
        if (m_stop) {
            report.Result = TSetResult::Stopped;
            return report;
        }
        if (set.Back.isNull()) {
            report.Error = QCoreApplication::translate("SetMaker", "cannot use %1 as the back: %2")
                               .arg(Native(request.Back), error);
            return report;
        }
    } else {
        set.Back = DrawSetBack(name);
    }

    // The threads take the files one after another and decode them at once; the faces are then
    // taken in the folder's order, so the set is the same however fast each photo is. Once
    // enough are found, the photos still being decoded are given up.
    const QDir folder(request.Photos);
    const auto count = qsizetype(files.size());
    std::vector<ReadPhoto> read(static_cast<std::size_t>(count));
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<qsizetype> next { 0 };
    std::atomic<bool> enough { false };
    const std::function<bool()> halted = [&] { return m_stop.load() || enough.load(); };
    const auto work = [&] {
        while (!halted()) {
            const qsizetype at = next++;
            if (at >= count)
                return;
            ReadPhoto photo;
            try {
                photo.Face
                    = reader(folder.filePath(files[at]), &photo.Error, &photo.Original, halted);
            } catch (const std::exception& failure) {
                photo.Face = QImage();
                photo.Error = QString::fromLocal8Bit(failure.what());
            }
            photo.Done = true;
            {
                const std::lock_guard lock(mutex);
                read[std::size_t(at)] = std::move(photo);
            }
            finished.notify_all();
        }
    };
    const int cores = Threads > 0 ? Threads : std::max(1, QThread::idealThreadCount());
    const auto threads = std::clamp<qsizetype>(qsizetype(cores), 1, std::max<qsizetype>(1, count));
    std::vector<std::thread> pool;
    for (qsizetype t = 0; t < threads; ++t)
        pool.emplace_back(work);

    qsizetype at = 0;
    for (; at < count && set.Faces.size() < FaceCount && !m_stop; ++at) {
        std::unique_lock lock(mutex);
        while (!read[std::size_t(at)].Done && !m_stop)
            finished.wait_for(lock, StopCheck);
        if (m_stop)
            break;
        const ReadPhoto photo = std::exchange(read[std::size_t(at)], ReadPhoto());
        lock.unlock();
        TPhotoOutcome outcome { files[at], photo.Error, 0, photo.Original };
        if (!photo.Face.isNull()) {
            set.Faces.append(photo.Face);
            set.Names.append(QFileInfo(files[at]).completeBaseName());
            outcome.Face = int(set.Faces.size());
            outcome.Error.clear();
        }
        report.Photos.append(outcome);
        if (PhotoRead)
            PhotoRead(report.Photos.last(), count);
    }
    enough = true;
    for (std::thread& thread : pool)
        thread.join();
    if (m_stop) {
        report.Result = TSetResult::Stopped;
        return report;
    }
    if (set.Faces.size() < FaceCount) {
        report.Result = TSetResult::TooFew;
        return report;
    }
    report.Unused = count - at;

    QString error;
    const bool written
        = WriteSet(request.Into, name, set, request.Replace, &error, [this](int done, int total) {
              if (FileWritten)
                  FileWritten(done, total);
              return !m_stop;
          });
    if (!written) {
        report.Result = m_stop ? TSetResult::Stopped : TSetResult::NotWritten;
        report.Error = error;
        return report;
    }
    report.Result = TSetResult::Made;
    report.Error = error;
    report.Folder = QDir(request.Into).filePath(name);
    return report;
}
