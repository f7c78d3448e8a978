#pragma once

// own
#include "filestamp.h"
#include "findnocase.h"

// Qt
#include <QCache>
#include <QImage>
#include <QSize>
#include <QString>

// Std
#include <functional>

// How often a PictureStore decoded a file and how often it used a kept copy, since it was made
// or last cleared.
struct PictureCacheCounts
{
    qint64 Decoded = 0;
    qint64 Reused = 0;
};

// The pictures the windows show, each file decoded once: its scaled copy is kept, by resolved
// path, size and pixel ratio, for as long as the file's stamp (FileStamp: inode, size,
// modification and change times) stays as it was when it was decoded, so a file removed,
// replaced or rewritten since is loaded (or fails) anew. Only files whose stamp has settled by
// the clock passed in are kept; the folders searched for names in other letter case likewise.
// The least recently used pictures go first once they fill 32 MB.
class PictureStore
{
public:
    // nowNs gives the present time on the clock that stamps files, as RealTimeNs does.
    explicit PictureStore(std::function<qint64()> nowNs);
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // ScaledPicture of the BMP file at path, its name matched without regard to letter case;
    // fails as LoadBitmapFile does.
    QImage Load(const QString& path, const QSize& size, qreal devicePixelRatio);

    PictureCacheCounts Counters() const { return m_counts; }

    // Forgets every kept picture and folder listing, and resets the counters.
    void Clear();

private:
    struct KeptPicture
    {
        FileStamp Stamp;
        QImage Picture;
    };
    // What a kept picture was made for: the resolved path, the control's size and the pixel
    // ratio. A structure, not a string: formatting the ratio for a string key cost as much as
    // the lookup, 36 times a deal.
    struct Key
    {
        QString Resolved;
        QSize Size;
        qreal DevicePixelRatio = 1.0;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(
                seed, key.Resolved, key.Size.width(), key.Size.height(), key.DevicePixelRatio);
        }
    };

    std::function<qint64()> m_nowNs;
    FolderListings m_listings;
    QCache<Key, KeptPicture> m_pictures;
    PictureCacheCounts m_counts;
};
