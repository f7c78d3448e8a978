// own
#include "board.h"
#include "boardtiles.h"
#include "mainwindow.h"
#include "optionswindow.h"
#include "program.h"
#include "programfixture.h"
#include "system.h"
#include "windowcontrols.h"

// Qt
#include <QComboBox>

#include <QDir>
#include <QFile>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Std
#include <memory>
#include <set>

namespace {

// Which tiles of the board have been painted since it was made, and which of them had been when
// the options window went.
class PaintsBeforeHiding : public QObject
{
public:
    // The filter goes on both the board and the options window; eventFilter tells them apart by
    // the watched pointer.
    PaintsBeforeHiding(TMainWindow& main, QWidget& window)
        : m_window(window)
    {
        main.Board().installEventFilter(this);
        window.installEventFilter(this);
    }

    // Cells, numbered 1 to CellCount, whose whole picture rectangle lay inside some paint event's
    // region; a cell painted only in part is never added.
    std::set<int> Painted;
    // A snapshot of Painted taken at the window's Hide event, so paints arriving after the window
    // has gone do not count toward it.
    std::set<int> PaintedWhenHidden;

protected:
    // Whatever is not the window is taken to be the board, so the cast to TBoard holds only
    // because the constructor installs the filter on those two objects alone.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window) {
            if (event->type() == QEvent::Hide)
                PaintedWhenHidden = Painted;
        } else if (event->type() == QEvent::Paint) {
            // Each cell's rectangle is intersected with the region, and only getting the whole
            // rectangle back counts; a region covering cells 1 and 2 adds both, while one covering
            // half of cell 3 adds nothing.
            const QRegion painted = static_cast<QPaintEvent*>(event)->region();
            const auto& board = static_cast<const TBoard&>(*watched);
            for (int cell = 1; cell <= CellCount; ++cell) {
                if (painted.intersected(board.PictureRect(cell))
                    == QRegion(board.PictureRect(cell)))
                    Painted.insert(cell);
            }
        }
        // Returning false lets every event go on to its target, so watching changes nothing in
        // what the program does.
        return false;
    }

private:
    // Only its address is used, compared with the watched object.
    QWidget& m_window;
};

} // namespace

// The options window inside the running program, over the picture sets beside the executable.
class TestProgramOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosingASetRetitlesAtOnceAndChangesTheBoardOnOk();
    void okWithoutChangeLeavesATileFaceUp();
    void boardIsIgnoredWhileTheWindowIsOpen();
    void ownSetFromXdgDataHomeIsDealt();
    void newDealIsPaintedBeforeTheWindowGoes_data();
    void newDealIsPaintedBeforeTheWindowGoes();

private:
    // Built and started afresh by init for every test function and torn down by cleanup, so each
    // test begins with a newly started program.
    std::unique_ptr<ProgramFixture> m_fixture;

    TMainWindow& form1() { return *m_fixture->Running->MainWindow; }
    TOptionsWindow& form4() { return *m_fixture->Running->OptionsWindow; }
    GameState& game() { return m_fixture->Running->Game; }
    QImage tile(int cell) { return ShownOnTile(form1(), cell); }
    void clickTile(int cell) { ClickTile(form1(), cell); }
};

void TestProgramOptions::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->Start();
}

void TestProgramOptions::cleanup()
{
    // Finish runs before the fixture is destroyed, and the check comes only after reset, so a
    // failing check still leaves no fixture behind.
    const QStringList unexpected = m_fixture->Finish();
    m_fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join("; ")));
}

// The player sees the chosen set's name at once, but the game in progress is not dealt away
// until the window closes.
void TestProgramOptions::choosingASetRetitlesAtOnceAndChangesTheBoardOnOk()
{
    // The starting set's back face and the Fruits back face must differ, or the tile comparisons
    // further down could not tell the two sets apart.
    const QImage animals = AnimalsBackOnTile(form1());
    const QImage fruits = OnTile(form1(), ExeDir() + "Gfx/Fruits/Space.bmp");
    QVERIFY(animals != fruits);

    ControlOf<QAction>(form1(), "optionsCommand")->trigger();
    QVERIFY(form4().isVisible());
    // The next check, that Fruits is the item right after the current Animals, is what lets a
    // single Down key below select Fruits.
    QCOMPARE(ControlOf<QComboBox>(form4(), "setList")->currentText(), QStringLiteral("Animals"));
    QCOMPARE(ControlOf<QComboBox>(form4(), "setList")
                 ->itemText(ControlOf<QComboBox>(form4(), "setList")->currentIndex() + 1),
        QStringLiteral("Fruits"));

    // Moving the selection retitles the main window and sets the game's SetDir at once, yet every
    // tile keeps the Animals back until OK is pressed.
    QTest::keyClick(ControlOf<QComboBox>(form4(), "setList"), Qt::Key_Down);
    QCOMPARE(form1().Caption(), QStringLiteral("Tavilo: Fruits"));
    QCOMPARE(game().SetDir, ExeDir() + "Gfx/Fruits/");
    for (int cell = 1; cell <= CellCount; ++cell)
        QCOMPARE(tile(cell), animals);

    QTest::mouseClick(ControlOf<QPushButton>(form4(), "okButton"), Qt::LeftButton);
    QVERIFY(!form4().isVisible());
    for (int cell = 1; cell <= CellCount; ++cell)
        QCOMPARE(tile(cell), fruits);
    QCOMPARE(form1().Caption(), QStringLiteral("Tavilo: Fruits"));
    QCOMPARE(game().InputState, InputState::Ready);
    // Nothing in the change of set may have raised a message box.
    QVERIFY(m_fixture->Boxes->Shown.isEmpty());
}

void TestProgramOptions::okWithoutChangeLeavesATileFaceUp()
{
    // Opening tile 1 leaves one face up; OK with nothing changed must not deal anew, so the open
    // cell and its picture must survive the window.
    clickTile(1);
    QCOMPARE(game().OpenCell, 1);
    const QImage faceUp = tile(1);

    ControlOf<QAction>(form1(), "optionsCommand")->trigger();
    QVERIFY(form4().isVisible());
    // Input is Busy while the window is open, which is what makes the board ignore clicks and New
    // in the next test.
    QCOMPARE(game().InputState, InputState::Busy);
    QTest::mouseClick(ControlOf<QPushButton>(form4(), "okButton"), Qt::LeftButton);

    QCOMPARE(game().InputState, InputState::Ready);
    QCOMPARE(game().OpenCell, 1);
    QCOMPARE(tile(1), faceUp);
    QCOMPARE(form1().Caption(), QStringLiteral("Tavilo: Animals"));
}

void TestProgramOptions::boardIsIgnoredWhileTheWindowIsOpen()
{
    ControlOf<QAction>(form1(), "optionsCommand")->trigger();
    // The faces are copied so they can be compared after the click and the New command, showing
    // that neither dealt anew.
    const auto faces = game().Faces.Items;
    clickTile(1);
    ControlOf<QAction>(form1(), "newCommand")->trigger();
    // OpenCell 0 means the click on tile 1 opened nothing.
    QCOMPARE(game().OpenCell, 0);
    QVERIFY(game().Faces.Items == faces);
    QTest::mouseClick(ControlOf<QPushButton>(form4(), "okButton"), Qt::LeftButton);
    // After OK, input is Ready again, so the very same click now opens tile 1.
    clickTile(1);
    QCOMPARE(game().OpenCell, 1);
}

// The program finds the player's own sets where XDG_DATA_HOME points, lists them after its
// own, and deals one from there.
void TestProgramOptions::ownSetFromXdgDataHomeIsDealt()
{
    // The running program is destroyed first, so that the next one starts while XDG_DATA_HOME
    // points into the temporary directory.
    m_fixture.reset();
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString family = data.filePath("tavilo/Gfx/Family");
    QVERIFY(QDir().mkpath(family));
    // The Fruits pictures are copied under tavilo/Gfx/Family, giving the own set a full set of
    // files under a name of its own.
    for (const QString& file : QDir(ExeDir() + "Gfx/Fruits").entryList(QDir::Files))
        QVERIFY(QFile::copy(ExeDir() + "Gfx/Fruits/" + file, family + "/" + file));
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->Start();
    // The old value is restored as soon as Start returns, so the Family entry checked below must
    // come from what the program found while starting.
    qputenv("XDG_DATA_HOME", previous);

    // The own set is listed but not chosen: the game still deals Animals.
    QCOMPARE(game().SetDir, ExeDir() + "Gfx/Animals/");
    ControlOf<QAction>(form1(), "optionsCommand")->trigger();
    QVERIFY(form4().isVisible());
    const int last = ControlOf<QComboBox>(form4(), "setList")->count() - 1;
    QCOMPARE(ControlOf<QComboBox>(form4(), "setList")->itemText(last), QStringLiteral("Family"));
    // findText returns the first match, so getting the last index back means no earlier item is
    // also called Family.
    QCOMPARE(ControlOf<QComboBox>(form4(), "setList")->findText("Family"), last);
    ControlOf<QComboBox>(form4(), "setList")->setFocus();
    // End jumps straight to the last item, which is Family.
    QTest::keyClick(ControlOf<QComboBox>(form4(), "setList"), Qt::Key_End);
    QCOMPARE(form1().Caption(), QStringLiteral("Tavilo: Family"));
    QTest::mouseClick(ControlOf<QPushButton>(form4(), "okButton"), Qt::LeftButton);

    QCOMPARE(game().SetDir, family + "/");
    const QImage back = OnTile(form1(), family + "/Space.bmp");
    for (int cell = 1; cell <= CellCount; ++cell)
        QCOMPARE(tile(cell), back);
    clickTile(1);
    // Faces[1] holds the picture number dealt to cell 1, and the face file is named by that
    // number; for example, face 7 would be drawn from "7.bmp" in the Family directory.
    const QString face = family + "/" + QString::number(game().Faces[1]) + ".bmp";
    QCOMPARE(tile(1), OnTile(form1(), face));
    QVERIFY(m_fixture->Boxes->Shown.isEmpty());
}

void TestProgramOptions::newDealIsPaintedBeforeTheWindowGoes_data()
{
    // One row changes the set, the other only the delay slider; in both, OK must deal anew and
    // paint the new deal before the window goes.
    QTest::addColumn<bool>("changeSet");
    QTest::newRow("another set") << true;
    QTest::newRow("another delay") << false;
}

// The window's going hands the focus back to the main window, whose frame a compositing window
// manager then redraws; GNOME's mutter may never learn of a board painted in that moment, and
// would keep showing the old one. So the new deal is on every tile before the window goes.
void TestProgramOptions::newDealIsPaintedBeforeTheWindowGoes()
{
    QFETCH(bool, changeSet);
    clickTile(1);
    ControlOf<QAction>(form1(), "optionsCommand")->trigger();
    // Waits until the main window is on screen, since an unexposed board would receive no paint
    // events to count.
    QVERIFY(QTest::qWaitForWindowExposed(&form1()));
    if (changeSet)
        QTest::keyClick(ControlOf<QComboBox>(form4(), "setList"), Qt::Key_Down);
    else
        QTest::keyClick(ControlOf<TRxSlider>(form4(), "delaySlider"), Qt::Key_Right);
    // Lets the paints caused by the key go by first, so that they are not counted below.
    QTest::qWait(0);

    // Installed only now, so Painted starts empty and counts only the paints that follow OK.
    PaintsBeforeHiding paints(form1(), form4());
    QTest::mouseClick(ControlOf<QPushButton>(form4(), "okButton"), Qt::LeftButton);
    QVERIFY(!form4().isVisible());
    // The tile opened at the start is closed again, which shows that a new deal was made in both
    // rows.
    QCOMPARE(game().OpenCell, 0);
    // Every cell must have been painted whole by the time the window's Hide event arrived.
    QCOMPARE(paints.PaintedWhenHidden.size(), std::size_t(CellCount));
}

QTEST_MAIN(TestProgramOptions)
#include "tst_programoptions.moc"
