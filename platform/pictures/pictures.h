#pragma once

// Qt
#include <QImage>
#include <QString>

// Std
#include <stdexcept>

// A picture that cannot be opened, read or decoded. what() names the file and says why,
// in UTF-8.
class EPictureError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The path of an existing file or folder whose name matches path's without regard to letter
// case, folder by folder ("gfx/animals/SPACE.bmp" finds "Gfx/Animals/Space.bmp"). An exact
// match wins; among several others the first by name is taken. Returns path unchanged when
// nothing matches.
QString FindFileNoCase(const QString& path);

// The largest width or height, and the most pixels, a picture file may declare (a 6000 x 4000
// camera photo loads); larger headers are refused before anything is allocated for them.
inline constexpr int MaxPictureSide = 16384;
inline constexpr qint64 MaxPicturePixels = qint64(64) * 1000 * 1000;

// Loads a BMP file, matching its name without regard to letter case. Throws EPictureError when
// the file cannot be opened or read (with the system's reason) or is no valid bitmap.
QImage LoadBitmapFile(const QString& path);

// What a control of size (device-independent pixels) shows of picture on a screen of
// devicePixelRatio: the picture scaled smoothly to the control's device pixels, or the picture
// itself when it has that size already (a 120 x 120 picture stays crisp in a 60 x 60 tile at
// 200 %). An empty size keeps the picture as it is.
QImage ScaledPicture(const QImage& picture, const QSize& size, qreal devicePixelRatio);

// ScaledPicture of the BMP file at path, which fails as LoadBitmapFile does. Each file is decoded
// once: the scaled copy is kept in memory for the run, for as long as the file's resolved path
// and stamp (FileStamp: inode, size, modification and change times) stay as they were when it
// was decoded, so a file removed, replaced or rewritten since is loaded (or fails) anew.
QImage LoadScaledPicture(const QString& path, const QSize& size, qreal devicePixelRatio);

// How often LoadScaledPicture decoded a file and how often it used a kept copy, since the start
// or the last ClearPictureCache.
struct PictureCacheCounts
{
    qint64 Decoded = 0;
    qint64 Reused = 0;
};
PictureCacheCounts PictureCacheCounters();

// Forgets every kept picture and folder listing, and resets the counters.
void ClearPictureCache();
