// own
#include "board.h"
#include "filestamp.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "newgame.h"
#include "optionswindow.h"
#include "pictures.h"
#include "program.h"
#include "services.h"
#include "system.h"
#include "windowcontrols.h"

// Qt
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Std
#include <memory>

namespace {

// A set of 1024 x 1024 pictures, as a player's camera pictures come: a back and 18 faces.
void WriteLargeSet(const QString& folder)
{
    QDir().mkpath(folder);
    for (int n = 0; n <= FaceCount; ++n) {
        QImage picture(1024, 1024, QImage::Format_RGB888);
        picture.fill(QColor::fromHsv(n * 19, 200, 220));
        for (int y = 0; y < 1024; y += 64)
            for (int x = 0; x < 1024; ++x)
                picture.setPixelColor(x, y, Qt::black);
        picture.save(
            folder + (n == 0 ? QStringLiteral("Space.bmp") : QStringLiteral("%1.bmp").arg(n)),
            "BMP");
    }
}

// Waits until the files are old enough for their decoded copies to be kept.
bool WaitSettled(const QString& folder)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const std::optional<FileStamp> stamp = StampOf(folder + name);
        while (stamp && !Settled(*stamp, RealTimeNs()) && clock.elapsed() < 10000)
            QTest::qSleep(50);
    }
    return clock.elapsed() < 10000;
}

// Counts a widget's paints.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

} // namespace

class BenchBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void newGame_data();
    void newGame();
    void tileClick_data();
    void tileClick();
    void tileRepaint();
    void optionsOpening_data();
    void optionsOpening();
    void previewTick_data();
    void previewTick();

private:
    void useSet(const QString& set);

    QTemporaryDir m_workFolder;
    QTemporaryDir m_gfx;
    // The real system: the figures are of the program as it runs.
    TSystem m_system;
    std::unique_ptr<MessageBoxes> m_boxes;
    std::unique_ptr<Program> m_program;
    QString m_previousFolder;
};

void BenchBoard::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_workFolder.path());
    WriteLargeSet(m_gfx.filePath(QStringLiteral("Large/")));
    QVERIFY(WaitSettled(m_gfx.filePath(QStringLiteral("Large/"))));
    m_boxes = std::make_unique<MessageBoxes>();
    m_program
        = std::make_unique<Program>(m_system, *m_boxes, ProgramPlaces::OfThisSystem(QString()));
    m_program->MainWindow->Show();
    QVERIFY(QTest::qWaitForWindowExposed(m_program->MainWindow));
}

void BenchBoard::cleanupTestCase()
{
    m_program.reset();
    QVERIFY2(m_boxes->Unexpected.isEmpty(), qPrintable(m_boxes->Unexpected.join("; ")));
    QDir::setCurrent(m_previousFolder);
}

void BenchBoard::useSet(const QString& set)
{
    GameState& game = m_program->Game;
    game.SetDir = set == QLatin1String("bundled") ? ExeDir() + QStringLiteral("Gfx/Animals/")
                                                  : m_gfx.filePath(QStringLiteral("Large/"));
    game.InputState = InputState::Ready;
    // The first deal decodes the pictures; the benchmark measures the deals after it.
    NewGame(game, m_program->Ports());
    for (int n = 1; n <= FaceCount; ++n)
        m_program->Pictures.Load(game.SetDir + QStringLiteral("%1.bmp").arg(n),
            m_program->MainWindow->Board().PictureRect(1).size(),
            m_program->MainWindow->Board().devicePixelRatioF());
}

void BenchBoard::newGame_data()
{
    QTest::addColumn<QString>("set");
    QTest::newRow("bundled") << "bundled";
    QTest::newRow("1024x1024") << "large";
}

// NewGame on the real main window's tiles, which load the back picture from its file.
void BenchBoard::newGame()
{
    QFETCH(QString, set);
    useSet(set);
    const PictureCacheCounts before = m_program->Pictures.Counters();
    QBENCHMARK { NewGame(m_program->Game, m_program->Ports()); }
    QCOMPARE(m_program->Pictures.Counters().Decoded, before.Decoded);
}

void BenchBoard::tileClick_data() { newGame_data(); }

// From the mouse press's arrival in a tile to the end of the tile's repaint with its face, which
// the event loop paints at its next pass. Each round first puts the tile back to waiting, so
// the click turns it up again.
void BenchBoard::tileClick()
{
    QFETCH(QString, set);
    useSet(set);
    GameState& game = m_program->Game;
    TBoard* board = &m_program->MainWindow->Board();
    PaintCounter paints(board);
    const QPointF inside = board->PictureRect(1).topLeft() + QPointF(30, 30);
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        game.OpenCell = 0;
        game.InputState = InputState::Ready;
        const int painted = paints.Paints;
        QMouseEvent press(QEvent::MouseButtonPress, inside, board->mapToGlobal(inside),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, board->mapToGlobal(inside),
            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(board, &press);
        QApplication::sendEvent(board, &release);
        QElapsedTimer clock;
        clock.start();
        while (paints.Paints == painted && clock.elapsed() < 1000)
            QCoreApplication::processEvents();
    }
    QCOMPARE(game.OpenCell, 1);
    QVERIFY(paints.Paints > 0);
}

// The baseline of a click: the tile's repaint alone, with nothing loaded.
void BenchBoard::tileRepaint()
{
    useSet(QStringLiteral("bundled"));
    ITile& tile = m_program->MainWindow->Board().Tile(1);
    QBENCHMARK { tile.Update(); }
}

void BenchBoard::optionsOpening_data()
{
    QTest::addColumn<int>("sets");
    QTest::newRow("1 set") << 1;
    QTest::newRow("10000 sets") << 10000;
}

// From OptionsClick to the Options window's first paint, with that many set folders.
void BenchBoard::optionsOpening()
{
    QFETCH(int, sets);
    QTemporaryDir gfx;
    QDir folder(gfx.path());
    folder.mkdir(QStringLiteral("Animals"));
    for (int n = 1; n < sets; ++n)
        folder.mkdir(QStringLiteral("Set %1").arg(n, 5, 10, QLatin1Char('0')));
    TMainWindow& main = *m_program->MainWindow;
    GameState& game = m_program->Game;
    game.SetName = QStringLiteral("Animals/");
    game.SetDir = gfx.path() + QStringLiteral("/Animals/");
    auto* options = new TOptionsWindow(m_program->Windows, &main, game, m_program->Ports(),
        m_program->Pictures, gfx.path(), m_program->Places.OwnSets);
    PaintCounter paints(options);
    // The window's first opening also sets up what any window needs once; the figure is of
    // the openings after it.
    auto open = [&] {
        game.InputState = InputState::Ready;
        paints.Paints = 0;
        options->Show();
        QElapsedTimer clock;
        clock.start();
        while (paints.Paints == 0 && clock.elapsed() < 10000)
            QCoreApplication::processEvents();
    };
    open();
    options->OkClick();
    QBENCHMARK
    {
        open();
        // Closed again without a change, which costs microseconds.
        options->OkClick();
    }
    QCOMPARE(ControlOf<QComboBox>(*options, "setList")->count(), sets);
    delete options;
}

void BenchBoard::previewTick_data()
{
    QTest::addColumn<bool>("kept");
    QTest::newRow("picture kept") << true;
    QTest::newRow("picture decoded") << false;
}

// One tick of the preview once its picture is kept; the baseline decodes it at every tick.
void BenchBoard::previewTick()
{
    QFETCH(bool, kept);
    TMainWindow& main = *m_program->MainWindow;
    GameState& game = m_program->Game;
    game.SetName = QStringLiteral("Animals/");
    game.SetDir = ExeDir() + QStringLiteral("Gfx/Animals/");
    game.InputState = InputState::Ready;
    main.OptionsClick();
    TOptionsWindow* options = m_program->OptionsWindow;
    for (int n = 0; n <= FaceCount; ++n)
        options->PreviewTimerTick();
    game.PreviewFrame = 3;
    QBENCHMARK
    {
        if (!kept)
            m_program->Pictures.Clear();
        options->PreviewTimerTick();
        game.PreviewFrame = 3;
    }
    options->OkClick();
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    BenchBoard bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_board.moc"
