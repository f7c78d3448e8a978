#pragma once

// Qt
#include <QByteArray>
#include <QtGlobal>

// Std
#include <optional>

// The largest width or height, and the most pixels, a picture file may declare (a 6000 x 4000
// camera photo loads); larger headers are refused before anything is allocated for them.
inline constexpr int MaxPictureSide = 16384;
inline constexpr qint64 MaxPicturePixels = qint64(64) * 1000 * 1000;

// What the headers at the start of a BMP file declare: the file header, then an information
// header of the old 12-byte kind or of 40 bytes or more.
struct BmpHeader
{
    quint32 PixelOffset = 0; // where the pixels start in the file
    quint32 InfoSize = 0; // the information header's own size
    qint64 Width = 0;
    qint64 Height = 0; // the number of rows, whichever way they are stored
    bool TopDown = false; // rows stored top row first, as a negative height says
    int BitsPerPixel = 0;
    quint32 Compression = 0; // 0 for plain rows
    quint32 EncodedSize = 0; // the size of encoded pixels, where the header declares it
    // Whether head held every field of the information header, up to its 40th byte.
    bool Whole = false;
};

// The headers at the start of a BMP file, from head (the file's first bytes): nothing unless it
// starts with "BM" and holds the information header's size and the picture's width and height.
std::optional<BmpHeader> ReadBmpHeader(const QByteArray& head);

// Whether a picture of width x height pixels stays within MaxPictureSide a side and within
// mostPixels in all.
bool WithinPictureLimits(qint64 width, qint64 height, qint64 mostPixels = MaxPicturePixels);

// True when header, read whole from the start of a BMP file of fileSize bytes, declares a picture
// within the limits whose pixels the file holds in full: as many rows as the picture needs where
// they are stored plain, the declared number of bytes where encoded. Pictures are refused on any
// other file before Qt decodes it, so a file that claims an enormous picture allocates nothing
// and one whose pixels are cut short is not shown half drawn.
bool PlausibleBmpHeader(const BmpHeader& header, qint64 fileSize);
