// Any bytes as a picture file: first our check of the BMP headers alone, then the whole loading
// path, as a tile loads "7.bmp" of a set. Qt's decoder is not instrumented; the check ahead of
// it is what keeps a hostile file from making it allocate or draw what the file does not hold.

// own
#include "bmpheader.h"
#include "fuzzsupport.h"
#include "pictures.h"

// Qt
#include <QImage>
#include <QtEndian>

// Std
#include <cstdint>
#include <cstdio>

namespace {

// What the headers declare, read independently of the program's own check.
struct Declared
{
    bool Valid = false;
    qint64 Width = 0;
    qint64 Height = 0;
    qint64 Bits = 0;
    quint32 Compression = 0;
    quint32 PixelOffset = 0;
    quint32 EncodedSize = 0;
};

Declared ReadHeaders(const QByteArray& data)
{
    Declared declared;
    if (data.size() < 26 || !data.startsWith("BM"))
        return declared;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    declared.PixelOffset = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    if (infoSize == 12) {
        declared.Width = qFromLittleEndian<qint16>(bytes + 18);
        declared.Height = qFromLittleEndian<qint16>(bytes + 20);
        declared.Bits = qFromLittleEndian<quint16>(bytes + 24);
    } else if (infoSize >= 40 && data.size() >= 34) {
        declared.Width = qFromLittleEndian<qint32>(bytes + 18);
        declared.Height = qFromLittleEndian<qint32>(bytes + 22);
        declared.Bits = qFromLittleEndian<quint16>(bytes + 28);
        declared.Compression = qFromLittleEndian<quint32>(bytes + 30);
        if (data.size() >= 38)
            declared.EncodedSize = qFromLittleEndian<quint32>(bytes + 34);
    } else {
        return declared;
    }
    declared.Height = declared.Height < 0 ? -declared.Height : declared.Height;
    declared.Valid = true;
    return declared;
}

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
    const bool plausible = PlausibleBmpHeader(bytes);
    const Declared declared = ReadHeaders(bytes);
    if (plausible) {
        const qint64 fileSize = bytes.size();
        FUZZ_CHECK(declared.Valid);
        FUZZ_CHECK(declared.Width > 0 && declared.Width <= MaxPictureSide);
        FUZZ_CHECK(declared.Height > 0 && declared.Height <= MaxPictureSide);
        FUZZ_CHECK(declared.Width * declared.Height <= MaxPicturePixels);
        FUZZ_CHECK(qint64(declared.PixelOffset) < fileSize);
        if (RowsUncompressed(declared.Compression)) {
            FUZZ_CHECK(declared.Bits > 0);
            const qint64 rowBytes = (declared.Width * declared.Bits + 31) / 32 * 4;
            FUZZ_CHECK(qint64(declared.PixelOffset) + rowBytes * declared.Height <= fileSize);
        } else {
            FUZZ_CHECK(declared.EncodedSize > 0);
            FUZZ_CHECK(qint64(declared.PixelOffset) + declared.EncodedSize <= fileSize);
        }
    }

    // The loading path, through a name spelled in other letter case than the file's.
    WriteFile("7.bmp", data, size);
    try {
        const QImage image = LoadBitmapFile(folder + QStringLiteral("/7.BMP"));
        FUZZ_CHECK(plausible);
        FUZZ_CHECK(!image.isNull());
        FUZZ_CHECK(image.width() == declared.Width && image.height() == declared.Height);
    } catch (const EPictureError& error) {
        // Refused cleanly, with a reason that names the file.
        FUZZ_CHECK(QByteArray(error.what()).contains("7.BMP"));
    }
    return 0;
}
