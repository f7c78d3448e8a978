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

// The largest width or height a picture file may declare; larger headers are refused before
// anything is allocated for them.
inline constexpr int MaxPictureSide = 4096;

// Loads a BMP file, matching its name without regard to letter case. Throws EPictureError when
// the file cannot be opened or read (with the system's reason) or is no valid bitmap.
QImage LoadBitmapFile(const QString& path);
