// own
#include "bmpbytes.h"
#include "filestamp.h"
#include "picturebombs.h"
#include "pictures.h"

// Qt
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

// Std
#include <algorithm>
#include <functional>
#include <optional>

// POSIX
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

QImage Picture(int width, int height, const QColor& colour)
{
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(colour);
    // A corner of another colour, so the pictures differ in more than their fill.
    picture.setPixelColor(0, 0, Qt::white);
    return picture;
}

bool WriteBitmap(const QString& path, const QImage& picture) { return picture.save(path, "BMP"); }

// The headers of a 1-bit BMP declaring width x height, with its pixels (all zero) in full:
// small files for large pictures.
QByteArray MonochromeBmp(qint32 width, qint32 height)
{
    const qint64 rowBytes = (qint64(width) + 31) / 32 * 4;
    QByteArray data = BmpBytes(width, height, 1, 8, rowBytes * height);
    auto* b = reinterpret_cast<uchar*>(data.data());
    qToLittleEndian<quint32>(2, b + 46);
    // Palette: black, then white.
    b[58] = b[59] = b[60] = 0xff;
    return data;
}

// Sets the modification time of the file at path to the one stamp holds: a copy that keeps
// the original's times, as "cp -p" or "touch -r" make it.
bool CopyTimesBack(const QString& path, const FileStamp& stamp)
{
    const timespec times[2]
        = { { stamp.ModifiedNs / 1'000'000'000, stamp.ModifiedNs % 1'000'000'000 },
              { stamp.ModifiedNs / 1'000'000'000, stamp.ModifiedNs % 1'000'000'000 } };
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// What loading path shows without any kept picture, or the failure's text.
QString Failure(const std::function<void()>& load)
{
    try {
        load();
    } catch (const EPictureError& failure) {
        return QString::fromUtf8(failure.what());
    }
    return QString();
}

constexpr QSize TileSize(60, 60);

// The present time on the clock that stamps files, as the test sets it for a store.
struct TestClock
{
    qint64 NowNs = 0;
    std::function<qint64()> Reader()
    {
        return [this] { return NowNs; };
    }
    // The moment the file or folder at path settles: SettleNs after its last change.
    bool SettleAt(const QString& path)
    {
        const std::optional<FileStamp> stamp = StampOf(path);
        NowNs = stamp ? std::max(NowNs, stamp->ChangedNs + SettleNs) : NowNs;
        return bool(stamp);
    }
};

} // namespace

class TestPictureCache : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreScaledToTheScreensPixels_data();
    void picturesAreScaledToTheScreensPixels();
    void shrinkingAveragesEachBlock_data();
    void shrinkingAveragesEachBlock();
    void shrinkingWhileReadingShowsAsDecodingFirst_data();
    void shrinkingWhileReadingShowsAsDecodingFirst();
    void largeBitmapsOfEveryKindAreReadShrunk_data();
    void largeBitmapsOfEveryKindAreReadShrunk();
    void pictureLimits_data();
    void pictureLimits();

    void aChangedFileShowsAsWithoutKeptPictures_data();
    void aChangedFileShowsAsWithoutKeptPictures();
    void eachSizeAndRatioIsKeptApart();
    void aFileIsKeptOnceItSettles_data();
    void aFileIsKeptOnceItSettles();
};

void TestPictureCache::picturesAreScaledToTheScreensPixels_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("120 at 100 %") << QSize(120, 120) << 1.0 << QSize(60, 60);
    QTest::newRow("120 at 200 %") << QSize(120, 120) << 2.0 << QSize(120, 120);
    QTest::newRow("120 at 150 %") << QSize(120, 120) << 1.5 << QSize(90, 90);
    QTest::newRow("camera photo") << QSize(1024, 768) << 1.0 << QSize(60, 60);
    QTest::newRow("small, enlarged") << QSize(16, 16) << 1.0 << QSize(60, 60);
}

// At 200 % a 120 x 120 picture fills a 60 x 60 tile one screen pixel per picture pixel, as
// sharp as it was drawn; other sizes are scaled smoothly once, when loaded.
void TestPictureCache::picturesAreScaledToTheScreensPixels()
{
    QFETCH(QSize, picture);
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);
    QImage original = Picture(picture.width(), picture.height(), QColor(20, 120, 220));
    for (int x = 0; x < picture.width(); ++x)
        original.setPixelColor(x, picture.height() / 2, QColor(x % 2 ? 255 : 0, 0, 0));
    const QImage shown = ScaledPicture(original, TileSize, ratio);
    QCOMPARE(shown.size(), pixels);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(TileSize));
    if (pixels == picture) {
        QImage unscaled = original.convertToFormat(shown.format());
        unscaled.setDevicePixelRatio(ratio);
        QCOMPARE(shown, unscaled);
    }
    // A plain area stays its colour when scaled.
    QCOMPARE(shown.pixelColor(pixels.width() - 1, pixels.height() - 1), QColor(20, 120, 220));
}

void TestPictureCache::shrinkingAveragesEachBlock_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("uneven blocks") << QSize(7, 5) << QSize(3, 2);
    QTest::newRow("to one pixel") << QSize(9, 4) << QSize(1, 1);
    QTest::newRow("one column kept whole") << QSize(5, 8) << QSize(5, 3);
    QTest::newRow("camera picture to a tile") << QSize(1001, 333) << QSize(60, 60);
}

// Each shown pixel is the rounded mean of the source pixels whose column and row fall on it
// (source column x on x * shown / source), alpha included.
void TestPictureCache::shrinkingAveragesEachBlock()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    QImage original(picture, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            original.setPixel(
                x, y, qRgba(x * 37 % 256, y * 91 % 256, (x * y) % 256, 255 - (x + y) % 7));
    const QImage scaled = ScaledPicture(original, shown, 1.0);
    QCOMPARE(scaled.size(), shown);
    const QImage premultiplied = original.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < shown.height(); ++row) {
        for (int column = 0; column < shown.width(); ++column) {
            qint64 sums[4] {};
            qint64 count = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    if (qint64(x) * shown.width() / picture.width() != column
                        || qint64(y) * shown.height() / picture.height() != row)
                        continue;
                    const QRgb pixel = premultiplied.pixel(x, y);
                    sums[0] += qAlpha(pixel);
                    sums[1] += qRed(pixel);
                    sums[2] += qGreen(pixel);
                    sums[3] += qBlue(pixel);
                    ++count;
                }
            }
            QVERIFY(count > 0);
            auto mean = [&](int channel) { return int((sums[channel] + count / 2) / count); };
            const QRgb expected = qRgba(mean(1), mean(2), mean(3), mean(0));
            const QRgb actual = reinterpret_cast<const QRgb*>(scaled.constScanLine(row))[column];
            QCOMPARE(actual, expected);
        }
    }
}

void TestPictureCache::shrinkingWhileReadingShowsAsDecodingFirst_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("topDown");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("bottom up, rows padded") << QSize(1001, 333) << false << QSize(60, 60);
    QTest::newRow("top down, rows padded") << QSize(1001, 333) << true << QSize(60, 60);
    QTest::newRow("just larger") << QSize(61, 121) << false << QSize(60, 60);
    QTest::newRow("wider than shown, lower") << QSize(200, 30) << false << QSize(60, 60);
    QTest::newRow("preview") << QSize(640, 480) << true << QSize(45, 45);
}

// A large 24-bit bitmap is shrunk while its rows are read; what it shows is exactly what
// decoding it whole and then scaling shows.
void TestPictureCache::shrinkingWhileReadingShowsAsDecodingFirst()
{
    QFETCH(QSize, picture);
    QFETCH(bool, topDown);
    QFETCH(QSize, shown);
    QImage original(picture, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            original.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1.bmp"));
    QVERIFY(WriteBitmap(path, original));
    if (topDown) {
        // The same picture stored top row first, as a negative height says.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray data = file.readAll();
        auto* b = reinterpret_cast<uchar*>(data.data());
        const int offset = static_cast<int>(qFromLittleEndian<quint32>(b + 10));
        const int rowBytes = (picture.width() * 3 + 3) / 4 * 4;
        QByteArray flipped = data.left(offset);
        for (int row = picture.height() - 1; row >= 0; --row)
            flipped += data.mid(offset + row * rowBytes, rowBytes);
        qToLittleEndian<qint32>(-picture.height(), reinterpret_cast<uchar*>(flipped.data()) + 22);
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(flipped), flipped.size());
    }
    QCOMPARE(LoadBitmapFile(path), original.convertToFormat(QImage::Format_RGB32));
    const QImage expected = ScaledPicture(LoadBitmapFile(path), shown, 1.0);
    QCOMPARE(expected.size(), shown);
    PictureStore pictures { RealTimeNs };
    QCOMPARE(pictures.Load(path, shown, 1.0), expected);
}

void TestPictureCache::largeBitmapsOfEveryKindAreReadShrunk_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QSize>("declared");
    // About a kilobyte, or four bytes a row, that decoded whole hold 64 million pixels.
    QTest::newRow("run-length 8 bits, ended at once")
        << PictureBombs::Rle8Bmp(16384, 3900) << QSize(16384, 3900);
    QTest::newRow("run-length 8 bits, no two rows alike")
        << PictureBombs::Rle8Bmp(16384, 3900, PictureBombs::RunRows::Marked) << QSize(16384, 3900);
    QTest::newRow("1 bit, 64 million pixels") << MonochromeBmp(16000, 4000) << QSize(16000, 4000);
    QImage palette
        = Picture(1001, 333, QColor(200, 40, 90)).convertToFormat(QImage::Format_Indexed8);
    QByteArray eightBits;
    QBuffer buffer(&eightBits);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && palette.save(&buffer, "BMP"));
    QTest::newRow("8 bits, palette") << eightBits << QSize(1001, 333);
}

// A face's file may declare far more pixels than a tile shows: whatever its kind, it comes back
// from reading already shrunk to the tile, as decoding it whole and then scaling shows it.
void TestPictureCache::largeBitmapsOfEveryKindAreReadShrunk()
{
    QFETCH(QByteArray, contents);
    QFETCH(QSize, declared);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("7.bmp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
    file.close();
    const QImage whole = LoadBitmapFile(path);
    QCOMPARE(whole.size(), declared);
    // Scaled from 32-bit pixels, as the game scaled every picture before.
    const QImage expected
        = ScaledPicture(whole.convertToFormat(QImage::Format_RGB32), TileSize, 1.0);

    const QImage read = ReadBitmapFile(path, path, nullptr, TileSize);
    QCOMPARE(read.size(), TileSize);
    QCOMPARE(read, expected);
    PictureStore pictures { RealTimeNs };
    QCOMPARE(pictures.Load(path, TileSize, 1.0), expected);
}

void TestPictureCache::pictureLimits_data()
{
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<bool>("loads");
    QTest::newRow("camera photo 6000 x 4000") << QSize(6000, 4000) << true;
    QTest::newRow("16384 wide") << QSize(16384, 100) << true;
    QTest::newRow("16384 high") << QSize(10, 16384) << true;
    QTest::newRow("64 million pixels") << QSize(16000, 4000) << true;
    QTest::newRow("16385 wide") << QSize(16385, 10) << false;
    QTest::newRow("16385 high") << QSize(10, 16385) << false;
    QTest::newRow("over 64 million pixels") << QSize(16000, 4001) << false;
    QTest::newRow("square at the side limit") << QSize(16384, 16384) << false;
}

// Players drop camera photos into the sets: those load; larger pictures are refused with
// their size, from the headers, before their pixels are read or allocated.
void TestPictureCache::pictureLimits()
{
    QFETCH(QSize, declared);
    QFETCH(bool, loads);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1.bmp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray content = MonochromeBmp(declared.width(), declared.height());
    // A refused picture is refused whole or cut short: its size alone decides.
    if (!loads)
        content.truncate(200);
    file.write(content);
    file.close();

    const QString failure = Failure([&] { QCOMPARE(LoadBitmapFile(path).size(), declared); });
    if (loads) {
        QCOMPARE(failure, QString());
        PictureStore pictures { RealTimeNs };
        QCOMPARE(pictures.Load(path, TileSize, 1.0).size(), TileSize);
    } else {
        QVERIFY2(failure.contains(path), qPrintable(failure));
        QVERIFY2(failure.contains(
                     QStringLiteral("%1 x %2 pixels").arg(declared.width()).arg(declared.height())),
            qPrintable(failure));
        QVERIFY2(failure.contains(QStringLiteral("at most 16384 a side and 64 million")),
            qPrintable(failure));
    }
}

namespace {

// What happens to the kept file after it was kept: dir is its folder, before its stamp then,
// other a picture unlike it. Failures are reported through QtTest.
using FileChange
    = std::function<void(const QDir& dir, const FileStamp& before, const QImage& other)>;

// The kept picture "Space.bmp", written anew as content with its times copied back, so that its
// inode, size and times stay as they were.
void RewriteInPlace(const QDir& dir, const FileStamp& before, const QByteArray& content)
{
    const QString kept = dir.filePath(QStringLiteral("Space.bmp"));
    QCOMPARE(content.size(), before.Size);
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write(content), content.size());
    file.close();
    QVERIFY(CopyTimesBack(kept, before));
    const std::optional<FileStamp> after = StampOf(kept);
    QVERIFY(after);
    QCOMPARE(after->Inode, before.Inode);
    QCOMPARE(after->Size, before.Size);
    QCOMPARE(after->ModifiedNs, before.ModifiedNs);
}

} // namespace

void TestPictureCache::aChangedFileShowsAsWithoutKeptPictures_data()
{
    QTest::addColumn<FileChange>("change");
    QTest::addColumn<bool>("keptServes");
    QTest::newRow("unchanged") << FileChange([](const QDir&, const FileStamp&, const QImage&) {})
                               << true;
    QTest::newRow("removed") << FileChange([](const QDir& dir, const FileStamp&, const QImage&) {
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("Space.bmp"))));
    }) << false;
    QTest::newRow("replaced, times copied back") << FileChange(
        [](const QDir& dir, const FileStamp& before, const QImage& other) {
            const QString fresh = dir.filePath(QStringLiteral("fresh.tmp"));
            QVERIFY(WriteBitmap(fresh, other));
            QVERIFY(CopyTimesBack(fresh, before));
            QCOMPARE(std::rename(QFile::encodeName(fresh).constData(),
                         QFile::encodeName(dir.filePath(QStringLiteral("Space.bmp"))).constData()),
                0);
        }) << false;
    QTest::newRow("rewritten in place, same size, times copied back") << FileChange(
        [](const QDir& dir, const FileStamp& before, const QImage& other) {
            QFile reference(dir.filePath(QStringLiteral("other.tmp")));
            QVERIFY(WriteBitmap(reference.fileName(), other));
            QVERIFY(reference.open(QIODevice::ReadOnly));
            RewriteInPlace(dir, before, reference.readAll());
        }) << false;
    QTest::newRow("rewritten as no bitmap, times copied back") << FileChange(
        [](const QDir& dir, const FileStamp& before, const QImage&) {
            RewriteInPlace(dir, before, QByteArray(int(before.Size), 'x'));
        }) << false;
    QTest::newRow("emptied") << FileChange([](const QDir& dir, const FileStamp&, const QImage&) {
        QFile file(dir.filePath(QStringLiteral("Space.bmp")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }) << false;
    QTest::newRow("another name now matches first") << FileChange(
        [](const QDir& dir, const FileStamp&, const QImage& other) {
            // "SPACE.bmp" sorts before "Space.bmp", so it is now the first match of
            // "space.BMP".
            QVERIFY(WriteBitmap(dir.filePath(QStringLiteral("SPACE.bmp")), other));
        }) << false;
}

// The kept pictures only save time: whatever happened to a file since it was kept, loading
// it fails or shows exactly what it would without them.
void TestPictureCache::aChangedFileShowsAsWithoutKeptPictures()
{
    QFETCH(FileChange, change);
    QFETCH(bool, keptServes);
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("Space.bmp"));
    const QString asked = dir.filePath(QStringLiteral("space.BMP"));
    QVERIFY(WriteBitmap(kept, Picture(120, 120, QColor(200, 40, 40))));
    // Kept only once the file and its folder have settled: the clock stands where they have, as
    // a player's files have long done.
    TestClock clock;
    QVERIFY(clock.SettleAt(kept));
    QVERIFY(clock.SettleAt(dir.path()));
    PictureStore pictures(clock.Reader());
    const QImage first = pictures.Load(asked, TileSize, 1.0);
    QCOMPARE(pictures.Load(asked, TileSize, 1.0), first);
    QCOMPARE(pictures.Counters().Decoded, 1);
    QCOMPARE(pictures.Counters().Reused, 1);

    const std::optional<FileStamp> before = StampOf(kept);
    QVERIFY(before);
    change(QDir(dir.path()), *before, Picture(120, 120, QColor(40, 200, 40)));
    if (QTest::currentTestFailed())
        return;

    QImage expected;
    const QString expectedFailure
        = Failure([&] { expected = ScaledPicture(LoadBitmapFile(asked), TileSize, 1.0); });
    QImage shown;
    const QString failure = Failure([&] { shown = pictures.Load(asked, TileSize, 1.0); });
    QCOMPARE(failure, expectedFailure);
    QCOMPARE(shown, expected);
    if (keptServes) {
        QCOMPARE(pictures.Counters().Reused, 2);
    } else {
        QCOMPARE(pictures.Counters().Reused, 1);
        QVERIFY(shown != first);
    }
}

// The same file in a tile and in the preview, or at another pixel ratio, is kept once for each.
void TestPictureCache::eachSizeAndRatioIsKeptApart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1.bmp"));
    const QImage original = Picture(120, 120, QColor(10, 10, 200));
    QVERIFY(WriteBitmap(path, original));
    TestClock clock;
    QVERIFY(clock.SettleAt(path));
    PictureStore pictures(clock.Reader());
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(
            pictures.Load(path, QSize(60, 60), 1.0), ScaledPicture(original, QSize(60, 60), 1.0));
        QCOMPARE(
            pictures.Load(path, QSize(60, 60), 2.0), ScaledPicture(original, QSize(60, 60), 2.0));
        QCOMPARE(
            pictures.Load(path, QSize(45, 45), 1.0), ScaledPicture(original, QSize(45, 45), 1.0));
    }
    QCOMPARE(pictures.Counters().Decoded, 3);
    QCOMPARE(pictures.Counters().Reused, 3);
    pictures.Clear();
    QCOMPARE(pictures.Load(path, QSize(60, 60), 1.0), ScaledPicture(original, QSize(60, 60), 1.0));
    QCOMPARE(pictures.Counters().Decoded, 1);
    QCOMPARE(pictures.Counters().Reused, 0);
}

void TestPictureCache::aFileIsKeptOnceItSettles_data()
{
    QTest::addColumn<qint64>("sinceChangeNs");
    QTest::addColumn<qint64>("decoded");
    QTest::newRow("written moments ago") << qint64(0) << qint64(2);
    QTest::newRow("a nanosecond short of settling") << SettleNs - 1 << qint64(2);
    QTest::newRow("settled") << SettleNs << qint64(1);
}

// A file changed moments ago may change again within the same tick of the file system's clock
// without its stamp showing it: such a file is read afresh at every load until it settles.
void TestPictureCache::aFileIsKeptOnceItSettles()
{
    QFETCH(qint64, sinceChangeNs);
    QFETCH(qint64, decoded);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1.bmp"));
    QVERIFY(WriteBitmap(path, Picture(60, 60, QColor(1, 2, 3))));
    const std::optional<FileStamp> stamp = StampOf(path);
    QVERIFY(stamp);
    TestClock clock { stamp->ChangedNs + sinceChangeNs };
    PictureStore pictures(clock.Reader());
    const QImage first = pictures.Load(path, TileSize, 1.0);
    QCOMPARE(pictures.Load(path, TileSize, 1.0), first);
    QCOMPARE(pictures.Counters().Decoded, decoded);
    QCOMPARE(pictures.Counters().Reused, 2 - decoded);
}

QTEST_GUILESS_MAIN(TestPictureCache)
#include "tst_picturecache.moc"
