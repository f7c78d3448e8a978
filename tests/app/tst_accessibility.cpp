// own
#include "aboutbox.h"
#include "boardaccessibility.h"
#include "boardkeys.h"
#include "boardtiles.h"
#include "leadersfile.h"
#include "leaderstable.h"
#include "leaderswindow.h"
#include "mainwindow.h"
#include "nameentry.h"
#include "optionswindow.h"
#include "pictures.h"
#include "programfixture.h"
#include "rxslider.h"
#include "system.h"
#include "windowcontrols.h"

// Qt
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Std
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The interface Qt's accessibility layer serves for the object, as a screen reader receives it.
QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The result is dereferenced unchecked, so the object must have an accessible interface.
QString NameOf(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

// A screen reader as the accessibility bridge serves one: told of each notification as it shows,
// it reads the notification's text only when it comes to it, which may be long after.
class NotificationReader : public QObject
{
public:
    // Installs itself as the event filter of each notice. Qt drops the filter when the reader is
    // destroyed, so a reader on a test's stack listens only until that test ends.
    explicit NotificationReader(const QList<QWidget*>& notices)
    {
        for (QWidget* notice : notices)
            notice->installEventFilter(this);
    }

    // How many notifications have shown.
    qsizetype Count() const { return m_shown.size(); }
    // The texts of the notifications shown from the one numbered from on, as each showed.
    QStringList Told(qsizetype from = 0) const
    {
        // from skips notices already checked. For example, Told(1) after the deal's notice gives
        // only those shown after it.
        QStringList texts;
        for (qsizetype i = from; i < m_shown.size(); ++i)
            texts << m_shown[i].Text;
        return texts;
    }
    // What the same notifications say now, to a reader that comes to them only now.
    QStringList ReadNow(qsizetype from = 0) const
    {
        // Asks each notice for its name again now. A notice deleted since then shows as "<gone>",
        // because its QPointer has cleared itself.
        QStringList texts;
        for (qsizetype i = from; i < m_shown.size(); ++i)
            texts << (m_shown[i].Notice ? NameOf(m_shown[i].Notice) : QStringLiteral("<gone>"));
        return texts;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The name is taken at the show event, before later turns can change it. Returning false
        // lets the event go on to the notice.
        if (event->type() == QEvent::Show)
            m_shown << Shown { watched, NameOf(watched) };
        return false;
    }

private:
    // A notice as it showed: a guarded pointer to read it again later, and the name it held at
    // that moment.
    struct Shown
    {
        QPointer<QObject> Notice;
        QString Text;
    };
    QList<Shown> m_shown;
};

} // namespace

// What a screen reader reads of the windows, through the interfaces it is served.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tilesAreButtonsNamedByNumberAndState();
    void aLabelOfNoWindowIsServed();
    void aTurnedTileNamesItsFace();
    void aSetWithoutNamesSaysPicture();
    void matchedAndTakenBackTilesSaySo();
    void aFaceDownTileRevealsNothing();
    void namesAreCurrentWhileTheMismatchShows();
    void scoreReadsPoints();
    void hintsHighlightIsAnnounced();
    void turnsAreAnnounced_data();
    void turnsAreAnnounced();
    void aNotificationReadLateStillHoldsItsText();
    void aFaceTurnedBackIsNamedNowhereInTheTree();
    void aDealTellsTheTileOnTheFrame_data();
    void aDealTellsTheTileOnTheFrame();
    void anArrowAtTheEdgeIsAnnounced_data();
    void anArrowAtTheEdgeIsAnnounced();
    void pressingATileTurnsItAsAClick();
    void focusingATileFramesItAsTheArrowKeysDo();
    void leadersWindowReadsAsATable();
    void leadersTableIsWalkedByKeys();
    void leadersButtonsAreReachedByTab_data();
    void leadersButtonsAreReachedByTab();
    void optionsListSliderAndButtonsAreNamed();
    void setChosenByKeysIsAnnouncedWithItsPlace();
    void noControlIsLeftNameless();

private:
    std::unique_ptr<ProgramFixture> m_fixture;

    TMainWindow& form() { return *m_fixture->Running->MainWindow; }
    GameState& game() { return m_fixture->Running->Game; }
    void start() { m_fixture->Start(); }
    QAccessibleInterface* board() { return Accessible(&form().Board()); }
    // Cells are numbered from 1 and the board's children from 0, so cell 7 is child 6.
    QAccessibleInterface* tile(int cell) { return board()->child(cell - 1); }
    void clickTile(int cell) { ClickTile(form(), cell); }
    int partnerOf(int cell) { return PartnerOf(game(), cell); }
    int nonPartnerOf(int cell) { return NonPartnerOf(game(), cell); }
    // A copy of the Animals set in the test's folder, with the names file given.
    QString namedSet(const QByteArray& names)
    {
        // The copy is made only once per test folder. Later calls only rewrite or remove
        // names.txt, so one test can switch between a named and an unnamed set.
        const QString set = m_fixture->FilePath(QStringLiteral("Named/"));
        if (!QDir(set).exists()) {
            QDir().mkpath(set);
            // Only non-.txt files are copied, so the Animals set's own names file never reaches
            // the copy.
            for (const QString& file : QDir(ExeDir() + "Gfx/Animals").entryList(QDir::Files))
                if (!file.endsWith(QLatin1String(".txt")))
                    QFile::copy(ExeDir() + "Gfx/Animals/" + file, set + file);
        }
        QFile file(set + QStringLiteral("names.txt"));
        // A null array removes the names file and leaves a set without names. Any other array,
        // even an empty one, becomes the file.
        if (!names.isNull()) {
            // Truncate keeps a shorter names list from keeping the tail of a longer one written
            // before.
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(names);
        } else {
            file.remove();
        }
        return set;
    }
    // What the notification that shows says; empty when none shows.
    QStringList shownNotices()
    {
        QStringList shown;
        for (QWidget* notice : form().BoardAccessibility().Notices()) {
            // Hidden notices are skipped, so the list holds only what a reader would meet in the
            // board's tree now.
            if (notice->isVisible())
                shown << NameOf(notice);
        }
        return shown;
    }
    // Every name in the main window's accessible tree that tells a face no tile shows, one a
    // line.
    QString faceDownFacesInTree()
    {
        // The faces the board shows now, collected from every cell. Any other face named in the
        // tree is one no sighted player can see.
        QList<int> up;
        for (int cell = 1; cell <= CellCount; ++cell)
            up << form().Board().Shown(cell).Face;
        QStringList told;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
            const QString name = iface->text(QAccessible::Name);
            for (int face = 1; face <= FaceCount; ++face) {
                // Each face word is tested separately, so a name that mentions two hidden faces is
                // listed twice.
                if (!up.contains(face) && name.contains(faceWords(face)))
                    told << name;
            }
            for (int i = 0; i < iface->childCount(); ++i)
                walk(iface->child(i));
        };
        // The walk starts at the main window, so notices and every other control count, not just
        // the board.
        walk(Accessible(&form()));
        return told.join(QLatin1Char('\n'));
    }
    // The trailing "word" keeps faces apart in substring tests: "face 1 word" is not found inside
    // "face 11 word".
    QString faceWords(int face) const { return QStringLiteral("face %1 word").arg(face); }
    QByteArray everyFaceNamed() const
    {
        QByteArray names;
        for (int face = 1; face <= FaceCount; ++face)
            names += QByteArray::number(face) + '=' + faceWords(face).toUtf8() + '\n';
        return names;
    }
};

// init only builds the fixture. Each test starts the program itself, and a test that needs no
// program never does.
void TestAccessibility::init() { m_fixture = std::make_unique<ProgramFixture>(); }

void TestAccessibility::cleanup()
{
    // Finish runs before the fixture is destroyed, and the fixture is reset before the check, so a
    // failing check still leaves nothing behind for the next test.
    const QStringList unexpected = m_fixture->Finish();
    m_fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
}

// A label with no parent, as a window of its own, is named by its text like any other.
void TestAccessibility::aLabelOfNoWindowIsServed()
{
    QLabel label(QStringLiteral("Points"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Points"));
    // The name follows the label's text after it changes; it is not a copy taken when the
    // interface was queried.
    label.setText(QStringLiteral("120"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("120"));
}

void TestAccessibility::tilesAreButtonsNamedByNumberAndState()
{
    start();
    QAccessibleInterface* board = this->board();
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
    QVERIFY(board->text(QAccessible::Description).contains(QStringLiteral("arrow keys")));
    int tiles = 0;
    // Only Button children are counted, and exactly CellCount of them must be tiles.
    for (int i = 0; i < board->childCount(); ++i) {
        if (board->child(i)->role() == QAccessible::Button)
            ++tiles;
    }
    QCOMPARE(tiles, CellCount);
    for (int cell = 1; cell <= CellCount; ++cell) {
        QAccessibleInterface* iface = tile(cell);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Tile %1, face down").arg(cell));
        QCOMPARE(iface->childCount(), 0);
        QVERIFY(iface->state().focusable);
        QCOMPARE(board->indexOfChild(iface), cell - 1);
        QCOMPARE(iface->parent(), board);
        // The same tile every time, as a screen reader holds on to it.
        QCOMPARE(tile(cell), iface);
        // Where the tile lies on the screen, and what lies there is the tile.
        const QRect rect = iface->rect();
        QCOMPARE(rect.size(), QSize(70, 70));
        // Tiles are 70 pixels wide on a 72-pixel grid. Tile 8 is child 7: column 7 % 6 = 1 and row
        // 7 / 6 = 1, so its corner lies at (104, 96) on the board, mapped to the screen.
        QCOMPARE(rect.topLeft(),
            form().Board().mapToGlobal(
                QPoint(32 + 72 * ((cell - 1) % 6), 24 + 72 * ((cell - 1) / 6))));
        // childAt takes screen coordinates, so this checks that rect and hit-testing agree at the
        // tile's centre.
        QCOMPARE(board->childAt(rect.center().x(), rect.center().y()), iface);
    }
    // Rows and columns in the description count from 1, so tile 7 opens row 2.
    QCOMPARE(tile(7)->text(QAccessible::Description), QStringLiteral("Row 2, column 1"));
    QCOMPARE(tile(36)->text(QAccessible::Description), QStringLiteral("Row 6, column 6"));
}

void TestAccessibility::aTurnedTileNamesItsFace()
{
    start();
    // The bundled sets name their faces; Animals' names file is read from the game's folder.
    QFile bundled(ExeDir() + QStringLiteral("Gfx/Animals/names.txt"));
    QVERIFY(bundled.open(QIODevice::ReadOnly));
    // The names are parsed just as the game reads them, so the expected name is the set's own, not
    // one spelled out here.
    const FaceNames animals = FaceNames::Parse(bundled.readAll());
    clickTile(7);
    QCOMPARE(tile(7)->text(QAccessible::Name),
        QStringLiteral("Tile 7, ") + animals.Name(game().Faces[7]));
    QVERIFY(!tile(7)->text(QAccessible::Name).contains(QStringLiteral("picture")));

    // F2 deals anew with the set now in SetDir, so tile 12 speaks the test's own words.
    game().SetDir = namedSet(everyFaceNamed());
    QTest::keyClick(&form(), Qt::Key_F2);
    clickTile(12);
    QCOMPARE(tile(12)->text(QAccessible::Name),
        QStringLiteral("Tile 12, ") + faceWords(game().Faces[12]));
}

void TestAccessibility::aSetWithoutNamesSaysPicture()
{
    start();
    // A null array leaves the copied set without a names file, so the face is told by its number.
    game().SetDir = namedSet(QByteArray());
    clickTile(3);
    QCOMPARE(tile(3)->text(QAccessible::Name),
        QStringLiteral("Tile 3, picture %1").arg(game().Faces[3]));
}

void TestAccessibility::matchedAndTakenBackTilesSaySo()
{
    start();
    game().SetDir = namedSet(everyFaceNamed());
    // With no delay, each turn's outcome is settled by the time the second click returns.
    game().Delay = 0;
    const int partner = partnerOf(1);
    clickTile(1);
    clickTile(partner);
    const QString word = faceWords(game().Faces[1]);
    QCOMPARE(tile(1)->text(QAccessible::Name), QStringLiteral("Tile 1, %1, matched").arg(word));
    QCOMPARE(tile(partner)->text(QAccessible::Name),
        QStringLiteral("Tile %1, %2, matched").arg(partner).arg(word));

    // Picks two tiles of different faces outside the matched pair. first is the lowest cell from 2
    // that is not the partner. second starts at a non-partner of first and steps past 1, the
    // partner and any tile with first's face.
    int first = 2;
    while (first == partner)
        ++first;
    int second = nonPartnerOf(first);
    while (second == 1 || second == partner || game().Faces[second] == game().Faces[first])
        ++second;
    clickTile(first);
    clickTile(second);
    QCOMPARE(tile(first)->text(QAccessible::Name), QStringLiteral("Tile %1, face down").arg(first));
    QCOMPARE(
        tile(second)->text(QAccessible::Name), QStringLiteral("Tile %1, face down").arg(second));

    // The new deal lays even a matched tile face down again.
    QTest::keyClick(&form(), Qt::Key_F2);
    QCOMPARE(tile(1)->text(QAccessible::Name), QStringLiteral("Tile 1, face down"));
}

// A player who hears the board must learn no more than one who sees it.
void TestAccessibility::aFaceDownTileRevealsNothing()
{
    start();
    game().SetDir = namedSet(everyFaceNamed());
    QTest::keyClick(&form(), Qt::Key_F2);
    // Every kind of text a reader can ask a tile for, including the debug description.
    const QList<QAccessible::Text> texts { QAccessible::Name, QAccessible::Description,
        QAccessible::Value, QAccessible::Help, QAccessible::Accelerator,
        QAccessible::DebugDescription };
    for (int cell = 1; cell <= CellCount; ++cell) {
        const QString word = faceWords(game().Faces[cell]);
        const QString number = QStringLiteral("picture %1").arg(game().Faces[cell]);
        QAccessibleInterface* iface = tile(cell);
        for (const QAccessible::Text text : texts) {
            const QString said = iface->text(text);
            // Neither the face's words nor "picture" with its number may appear in any text.
            QVERIFY2(!said.contains(word) && !said.contains(number), qPrintable(said));
            // Nor may the face's picture file name, for example "5.bmp" for face 5.
            QVERIFY2(
                !said.contains(QStringLiteral("%1.bmp").arg(game().Faces[cell])), qPrintable(said));
        }
        QCOMPARE(iface->childCount(), 0);
        // No value or text interface either, through which a reader could get at more.
        QVERIFY(iface->valueInterface() == nullptr);
        QVERIFY(iface->textInterface() == nullptr);
    }
}

// What screen readers hear while the game's one thread is inside a turn or the hint: a queued
// call runs in the pass of message processing there, as screen readers' requests would.
void TestAccessibility::namesAreCurrentWhileTheMismatchShows()
{
    start();
    game().SetDir = namedSet(everyFaceNamed());
    QTest::keyClick(&form(), Qt::Key_F2);
    game().Delay = 0;
    const int second = nonPartnerOf(1);
    clickTile(1);
    QString during;
    // Queued before the second click, it runs only when events are processed inside that click,
    // while the mismatch shows. After the click the same tile reads face down.
    QMetaObject::invokeMethod(
        this, [&] { during = tile(second)->text(QAccessible::Name); }, Qt::QueuedConnection);
    clickTile(second);
    QCOMPARE(
        during, QStringLiteral("Tile %1, %2").arg(second).arg(faceWords(game().Faces[second])));
    QCOMPARE(
        tile(second)->text(QAccessible::Name), QStringLiteral("Tile %1, face down").arg(second));
}

void TestAccessibility::scoreReadsPoints()
{
    start();
    // A pair gives 100; F4, the hint, costs 75 and leaves 25; F2 resets the score to 0.
    QCOMPARE(NameOf(ControlOf<QLabel>(form(), "scoreLabel")), QStringLiteral("Points 0"));
    game().Delay = 0;
    clickTile(1);
    clickTile(partnerOf(1));
    QCOMPARE(NameOf(ControlOf<QLabel>(form(), "scoreLabel")), QStringLiteral("Points 100"));
    QTest::keyClick(&form(), Qt::Key_F4);
    QCOMPARE(NameOf(ControlOf<QLabel>(form(), "scoreLabel")), QStringLiteral("Points 25"));
    QTest::keyClick(&form(), Qt::Key_F2);
    QCOMPARE(NameOf(ControlOf<QLabel>(form(), "scoreLabel")), QStringLiteral("Points 0"));
}

void TestAccessibility::hintsHighlightIsAnnounced()
{
    start();
    NotificationReader reader(form().BoardAccessibility().Notices());
    const QList<QWidget*> notices = form().BoardAccessibility().Notices();
    for (QWidget* notice : notices) {
        QCOMPARE(Accessible(notice)->role(), QAccessible::Notification);
        QVERIFY(!notice->isVisible());
        // The screen shows nothing of them.
        QVERIFY(notice->geometry().isEmpty());
    }
    // The notices list is copied into the lambda, so the helper holds no reference to this
    // function's locals.
    const auto shownNotices = [notices] {
        QStringList shown;
        for (QWidget* notice : notices) {
            if (notice->isVisible())
                shown << NameOf(notice);
        }
        return shown;
    };
    const auto duringHint = [&](QStringList* shown) {
        // The queued read runs while F4's highlight holds the thread inside the key click. It
        // captures shownNotices by reference, which outlives the call.
        QMetaObject::invokeMethod(
            this, [shown, &shownNotices] { *shown = shownNotices(); }, Qt::QueuedConnection);
        QTest::keyClick(&form(), Qt::Key_F4);
    };

    // Nothing is told while the highlight holds the program, which answers no one then; once
    // it is over, the tiles, and then the cost.
    QStringList during;
    duringHint(&during);
    // Nothing shows during the highlight, and nothing more is told of it afterwards than the two
    // notices checked below.
    QCOMPARE(during, QStringList {});
    // With no tile turned, the hint names a pair, tile 1 and its partner, and costs 75: the score
    // goes from 0 to -75.
    QCOMPARE(reader.Told(),
        (QStringList { QStringLiteral("Hint: tiles 1 and %1").arg(partnerOf(1)),
            QStringLiteral("The hint cost 75 points. Points -75") }));

    // With tile 3 turned, the hint names only its partner. Told(turned) skips everything up to
    // tile 3's own notice, and -75 less another 75 gives -150.
    clickTile(3);
    const qsizetype turned = reader.Count();
    duringHint(&during);
    QCOMPARE(during, QStringList {});
    QCOMPARE(reader.Told(turned),
        (QStringList { QStringLiteral("Hint: tile %1").arg(partnerOf(3)),
            QStringLiteral("The hint cost 75 points. Points -150") }));
}

void TestAccessibility::turnsAreAnnounced_data()
{
    QTest::addColumn<bool>("pair");
    QTest::newRow("pair") << true;
    QTest::newRow("mismatch") << false;
}

// Each step once, from the face of the first tile to the score after the second.
void TestAccessibility::turnsAreAnnounced()
{
    QFETCH(bool, pair);
    start();
    NotificationReader reader(form().BoardAccessibility().Notices());
    game().SetDir = namedSet(everyFaceNamed());
    QTest::keyClick(&form(), Qt::Key_F2);
    // After F2 only the deal's notice has been told, and it is the one that still shows.
    QCOMPARE(reader.Told(), QStringList { QStringLiteral("New game, Points 0") });
    QCOMPARE(shownNotices(), reader.Told());
    game().Delay = 0;
    const int second = pair ? partnerOf(1) : nonPartnerOf(1);
    clickTile(1);
    // Told(1) skips the deal's notice: the first tile is told by its number and face.
    QCOMPARE(reader.Told(1),
        QStringList { QStringLiteral("Tile 1, %1").arg(faceWords(game().Faces[1])) });
    clickTile(second);
    const QString face = faceWords(game().Faces[second]);
    // The second tile is told with the outcome and the score: a pair adds 100 and a mismatch takes
    // 10, starting from 0.
    QCOMPARE(reader.Told(2),
        QStringList { pair
                ? QStringLiteral("Tile %1, %2, pair. Points 100").arg(second).arg(face)
                : QStringLiteral("Tile %1, %2, no match. Points -10").arg(second).arg(face) });
}

// Quick keys: a screen reader comes to a notification only after the player has gone on (the
// next tile turned, a hint, a deal), and must still read what the player was told then.
void TestAccessibility::aNotificationReadLateStillHoldsItsText()
{
    start();
    game().SetDir = namedSet(everyFaceNamed());
    NotificationReader reader(form().BoardAccessibility().Notices());
    QTest::keyClick(&form(), Qt::Key_F2);
    game().Delay = 0;
    const auto face = [this](int cell) { return faceWords(game().Faces[cell]); };
    const int first = 1;
    const int second = nonPartnerOf(first);
    // third is the lowest cell from 2 that is not second. lowest is the lowest cell that is
    // neither third nor its partner; after the pair is taken it is the first pair the second hint
    // names.
    int third = 2;
    while (third == second)
        ++third;
    const int partner = partnerOf(third);
    int lowest = 1;
    while (lowest == third || lowest == partner)
        ++lowest;
    // The hint names its pair lower tile first, hence min then max.
    const int hinted[]
        = { std::min(lowest, partnerOf(lowest)), std::max(lowest, partnerOf(lowest)) };

    clickTile(first);
    clickTile(second);
    clickTile(third);
    QTest::keyClick(&form(), Qt::Key_F4);
    clickTile(partner);
    QTest::keyClick(&form(), Qt::Key_F4);
    clickTile(lowest);
    QTest::keyClick(&form(), Qt::Key_F2);

    // The score runs -10 after the mismatch, -85 after the first hint, 15 after the pair's 100,
    // -60 after the second hint, and back to 0 at the deal.
    const QStringList told { QStringLiteral("New game, Points 0"),
        QStringLiteral("Tile %1, %2").arg(first).arg(face(first)),
        QStringLiteral("Tile %1, %2, no match. Points -10").arg(second).arg(face(second)),
        QStringLiteral("Tile %1, %2").arg(third).arg(face(third)),
        QStringLiteral("Hint: tile %1").arg(partner),
        QStringLiteral("The hint cost 75 points. Points -85"),
        QStringLiteral("Tile %1, %2, pair. Points 15").arg(partner).arg(face(partner)),
        QStringLiteral("Hint: tiles %1 and %2").arg(hinted[0]).arg(hinted[1]),
        QStringLiteral("The hint cost 75 points. Points -60"),
        QStringLiteral("Tile %1, %2").arg(lowest).arg(face(lowest)),
        QStringLiteral("New game, Points 0") };
    QCOMPARE(reader.Told(), told);
    // Read again now, each notice still says what it said when it showed.
    QCOMPARE(reader.ReadNow(), told);
    // What is kept for a late reader lies outside the tree that readers walk.
    QCOMPARE(shownNotices(), QStringList { QStringLiteral("New game, Points 0") });
    QCOMPARE(faceDownFacesInTree(), QString());
}

// The mismatch shows for a screen reader that asks late, but no longer than until the next tile
// turns or the hint shows: then nothing in the tree tells a face that lies face down.
void TestAccessibility::aFaceTurnedBackIsNamedNowhereInTheTree()
{
    start();
    game().SetDir = namedSet(everyFaceNamed());
    QTest::keyClick(&form(), Qt::Key_F2);
    game().Delay = 0;
    const int second = nonPartnerOf(1);
    clickTile(1);
    clickTile(second);
    QCOMPARE(
        tile(second)->text(QAccessible::Name), QStringLiteral("Tile %1, face down").arg(second));
    QCOMPARE(shownNotices(),
        QStringList { QStringLiteral("Tile %1, %2, no match. Points -10")
                          .arg(second)
                          .arg(faceWords(game().Faces[second])) });

    // Any tile but second: 2, or 3 when second is 2.
    const int next = second == 2 ? 3 : 2;
    clickTile(next);
    QCOMPARE(shownNotices(),
        QStringList { QStringLiteral("Tile %1, %2").arg(next).arg(faceWords(game().Faces[next])) });
    QCOMPARE(faceDownFacesInTree(), QString());
    QTest::keyClick(&form(), Qt::Key_F4);
    // The hint's notices replace the tile's, and only the last of them, the cost, still shows: -10
    // less 75 is -85.
    QCOMPARE(shownNotices(), QStringList { QStringLiteral("The hint cost 75 points. Points -85") });
    QCOMPARE(faceDownFacesInTree(), QString());
    QTest::keyClick(&form(), Qt::Key_F2);
    QCOMPARE(shownNotices(), QStringList { QStringLiteral("New game, Points 0") });
    QCOMPARE(faceDownFacesInTree(), QString());
}

void TestAccessibility::aDealTellsTheTileOnTheFrame_data()
{
    QTest::addColumn<int>("framed");
    QTest::addColumn<bool>("mouseTurn");
    QTest::addColumn<bool>("byOptions");
    QTest::addColumn<QString>("told");
    const QString plain = QStringLiteral("New game, Points 0");
    const QString onEight = QStringLiteral("New game, Points 0. The frame is on tile 8");
    // Frame 0 means no key has framed a tile, so the deal has no tile to tell.
    QTest::newRow("F2 before any key") << 0 << false << false << plain;
    QTest::newRow("F2 with the frame on 8") << 8 << false << false << onEight;
    QTest::newRow("Options changed with the frame on 8") << 8 << false << true << onEight;
    // A mouse turn after framing hides the frame, so the deal tells no tile.
    QTest::newRow("F2 after the mouse hid the frame") << 8 << true << false << plain;
}

// A window closing over the board gives the focus back to the framed tile without a word: the
// deal tells where the keys go on from.
void TestAccessibility::aDealTellsTheTileOnTheFrame()
{
    QFETCH(int, framed);
    QFETCH(bool, mouseTurn);
    QFETCH(bool, byOptions);
    QFETCH(QString, told);
    start();
    // The accessible focus action frames the tile as the arrow keys do.
    if (framed != 0)
        tile(framed)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    if (mouseTurn)
        clickTile(framed);
    // The reader is installed only now, so it hears the deal and nothing of the setup.
    NotificationReader reader(form().BoardAccessibility().Notices());
    if (byOptions) {
        ControlOf<QAction>(form(), "optionsCommand")->trigger();
        TOptionsWindow& options = *m_fixture->Running->OptionsWindow;
        QTRY_VERIFY(options.isVisible());
        // One slider step changes the options, so OK deals anew just as F2 does.
        QTest::keyClick(ControlOf<TRxSlider>(options, "delaySlider"), Qt::Key_Right);
        QTest::mouseClick(ControlOf<QPushButton>(options, "okButton"), Qt::LeftButton);
        QTRY_VERIFY(!options.isVisible());
    } else {
        QTest::keyClick(&form(), Qt::Key_F2);
    }
    QCOMPARE(reader.Told(), QStringList { told });
    // After a mouse turn no tile is framed (FocusCell 0); otherwise the frame stays on its tile
    // through the deal.
    QCOMPARE(form().BoardKeys().FocusCell(), mouseTurn ? 0 : framed);
}

void TestAccessibility::anArrowAtTheEdgeIsAnnounced_data()
{
    QTest::addColumn<int>("framed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("framedAfter");
    QTest::addColumn<QStringList>("told");
    const auto edge = [](int cell) {
        return QStringList { QStringLiteral("Edge of the board, tile %1").arg(cell) };
    };
    // On the 6-by-6 board, 13 opens row 3 and 18 ends it; 3 lies in the first row and 33 in the
    // last.
    QTest::newRow("Left in the first column") << 13 << int(Qt::Key_Left) << 13 << edge(13);
    QTest::newRow("Right in the last column") << 18 << int(Qt::Key_Right) << 18 << edge(18);
    QTest::newRow("Up in the first row") << 3 << int(Qt::Key_Up) << 3 << edge(3);
    QTest::newRow("Down in the last row") << 33 << int(Qt::Key_Down) << 33 << edge(33);
    QTest::newRow("Right in the last corner") << 36 << int(Qt::Key_Right) << 36 << edge(36);
    // Inside the board the frame simply moves on: Right from 13 to 14, and Down from 3 to 9, six
    // cells on.
    QTest::newRow("Right inside the board") << 13 << int(Qt::Key_Right) << 14 << QStringList {};
    QTest::newRow("Down inside the board") << 3 << int(Qt::Key_Down) << 9 << QStringList {};
    // The first key only shows the frame, on tile 1.
    QTest::newRow("Left before the frame shows") << 0 << int(Qt::Key_Left) << 1 << QStringList {};
}

// An arrow that cannot move the frame leaves the focus where it was, which screen readers do not
// tell again: the board says that its edge is reached.
void TestAccessibility::anArrowAtTheEdgeIsAnnounced()
{
    QFETCH(int, framed);
    QFETCH(int, key);
    QFETCH(int, framedAfter);
    QFETCH(QStringList, told);
    start();
    if (framed != 0)
        tile(framed)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    NotificationReader reader(form().BoardAccessibility().Notices());
    // The key goes to the main window, which passes it to the board's key handling.
    QTest::keyClick(&form(), Qt::Key(key));
    QCOMPARE(form().BoardKeys().FocusCell(), framedAfter);
    // An empty list means a move inside the board is told by the focus change alone.
    QCOMPARE(reader.Told(), told);
}

void TestAccessibility::pressingATileTurnsItAsAClick()
{
    start();
    QAccessibleActionInterface* actions = tile(4)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // QTRY allows the press to take effect through the event loop rather than at once.
    QTRY_COMPARE(game().OpenCell, 4);
    // While the game is busy a press does nothing, as a click.
    game().InputState = InputState::Busy;
    tile(9)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(game().OpenCell, 4);
    game().InputState = InputState::Ready;
}

// A screen reader's focus is the keyboard's frame, whichever of them moves it.
void TestAccessibility::focusingATileFramesItAsTheArrowKeysDo()
{
    start();
    QAccessibleActionInterface* actions = tile(9)->actionInterface();
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(form().BoardKeys().FocusCell(), 9);
    QCOMPARE(board()->focusChild(), tile(9));
    QVERIFY(tile(9)->state().focused);
    QTest::keyClick(&form(), Qt::Key_Down);
    // Down moves the frame six cells on, from 9 to 15, and the accessible focus follows.
    QCOMPARE(form().BoardKeys().FocusCell(), 15);
    QVERIFY(!tile(9)->state().focused);
    QVERIFY(tile(15)->state().focused);
    QTest::keyClick(&form(), Qt::Key_Space);
    // Space turns the framed tile, as a click would.
    QCOMPARE(game().OpenCell, 15);
}

void TestAccessibility::leadersWindowReadsAsATable()
{
    start();
    QTest::keyClick(&form(), Qt::Key_F3);
    QTRY_VERIFY(m_fixture->Running->LeadersWindow->isVisible());
    TLeadersWindow& leaders = *m_fixture->Running->LeadersWindow;
    QCOMPARE(NameOf(&leaders), QStringLiteral("Leaders"));
    QAccessibleInterface* table = Accessible(ControlOf<TLeadersTable>(leaders, "Panel1"));
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), 10);
    QCOMPARE(cells->columnCount(), 3);
    QCOMPARE(cells->columnDescription(0), QStringLiteral("Rank"));
    QCOMPARE(cells->columnDescription(1), QStringLiteral("Name"));
    QCOMPARE(cells->columnDescription(2), QStringLiteral("Points"));
    // With the fixture's leaders file, every row reads rank, "none" and 0 points.
    for (int row = 0; row < 10; ++row) {
        QAccessibleInterface* rank = cells->cellAt(row, 0);
        QCOMPARE(rank->role(), QAccessible::Cell);
        QCOMPARE(rank->text(QAccessible::Name), QString::number(row + 1));
        QCOMPARE(cells->cellAt(row, 1)->text(QAccessible::Name), QStringLiteral("none"));
        QCOMPARE(cells->cellAt(row, 2)->text(QAccessible::Name), QStringLiteral("0"));
        QAccessibleTableCellInterface* place = cells->cellAt(row, 2)->tableCellInterface();
        QCOMPARE(place->rowIndex(), row);
        QCOMPARE(place->columnIndex(), 2);
        QCOMPARE(place->table(), table);
        QCOMPARE(place->columnHeaderCells().size(), 1);
        QCOMPARE(
            place->columnHeaderCells().front()->text(QAccessible::Name), QStringLiteral("Points"));
        QCOMPARE(place->columnHeaderCells().front()->role(), QAccessible::ColumnHeader);
    }
    QCOMPARE(
        cells->cellAt(7, 0)->object(), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(7, 0));
    QCOMPARE(NameOf(ControlOf<QToolButton>(leaders, "SpeedButton1")), QStringLiteral("Clear"));
    QCOMPARE(NameOf(ControlOf<QToolButton>(leaders, "SpeedButton2")), QStringLiteral("OK"));
    QVERIFY(!Accessible(ControlOf<QToolButton>(leaders, "SpeedButton1"))
                 ->text(QAccessible::Description)
                 .isEmpty());

    // The ranks have a heading that only screen readers see.
    const QList<QAccessibleInterface*> rankHeading
        = cells->cellAt(3, 0)->tableCellInterface()->columnHeaderCells();
    QCOMPARE(rankHeading.size(), 1);
    QCOMPARE(rankHeading.front()->text(QAccessible::Name), QStringLiteral("Rank"));
    QCOMPARE(rankHeading.front()->role(), QAccessible::ColumnHeader);
    QCOMPARE(rankHeading.front()->parent(), table);
    // One heading for the column, whichever rank asks.
    QCOMPARE(cells->cellAt(8, 0)->tableCellInterface()->columnHeaderCells(), rankHeading);

    // The table reads what the file holds when the window opens.
    QTest::keyClick(&leaders, Qt::Key_Return);
    QTRY_VERIFY(!leaders.isVisible());
    // The record's entry at index 1 appears in row 0, the first rank.
    TLeadersRecord edited = m_fixture->Running->Leaders.Record();
    edited.LeaderNames[1] = LeaderName::FromBytes("Ada");
    edited.LeaderPoints[1] = 300;
    // The record is saved while the window is closed; reopening with F3 must read it again rather
    // than keep the old table.
    SaveLeaders(edited);
    QTest::keyClick(&form(), Qt::Key_F3);
    QTRY_VERIFY(leaders.isVisible());
    QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Ada"));
    QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("300"));
    QTest::keyClick(&leaders, Qt::Key_Return);
}

// Tab and the arrow keys move the focus over the cells; Enter still closes the window, Escape
// still does not.
void TestAccessibility::leadersTableIsWalkedByKeys()
{
    start();
    QTest::keyClick(&form(), Qt::Key_F3);
    TLeadersWindow& leaders = *m_fixture->Running->LeadersWindow;
    QTRY_VERIFY(leaders.isVisible());
    leaders.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&leaders));
    QTRY_COMPARE(leaders.focusWidget(), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(0, 0));

    const auto press = [&](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        return QApplication::focusWidget();
    };
    // Right stops at the last column, and Up stops at the first row.
    QCOMPARE(press(Qt::Key_Right), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(0, 1));
    QCOMPARE(press(Qt::Key_Right), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(0, 2));
    QCOMPARE(press(Qt::Key_Right), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(0, 2));
    QCOMPARE(press(Qt::Key_Down), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(1, 2));
    QCOMPARE(press(Qt::Key_Left), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(1, 1));
    QCOMPARE(press(Qt::Key_Up), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(0, 1));
    QCOMPARE(press(Qt::Key_Up), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(0, 1));
    // Tab moves along the row and wraps from the last cell to the first cell of the next row.
    QCOMPARE(press(Qt::Key_Tab), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(0, 2));
    QCOMPARE(press(Qt::Key_Tab), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(1, 0));
    // Eleven Down presses from row 1 stop at row 9, the last.
    for (int row = 1; row < 12; ++row)
        press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(9, 0));
    // Row 8's rank is the one label out of the numbering.
    QCOMPARE(press(Qt::Key_Up), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(8, 0));
    QCOMPARE(press(Qt::Key_Up), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(7, 0));
    QVERIFY(Accessible(ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(7, 0))->state().focused);

    // Escape leaves the window open; Return closes it even from inside the table.
    press(Qt::Key_Escape);
    QVERIFY(leaders.isVisible());
    press(Qt::Key_Return);
    QTRY_VERIFY(!leaders.isVisible());
}

void TestAccessibility::leadersButtonsAreReachedByTab_data()
{
    QTest::addColumn<bool>("onClear");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("asks");
    // Enter closes the window wherever the focus is. Space presses the focused button, and on
    // Clear that asks for confirmation; the answer No keeps the window open.
    QTest::newRow("Enter on Clear closes") << true << int(Qt::Key_Return) << true << false;
    QTest::newRow("Enter on OK closes") << false << int(Qt::Key_Return) << true << false;
    QTest::newRow("Space on Clear asks") << true << int(Qt::Key_Space) << false << true;
    QTest::newRow("Space on OK closes") << false << int(Qt::Key_Space) << true << false;
    QTest::newRow("Escape on Clear") << true << int(Qt::Key_Escape) << false << false;
}

// Tab goes on from the table's last cell to "Clear" and "OK", which a screen reader finds in the
// window as buttons it can focus; Enter still closes the window wherever the focus is.
void TestAccessibility::leadersButtonsAreReachedByTab()
{
    QFETCH(bool, onClear);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(bool, asks);
    start();
    QTest::keyClick(&form(), Qt::Key_F3);
    TLeadersWindow& leaders = *m_fixture->Running->LeadersWindow;
    QTRY_VERIFY(leaders.isVisible());
    leaders.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&leaders));
    QTRY_COMPARE(leaders.focusWidget(), ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(0, 0));

    QList<QObject*> inTree;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
        // Collects the object behind every interface in the window, so the buttons must be
        // reachable by walking the tree.
        inTree << iface->object();
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i));
    };
    walk(Accessible(&leaders));
    for (QToolButton* button : { ControlOf<QToolButton>(leaders, "SpeedButton1"),
             ControlOf<QToolButton>(leaders, "SpeedButton2") }) {
        QVERIFY(inTree.contains(button));
        QCOMPARE(Accessible(button)->role(), QAccessible::Button);
        QVERIFY(Accessible(button)->state().focusable);
    }

    // From the last cell, Tab must go on to Clear, the first button.
    ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(9, 2)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ControlOf<QToolButton>(leaders, "SpeedButton1"));
    QVERIFY(Accessible(ControlOf<QToolButton>(leaders, "SpeedButton1"))->state().focused);
    if (!onClear) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ControlOf<QToolButton>(leaders, "SpeedButton2"));
    }
    if (asks)
        m_fixture->Boxes->Answers << MsgResult::No;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(!leaders.isVisible(), closes);
    // Exactly one box is shown when Space presses Clear, and none otherwise.
    QCOMPARE(m_fixture->Boxes->Shown.size(), asks ? 1 : 0);
    if (asks)
        QCOMPARE(m_fixture->Boxes->Shown[0].Text, QStringLiteral("Are you shure?"));
    if (!closes)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!leaders.isVisible());
}

void TestAccessibility::optionsListSliderAndButtonsAreNamed()
{
    start();
    ControlOf<QAction>(form(), "optionsCommand")->trigger();
    TOptionsWindow& options = *m_fixture->Running->OptionsWindow;
    QTRY_VERIFY(options.isVisible());
    QCOMPARE(NameOf(&options), QStringLiteral("Options"));
    QAccessibleInterface* list = Accessible(ControlOf<QComboBox>(options, "setList"));
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Animals"));
    QVERIFY(list->text(QAccessible::Description).startsWith(QStringLiteral("Picture set")));
    const auto labels = list->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty());
    // The list's label relation points to the "Stones" label, which a reader says before the list.
    QCOMPARE(labels.front().first->text(QAccessible::Name), QStringLiteral("Stones"));

    QAccessibleInterface* slider = Accessible(ControlOf<TRxSlider>(options, "delaySlider"));
    QCOMPARE(slider->role(), QAccessible::Slider);
    QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("Delay in milliseconds"));
    // The value is spoken with its unit, while the value interface gives the bare number.
    QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("500 ms"));
    QAccessibleValueInterface* value = slider->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 500);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 2000);
    // The range runs from 0 to 2000 milliseconds, in steps of 50.
    QCOMPARE(value->minimumStepSize().toInt(), 50);

    QTest::keyClick(ControlOf<TRxSlider>(options, "delaySlider"), Qt::Key_Right);
    QCOMPARE(slider->text(QAccessible::Value), QStringLiteral("550 ms"));
    QCOMPARE(value->currentValue().toInt(), 550);
    // A screen reader that sets the value moves the slider in whole steps, as its keys do.
    value->setCurrentValue(730);
    QCOMPARE(ControlOf<TRxSlider>(options, "delaySlider")->Value(), 750);
    QCOMPARE(game().Delay, 750);

    QCOMPARE(NameOf(ControlOf<QPushButton>(options, "okButton")), QStringLiteral("OK"));
    QCOMPARE(Accessible(ControlOf<TImage>(options, "previewImage"))->role(), QAccessible::Graphic);
    QTest::mouseClick(ControlOf<QPushButton>(options, "okButton"), Qt::LeftButton);
    QTRY_VERIFY(!options.isVisible());
}

// Each set chosen by the keys on the list is told by name and place, in a notification of its
// own, as Qt's report of the list's new entry is dropped by screen readers.
void TestAccessibility::setChosenByKeysIsAnnouncedWithItsPlace()
{
    start();
    ControlOf<QAction>(form(), "optionsCommand")->trigger();
    TOptionsWindow& options = *m_fixture->Running->OptionsWindow;
    QTRY_VERIFY(options.isVisible());
    options.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&options));
    ControlOf<QComboBox>(options, "setList")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), ControlOf<QComboBox>(options, "setList"));
    const int count = ControlOf<QComboBox>(options, "setList")->count();
    // At least three entries make each key below land on another entry: from 0, Down gives 1, Down
    // 2, Up 1, End 2 and Home 0.
    QVERIFY(count >= 3);
    const auto shown = [&] {
        QStringList names;
        // Any visible notification among the window's children counts, so exactly one must show
        // after each key.
        for (QWidget* child : options.findChildren<QWidget*>()) {
            QAccessibleInterface* iface = Accessible(child);
            if (iface && iface->role() == QAccessible::Notification && child->isVisible())
                names << iface->text(QAccessible::Name);
        }
        return names;
    };
    QVERIFY(shown().isEmpty());
    for (const Qt::Key key :
        { Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home }) {
        QTest::keyClick(ControlOf<QComboBox>(options, "setList"), key);
        const int at = ControlOf<QComboBox>(options, "setList")->currentIndex();
        // At index 1 of 3 entries, for example, the notice reads "<name>, 2 of 3".
        QCOMPARE(shown(),
            QStringList { QStringLiteral("%1, %2 of %3")
                              .arg(ControlOf<QComboBox>(options, "setList")->itemText(at))
                              .arg(at + 1)
                              .arg(count) });
        // The choice takes effect in the game at once, as the set's name with a slash appended.
        QCOMPARE(game().SetName,
            ControlOf<QComboBox>(options, "setList")->itemText(at) + QLatin1Char('/'));
    }
    // Return closes the window even while the focus is on the list.
    QTest::keyClick(ControlOf<QComboBox>(options, "setList"), Qt::Key_Return);
    QTRY_VERIFY(!options.isVisible());
}

// Every window and control a screen reader meets carries a name: no nameless fillers.
void TestAccessibility::noControlIsLeftNameless()
{
    start();
    QStringList nameless;
    std::function<void(QAccessibleInterface*, const QString&)> walk =
        [&](QAccessibleInterface* iface, const QString& path) {
            // A tile is part of the board and has no object of its own.
            const QString here = path + QLatin1Char('/')
                + (iface->object() ? QString::fromLatin1(iface->object()->metaObject()->className())
                                   : iface->text(QAccessible::Name));
            const QAccessible::Role role = iface->role();
            const bool empty = iface->text(QAccessible::Name).isEmpty();
            // A cell of the leaders table may hold an empty name, as stored; separators
            // and the menu bar's own popups need none.
            // A label without text shows nothing, so it has nothing to say.
            if (empty && role != QAccessible::Cell && role != QAccessible::Separator
                && role != QAccessible::StaticText && role != QAccessible::MenuBar
                && role != QAccessible::PopupMenu)
                nameless << here + QStringLiteral(" role ") + QString::number(int(role), 16);
            for (int i = 0; i < iface->childCount(); ++i)
                walk(iface->child(i), here);
        };
    // The five windows are walked whether shown or not.
    for (QWidget* window :
        { static_cast<QWidget*>(&form()), static_cast<QWidget*>(m_fixture->Running->NameEntry),
            static_cast<QWidget*>(m_fixture->Running->LeadersWindow),
            static_cast<QWidget*>(m_fixture->Running->OptionsWindow),
            static_cast<QWidget*>(m_fixture->Running->AboutBox) })
        walk(Accessible(window), QString());
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
