// own
#include "photos.h"
#include "picturebombs.h"
#include "pictures.h"
#include "setmaker.h"

// Qt
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

// Std
#include <algorithm>
#include <cstdio>
#include <ctime>

// The pictures that cost most to read, each read once in a process of its own, for
// bench/pictures.py to measure that process's processor time and peak memory:
//   bench_pictures make FOLDER   writes every picture into FOLDER, and FOLDER/damaged: 10,000
//                                damaged JPEG files named before 18 good photos
//   bench_pictures photo FILE    reads FILE as tavilo-makeset reads a photo
//   bench_pictures face FILE     reads FILE as the game reads a face for a 60 x 60 tile
//   bench_pictures camera FOLDER writes 18 photos as a camera takes them into FOLDER: 4000 x
//                                3000 JPEGs with a sensor's noise, turned by EXIF orientation
// Each reading prints what came of it: the picture's size, or the reason it was refused.

namespace {

bool Write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A picture with detail in every block, so its JPEG holds real coded data.
QImage Detailed(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 7) & 0xff, (y * 5) & 0xff, ((x ^ y) * 3) & 0xff);
    }
    return picture;
}

QByteArray Encoded(const QImage& picture, const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, 90);
    return data;
}

int Make(const QString& folder)
{
    using namespace PictureBombs;
    QDir().mkpath(folder + QStringLiteral("/damaged"));
    QImage flat(4000, 3000, QImage::Format_RGB32);
    flat.fill(QColor(90, 140, 200));
    const QByteArray progressive = Progressive(flat);
    flat = QImage();
    bool written
        = Write(folder + QStringLiteral("/scans-2000.jpg"), WithRepeatedScans(progressive, 2000))
        && Write(folder + QStringLiteral("/scans-20000.jpg"), WithRepeatedScans(progressive, 20000))
        && Write(folder + QStringLiteral("/scans-41.jpg"), WithRepeatedScans(progressive, 41))
        && Write(folder + QStringLiteral("/rgba-8000.png"), TransparentPng(8000, 8000))
        && Write(folder + QStringLiteral("/rgba-5600.png"), TransparentPng(5600, 5600));
    // A GIF of a one-pixel image on a screen of 8000 x 8000.
    QByteArray gif("GIF89a\x40\x1f\x40\x1f\x80\0\0\0\0\0\xff\xff\xff\x2c\0\0\0\0\x01\0\x01\0\0"
                   "\x02\x02\x44\x01\0\x3b",
        35);
    written = written && Write(folder + QStringLiteral("/screen-8000.gif"), gif);
    {
        const QByteArray photo = Progressive(Detailed(6000, 4000));
        written = written && Write(folder + QStringLiteral("/progressive-6000x4000.jpg"), photo)
            && Write(folder + QStringLiteral("/progressive-6000x4000-20.jpg"),
                WithRepeatedScans(photo, 20));
    }
    {
        const QImage large = Detailed(8000, 8000);
        written = written
            && Write(folder + QStringLiteral("/baseline-8000.jpg"), Encoded(large, "JPEG"));
        const QImage odd = large.copy(0, 0, 7999, 8000);
        written = written
            && Write(folder + QStringLiteral("/baseline-7999x8000.jpg"), Encoded(odd, "JPEG"));
    }
    written = written
        && Write(folder + QStringLiteral("/rle8-16384x3900.bmp"), Rle8Bmp(16384, 3900))
        && Write(folder + QStringLiteral("/rle8-16384x3900-marked.bmp"),
            Rle8Bmp(16384, 3900, RunRows::Marked))
        && Write(folder + QStringLiteral("/rle8-16384x3900-full.bmp"),
            Rle8Bmp(16384, 3900, RunRows::Full));
    for (int n = 0; n < 10000 && written; ++n)
        written = Write(folder + QStringLiteral("/damaged/a%1.jpg").arg(n, 5, 10, QLatin1Char('0')),
            DamagedJpeg(quint32(n)));
    for (int n = 1; n <= FaceCount && written; ++n) {
        QImage photo(640, 480, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(n * 19, 200, 200));
        written = Write(folder + QStringLiteral("/damaged/b%1.jpg").arg(n, 2, 10, QLatin1Char('0')),
            Encoded(photo, "JPEG"));
    }
    return written ? 0 : 1;
}

// Eighteen photos as a camera writes them: a scene of soft light and shapes under a sensor's
// fine noise, which leaves the JPEG as much coded data as a real photo (about 4 MB each), half
// of them taken with the camera turned (EXIF orientations 1, 6, 3 and 8 in turn).
int MakeCameraPhotos(const QString& folder)
{
    QDir().mkpath(folder);
    constexpr quint16 orientations[] { 1, 6, 3, 8 };
    bool written = true;
    for (int n = 1; n <= FaceCount && written; ++n) {
        QImage photo(4000, 3000, QImage::Format_RGB32);
        quint32 noise = 2463534242u + quint32(n);
        for (int y = 0; y < photo.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            for (int x = 0; x < photo.width(); ++x) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                const int grain = int(noise % 17) - 8;
                const int dx = x - 2000 - n * 40;
                const int dy = y - 1500;
                const int ring = ((dx * dx + dy * dy) >> (12 + n % 3)) & 0x3f;
                line[x] = qRgb(std::clamp(40 + x / 24 + ring + grain, 0, 255),
                    std::clamp(60 + y / 16 + grain, 0, 255),
                    std::clamp(120 + ring * 2 - x / 40 + grain, 0, 255));
            }
        }
        QPainter painter(&photo);
        painter.setBrush(QColor::fromHsv(n * 19, 180, 200));
        painter.drawEllipse(QPoint(1200 + n * 90, 1400), 700, 500);
        painter.end();
        const QByteArray jpeg
            = Photos::WithOrientation(Photos::Encoded(photo, "JPEG", 92), orientations[n % 4]);
        written
            = Write(folder + QStringLiteral("/IMG_%1.jpg").arg(n, 4, 10, QLatin1Char('0')), jpeg);
    }
    return written ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(
            stderr, "usage: bench_pictures make FOLDER | photo FILE | face FILE | camera FOLDER\n");
        return 2;
    }
    const QString& mode = arguments[1];
    const QString& path = arguments[2];
    if (mode == QLatin1String("make"))
        return Make(path);
    if (mode == QLatin1String("camera"))
        return MakeCameraPhotos(path);
    QSize size;
    QString error;
    timespec start {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    if (mode == QLatin1String("photo")) {
        size = MakeSetPicture(path, &error).size();
    } else if (mode == QLatin1String("face")) {
        try {
            PictureStore pictures { RealTimeNs };
            size = pictures.Load(path, QSize(60, 60), 1.0).size();
        } catch (const EPictureError& failure) {
            error = QString::fromUtf8(failure.what());
        }
    } else {
        return 2;
    }
    timespec end {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    const double ms
        = double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
    const QByteArray outcome = error.isEmpty()
        ? QStringLiteral("read %1 x %2").arg(size.width()).arg(size.height()).toUtf8()
        : QStringLiteral("refused: %1").arg(error).toUtf8();
    // The processor time of the reading alone, without the process's start, on a line of its own.
    std::printf("%s\nreading-ms %.2f\n", outcome.constData(), ms);
    return 0;
}
