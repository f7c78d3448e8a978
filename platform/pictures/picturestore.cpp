/*
 * Loads BMP pictures scaled for a control and keeps each one in a size-bounded cache under its
 * resolved path, size and pixel ratio. Every lookup compares the cached copy with the file's
 * current stamp, and a decoded picture is stored only when that stamp has settled and stayed
 * unchanged.
 */
#include "picturestore.h"

// own
#include "bmpreader.h"
#include "shrinker.h"

// Std
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The cost of each entry is its image bytes.
constexpr qsizetype MaxKeptBytes = 32 * 1024 * 1024;

} // namespace

PictureStore::PictureStore(std::function<qint64()> nowNs)
    : m_nowNs(std::move(nowNs))
    , m_listings(m_nowNs)
    , m_pictures(MaxKeptBytes)
{ }

QImage PictureStore::Load(const QString& path, const QSize& size, qreal devicePixelRatio)
{
    const QString resolved = FindFileNoCase(path, &m_listings);
    const Key key { resolved, size, devicePixelRatio };
    // A file whose stamp cannot be read is never served from the cache.
    if (const std::optional<FileStamp> stamp = StampOf(resolved)) {
        if (const KeptPicture* picture = m_pictures.object(key);
            picture && picture->Stamp == *stamp) {
            ++m_counts.Reused;
            return picture->Picture;
        }
    }

    std::optional<FileStamp> opened;
    // Size 100 x 50 at ratio 1.5 asks the reader for 150 x 75, while an empty size asks for no
    // shrinking.
    const QSize pixels = size.isEmpty() ? QSize() : (QSizeF(size) * devicePixelRatio).toSize();
    const QImage picture
        = ScaledPicture(ReadBitmapFile(path, resolved, &opened, pixels), size, devicePixelRatio);
    ++m_counts.Decoded;
    // Kept only when what was read is what the path names now and any later change will show
    // in the file's stamp.
    if (opened && Settled(*opened, m_nowNs()) && StampOf(resolved) == opened) {
        // The cost is at least 1, so an empty image still counts as an entry.
        const qsizetype bytes = std::max<qsizetype>(picture.sizeInBytes(), 1);
        m_pictures.insert(key, new KeptPicture { *opened, picture }, bytes);
    } else {
        // Frees any older copy under this key.
        m_pictures.remove(key);
    }
    return picture;
}

void PictureStore::Clear()
{
    m_pictures.clear();
    m_listings.Clear();
    m_counts = {};
}
