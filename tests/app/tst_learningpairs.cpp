// own
#include "boardaccessibility.h"
#include "boardtiles.h"
#include "facenames.h"
#include "mainwindow.h"
#include "programfixture.h"
#include "setfiles.h"
#include "system.h"
#include "usersettings.h"
#include "windowcontrols.h"
#include "wordcard.h"

// Qt
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

// Pairs of two sides in the running program: pictures and words from the Game menu, and a set's
// partner pictures, as a player sees them and a screen reader reads them.
class TestLearningPairs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wordsCommandFollowsTheSet();
    void gameOfPicturesAndWords();
    void partnerPicturesShowOnTheOtherSide();

private:
    std::unique_ptr<ProgramFixture> m_fixture;

    TMainWindow& form() { return *m_fixture->Running->MainWindow; }
    GameState& game() { return m_fixture->Running->Game; }
    // A copy of the bundled Animals set in the test's folder, named name, with or without its
    // names files, holding also the files given as name → the face whose picture it copies.
    QString copyOfAnimals(const QString& name, bool names, const QMap<QString, int>& extra = {})
    {
        const QString set = m_fixture->FilePath(name) + QLatin1Char('/');
        QDir().mkpath(set);
        const QString animals = ExeDir() + QStringLiteral("Gfx/Animals/");
        for (const QString& file : QDir(animals).entryList(QDir::Files)) {
            if (names || !file.endsWith(QLatin1String(".txt")))
                QFile::copy(animals + file, set + file);
        }
        for (auto file = extra.begin(); file != extra.end(); ++file)
            QFile::copy(FacePath(animals, file.value()), set + file.key());
        return set;
    }
    void play(const QString& setDir)
    {
        game().SetDir = setDir;
        game().SetName = QDir(setDir).dirName() + QLatin1Char('/');
        QTest::keyClick(&form(), Qt::Key_F2);
    }
    void openMenu() { emit ControlOf<QMenu>(form(), "gameMenu")->aboutToShow(); }
    // The cell of face that shows the other side of its pair, and the one that shows its face.
    std::pair<int, int> sidesOf(int face)
    {
        int own = 0;
        int other = 0;
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (game().Faces[cell] == face)
                (game().OtherSide[cell] ? other : own) = cell;
        }
        return { own, other };
    }
    QString tileName(int cell) { return form().BoardAccessibility().TileName(cell); }
};

void TestLearningPairs::init() { m_fixture = std::make_unique<ProgramFixture>(); }

void TestLearningPairs::cleanup()
{
    QCOMPARE(m_fixture->Finish(), QStringList());
    m_fixture.reset();
}

void TestLearningPairs::wordsCommandFollowsTheSet()
{
    m_fixture->Start();
    openMenu();
    QVERIFY(ControlOf<QAction>(form(), "wordsCommand")->isEnabled());
    QVERIFY(!ControlOf<QAction>(form(), "wordsCommand")->isChecked());

    play(copyOfAnimals(QStringLiteral("Nameless"), false));
    openMenu();
    QVERIFY(!ControlOf<QAction>(form(), "wordsCommand")->isEnabled());
    QVERIFY2(ControlOf<QAction>(form(), "wordsCommand")
                 ->toolTip()
                 .contains(QStringLiteral("“Nameless”")),
        qPrintable(ControlOf<QAction>(form(), "wordsCommand")->toolTip()));
    // Taken all the same (a shortcut, a screen reader's action), it changes nothing.
    const GameState before = game();
    ControlOf<QAction>(form(), "wordsCommand")->trigger();
    QCOMPARE(game(), before);
    QVERIFY(!ControlOf<QAction>(form(), "wordsCommand")->isChecked());
}

void TestLearningPairs::gameOfPicturesAndWords()
{
    m_fixture->Start();
    openMenu();
    ControlOf<QAction>(form(), "wordsCommand")->trigger();

    QVERIFY(game().PicturesAndWords);
    QVERIFY(ControlOf<QAction>(form(), "wordsCommand")->isChecked());
    QCOMPARE(ReadUserSettings(m_fixture->FilePath(QStringLiteral("tavilo.conf")))
                 .value(QStringLiteral("game/picturesAndWords"))
                 .toString(),
        QStringLiteral("true"));
    const FaceNames names = FaceNames::Load(game().SetDir);
    const auto [own, other] = sidesOf(5);
    ClickTile(form(), other);
    QCOMPARE(form().Board().ShownWord(other), names.Name(5));
    QCOMPARE(ShownOnTile(form(), other),
        WordCard(names.Name(5), form().Board().PictureRect(other).size(),
            form().Board().devicePixelRatioF()));
    QCOMPARE(tileName(other), QStringLiteral("Tile %1, the word %2").arg(other).arg(names.Name(5)));
    ClickTile(form(), own);
    QCOMPARE(game().Score, 100);
    QCOMPARE(ShownOnTile(form(), own), OnTile(form(), FacePath(game().SetDir, 5)));
    QCOMPARE(tileName(own),
        QStringLiteral("Tile %1, picture of %2, matched").arg(own).arg(names.Name(5)));

    // The next run plays pictures and words again; F2 then deals words, one per pair.
    m_fixture->Running.reset();
    m_fixture->Start();
    QVERIFY(game().PicturesAndWords);
    QCOMPARE(int(std::count(game().Shows.begin(), game().Shows.end(), TileShows::Word)), FaceCount);
    // Turned off, the game is the plain one again.
    openMenu();
    ControlOf<QAction>(form(), "wordsCommand")->trigger();
    QVERIFY(std::all_of(game().Shows.begin(), game().Shows.end(),
        [](TileShows shows) { return shows == TileShows::Face; }));
}

void TestLearningPairs::partnerPicturesShowOnTheOtherSide()
{
    m_fixture->Start();
    // Face 3's partner looks like face 4; "7B.BMP" is found whatever its letter case.
    const QString set = copyOfAnimals(QStringLiteral("Partnered"), true,
        { { QStringLiteral("3b.bmp"), 4 }, { QStringLiteral("7B.BMP"), 8 } });
    QFile names(set + QStringLiteral("names.txt"));
    QVERIFY(names.open(QIODevice::Append));
    names.write("3b=a stand-in\n");
    names.close();
    play(set);

    const auto [own, other] = sidesOf(3);
    ClickTile(form(), other);
    QVERIFY(form().Board().Shown(other).Partner);
    QCOMPARE(ShownOnTile(form(), other), OnTile(form(), set + QStringLiteral("3b.bmp")));
    QCOMPARE(tileName(other), QStringLiteral("Tile %1, a stand-in").arg(other));
    ClickTile(form(), own);
    QCOMPARE(game().Score, 100);
    QCOMPARE(ShownOnTile(form(), own), OnTile(form(), FacePath(set, 3)));

    const auto [sevenOwn, sevenOther] = sidesOf(7);
    ClickTile(form(), sevenOther);
    QCOMPARE(ShownOnTile(form(), sevenOther), OnTile(form(), set + QStringLiteral("7B.BMP")));
    QCOMPARE(tileName(sevenOther),
        QStringLiteral("Tile %1, %2").arg(sevenOther).arg(FaceNames::Load(set).Name(7)));
    Q_UNUSED(sevenOwn);
}

QTEST_MAIN(TestLearningPairs)
#include "tst_learningpairs.moc"
