// own
#include "aboutbox.h"
#include "board.h"
#include "boardtiles.h"
#include "leaderstable.h"
#include "leaderswindow.h"
#include "mainwindow.h"
#include "optionswindow.h"
#include "pictures.h"
#include "programfixture.h"
#include "system.h"
#include "windowcontrols.h"

// Qt
#include <QApplication>
#include <QLabel>
#include <QTest>

// Std
#include <memory>

// At 200 % the bundled pictures, 120 x 120, fill a tile of 60 x 60 points one screen pixel per
// picture pixel, and every window keeps its layout in points.
class TestHighDensity : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void runsAtTwiceTheDensity();
    void tilesDrawThePicturesPixelForPixel();
    void windowsKeepTheirLayout();

private:
    std::unique_ptr<ProgramFixture> m_fixture;

    TMainWindow& form() { return *m_fixture->Running->MainWindow; }
    GameState& game() { return m_fixture->Running->Game; }
    QImage drawn(QWidget* widget, const QRect& part = QRect(QPoint(0, 0), QSize(-1, -1)))
    {
        const QPixmap pixmap = widget->grab(part);
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    }
    // The part of the board at rect.
    QImage drawn(const QRect& rect) { return drawn(&form().Board(), rect); }
};

void TestHighDensity::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->Start();
}

void TestHighDensity::cleanup()
{
    const QStringList unexpected = m_fixture->Finish();
    m_fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
}

void TestHighDensity::runsAtTwiceTheDensity()
{
    QCOMPARE(form().devicePixelRatio(), 2.0);
    QCOMPARE(form().Board().grab(form().Board().PictureRect(1)).size(), QSize(120, 120));
}

void TestHighDensity::tilesDrawThePicturesPixelForPixel()
{
    const QImage back
        = LoadBitmapFile(ExeDir() + "Gfx/Animals/Space.bmp").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(back.size(), QSize(120, 120));
    for (const int cell : { 1, 18, 36 })
        QCOMPARE(drawn(form().Board().PictureRect(cell)), back);

    ClickTile(form(), 7);
    const QImage face
        = LoadBitmapFile(ExeDir() + QStringLiteral("Gfx/Animals/%1.bmp").arg(game().Faces[7]))
              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn(form().Board().PictureRect(7)), face);
    // Seen through the whole window too: the picture lies 5 points inside its tile.
    const QImage window = drawn(&form());
    const QPoint at = form().Board().mapTo(&form(), form().Board().PictureRect(7).topLeft()) * 2;
    QCOMPARE(window.copy(QRect(at, QSize(120, 120))), face);

    // Every tile, frame and picture, as a frame and a picture control of its own would show it.
    form().Board().Panel(8).SetColor(PanelColor::Blue);
    QCOMPARE(BoardAsPainted(form()), BoardOfWidgets(form(), m_fixture->Running->Pictures));
}

void TestHighDensity::windowsKeepTheirLayout()
{
    QCOMPARE(form().Board().size(), QSize(500, 505));
    QCOMPARE(ControlOf<QLabel>(form(), "pointsLabel")->pos(), QPoint(248, 462));
    QCOMPARE(ControlOf<QLabel>(form(), "scoreLabel")->pos(), QPoint(326, 462));
    QCOMPARE(drawn(&form().Board()).size(), QSize(1000, 1010));
    QCOMPARE(m_fixture->Running->LeadersWindow->size(), QSize(204, 235));
    QCOMPARE(m_fixture->Running->OptionsWindow->size(), QSize(314, 172));
    QCOMPARE(m_fixture->Running->AboutBox->size(), QSize(285, 157));
    QCOMPARE(ControlOf<TRxSlider>(*m_fixture->Running->OptionsWindow, "delaySlider")->geometry(),
        QRect(8, 104, 297, 33));
    QCOMPARE(ControlOf<TLeadersTable>(*m_fixture->Running->LeadersWindow, "Panel1")->geometry(),
        QRect(0, 0, 201, 233));
}

int main(int argc, char* argv[])
{
    // The density must be chosen before the application starts.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdensity.moc"
