#pragma once

// Qt
#include <QString>
#include <QtGlobal>

// Std
#include <optional>

// What identifies a file's content without reading it: which file it is (device and inode), its
// size, and its modification and change times in nanoseconds. Any write, truncation, rename over
// it, change of permissions or of its times gives the file a new change time, which no program
// can set back.
struct FileStamp
{
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    qint64 ChangedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file or folder at path, or nothing when it cannot be examined or the system
// gives no times in nanoseconds (then nothing is cached on it).
std::optional<FileStamp> StampOf(const QString& path);

// The stamp of the file open as the descriptor fd.
std::optional<FileStamp> StampOfOpenFile(int fd);

// How long after its last change a file's stamp is trusted. A change made within the same tick
// of the file system's clock as an earlier one may leave the change time as it was; two seconds
// is coarser than every file system's clock, FAT's included.
inline constexpr qint64 SettleNs = 2'000'000'000;

// The present time on the clock that stamps files (the real-time clock), in nanoseconds since
// 1970: what a PictureStore is given outside the tests.
qint64 RealTimeNs();

// Whether any later change of the file will show in its stamp: its last change lies at least
// SettleNs before nowNs, the present time on the clock that stamps files.
bool Settled(const FileStamp& stamp, qint64 nowNs);
