#pragma once

// Qt
#include <QByteArray>

// True when data, the whole content of a file, starts with BMP headers that declare a picture
// of at most MaxPictureSide pixels a side whose pixels the file holds in full: as many rows as
// the picture needs where they are stored plain, the declared number of bytes where encoded.
// LoadBitmapFile refuses any other file before Qt decodes it, so a file that claims an enormous
// picture allocates nothing and one whose pixels are cut short is not shown half drawn.
bool PlausibleBmpHeader(const QByteArray& data);
