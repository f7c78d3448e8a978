// own
#include "appicon.h"
#include "iconfiles.h"

// Qt
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

// Std
#include <algorithm>
#include <cmath>

// Checks the icon files installed for the desktop: every size is there, each is the painter's
// own picture, and the scalable one draws the same flower.
class TestAppIcons : public QObject
{
    Q_OBJECT

private slots:
    void everySizeIsThePaintersPicture();
    void windowIconIsThePaintersPicture_data();
    void windowIconIsThePaintersPicture();
    void iconIsABlueFlowerOnTransparency();
    void svgDrawsTheSameFlower_data();
    void svgDrawsTheSameFlower();
    void failureNamesTheFile();
};

namespace {

// The mean difference per channel of two images of one size, from 0 to 255, weighting colour
// by coverage so that the fringe of the antialiased edges counts as little as it shows.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0.0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * left.width() * left.height());
}

// The largest difference of one colour channel between two pixels that both images cover
// fully: inside the shapes, where antialiasing cannot explain it.
int LargestInsideDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAlpha(p) < 255 || qAlpha(q) < 255)
                continue;
            largest = std::max({ largest, std::abs(qRed(p) - qRed(q)),
                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
        }
    }
    return largest;
}

} // namespace

void TestAppIcons::everySizeIsThePaintersPicture()
{
    QTemporaryDir theme;
    QVERIFY(theme.isValid());
    QString error;
    QVERIFY2(WriteIconTheme(theme.path(), QStringLiteral("org.example.Game"), &error),
        qPrintable(error));

    for (const int size : IconSizes) {
        const QString path
            = theme.filePath(QStringLiteral("%1x%1/apps/org.example.Game.png").arg(size));
        QImage written(path, "PNG");
        QVERIFY2(!written.isNull(), qPrintable(path));
        QCOMPARE(written.size(), QSize(size, size));
        QVERIFY(written.hasAlphaChannel());
        QCOMPARE(written.convertToFormat(QImage::Format_ARGB32), RenderIcon(size));
    }
    QFile svg(theme.filePath(QStringLiteral("scalable/apps/org.example.Game.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QCOMPARE(svg.readAll(), RenderIconSvg());
    // Sizes the desktop would never look for stay out of the theme.
    QCOMPARE(QDir(theme.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
        qsizetype(IconSizes.size() + 1));
}

void TestAppIcons::iconIsABlueFlowerOnTransparency()
{
    // On the 48-unit grid the flower's heart is at (24, 16), a petal reaches up to about y = 3
    // and the stem runs down the middle to the bottom.
    const QImage icon = RenderIcon(48);
    for (const QPoint corner : { QPoint(0, 0), QPoint(47, 0), QPoint(0, 47), QPoint(47, 47) })
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);

    const QRgb petal = icon.pixel(24, 8);
    QCOMPARE(qAlpha(petal), 255);
    QVERIFY2(qBlue(petal) > qRed(petal) + 60 && qBlue(petal) > qGreen(petal) + 30,
        qPrintable(QColor(petal).name()));
    const QRgb heart = icon.pixel(24, 16);
    QVERIFY2(qRed(heart) > 200 && qGreen(heart) > 150 && qBlue(heart) < 120,
        qPrintable(QColor(heart).name()));
    const QRgb stem = icon.pixel(24, 28);
    QVERIFY2(qGreen(stem) > qRed(stem) + 40 && qGreen(stem) > qBlue(stem) + 40,
        qPrintable(QColor(stem).name()));
}

void TestAppIcons::svgDrawsTheSameFlower_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("48, the drawing's own grid") << 48;
    QTest::newRow("256, the largest file") << 256;
}

void TestAppIcons::svgDrawsTheSameFlower()
{
    // Desktops scale the SVG for sizes between the files; it must keep every colour, gradient
    // and outline of the painter's picture, not only its shapes.
    QFETCH(int, size);
    QSvgRenderer renderer(RenderIconSvg());
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 48, 48));

    QImage fromSvg(size, size, QImage::Format_ARGB32_Premultiplied);
    fromSvg.fill(Qt::transparent);
    QPainter painter(&fromSvg);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();

    const QImage painted = RenderIcon(size);
    const double difference = MeanDifference(fromSvg, painted);
    QVERIFY2(difference < 1.0, qPrintable(QString::number(difference)));
    const int inside
        = LargestInsideDifference(fromSvg.convertToFormat(QImage::Format_ARGB32), painted);
    QVERIFY2(inside < 48, qPrintable(QString::number(inside)));
}

void TestAppIcons::failureNamesTheFile()
{
    QTemporaryDir theme;
    QVERIFY(theme.isValid());
    // A file where the folder of the 32-pixel icon should go.
    QFile blocker(theme.filePath(QStringLiteral("32x32")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QString error;
    QVERIFY(!WriteIconTheme(theme.path(), QStringLiteral("game"), &error));
    QVERIFY2(error.contains(QStringLiteral("32x32/apps/game.png")), qPrintable(error));
}

void TestAppIcons::windowIconIsThePaintersPicture_data()
{
    // The sides whose pictures the program keeps from its build, and one it paints when asked.
    QTest::addColumn<int>("side");
    for (const int side : AppIconSides)
        QTest::addRow("%d, kept", side) << side;
    QTest::newRow("20, painted") << 20;
}

void TestAppIcons::windowIconIsThePaintersPicture()
{
    QFETCH(int, side);
    QImage painted(side, side, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    PaintAppIcon(painter, QRectF(0.0, 0.0, side, side));
    painter.end();

    const QImage shown = AppIcon()
                             .pixmap(QSize(side, side))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown, painted);
}

QTEST_MAIN(TestAppIcons)
#include "tst_appicons.moc"
