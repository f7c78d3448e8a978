#pragma once

// Qt
#include <QByteArray>
#include <QImage>

// The bytes of picture as a picture set keeps it and the game reads it: a 24-bit BMP, without
// an alpha channel. Empty for a null picture or one that cannot be encoded.
QByteArray EncodeSetBmp(const QImage& picture);
