#pragma once

// Qt
#include <QByteArray>

// True when head, the start of a BMP file of fileSize bytes, holds headers that declare a picture
// of at most MaxPictureSide pixels a side and MaxPicturePixels in all, whose pixels the file holds
// in full: as many rows as the picture needs where they are stored plain, the declared number of
// bytes where encoded. Pictures are refused on any other file before Qt decodes it, so a file
// that claims an enormous picture allocates nothing and one whose pixels are cut short is not
// shown half drawn. head must hold the first 54 bytes of the file, or the whole of a shorter one.
bool PlausibleBmpHeaders(const QByteArray& head, qint64 fileSize);

// PlausibleBmpHeaders of a whole BMP file held in data.
bool PlausibleBmpHeader(const QByteArray& data);
