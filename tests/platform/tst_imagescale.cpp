// own
#include "image.h"
#include "pictures.h"

// Qt
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// The picture control on a screen at 200 %, as high-density desktops run the program.
class TestImageScale : public QObject
{
    Q_OBJECT

private slots:
    void picturesOfTwiceTheControlsSizeStayCrisp();
    void largerPicturesKeepOnlyWhatIsDrawn();
};

namespace {

// A 120 x 120 picture of one-pixel stripes: any blur from scaling would show in it.
QImage Stripes(int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 0) : qRgb(0, 0, 160));
    return picture;
}

} // namespace

// At 200 % a 60 x 60 tile is 120 x 120 screen pixels: a 120 x 120 picture is drawn one picture
// pixel on one screen pixel, as sharp as it was made.
void TestImageScale::picturesOfTwiceTheControlsSizeStayCrisp()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QTemporaryDir dir;
    const QImage stripes = Stripes(120);
    QVERIFY(stripes.save(dir.filePath(QStringLiteral("1.bmp")), "BMP"));
    PictureStore pictures { RealTimeNs };
    QWidget window;
    auto* image = new TImage(&window, pictures);
    image->setGeometry(5, 5, 60, 60);
    image->LoadPicture(dir.filePath(QStringLiteral("1.BMP")));
    QCOMPARE(image->Picture().size(), QSize(120, 120));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage drawn = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn.size(), QSize(120, 120));
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            QCOMPARE(drawn.pixel(x, y), stripes.pixel(x, y));
}

// A camera-sized picture is kept only at the control's size in screen pixels.
void TestImageScale::largerPicturesKeepOnlyWhatIsDrawn()
{
    QTemporaryDir dir;
    QImage photo(1024, 768, QImage::Format_RGB32);
    photo.fill(QColor(30, 160, 90));
    QVERIFY(photo.save(dir.filePath(QStringLiteral("2.bmp")), "BMP"));
    PictureStore pictures { RealTimeNs };
    QWidget window;
    auto* image = new TImage(&window, pictures);
    image->setGeometry(0, 0, 45, 45);
    image->LoadPicture(dir.filePath(QStringLiteral("2.bmp")));
    QCOMPARE(image->Picture().size(), QSize(90, 90));
    QCOMPARE(image->Picture().pixelColor(44, 44), QColor(30, 160, 90));
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestImageScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_imagescale.moc"
