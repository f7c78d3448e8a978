#pragma once

// own
#include "filestamp.h"

// Qt
#include <QImage>
#include <QSize>
#include <QString>

// Std
#include <optional>
#include <stdexcept>

// A picture that cannot be opened, read or decoded. what() names the file and says why,
// in UTF-8.
class EPictureError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Loads a BMP file, matching its name without regard to letter case. Throws EPictureError when
// the file cannot be opened or read (with the system's reason) or is no valid bitmap.
QImage LoadBitmapFile(const QString& path);

// Reads the BMP file at resolved, a regular file, reporting failures under path, the name the
// program asked for; its headers are checked before anything is decoded (PlausibleBmpHeader).
// When shrinkTo is given, a bitmap larger than it in both directions is returned shrunk to it
// (as ScaledPicture shrinks): an uncompressed 24-bit one as its rows are read (BoxShrinker), so
// the whole picture is never held; any other once decoded, in the bytes a pixel it is stored in.
// When opened is given, it receives the stamp of the file as it was
// open, if that stayed the same while it was read.
QImage ReadBitmapFile(const QString& path, const QString& resolved,
    std::optional<FileStamp>* opened = nullptr, const QSize& shrinkTo = QSize());
