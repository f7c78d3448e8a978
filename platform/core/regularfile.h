#pragma once

// Qt
#include <QByteArray>
#include <QFile>
#include <QString>

// Files a player can reach (pictures, names files, the leaders table, a photo handed to the set
// maker) may be anything a path can name: a FIFO that blocks whoever opens it, a device that
// never ends, a folder. Every reader opens them through these two functions, which accept a
// regular file only, and look at the type without blocking: the path is opened non-blocking, its
// type checked on the open file, and only then is it made a blocking file again.

// Opens path into file (which must not be open) with mode, when path names a regular file after
// following symbolic links. False, with the reason for the player in error, otherwise; nothing is
// created or truncated. mode may hold ReadOnly, WriteOnly (an existing file only), Unbuffered.
bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* error);

// Reads the regular file at path whole, when it holds at most limit bytes; however large the
// file says it is (or does not say, as a file of the kernel's reports size 0), no more than
// limit + 1 bytes are read. False with the reason in error otherwise.
bool ReadRegularFile(const QString& path, qint64 limit, QByteArray* contents, QString* error);

// The system's description of the failure to open something that is no regular file.
QString NotARegularFile();
