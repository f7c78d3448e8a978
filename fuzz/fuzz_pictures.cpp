// Any bytes as a picture file: first the header check that the loader and the shrinker share,
// then the whole loading path, as a tile loads "7.bmp" of a set. Qt's decoder is not
// instrumented; the check ahead of it is what keeps a hostile file from making it allocate or
// draw what the file does not hold.

// own
#include "bmpheader.h"
#include "bmpreader.h"
#include "fuzzsupport.h"
#include "picturestore.h"

// Qt
#include <QImage>

// Std
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

// Uncompressed rows, plain or with bit masks: their size follows from the headers alone.
bool RowsUncompressed(quint32 compression)
{
    constexpr quint32 Rgb = 0;
    constexpr quint32 BitFields = 3;
    constexpr quint32 AlphaBitFields = 6;
    return compression == Rgb || compression == BitFields || compression == AlphaBitFields;
}

void WriteFile(const char* name, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(name, "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, file) == size);
    FUZZ_CHECK(std::fclose(file) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString folder = FuzzWorkFolder();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // The check refuses every picture larger than the program accepts, every one whose pixels
    // would start past the end of the file, and every one whose pixels the file does not hold in
    // full (plain rows as the size asks, encoded ones as the headers declare), before Qt sees it.
    const std::optional<BmpHeader> declared = ReadBmpHeader(bytes);
    const bool plausible = declared && PlausibleBmpHeader(*declared, bytes.size());
    if (plausible) {
        const qint64 fileSize = bytes.size();
        FUZZ_CHECK(declared->Width > 0 && declared->Width <= MaxPictureSide);
        FUZZ_CHECK(declared->Height > 0 && declared->Height <= MaxPictureSide);
        FUZZ_CHECK(declared->Width * declared->Height <= MaxPicturePixels);
        FUZZ_CHECK(qint64(declared->PixelOffset) < fileSize);
        if (RowsUncompressed(declared->Compression)) {
            FUZZ_CHECK(declared->BitsPerPixel > 0);
            const qint64 rowBytes = (declared->Width * declared->BitsPerPixel + 31) / 32 * 4;
            FUZZ_CHECK(qint64(declared->PixelOffset) + rowBytes * declared->Height <= fileSize);
        } else {
            FUZZ_CHECK(declared->EncodedSize > 0);
            FUZZ_CHECK(qint64(declared->PixelOffset) + declared->EncodedSize <= fileSize);
        }
    }

    // The loading path, through a name spelled in other letter case than the file's.
    WriteFile("7.bmp", data, size);
    try {
        const QImage image = LoadBitmapFile(folder + QStringLiteral("/7.BMP"));
        FUZZ_CHECK(plausible);
        FUZZ_CHECK(!image.isNull());
        FUZZ_CHECK(image.width() == declared->Width && image.height() == declared->Height);
    } catch (const EPictureError& error) {
        // Refused cleanly, with a reason that names the file.
        FUZZ_CHECK(QByteArray(error.what()).contains("7.BMP"));
    }

    // The path a tile takes: a bitmap larger than the tile is shrunk as its rows are read.
    try {
        PictureStore pictures { RealTimeNs };
        const QImage tile = pictures.Load(folder + QStringLiteral("/7.BMP"), QSize(60, 60), 1.0);
        FUZZ_CHECK(plausible);
        FUZZ_CHECK(tile.size() == QSize(60, 60));
    } catch (const EPictureError& error) {
        FUZZ_CHECK(QByteArray(error.what()).contains("7.BMP"));
    }
    return 0;
}
