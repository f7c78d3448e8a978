// own
#include "faultydisk.h"
#include "messageboxes.h"
#include "photos.h"
#include "picturesetswindow.h"
#include "picturestore.h"
#include "setfiles.h"
#include "setfolders.h"
#include "testsystem.h"
#include "windowrules.h"

// Qt
#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Std
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

// The window of the player's own picture sets, played by keyboard: its access keys, the list's
// arrows and Delete, Escape. The desktop's dialogs are answered by the test, the sets are made
// for real in a data folder of the test's own, and removed sets go to its trash.

namespace {

// The names a German player sees: Animals, beside the executable, is "Tiere".
class GermanSetNames : public ISetContents
{
public:
    // No set has partner faces or words here.
    QList<int> PartnerFaces(const QString& /*setDir*/) override { return {}; }
    QStringList Words(const QString& /*setDir*/) override { return {}; }
    QString ShownName(const QString& setDir, const QString& folderName) override
    {
        // Only the game's own "Animals" folder, matched by its full path, gets a German name;
        // every other set keeps its folder's name.
        return setDir == SetFolderPath(BundledSetsDir(), QStringLiteral("Animals"))
            ? QStringLiteral("Tiere")
            : folderName;
    }
};

// Answers the window's dialogs in the player's place, and notes what was asked.
class FakeSetDialogs : public ISetDialogs
{
public:
    // Returned by ChooseFolder; empty unless a test sets it.
    QString Folder;
    // An empty optional unless a test sets it, unlike Back and Partners, which hold an empty
    // string.
    std::optional<QString> Name;
    std::optional<QString> Back = QString();
    std::optional<QString> Partners = QString();
    // Every question in the order it was asked. AskName logs the name it suggests, as in "name
    // Garden".
    QStringList Asked;

    QString ChooseFolder(QWidget*) override
    {
        Asked << "folder";
        return Folder;
    }
    std::optional<QString> AskName(
        QWidget*, const QString&, const QString&, const QString& suggested) override
    {
        Asked << "name " + suggested;
        return Name;
    }
    std::optional<QString> ChooseBack(QWidget*) override
    {
        Asked << "back";
        return Back;
    }
    std::optional<QString> ChoosePartners(QWidget*) override
    {
        Asked << "partners";
        return Partners;
    }
};

// Presses the button by its access key, the key its caption's "&" marks, with Alt; the button
// shows itself pressed for a moment, as for a click, and acts when it comes up.
void PressAccessKey(QPushButton* button)
{
    const QString caption = button->text();
    const qsizetype mark = caption.indexOf('&');
    // A "&" must be followed by a letter, or the button has no access key to press.
    QVERIFY2(mark >= 0 && mark + 1 < caption.size(), qPrintable(caption));
    // The letter after the mark, upper-cased: a caption "&Open" would give the key O.
    const QKeySequence key(caption.mid(mark + 1, 1).toUpper());
    // Sent to whichever widget holds the focus, as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key[0].key()), Qt::AltModifier);
    // Checked right after the key, while the button still shows itself pressed.
    QVERIFY2(button->isDown(), qPrintable(caption));
    // QTRY waits until the button comes up again, which is when it acts.
    QTRY_VERIFY(!button->isDown());
}

QStringList Listed(const QListWidget& list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
        names << list.item(row)->text();
    return names;
}

} // namespace

class TestPictureSetsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newSetFromAFolderIsMadeAndListed();
    void refusedNamesWriteNothing_data();
    void refusedNamesWriteNothing();
    void tooFewPhotosAreNamedInTheWindow();
    void diskRefusalsAreToldInTheWindow_data();
    void diskRefusalsAreToldInTheWindow();
    void partnersComeFromASecondFolder_data();
    void partnersComeFromASecondFolder();
    void renameKeepsTheGameOnItsSet();
    void removeAsksThenMovesToTheTrash();
    void cancelAndClosingLeaveNothing_data();
    void cancelAndClosingLeaveNothing();
    void onlyOwnSetsAreListedAndTheGameWaits();
    void everyControlIsNamedAndTheProgressIsRead();

private:
    // Valid only from init until cleanup. The "end" row of cancelAndClosingLeaveNothing resets it
    // before that.
    TPictureSetsWindow& window() { return *m_window; }
    // The window's controls, found by the names they are made with.
    template <class Control> Control* control(const char* name)
    {
        // Asks the window for its contents before the lookup, so the named controls can be found.
        window().EnsureContents();
        auto* found = window().findChild<Control*>(QLatin1String(name));
        if (!found)
            qFatal("the picture sets window has no %s", name);
        return found;
    }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }
    QListWidget* setList() { return control<QListWidget>("setList"); }
    QLabel* status() { return control<QLabel>("status"); }
    QProgressBar* progressBar() { return control<QProgressBar>("progress"); }
    void open();
    // A set of the player's own, copied from a bundled one.
    void ownSet(const QString& name);
    void writePhotos(const QString& folder, int count, QSize size = QSize(64, 48));

    // A new temporary folder for each test, which cleanup removes once the window is gone.
    std::unique_ptr<QTemporaryDir> m_data;
    QString m_own;
    QString m_bundled;
    MessageBoxes m_boxes;
    // Declared after m_boxes, since it is built from it.
    TWindowServices m_services { m_boxes };
    TestSystem m_system;
    FakeSetDialogs m_dialogs;
    FaultyDisk m_disk;
    // A clock that always reads 0.
    PictureStore m_pictures { [] { return qint64(0); } };
    GameState m_game;
    GermanSetNames m_setNames;
    // Made in init after every member it is given, and reset in cleanup.
    std::unique_ptr<TPictureSetsWindow> m_window;
};

void TestPictureSetsWindow::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    // The trash is the home folder's where the sets lie on the home folder's disk.
    qputenv("HOME", QFile::encodeName(m_data->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->filePath("share")));
    m_own = OwnSetsDir();
    // The player's sets lie under XDG_DATA_HOME, as the path checked here shows.
    QCOMPARE(m_own, m_data->filePath("share/tavilo/Gfx"));
    m_bundled = BundledSetsDir();
    // These members persist from one test to the next, unlike the folder and the window, so they
    // are reset by hand.
    m_boxes.Shown.clear();
    m_boxes.Unexpected.clear();
    m_dialogs = FakeSetDialogs();
    m_disk = FaultyDisk();
    m_game = GameState();
    // Ready before opening, so a test can see the window hold the game's input.
    m_game.InputState = InputState::Ready;
    m_game.SetName = "Animals/";
    m_game.SetDir = SetFolderPath(m_bundled, "Animals");
    m_window = std::make_unique<TPictureSetsWindow>(m_services, nullptr, m_game, m_system,
        m_dialogs, m_disk, m_pictures, m_bundled, m_own, &m_setNames);
}

void TestPictureSetsWindow::cleanup()
{
    // The window goes first, so a box raised while it is destroyed is counted, and before the
    // folder it writes to is removed.
    m_window.reset();
    QCOMPARE(m_boxes.Unexpected, QStringList());
    m_data.reset();
}

void TestPictureSetsWindow::open()
{
    window().Show();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void TestPictureSetsWindow::ownSet(const QString& name)
{
    const QString folder = QDir(m_own).filePath(name);
    QVERIFY(QDir().mkpath(folder));
    // An own set gets a copy of every file of the game's "Animals" set.
    const QDir animals(QDir(m_bundled).filePath("Animals"));
    for (const QString& file : animals.entryList(QDir::Files))
        QVERIFY(QFile::copy(animals.filePath(file), QDir(folder).filePath(file)));
}

void TestPictureSetsWindow::writePhotos(const QString& folder, int count, QSize size)
{
    QVERIFY(QDir().mkpath(folder));
    // Large photos are one photo many times over: only their size matters.
    const bool large = size.width() > 1000;
    QByteArray photo;
    for (int n = 1; n <= count; ++n) {
        // A large photo is encoded once and written again and again. A small one gets its own
        // colour each time: hue (n * 19) % 360, so n = 20 gives 20.
        if (photo.isEmpty() || !large) {
            photo = Photos::Encoded(Photos::Banded(size.width(), size.height(),
                                        QColor::fromHsv((n * 19) % 360, 200, 200)),
                "PNG");
        }
        // Named "1.png", "2.png" and so on, up to count.
        QFile file(QDir(folder).filePath(QStringLiteral("%1.png").arg(n)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(photo);
    }
}

void TestPictureSetsWindow::newSetFromAFolderIsMadeAndListed()
{
    ownSet("Family");
    const QString photos = m_data->filePath("Photos/Garden");
    // Twenty photos, two more than the 18 pictures a set needs.
    writePhotos(photos, 20);
    m_dialogs.Folder = photos;
    m_dialogs.Name = "Garden";
    open();
    QCOMPARE(Listed(*setList()), QStringList { "Family" });
    // The spy is made before the press, so every step of the bar is recorded.
    QSignalSpy progress(progressBar(), &QProgressBar::valueChanged);
    PressAccessKey(button("newButton"));
    // Making goes on after the key is handled. The test waits up to 20 seconds for it to end.
    QTRY_VERIFY_WITH_TIMEOUT(!window().Making(), 20000);
    // The folder's name is offered, the drawn back is taken.
    QCOMPARE(m_dialogs.Asked, (QStringList { "folder", "name Garden", "back", "partners" }));
    QVERIFY2(status()->text().contains("Made the set \"Garden\""), qPrintable(status()->text()));
    // Each photo and each file written moved the bar on, to its end.
    QVERIFY(progress.size() >= FaceCount);
    QCOMPARE(progress.last().first().toInt(), progressBar()->maximum());
    QCOMPARE(Listed(*setList()), (QStringList { "Family", "Garden" }));
    QCOMPARE(setList()->currentItem()->text(), QStringLiteral("Garden"));
    QVERIFY(!setList()->currentItem()->icon().isNull());
    // Options lists it after the game's own sets.
    const QList<TPictureSetEntry> sets = ListPictureSets({ m_bundled, m_own });
    QVERIFY(sets.contains(TPictureSetEntry { "Garden", m_own }));
    // The new folder holds a set and nothing else.
    QCOMPARE(CheckSetFolder(QDir(m_own).filePath("Garden")), SetFolderCheck::SetOnly);
}

void TestPictureSetsWindow::refusedNamesWriteNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    // Part of the status text that must appear.
    QTest::addColumn<QString>("said");
    QTest::newRow("new, a bundled set's name") << "new"
                                               << "Animals"
                                               << "Tavilo comes with a set named \"Animals\"";
    // Options would list two sets the player reads as "Tiere".
    QTest::newRow("new, a bundled set's name as the player reads it")
        << "new"
        << "Tiere"
        << "Tavilo comes with a set named \"Tiere\"";
    QTest::newRow("new, an own set's name") << "new"
                                            << "Family"
                                            << "a set named \"Family\"";
    // A name starting with "." would make a hidden folder.
    QTest::newRow("new, hidden") << "new"
                                 << ".Garden"
                                 << "beginning with \".\"";
    QTest::newRow("rename, a bundled set's name") << "rename"
                                                  << "Fruits"
                                                  << "Tavilo comes with a set named \"Fruits\"";
    QTest::newRow("rename, a bundled set's name as the player reads it")
        << "rename"
        << "Tiere"
        << "Tavilo comes with a set named \"Tiere\"";
    QTest::newRow("rename, another own set's name") << "rename"
                                                    << "Holiday"
                                                    << "a set named \"Holiday\"";
    // A "/" in a name would reach into a subfolder.
    QTest::newRow("rename, a path") << "rename"
                                    << "a/b"
                                    << "\"/\"";
}

void TestPictureSetsWindow::refusedNamesWriteNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, said);
    ownSet("Family");
    ownSet("Holiday");
    const QString photos = m_data->filePath("Photos/Garden");
    writePhotos(photos, 18);
    m_dialogs.Folder = photos;
    m_dialogs.Name = name;
    open();
    // The own folder's contents, hidden entries included, before the press. Nothing may be added
    // to them.
    const QStringList before = QDir(m_own).entryList(QDir::AllEntries | QDir::Hidden);
    setList()->setFocus();
    // Home selects "Family", the first own set. A rename therefore renames it, and "Holiday"
    // clashes.
    QTest::keyClick(setList(), Qt::Key_Home);
    PressAccessKey(command == "new" ? button("newButton") : button("renameButton"));
    // The name is refused before any making starts.
    QVERIFY(!window().Making());
    QVERIFY2(status()->text().contains(said), qPrintable(status()->text()));
    // The back is never asked for after a refused name.
    QVERIFY(!m_dialogs.Asked.contains("back"));
    QCOMPARE(QDir(m_own).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void TestPictureSetsWindow::tooFewPhotosAreNamedInTheWindow()
{
    const QString photos = m_data->filePath("Photos/Few");
    writePhotos(photos, 12);
    // Two files that cannot be read as pictures, beside the 12 good ones.
    for (const char* broken : { "13 torn.png", "14 empty.jpg" }) {
        QFile file(QDir(photos).filePath(broken));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    m_dialogs.Folder = photos;
    m_dialogs.Name = "Few";
    open();
    PressAccessKey(button("newButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!window().Making(), 20000);
    const QString said = status()->text();
    // 12 pictures read of the 18 needed, and the two files that failed.
    QVERIFY2(said.startsWith("12 of the 18 pictures needed: these 2 files could not be read:"),
        qPrintable(said));
    QVERIFY2(said.contains("13 torn.png: ") && said.contains("14 empty.jpg: "), qPrintable(said));
    // A screen reader reads the same.
    QCOMPARE(QAccessible::queryAccessibleInterface(status())->text(QAccessible::Name), said);
    // A set that falls short leaves nothing in the own folder.
    QCOMPARE(QDir(m_own).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

// A disk that is full or read-only, or a folder of sets closed to the player, is said in the
// window with the file or folder it concerns and the system's reason; nothing stays behind.
void TestPictureSetsWindow::diskRefusalsAreToldInTheWindow_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("failingWrite");
    QTest::addColumn<QString>("named");
    // The row's write number, and the file its failure must name, relative to the own folder; an
    // empty name means the own folder itself.
    QTest::newRow("disk full in face 10") << ENOSPC << 11 << "Full/10.bmp";
    QTest::newRow("read-only disk") << EROFS << 0 << "";
    QTest::newRow("folder closed to the player") << EACCES << 0 << "";
}

void TestPictureSetsWindow::diskRefusalsAreToldInTheWindow()
{
    QFETCH(int, failure);
    QFETCH(int, failingWrite);
    QFETCH(QString, named);
    const QString photos = m_data->filePath("Photos/Full");
    writePhotos(photos, FaceCount);
    m_dialogs.Folder = photos;
    m_dialogs.Name = "Full";
    m_disk.Failure = failure;
    m_disk.FailingWrite = failingWrite;
    open();
    PressAccessKey(button("newButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!window().Making(), 20000);
    const QString said = status()->text();
    QVERIFY2(said.startsWith("Nothing was written: "), qPrintable(said));
    const QString concerned
        = QDir::toNativeSeparators(named.isEmpty() ? m_own : QDir(m_own).filePath(named));
    // The message must hold the path with the system's separators, ": ", and the system's text for
    // the error.
    QVERIFY2(said.contains(concerned + ": " + QString::fromLocal8Bit(std::strerror(failure))),
        qPrintable(said));
    QCOMPARE(QAccessible::queryAccessibleInterface(status())->text(QAccessible::Name), said);
    QCOMPARE(QDir(m_own).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
    // No set is listed after the failure.
    QCOMPARE(Listed(*setList()), QStringList());
}

void TestPictureSetsWindow::partnersComeFromASecondFolder_data()
{
    // How many partner photos the second folder holds, and what the window then says.
    QTest::addColumn<int>("partners");
    QTest::addColumn<QString>("said");
    // One partner photo more than the faces need.
    QTest::newRow("one for every face") << FaceCount + 1 << "Made the set \"Garden\"";
    // 17 partners for 18 faces. Nothing is written.
    QTest::newRow("one too few") << FaceCount - 1
                                 << "17 of the 18 pictures needed: the folder holds no more";
}

void TestPictureSetsWindow::partnersComeFromASecondFolder()
{
    QFETCH(int, partners);
    QFETCH(QString, said);
    const QString photos = m_data->filePath("Photos/Garden");
    writePhotos(photos, FaceCount);
    m_dialogs.Partners = m_data->filePath("Photos/Neighbours");
    // Partner photos are 48 by 64 pixels, upright, where the faces' photos are 64 by 48.
    writePhotos(*m_dialogs.Partners, partners, QSize(48, 64));
    m_dialogs.Folder = photos;
    m_dialogs.Name = "Garden";
    open();
    QSignalSpy progress(progressBar(), &QProgressBar::valueChanged);
    PressAccessKey(button("newButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!window().Making(), 20000);
    // The partners are asked for after the back, as the last question.
    QCOMPARE(m_dialogs.Asked, (QStringList { "folder", "name Garden", "back", "partners" }));
    QVERIFY2(status()->text().contains(said), qPrintable(status()->text()));
    const QString set = QDir(m_own).filePath("Garden");
    // Too few partners leave the own folder empty, so there is nothing more to check.
    if (partners < FaceCount) {
        QCOMPARE(QDir(m_own).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
        return;
    }
    for (int face = 1; face <= FaceCount; ++face)
        QVERIFY(QFileInfo::exists(PartnerPath(set + '/', face)));
    QFile names(QDir(set).filePath("names.txt"));
    QVERIFY(names.open(QIODevice::ReadOnly));
    // The names file ends with the lines for the partners of faces 17 and 18.
    QVERIFY(names.readAll().endsWith("17b=17\n18b=18\n"));
    // The bar runs on, a step for every photo and partner read and every file written, never
    // back, to its end.
    QCOMPARE(progressBar()->maximum(), 4 * FaceCount + 2);
    QCOMPARE(progress.last().first().toInt(), progressBar()->maximum());
    for (qsizetype at = 1; at < progress.size(); ++at)
        QVERIFY(progress.at(at).first().toInt() > progress.at(at - 1).first().toInt());
    // Exactly one signal for each step.
    QCOMPARE(progress.size(), 4 * FaceCount + 2);
}

void TestPictureSetsWindow::renameKeepsTheGameOnItsSet()
{
    ownSet("Family");
    ownSet("Holiday");
    m_game.SetName = "Holiday/";
    m_game.SetDir = SetFolderPath(m_own, "Holiday");
    m_game.DealtSetName = m_game.SetName;
    // The dealt set is the current one, so a rename must move both.
    m_game.DealtSetDir = m_game.SetDir;
    m_dialogs.Name = "Summer 2026";
    open();
    // Made before the rename so that its signal is caught.
    QSignalSpy renamed(&window(), &TPictureSetsWindow::SetInPlayRenamed);
    setList()->setFocus();
    // End selects "Holiday", the last of the two own sets.
    QTest::keyClick(setList(), Qt::Key_End);
    QCOMPARE(setList()->currentItem()->text(), QStringLiteral("Holiday"));
    PressAccessKey(button("renameButton"));
    // Only the name is asked for, with the set's current name suggested.
    QCOMPARE(m_dialogs.Asked, QStringList { "name Holiday" });
    QCOMPARE(Listed(*setList()), (QStringList { "Family", "Summer 2026" }));
    QVERIFY(QFileInfo(QDir(m_own).filePath("Summer 2026/Space.bmp")).isFile());
    QCOMPARE(renamed.size(), 1);
    // Both the current folder and the dealt name follow the rename.
    QCOMPARE(m_game.SetDir, SetFolderPath(m_own, "Summer 2026"));
    QCOMPARE(m_game.DealtSetName, QStringLiteral("Summer 2026/"));
}

void TestPictureSetsWindow::removeAsksThenMovesToTheTrash()
{
    ownSet("Family");
    m_game.SetName = "Family/";
    m_game.SetDir = SetFolderPath(m_own, "Family");
    m_game.DealtSetName = m_game.SetName;
    m_game.DealtSetDir = m_game.SetDir;
    open();
    setList()->setFocus();
    // No keeps it.
    m_boxes.Answers << MsgResult::No;
    QTest::keyClick(setList(), Qt::Key_Delete);
    // One question, naming the set.
    QCOMPARE(m_boxes.Shown.size(), 1);
    QVERIFY(m_boxes.Shown[0].Text.contains("\"Family\""));
    QCOMPARE(Listed(*setList()), QStringList { "Family" });
    // Yes moves it to the trash, whence it can come back.
    m_boxes.Answers << MsgResult::Yes;
    // The second Delete is answered Yes.
    QTest::keyClick(setList(), Qt::Key_Delete);
    QCOMPARE(Listed(*setList()), QStringList());
    QVERIFY(!QFileInfo::exists(QDir(m_own).filePath("Family")));
    // The trash lies under the test's XDG_DATA_HOME.
    const QString trashed = m_data->filePath("share/Trash/files/Family");
    QVERIFY(QFileInfo(trashed + "/Space.bmp").isFile());
    // An info file beside the moved folder records where it came from.
    QVERIFY(QFileInfo(m_data->filePath("share/Trash/info/Family.trashinfo")).isFile());
    // The game in progress goes on with the pictures where they now lie; the next deal takes
    // the start set.
    QCOMPARE(m_game.DealtSetDir, trashed + "/");
    QCOMPARE(m_game.NextSetDir, SetFolderPath(m_bundled, "Animals"));
    // The bundled sets are never offered: the remove button has nothing to act on.
    QVERIFY(!button("removeButton")->isEnabled());
    QVERIFY(QFileInfo(QDir(m_bundled).filePath("Animals/Space.bmp")).isFile());
}

void TestPictureSetsWindow::cancelAndClosingLeaveNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("window closed") << "close";
    QTest::newRow("program ended") << "end";
}

void TestPictureSetsWindow::cancelAndClosingLeaveNothing()
{
    QFETCH(QString, how);
    // Photos large enough that the making is still at them when the player stops it.
    const QString photos = m_data->filePath("Photos/Large");
    // 4000 by 3000 pixels, so the making is still at the photos when it is stopped.
    writePhotos(photos, 18, QSize(4000, 3000));
    m_dialogs.Folder = photos;
    m_dialogs.Name = "Large";
    open();
    PressAccessKey(button("newButton"));
    // Still making right after the press.
    QVERIFY(window().Making());
    // The focus moves to Cancel while the set is made.
    QCOMPARE(QApplication::focusWidget(), button("cancelButton"));
    if (how == "end") {
        // The program ends with its windows, whatever they are doing.
        m_services.Terminating = true;
        m_window.reset();
        // Reset so the flag does not outlast this row.
        m_services.Terminating = false;
        QCOMPARE(QDir(m_own).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
        return;
    }
    if (how == "close") {
        // As the title bar's button closes it.
        window().close();
        QVERIFY(!window().isVisible());
        // Closing gives the game back its input.
        QVERIFY(InputAccepted(m_game));
    } else {
        if (how == "Cancel")
            PressAccessKey(button("cancelButton"));
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Cancel and Escape stop the making but leave the window open.
        QVERIFY(window().isVisible());
        QVERIFY2(status()->text().contains("nothing was written"), qPrintable(status()->text()));
    }
    QVERIFY(!window().Making());
    QCOMPARE(QDir(m_own).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
    // Nothing from the stopped making arrives afterwards.
    QTest::qWait(50);
    QVERIFY(!status()->text().contains("Made"));
}

void TestPictureSetsWindow::onlyOwnSetsAreListedAndTheGameWaits()
{
    open();
    QCOMPARE(Listed(*setList()), QStringList());
    // The game takes no input while the window is open.
    QVERIFY(!InputAccepted(m_game));
    PressAccessKey(button("openFolderButton"));
    // The own folder is opened as a file URL.
    QCOMPARE(m_system.Opened, QStringList { QUrl::fromLocalFile(m_own).toString() });
    PressAccessKey(button("closeButton"));
    QVERIFY(!window().isVisible());
    // Close gives the game back its input.
    QVERIFY(InputAccepted(m_game));
}

void TestPictureSetsWindow::everyControlIsNamedAndTheProgressIsRead()
{
    ownSet("Family");
    ownSet("Holiday");
    const QString photos = m_data->filePath("Photos/Garden");
    writePhotos(photos, 18);
    m_dialogs.Folder = photos;
    m_dialogs.Name = "Garden";
    open();
    const auto accessible
        = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); };
    // Every control the window is made with, and the role a screen reader must report for it.
    const std::pair<QWidget*, QAccessible::Role> controls[] {
        { setList(), QAccessible::List },
        { button("newButton"), QAccessible::Button },
        { button("renameButton"), QAccessible::Button },
        { button("removeButton"), QAccessible::Button },
        { button("openFolderButton"), QAccessible::Button },
        { button("closeButton"), QAccessible::Button },
        { button("cancelButton"), QAccessible::Button },
        { progressBar(), QAccessible::ProgressBar },
        { status(), QAccessible::StaticText },
    };
    for (const auto& [control, role] : controls) {
        const QString name = accessible(control)->text(QAccessible::Name);
        // The name must not be empty and must not contain the caption's "&" mark.
        QVERIFY2(!name.isEmpty() && !name.contains('&'), qPrintable(control->objectName() + name));
        QCOMPARE(accessible(control)->role(), role);
    }
    // The list is walked set by set.
    QAccessibleInterface* list = accessible(setList());
    QStringList walked;
    for (int i = 0; i < list->childCount(); ++i)
        walked << list->child(i)->text(QAccessible::Name);
    // Each set in the list is a child of the list, with its name.
    QCOMPARE(walked, (QStringList { "Family", "Holiday" }));

    // The bar reads its value out of its whole, which moves on with every photo and file.
    QAccessibleValueInterface* bar = accessible(progressBar())->valueInterface();
    QVERIFY(bar);
    // Without partners the whole is 2 * FaceCount + 2, 38 for 18 faces.
    QCOMPARE(bar->maximumValue().toInt(), 2 * FaceCount + 2);
    QList<int> read;
    connect(progressBar(), &QProgressBar::valueChanged, this,
        [&] { read << bar->currentValue().toInt(); });
    PressAccessKey(button("newButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!window().Making(), 20000);
    QVERIFY2(read.size() >= FaceCount, qPrintable(QString::number(read.size())));
    QCOMPARE(read.last(), 2 * FaceCount + 2);
    // The values read never go back, and the last is the whole.
    QVERIFY(std::is_sorted(read.begin(), read.end()));
}

QTEST_MAIN(TestPictureSetsWindow)
#include "tst_picturesetswindow.moc"
