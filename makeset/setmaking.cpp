/*
 * Makes a set from a request in a fixed order. Make checks the name, any old set and the partner
 * folder, lists the photos and reads or draws the back. It then calls ReadFolder for the faces
 * and, only once all of them are found, for the partners, and hands the pictures to WriteSet.
 * ReadFolder shares a slot vector, a mutex and a condition variable between a pool of decoding
 * threads and Make's thread, which collects the slots in order. m_stop is read by the readers, the
 * collecting loop and WriteSet's progress callback, so one Stop() ends any phase.
 */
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
    // Marks the slot as filled; the collector waits on this rather than on Face, because a failed
    // read also leaves Face null.
    bool Done = false;
};

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

int TSetReport::Faces() const
{
    // Skipped photos keep Face at 0, so this counts exactly the photos that became faces.
    return int(std::count_if(
        Photos.begin(), Photos.end(), [](const TPhotoOutcome& photo) { return photo.Face > 0; }));
}

int TSetReport::PartnerFaces() const
{
    return int(std::count_if(Partners.begin(), Partners.end(),
        [](const TPhotoOutcome& photo) { return photo.Face > 0; }));
}

QStringList TSetReport::Unreadable(bool partners) const
{
    QStringList unreadable;
    // Files that were tried and failed come first, in the folder's order, then the misnamed ones,
    // which were never tried.
    for (const TPhotoOutcome& photo : partners ? Partners : Photos) {
        if (photo.Face == 0)
            unreadable << QStringLiteral("%1: %2").arg(photo.File, photo.Error);
    }
    for (const QString& file : partners ? PartnersMisnamed : Misnamed) {
        unreadable << QStringLiteral("%1: %2").arg(file,
            QCoreApplication::translate("SetMaker",
                "its name is not valid UTF-8, so it cannot be opened by name; rename it to use "
                "it"));
    }
    return unreadable;
}

QString TooFewText(const TSetReport& report)
{
    // Partners are read only once every face is found, so a set short of faces is never short
    // of partners as well.
    const bool partners = report.Faces() >= FaceCount;
    // For example, with all 18 faces found and 11 partners, found is 11 and the message speaks of
    // partner pictures.
    const int found = partners ? report.PartnerFaces() : report.Faces();
    const QStringList unreadable = report.Unreadable(partners);
    if (unreadable.isEmpty()) {
        return QCoreApplication::translate(
            "SetMaker", "%1 of the %2 pictures needed: the folder holds no more pictures.")
            .arg(found)
            .arg(FaceCount);
    }
    return QCoreApplication::translate("SetMaker",
               "%1 of the %2 pictures needed: these %n files could not be read:", nullptr,
               int(unreadable.size()))
               .arg(found)
               .arg(FaceCount)
        + QLatin1Char('\n') + unreadable.join(QLatin1Char('\n'));
}

bool TSetMaking::ReadFolder(const QString& photos, const QStringList& files, bool partners,
    const PhotoReader& reader, QList<QImage>* pictures, QStringList* names,
    QList<TPhotoOutcome>* outcomes, qsizetype* unused)
{
    // The threads take the files one after another and decode them at once; the pictures are
    // then taken in the folder's order, so the set is the same however fast each photo is. Once
    // enough are found, the photos still being decoded are given up.
    const QDir folder(photos);
    const auto count = qsizetype(files.size());
    // Each file has one slot at its own index, so a thread writes only the slot it claimed; the
    // mutex guards handing that slot to the collecting loop.
    std::vector<ReadPhoto> read(static_cast<std::size_t>(count));
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<qsizetype> next { 0 };
    std::atomic<bool> enough { false };
    // The reader gets halted as well, so a decode also ends early once enough faces are found, not
    // only on Stop().
    const std::function<bool()> halted = [&] { return m_stop.load() || enough.load(); };
    const auto work = [&] {
        while (!halted()) {
            // The atomic increment gives each index to exactly one thread; an index past the end
            // ends that thread.
            const qsizetype at = next++;
            if (at >= count)
                return;
            ReadPhoto photo;
            // A throwing reader becomes an unreadable photo; an exception escaping a std::thread
            // would call std::terminate.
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
    // With 8 cores and 5 files, 5 threads start; with no files, one starts and ends at once.
    const auto threads = std::clamp<qsizetype>(qsizetype(cores), 1, std::max<qsizetype>(1, count));
    std::vector<std::thread> pool;
    for (qsizetype t = 0; t < threads; ++t)
        pool.emplace_back(work);

    qsizetype at = 0;
    // The loop ends at FaceCount pictures, leaving at on the first file not taken.
    for (; at < count && pictures->size() < FaceCount && !m_stop; ++at) {
        std::unique_lock lock(mutex);
        // Stop() sets m_stop without notifying anyone, so the timed wait lets the loop see a stop
        // within StopCheck.
        while (!read[std::size_t(at)].Done && !m_stop)
            finished.wait_for(lock, StopCheck);
        if (m_stop)
            break;
        // The result is taken out of the slot, which is left empty.
        const ReadPhoto photo = std::exchange(read[std::size_t(at)], ReadPhoto());
        lock.unlock();
        TPhotoOutcome outcome { files[at], photo.Error, 0, photo.Original, partners };
        if (!photo.Face.isNull()) {
            pictures->append(photo.Face);
            names->append(QFileInfo(files[at]).completeBaseName());
            // The face number is the picture count after appending, so the third readable photo
            // becomes face 3.
            outcome.Face = int(pictures->size());
            outcome.Error.clear();
        }
        outcomes->append(outcome);
        if (PhotoRead)
            PhotoRead(outcomes->last(), count);
    }
    // This is set before joining, so threads claim no more files and their readers are told to
    // stop through halted.
    enough = true;
    for (std::thread& thread : pool)
        thread.join();
    *unused = count - at;
    // False only on a stop; too few pictures is left to the caller, who judges it by pictures'
    // size.
    return !m_stop;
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
    // exists() follows links and is false for a dangling one, which isSymLink() still catches.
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
    QStringList partnerFiles;
    if (!request.Partners.isEmpty()) {
        // Partners taken from the faces' own folder would pair each photo with a later one of
        // the same, and a set written into the folder they come from would replace them.
        const auto same = [&](const QString& folder) {
            // A missing folder has an empty canonical path, so a folder not yet made never counts
            // as the same.
            const QString canonical = QFileInfo(folder).canonicalFilePath();
            return !canonical.isEmpty()
                && canonical == QFileInfo(request.Partners).canonicalFilePath();
        };
        if (same(request.Photos) || same(request.Into) || same(existing.filePath())) {
            report.Error = QCoreApplication::translate("SetMaker",
                "the folder of partner pictures %1 may be neither the folder of photos nor the "
                "folder the set goes into")
                               .arg(Native(request.Partners));
            return report;
        }
        // Checked again with the partners as the source, so an old set holding the partner folder
        // is not replaced.
        if (existing.exists() || existing.isSymLink()) {
            if (const QString refusal = ReplaceRefusal(existing.filePath(), request.Partners);
                !refusal.isEmpty()) {
                report.Error = refusal;
                return report;
            }
        }
        if (!ListPictureFiles(
                request.Partners, &partnerFiles, &report.Error, &report.PartnersMisnamed))
            return report;
    }

    // The back is read before any face, so only m_stop can end its decode.
    const std::function<bool()> stopped = [this] { return m_stop.load(); };
    TSetPictures set;
    if (!request.Back.isEmpty()) {
        QString error;
        set.Back = reader(request.Back, &error, nullptr, stopped);
        // The stop is checked before the null image, so a decode ended by Stop() is reported as
        // Stopped, not as an unreadable back.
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

    if (!ReadFolder(request.Photos, files, false, reader, &set.Faces, &set.Names, &report.Photos,
            &report.Unused)) {
        report.Result = TSetResult::Stopped;
        return report;
    }
    if (set.Faces.size() < FaceCount) {
        report.Result = TSetResult::TooFew;
        return report;
    }
    if (!request.Partners.isEmpty()) {
        if (!ReadFolder(request.Partners, partnerFiles, true, reader, &set.Partners,
                &set.PartnerNames, &report.Partners, &report.PartnersUnused)) {
            report.Result = TSetResult::Stopped;
            return report;
        }
        if (set.Partners.size() < FaceCount) {
            report.Result = TSetResult::TooFew;
            return report;
        }
    }

    QString error;
    const bool written = WriteSet(
        request.Into, name, set, request.Replace, &error,
        [this](int done, int total) {
            if (FileWritten)
                FileWritten(done, total);
            // Returning false makes WriteSet give up and take away what it wrote.
            return !m_stop;
        },
        m_disk);
    if (!written) {
        // A write that failed while a stop was pending is reported as Stopped, whatever reason
        // WriteSet gave.
        report.Result = m_stop ? TSetResult::Stopped : TSetResult::NotWritten;
        report.Error = error;
        return report;
    }
    report.Result = TSetResult::Made;
    // Kept even on success, where WriteSet may leave a note about an old set it could not remove.
    report.Error = error;
    report.Folder = QDir(request.Into).filePath(name);
    return report;
}
