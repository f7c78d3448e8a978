// own
#include "fakegame.h"
#include "messageboxes.h"
#include "optionswindow.h"
#include "picturestore.h"
#include "windowcontrols.h"

// Qt
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Std
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each picture of a test set is one flat colour: the back is colour 0, face n colour n.
QColor PictureColour(int picture) { return QColor::fromHsv(picture * 19, 255, 255); }

void WritePicture(const QString& path, int picture)
{
    // Eight by eight pixels is enough, since Shown reads only the pixel at (0, 0) to tell the
    // pictures apart.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(PictureColour(picture));
    // The format is given outright rather than taken from the name. A failed save ends only this
    // helper through QVERIFY: the test is marked failed but its caller goes on.
    QVERIFY(image.save(path, "BMP"));
}

// A set folder with "Space.bmp" and 1.bmp to 18.bmp, less the pictures named in missing.
void MakeSet(const QString& folder, const QStringList& missing = {})
{
    // mkpath makes every missing parent as well, so a set under the player's folder
    // (share/tavilo/Gfx/...) needs no earlier step.
    QVERIFY(QDir().mkpath(folder));
    // Names in missing are compared exactly, so { "Space.bmp" } leaves out the back and { "7.bmp"
    // } leaves out face 7.
    if (!missing.contains("Space.bmp"))
        WritePicture(folder + "/Space.bmp", 0);
    for (int face = 1; face <= FaceCount; ++face) {
        const QString name = QString::number(face) + ".bmp";
        if (!missing.contains(name))
            WritePicture(folder + "/" + name, face);
    }
}

// Fires timer as its interval running out would, at once: the test drives the preview's ticks
// and waits for no clock.
void Fire(QTimer* timer)
{
    // A stopped timer has no timer id to match, so firing it would prove nothing; the check makes
    // a stopped preview fail the test here.
    QVERIFY(timer->isActive());
    QTimerEvent tick(timer->timerId());
    // sendEvent delivers the event at once to QTimer's own handler, which emits timeout only when
    // the event's id is the timer's. That is why the id is taken from the timer itself.
    QCoreApplication::sendEvent(timer, &tick);
}

} // namespace

// The options window over a picture folder of the test's own, on a board of fake tiles.
struct OptionsWindow
{
    // Every folder of the test lies in Temp and goes with the fixture. Gfx and Own are declared
    // after it because their initialisers read it: members are set up in declaration order.
    QTemporaryDir Temp;
    // The game's own sets; like Own, it exists only once a test makes it.
    QString Gfx = Temp.filePath("Gfx");
    // The player's own sets; missing unless a test makes it.
    QString Own = Temp.filePath("share/tavilo/Gfx");
    FakeBoard Board;
    // A reference into the board, so the window and the test read and write one and the same game
    // state.
    GameState& Game = Board.Game;
    TWindowServices Services;
    PictureStore Pictures { RealTimeNs };
    // Owner must be declared after Services, which it is built from.
    TForm Owner { Services, nullptr, TBorderStyle::Single, TPosition::ScreenCenter, false };
    // Left null until the constructor body runs, once every member it is built from exists.
    TOptionsWindow* Form = nullptr;
    // The set the window last told the program it chose.
    QString Chosen = QStringLiteral("Animals");

    // The boxes must outlive the fixture. init makes them first, and cleanup drops the fixture
    // before them.
    explicit OptionsWindow(IMessageBoxes& boxes)
        : Services { boxes }
    {
        // The set's name carries a trailing "/" and its folder the full path with one. The tests
        // compare both forms.
        Game.SetName = QStringLiteral("Animals/");
        Game.SetDir = Gfx + "/Animals/";
        // The window is made before any set folder exists. The tests make their folders afterwards
        // and only then call Open, so the list is read when the window is shown.
        Form = new TOptionsWindow(Services, &Owner, Game, Board.Ports(), Pictures, Gfx, Own);
        // Form is the connection's context, so the lambda is disconnected when the window is
        // destroyed. Chosen keeps "Animals" until the window names another set.
        QObject::connect(
            Form, &TOptionsWindow::SetChosen, Form, [this](const QString& name) { Chosen = name; });
    }

    void Open()
    {
        Form->Show();
        QVERIFY(Form->isVisible());
    }

    QStringList Listed() const
    {
        QStringList names;
        // Items are read in the combo's own order, so a comparison also checks the sorting and
        // that own sets come after the game's sets.
        for (int i = 0; i < ControlOf<QComboBox>(*Form, "setList")->count(); ++i)
            names << ControlOf<QComboBox>(*Form, "setList")->itemText(i);
        return names;
    }

    // The picture the preview shows: 0 the back, n face n, -1 none yet.
    int Shown() const
    {
        const QImage& picture = ControlOf<TImage>(*Form, "previewImage")->Picture();
        // A null picture means no tick has loaded anything yet.
        if (picture.isNull())
            return -1;
        // Tries the back (0) and then faces 1 to FaceCount, matching each one's exact colour.
        for (int n = 0; n <= FaceCount; ++n) {
            if (picture.pixel(0, 0) == PictureColour(n).rgb())
                return n;
        }
        // A picture of no known colour gives -2, which matches no value a test expects.
        return -2;
    }

    // The deal is recognised by the "hint on" entry it leaves in the board's log.
    bool Dealt() const { return Board.Log.contains(QStringLiteral("hint on")); }

    // What the board and the host were asked, less the events a tick of the preview lets run:
    // under load a tick may come before a test's next step.
    QStringList BoardLog() const
    {
        QStringList log = Board.Log;
        log.removeAll(QStringLiteral("process"));
        return log;
    }
};

class TestOptionsWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before, and cleanup after, each test function and each of its data rows,
    // so every row gets fresh boxes and a fresh picture folder.
    void init();
    void cleanup();

    void listsPlainFoldersAndSelectsTheCurrentSet_data();
    void listsPlainFoldersAndSelectsTheCurrentSet();
    void onlyTheFirst255EntriesAreSearched_data();
    void onlyTheFirst255EntriesAreSearched();
    void okWithNothingSelectedKeepsTheCurrentSet_data();
    void okWithNothingSelectedKeepsTheCurrentSet();
    void setWhoseNameIsNoTextIsListedAndChosen();
    void ownSetIsListedAfterTheGamesAndDealtFromItsFolder();
    void nameClashTakesTheSetBesideTheExecutable();

    void firstOpeningMovesTheSliderYetChangesNothing();
    void okWithoutChangeKeepsTheGame();
    void anyChangeDealsOnOk_data();
    void anyChangeDealsOnOk();
    void choosingASetIsToldAtOnce();
    void enterPressesOkWhereverTheFocusIs_data();
    void enterPressesOkWhereverTheFocusIs();
    void onlyOkClosesTheWindow();
    void arrowsOnOkLeaveTheFocusThere_data();
    void arrowsOnOkLeaveTheFocusThere();

    void previewStopsOnAPictureThatFails_data();
    void previewStopsOnAPictureThatFails();
    void previewFollowsTheTimer();
    void delayZeroStopsThePreviewUntilAValueAboveZero();

private:
    std::unique_ptr<MessageBoxes> m_boxes;
    // Declared after m_boxes, which it keeps a reference to through the window's services.
    std::unique_ptr<OptionsWindow> w;
};

void TestOptionsWindow::init()
{
    m_boxes = std::make_unique<MessageBoxes>();
    // Made after m_boxes and given a reference to it.
    w = std::make_unique<OptionsWindow>(*m_boxes);
    QVERIFY(w->Temp.isValid());
}

void TestOptionsWindow::cleanup()
{
    // The window is destroyed first, so any box it raises on the way still lands in Unexpected
    // before the check below.
    w.reset();
    // The message joins every unexpected box, one per line, so a failure shows what was asked.
    QVERIFY2(m_boxes->Unexpected.isEmpty(), qPrintable(m_boxes->Unexpected.join('\n')));
    m_boxes.reset();
}

void TestOptionsWindow::listsPlainFoldersAndSelectsTheCurrentSet_data()
{
    // Entries: "Name" a folder, "Name:ro" a folder without owner write, "Name:file" a file,
    // "Name->Target" a link.
    QTest::addColumn<bool>("gfxExists");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("setName");
    QTest::addColumn<QStringList>("listed");
    // The combo's expected current index, -1 for no selection.
    QTest::addColumn<int>("selected");

    // Sorted without regard to case: "alpha", "beta", "Gamma". The current "beta/" is then at
    // index 1.
    QTest::newRow("sets by name without case")
        << true << QStringList { "beta", "Gamma", "alpha" } << "beta/"
        << QStringList { "alpha", "beta", "Gamma" } << 1;
    // "Locked" is made with mode 0555, so the owner may read it but not write. It is not listed
    // even though it is the current set.
    QTest::newRow("read-only folder left out") << true << QStringList { "Animals", "Locked:ro" }
                                               << "Locked/" << QStringList { "Animals" } << -1;
    // "Linked" is a symbolic link to the real "Animals" folder and is left out, though it points
    // at a listed set.
    QTest::newRow("link to a set left out") << true << QStringList { "Animals", "Linked->Animals" }
                                            << "Linked/" << QStringList { "Animals" } << -1;
    // Hidden folders, including "..x", and plain files are left out. Only "Animals" remains, at
    // index 0.
    QTest::newRow("dot folders and files left out")
        << true << QStringList { ".cache", "..x", "Animals", "Fruits:file", "notes.txt:file" }
        << "Animals/" << QStringList { "Animals" } << 0;
    // The name is compared with its letter case, though the pictures are not.
    QTest::newRow("other letter case selects nothing")
        << true << QStringList { "animals" } << "Animals/" << QStringList { "animals" } << -1;
    QTest::newRow("empty set name selects nothing")
        << true << QStringList { "Animals" } << "" << QStringList { "Animals" } << -1;
    // An empty Gfx folder and a Gfx folder that is missing both give an empty list and no
    // selection.
    QTest::newRow("no sets") << true << QStringList {} << "Animals/" << QStringList {} << -1;
    QTest::newRow("no Gfx folder") << false << QStringList {} << "Animals/" << QStringList {} << -1;
}

void TestOptionsWindow::listsPlainFoldersAndSelectsTheCurrentSet()
{
    QFETCH(bool, gfxExists);
    QFETCH(QStringList, entries);
    QFETCH(QString, setName);
    QFETCH(QStringList, listed);
    QFETCH(int, selected);
    // With no Gfx folder the row has no entries, so the loop below makes nothing.
    if (gfxExists)
        QVERIFY(QDir().mkpath(w->Gfx));
    QStringList readOnly;
    for (const QString& entry : entries) {
        // The bare name is the part before ":" and before "->": "Locked:ro" gives "Locked", and
        // "Linked->Animals" gives "Linked".
        const QString path = w->Gfx + "/" + entry.section(':', 0, 0).section("->", 0, 0);
        if (entry.endsWith(":file")) {
            QFile file(path);
            // Opening for writing creates an empty file. The file is closed when it goes out of
            // scope.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (entry.contains("->")) {
            // The target "Animals" is relative, so the link resolves inside Gfx, beside the link.
            QVERIFY(QFile::link(entry.section("->", 1), path));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        if (entry.endsWith(":ro")) {
            // Folders marked ":ro" were made by the branch above and only lose write access here.
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0555), 0);
            readOnly << path;
        }
    }
    w->Game.SetName = setName;
    // Kept so that the no-selection branch can prove Open left the folder untouched.
    const QString setDir = w->Game.SetDir;

    w->Open();
    // Write access is given back once the list has been read. Otherwise the temporary folder could
    // not be removed after the test.
    for (const QString& path : readOnly)
        ::chmod(QFile::encodeName(path).constData(), 0755);

    QCOMPARE(w->Listed(), listed);
    QCOMPARE(ControlOf<QComboBox>(*w->Form, "setList")->currentIndex(), selected);
    // A selection rewrites the label, the name with its "/" and the folder under Gfx.
    if (selected >= 0) {
        const QString chosen = listed[selected];
        QCOMPARE(ControlOf<QLabel>(*w->Form, "setNameLabel")->text(), chosen);
        QCOMPARE(w->Game.SetName, chosen + "/");
        QCOMPARE(w->Game.SetDir, w->Gfx + "/" + chosen + "/");
    } else {
        // Nothing selected: the current set stays as it was.
        QCOMPARE(ControlOf<QLabel>(*w->Form, "setNameLabel")->text(),
            setName.chopped(setName.isEmpty() ? 0 : 1));
        QCOMPARE(w->Game.SetName, setName);
        QCOMPARE(w->Game.SetDir, setDir);
    }
}

void TestOptionsWindow::onlyTheFirst255EntriesAreSearched_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("selected");
    // Position 254 is the last of the 255 entries searched, counting from 0, so it is still found
    // and selected.
    QTest::newRow("last searched position") << 254 << 254;
    QTest::newRow("first position not searched") << 255 << -1;
    QTest::newRow("far down") << 299 << -1;
}

void TestOptionsWindow::onlyTheFirst255EntriesAreSearched()
{
    QFETCH(int, position);
    QFETCH(int, selected);
    for (int n = 0; n < 300; ++n)
        QVERIFY(QDir().mkpath(w->Gfx + QStringLiteral("/Set%1").arg(n, 3, 10, QLatin1Char('0'))));
    w->Game.SetName = QStringLiteral("Set%1/").arg(position, 3, 10, QLatin1Char('0'));
    w->Open();
    // All 300 folders are listed, though only the first 255 are searched for the current set.
    QCOMPARE(ControlOf<QComboBox>(*w->Form, "setList")->count(), 300);
    QCOMPARE(ControlOf<QComboBox>(*w->Form, "setList")->currentIndex(), selected);
    // A set that is not found keeps its name rather than being cleared.
    QCOMPARE(w->Game.SetName, QStringLiteral("Set%1/").arg(position, 3, 10, QLatin1Char('0')));
}

void TestOptionsWindow::okWithNothingSelectedKeepsTheCurrentSet_data()
{
    QTest::addColumn<bool>("folderGone");
    QTest::addColumn<int>("bundledSets");
    // "Family" is never made, so the current set's folder is gone and one game set is listed.
    QTest::newRow("own set's folder removed during play") << true << 1;
    // "Family" exists, but the 300 game sets before it push it to index 300, past the entries
    // searched.
    QTest::newRow("own set beyond the searched entries") << false << 300;
}

// A current set the list does not select must not turn into no set at all: every tile would
// then fail on a path of the bundled folder until a restart.
void TestOptionsWindow::okWithNothingSelectedKeepsTheCurrentSet()
{
    QFETCH(bool, folderGone);
    QFETCH(int, bundledSets);
    for (int n = 0; n < bundledSets; ++n)
        QVERIFY(QDir().mkpath(w->Gfx + QStringLiteral("/Set%1").arg(n, 3, 10, QLatin1Char('0'))));
    if (!folderGone)
        MakeSet(w->Own + "/Family");
    w->Game.SetName = QStringLiteral("Family/");
    w->Game.SetDir = w->Own + "/Family/";
    // Ready before opening, so the test can check that OK gives the game back its input without a
    // deal.
    w->Game.InputState = InputState::Ready;

    w->Open();
    QCOMPARE(ControlOf<QComboBox>(*w->Form, "setList")->currentIndex(), -1);
    // A tick reads the back from the current folder: it fails with "ERROR" when the folder is gone
    // and leaves the caption blank when it is there.
    w->Form->PreviewTimerTick();
    QCOMPARE(ControlOf<TBevelPanel>(*w->Form, "previewPanel")->Caption(),
        folderGone ? QStringLiteral("ERROR") : QString());
    QTest::mouseClick(ControlOf<QPushButton>(*w->Form, "okButton"), Qt::LeftButton);

    QVERIFY(!w->Form->isVisible());
    QVERIFY(!w->Dealt());
    QCOMPARE(w->Game.InputState, InputState::Ready);
    QCOMPARE(w->Game.SetName, QStringLiteral("Family/"));
    QCOMPARE(w->Game.SetDir, w->Own + "/Family/");
    // Chosen still holds the fixture's starting value, so the window named no other set.
    QCOMPARE(w->Chosen, QStringLiteral("Animals"));
}

// A set copied from another system may carry such a name; choosing it must not bring the
// program down, though its pictures cannot be found.
void TestOptionsWindow::setWhoseNameIsNoTextIsListedAndChosen()
{
    MakeSet(w->Gfx + "/Animals");
    // Made from raw bytes, so the name reaches the disk as those bytes and not as text.
    QCOMPARE(::mkdir((QFile::encodeName(w->Gfx) + "/Z\xFF").constData(), 0755), 0);
    w->Open();
    // The list shows the byte that cannot be read as text as the Unicode replacement character.
    const QString name = QStringLiteral("Z") + QChar(QChar::ReplacementCharacter);
    QCOMPARE(w->Listed(), (QStringList { "Animals", name }));

    // Down moves from "Animals", index 0, to this set, index 1.
    QTest::keyClick(ControlOf<QComboBox>(*w->Form, "setList"), Qt::Key_Down);
    QCOMPARE(ControlOf<QLabel>(*w->Form, "setNameLabel")->text(), name);
    QCOMPARE(w->Chosen, name);
    w->Form->PreviewTimerTick();
    // Its pictures cannot be found, so the tick fails onto the panel.
    QCOMPARE(ControlOf<TBevelPanel>(*w->Form, "previewPanel")->Caption(), QStringLiteral("ERROR"));
    ::rmdir((QFile::encodeName(w->Gfx) + "/Z\xFF").constData());
}

// A player's own set is listed after the game's sets; its pictures are read from the folder
// it was found in, by the preview, the deal and every later opening.
void TestOptionsWindow::ownSetIsListedAfterTheGamesAndDealtFromItsFolder()
{
    MakeSet(w->Gfx + "/Animals");
    MakeSet(w->Gfx + "/Fruits");
    MakeSet(w->Own + "/Family");
    w->Open();
    QCOMPARE(w->Listed(), (QStringList { "Animals", "Fruits", "Family" }));
    QCOMPARE(w->Game.SetDir, w->Gfx + "/Animals/");

    ControlOf<QComboBox>(*w->Form, "setList")->setFocus();
    // End selects the last entry, which is the own set, since own sets follow the game's.
    QTest::keyClick(ControlOf<QComboBox>(*w->Form, "setList"), Qt::Key_End);
    QCOMPARE(w->Chosen, QStringLiteral("Family"));
    QCOMPARE(w->Game.SetName, QStringLiteral("Family/"));
    QCOMPARE(w->Game.SetDir, w->Own + "/Family/");
    w->Form->PreviewTimerTick();
    // 0 is the back's colour, read from the player's folder, the only "Family" there is.
    QCOMPARE(w->Shown(), 0);
    QCOMPARE(ControlOf<TBevelPanel>(*w->Form, "previewPanel")->Caption(), QString());

    QTest::mouseClick(ControlOf<QPushButton>(*w->Form, "okButton"), Qt::LeftButton);
    QVERIFY(w->Dealt());
    // The tile is given a path in the own folder, so the deal also used that folder.
    QCOMPARE(w->Board.Tile(1).Shown, w->Own + "/Family/SPACE.bmp");

    // Opening again finds the set by its name and keeps its folder.
    w->Game.SetDir.clear();
    w->Open();
    QCOMPARE(ControlOf<QComboBox>(*w->Form, "setList")->currentText(), QStringLiteral("Family"));
    QCOMPARE(w->Game.SetDir, w->Own + "/Family/");
}

// The set that comes with the game wins: the player's set of the same name is not listed
// and none of its pictures is read.
void TestOptionsWindow::nameClashTakesTheSetBesideTheExecutable()
{
    MakeSet(w->Gfx + "/Animals");
    // This clashing set has no back. Any picture read from it would fail the tick.
    MakeSet(w->Own + "/Animals", { "Space.bmp" });
    MakeSet(w->Own + "/Family");
    w->Open();
    QCOMPARE(w->Listed(), (QStringList { "Animals", "Family" }));
    QCOMPARE(w->Game.SetDir, w->Gfx + "/Animals/");
    w->Form->PreviewTimerTick();
    // The back is shown, so it was read from the game's "Animals" folder.
    QCOMPARE(w->Shown(), 0);

    QTest::keyClick(ControlOf<QComboBox>(*w->Form, "setList"), Qt::Key_Down);
    QCOMPARE(w->Game.SetDir, w->Own + "/Family/");
    // Back up from "Family" to "Animals", which must return to the game's folder, not the
    // player's.
    QTest::keyClick(ControlOf<QComboBox>(*w->Form, "setList"), Qt::Key_Up);
    QCOMPARE(w->Chosen, QStringLiteral("Animals"));
    QCOMPARE(w->Game.SetDir, w->Gfx + "/Animals/");
    QTest::mouseClick(ControlOf<QPushButton>(*w->Form, "okButton"), Qt::LeftButton);
    QCOMPARE(w->Board.Tile(1).Shown, w->Gfx + "/Animals/SPACE.bmp");
    QCOMPARE(ControlOf<TBevelPanel>(*w->Form, "previewPanel")->Caption(), QString());
}

// The slider starts at 100 and the delay at 500; moving it on the first opening is no change
// of the player's, so OK right after must not deal.
void TestOptionsWindow::firstOpeningMovesTheSliderYetChangesNothing()
{
    MakeSet(w->Gfx + "/Animals");
    // Before the first opening the slider still has its starting value and the preview is not
    // running.
    QCOMPARE(ControlOf<TRxSlider>(*w->Form, "delaySlider")->Value(), 100);
    QVERIFY(!ControlOf<QTimer>(*w->Form, "previewTimer")->isActive());
    // Set off zero to show that opening restarts the preview at frame 0.
    w->Game.PreviewFrame = 7;
    w->Game.InputState = InputState::Ready;

    w->Open();
    QCOMPARE(ControlOf<TRxSlider>(*w->Form, "delaySlider")->Value(), 500);
    QCOMPARE(w->Game.Delay, 500);
    QCOMPARE(ControlOf<QLabel>(*w->Form, "delayValue")->text(), QStringLiteral("500 ms"));
    // The game is Busy while the window is open and takes no input.
    QCOMPARE(w->Game.InputState, InputState::Busy);
    QCOMPARE(ControlOf<QComboBox>(*w->Form, "setList")->currentText(), QStringLiteral("Animals"));
    QCOMPARE(w->Game.PreviewFrame, 0);
    QVERIFY(ControlOf<QTimer>(*w->Form, "previewTimer")->isActive());
    // The preview runs at the game's delay, here 500 ms.
    QCOMPARE(ControlOf<QTimer>(*w->Form, "previewTimer")->interval(), 500);
    QVERIFY(!w->Form->SettingsChanged);
    QCOMPARE(w->Chosen, QStringLiteral("Animals"));
    // Opening asks nothing of the board, apart from events a tick may let run.
    QVERIFY(w->BoardLog().isEmpty());
}

void TestOptionsWindow::okWithoutChangeKeepsTheGame()
{
    MakeSet(w->Gfx + "/Animals");
    // Two pairs cleared, which is four tiles, as ClearedCount shows after OK.
    w->Board.ClearPairs(2);
    w->Game.OpenCell = 9;
    w->Game.Score = 230;
    // A copy of the faces, to prove OK leaves their order as it was.
    const auto faces = w->Game.Faces;
    w->Open();
    // Written again after Open, so the check after OK sees only what OK did to the score.
    w->Game.Score = 230;

    QTest::mouseClick(ControlOf<QPushButton>(*w->Form, "okButton"), Qt::LeftButton);
    QVERIFY(!w->Form->isVisible());
    QCOMPARE(w->Game.InputState, InputState::Ready);
    QCOMPARE(w->Game.Score, 230);
    QCOMPARE(w->Game.OpenCell, 9);
    QCOMPARE(w->Game.ClearedCount, 4);
    QVERIFY(w->Game.Faces.Items == faces.Items);
    QVERIFY(w->BoardLog().isEmpty());
    QVERIFY(!ControlOf<QTimer>(*w->Form, "previewTimer")->isActive());
    // After OK the timer is stopped and also disabled, not just idle.
    QVERIFY(!w->Form->PreviewTimerEnabled());
}

void TestOptionsWindow::anyChangeDealsOnOk_data()
{
    // Keys sent to the set list and to the delay slider, then the set dealt and the delay expected
    // afterwards.
    QTest::addColumn<QList<int>>("comboKeys");
    QTest::addColumn<QList<int>>("sliderKeys");
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("delay");
    QTest::newRow("other set") << QList<int> { Qt::Key_Down } << QList<int> {} << "Fruits" << 500;
    // Even a change undone before OK deals: the window keeps no record of where it started.
    QTest::newRow("other set and back")
        << QList<int> { Qt::Key_Down, Qt::Key_Up } << QList<int> {} << "Animals" << 500;
    // One Right step adds 50 ms: 500 becomes 550.
    QTest::newRow("delay") << QList<int> {} << QList<int> { Qt::Key_Right } << "Animals" << 550;
    QTest::newRow("delay and back")
        << QList<int> {} << QList<int> { Qt::Key_Right, Qt::Key_Left } << "Animals" << 500;
}

void TestOptionsWindow::anyChangeDealsOnOk()
{
    QFETCH(QList<int>, comboKeys);
    QFETCH(QList<int>, sliderKeys);
    QFETCH(QString, set);
    QFETCH(int, delay);
    MakeSet(w->Gfx + "/Animals");
    MakeSet(w->Gfx + "/Fruits");
    // Non-zero, so the deal's reset of the score to 0 can be seen.
    w->Game.Score = 230;
    w->Open();
    for (int key : comboKeys)
        QTest::keyClick(ControlOf<QComboBox>(*w->Form, "setList"), Qt::Key(key));
    for (int key : sliderKeys)
        QTest::keyClick(ControlOf<TRxSlider>(*w->Form, "delaySlider"), Qt::Key(key));
    QVERIFY(w->Form->SettingsChanged);
    // The settings have changed, but nothing has been dealt before OK.
    QVERIFY2(!w->Dealt(), "the board changes only when the window closes");

    QTest::mouseClick(ControlOf<QPushButton>(*w->Form, "okButton"), Qt::LeftButton);
    QVERIFY(!w->Form->isVisible());
    QVERIFY(w->Dealt());
    // Tile 36 is given a path in the set the row ends on.
    QCOMPARE(w->Board.Tile(36).Shown, w->Gfx + "/" + set + "/SPACE.bmp");
    QCOMPARE(w->Game.Score, 0);
    QCOMPARE(w->Game.Delay, delay);
    QCOMPARE(w->Game.InputState, InputState::Ready);
    QVERIFY(!ControlOf<QTimer>(*w->Form, "previewTimer")->isActive());
}

void TestOptionsWindow::choosingASetIsToldAtOnce()
{
    MakeSet(w->Gfx + "/Animals");
    MakeSet(w->Gfx + "/Fruits");
    w->Open();
    // Choosing a set must keep the preview's speed.
    const int interval = ControlOf<QTimer>(*w->Form, "previewTimer")->interval();
    // Set off zero to prove that choosing a set restarts the preview at frame 0.
    w->Game.PreviewFrame = 5;

    QTest::keyClick(ControlOf<QComboBox>(*w->Form, "setList"), Qt::Key_Down);
    QCOMPARE(w->Chosen, QStringLiteral("Fruits"));
    QCOMPARE(ControlOf<QLabel>(*w->Form, "setNameLabel")->text(), QStringLiteral("Fruits"));
    QCOMPARE(w->Game.SetName, QStringLiteral("Fruits/"));
    QCOMPARE(w->Game.SetDir, w->Gfx + "/Fruits/");
    QCOMPARE(w->Game.PreviewFrame, 0);
    QVERIFY(ControlOf<QTimer>(*w->Form, "previewTimer")->isActive());
    QCOMPARE(ControlOf<QTimer>(*w->Form, "previewTimer")->interval(), interval);
    QVERIFY(w->Form->SettingsChanged);
    QVERIFY(!w->Dealt());
    w->Form->PreviewTimerTick();
    // Both sets have the same colours, so this shows only that the first tick after the choice
    // reads the back again.
    QCOMPARE(w->Shown(), 0);
}

void TestOptionsWindow::enterPressesOkWhereverTheFocusIs_data()
{
    // The control of the window that gets the focus.
    using Control = std::function<QWidget*(TOptionsWindow&)>;
    // A function rather than a widget: the data rows are built before init makes the window, so
    // the control can only be looked up in the test.
    QTest::addColumn<Control>("focus");
    QTest::newRow("OK") << Control(
        [](TOptionsWindow& form) -> QWidget* { return ControlOf<QPushButton>(form, "okButton"); });
    QTest::newRow("list") << Control(
        [](TOptionsWindow& form) -> QWidget* { return ControlOf<QComboBox>(form, "setList"); });
    QTest::newRow("slider") << Control(
        [](TOptionsWindow& form) -> QWidget* { return ControlOf<TRxSlider>(form, "delaySlider"); });
}

void TestOptionsWindow::enterPressesOkWhereverTheFocusIs()
{
    using Control = std::function<QWidget*(TOptionsWindow&)>;
    QFETCH(Control, focus);
    MakeSet(w->Gfx + "/Animals");
    w->Open();
    // Focus is only given to an active window, so the test waits for activation first.
    QVERIFY(QTest::qWaitForWindowActive(w->Form));
    // OK holds the focus when the window opens.
    QCOMPARE(QApplication::focusWidget(), ControlOf<QPushButton>(*w->Form, "okButton"));
    QWidget* target = focus(*w->Form);
    target->setFocus();
    // The focus moves by events, so QTRY polls until it has arrived.
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(!w->Form->isVisible());
    QCOMPARE(w->Game.InputState, InputState::Ready);
}

// Without a change only OK makes the game ready again, so nothing else may close the window.
void TestOptionsWindow::onlyOkClosesTheWindow()
{
    MakeSet(w->Gfx + "/Animals");
    w->Open();
    QVERIFY(QTest::qWaitForWindowActive(w->Form));
    // Escape sent to the window itself leaves it open.
    QTest::keyClick(w->Form, Qt::Key_Escape);
    QVERIFY(w->Form->isVisible());
    // close returns false when the window refuses to close.
    QVERIFY(!w->Form->close());
    QVERIFY(w->Form->isVisible());
    // The game stays Busy, since the window is still open.
    QCOMPARE(w->Game.InputState, InputState::Busy);
    QVERIFY(w->Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!w->Form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

void TestOptionsWindow::arrowsOnOkLeaveTheFocusThere_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("Left") << int(Qt::Key_Left);
}

// An arrow on OK neither moves the focus into the list nor, pressed again, changes the set
// there unawares; Tab still leaves OK.
void TestOptionsWindow::arrowsOnOkLeaveTheFocusThere()
{
    QFETCH(int, key);
    MakeSet(w->Gfx + "/Animals");
    // Three sets, so repeated arrows that reached the list would change the set.
    MakeSet(w->Gfx + "/Birds");
    MakeSet(w->Gfx + "/Cars");
    w->Open();
    QVERIFY(QTest::qWaitForWindowActive(w->Form));
    QCOMPARE(QApplication::focusWidget(), ControlOf<QPushButton>(*w->Form, "okButton"));
    // Each press goes to whatever holds the focus, so if an arrow moved the focus, the next ones
    // would land in the list.
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), ControlOf<QPushButton>(*w->Form, "okButton"));
    QCOMPARE(w->Game.SetName, QStringLiteral("Animals/"));
    QCOMPARE(w->Game.Delay, 500);
    QVERIFY(!w->Form->SettingsChanged);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab moves from OK to the set list.
    QCOMPARE(QApplication::focusWidget(), ControlOf<QComboBox>(*w->Form, "setList"));
}

void TestOptionsWindow::previewStopsOnAPictureThatFails_data()
{
    QTest::addColumn<QString>("missing");
    // The value Shown gives after each tick, in order, and the frame expected after the last.
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("frame");
    // The back, then faces 1 to 6. The tick for face 7 fails and the preview stays on face 6 with
    // frame 7, for ten ticks in all.
    QTest::newRow("no face 7") << "7.bmp" << QList<int> { 0, 1, 2, 3, 4, 5, 6, 6, 6, 6 } << 7;
    // Without a back nothing is ever shown, and the frame stays at 0.
    QTest::newRow("no back") << "Space.bmp" << QList<int> { -1, -1, -1 } << 0;
}

// The preview's steps are the game's rules (tst_optionsrules); these prove that the window's
// ticks show the set's own files, whose back is spelt "Space.bmp", and that a failure reaches
// the panel and no message box.
void TestOptionsWindow::previewStopsOnAPictureThatFails()
{
    QFETCH(QString, missing);
    QFETCH(QList<int>, shown);
    QFETCH(int, frame);
    MakeSet(w->Gfx + "/Animals", { missing });
    w->Open();
    QList<int> seen;
    for (qsizetype tick = 0; tick < shown.size(); ++tick) {
        // Ticks are called directly, with no timer, so the count of ticks is exact.
        w->Form->PreviewTimerTick();
        seen << w->Shown();
    }
    QCOMPARE(seen, shown);
    QCOMPARE(w->Game.PreviewFrame, frame);
    QCOMPARE(ControlOf<TBevelPanel>(*w->Form, "previewPanel")->Caption(), QStringLiteral("ERROR"));
    // The failure goes to the panel alone; no message box is shown.
    QVERIFY(m_boxes->Shown.isEmpty());
}

void TestOptionsWindow::previewFollowsTheTimer()
{
    MakeSet(w->Gfx + "/Animals");
    w->Game.Delay = 50;
    w->Open();
    // The timer's interval is the game's delay.
    QCOMPARE(ControlOf<QTimer>(*w->Form, "previewTimer")->interval(), 50);
    const int frame = w->Game.PreviewFrame;
    Fire(ControlOf<QTimer>(*w->Form, "previewTimer"));
    Fire(ControlOf<QTimer>(*w->Form, "previewTimer"));
    // At least two frames on: a real tick may also fall in between under load.
    QVERIFY(w->Game.PreviewFrame >= frame + 2);
    // Past the back, a face is showing.
    QVERIFY(w->Shown() >= 1);
    QTest::mouseClick(ControlOf<QPushButton>(*w->Form, "okButton"), Qt::LeftButton);
    QVERIFY(!ControlOf<QTimer>(*w->Form, "previewTimer")->isActive());
}

void TestOptionsWindow::delayZeroStopsThePreviewUntilAValueAboveZero()
{
    MakeSet(w->Gfx + "/Animals");
    w->Open();
    QVERIFY(ControlOf<QTimer>(*w->Form, "previewTimer")->isActive());
    // Home takes the slider to its lowest value, 0.
    QTest::keyClick(ControlOf<TRxSlider>(*w->Form, "delaySlider"), Qt::Key_Home);
    QCOMPARE(w->Game.Delay, 0);
    QCOMPARE(ControlOf<QLabel>(*w->Form, "delayValue")->text(), QStringLiteral("0 ms"));
    // A delay of 0 stops the timer.
    QVERIFY(!ControlOf<QTimer>(*w->Form, "previewTimer")->isActive());

    QTest::keyClick(ControlOf<TRxSlider>(*w->Form, "delaySlider"), Qt::Key_Right);
    // One Right step from 0 gives 50, and the timer runs again at that interval.
    QCOMPARE(ControlOf<QTimer>(*w->Form, "previewTimer")->interval(), 50);
    Fire(ControlOf<QTimer>(*w->Form, "previewTimer"));
    QVERIFY(w->Game.PreviewFrame >= 1);
    QTest::mouseClick(ControlOf<QPushButton>(*w->Form, "okButton"), Qt::LeftButton);

    // Opened with delay 0 the preview does not run at all, though its clock is enabled.
    w->Game.Delay = 0;
    w->Open();
    // The label shows the game's delay of 0 ms.
    QCOMPARE(ControlOf<QLabel>(*w->Form, "delayValue")->text(), QStringLiteral("0 ms"));
    QVERIFY(w->Form->PreviewTimerEnabled());
    // Enabled yet not running: with a delay of 0 the preview never starts.
    QVERIFY(!ControlOf<QTimer>(*w->Form, "previewTimer")->isActive());
}

// QTEST_MAIN supplies main with an application object, which the widgets need. The moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestOptionsWindow)
#include "tst_optionswindow.moc"
