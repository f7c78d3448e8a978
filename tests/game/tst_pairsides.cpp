// own
#include "fakegame.h"
#include "newgame.h"
#include "optionsrules.h"
#include "pairsides.h"
#include "tileclick.h"

// Qt
#include <QTest>

namespace {

QStringList Words()
{
    QStringList words;
    for (int face = 1; face <= FaceCount; ++face)
        words << QStringLiteral("word%1").arg(face);
    return words;
}

QList<int> AllFaces()
{
    QList<int> faces;
    for (int face = 1; face <= FaceCount; ++face)
        faces << face;
    return faces;
}

// The two cells of face, the one on the pair's own side first.
std::pair<int, int> CellsOf(const GameState& game, int face)
{
    int own = 0;
    int other = 0;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (game.Faces[cell] == face)
            (game.OtherSide[cell] ? other : own) = cell;
    }
    return { own, other };
}

} // namespace

// Pairs of two different sides: the deal decides which cell of each pair shows the other side,
// and a turn shows what the deal decided.
class TestPairSides : public QObject
{
    Q_OBJECT

private slots:
    void eachPairHasOneCellOnTheOtherSide();
    void dealPinsTheSidesOfASeed();
    void whatTheOtherSideShows_data();
    void whatTheOtherSideShows();
    void aPairOfTwoSidesMatches();
    void turningWordsOnDealsAnew();
    void settingsOfPicturesAndWords_data();
    void settingsOfPicturesAndWords();
    void previewShowsEachPartnerAfterItsFace();
};

void TestPairSides::eachPairHasOneCellOnTheOtherSide()
{
    FakeBoard board;
    for (const std::uint32_t seed : { 0u, 1u, 12345u, 86'399'999u }) {
        board.System.Clock = seed;
        NewGame(board.Game, board.Ports());
        for (int face = 1; face <= FaceCount; ++face) {
            const auto [own, other] = CellsOf(board.Game, face);
            QVERIFY2(own != 0 && other != 0, qPrintable(QStringLiteral("face %1").arg(face)));
        }
        // Without the set's contents at hand every cell shows its face's picture.
        QVERIFY(std::all_of(board.Game.Shows.begin(), board.Game.Shows.end(),
            [](TileShows shows) { return shows == TileShows::Face; }));
    }
}

// The sides come with the deal: the same seed, the same faces and the same sides, on every
// platform and build; the faces themselves are the deal they always were.
void TestPairSides::dealPinsTheSidesOfASeed()
{
    FakeBoard board;
    board.Open();
    board.Contents.Partners = AllFaces();
    board.System.Clock = 12345;
    NewGame(board.Game, board.Ports());
    const std::array<std::int32_t, 36> faces { 12, 12, 5, 3, 7, 4, 14, 5, 16, 4, 8, 2, 6, 17, 10,
        11, 1, 18, 15, 17, 9, 13, 15, 6, 8, 9, 7, 1, 16, 13, 11, 2, 18, 3, 10, 14 };
    QCOMPARE(board.Game.Faces.Items, faces);
    QList<int> partnerCells;
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (board.Game.Shows[cell] == TileShows::Partner)
            partnerCells << cell;
    }
    QCOMPARE(partnerCells,
        QList<int>({ 2, 4, 6, 7, 8, 11, 13, 14, 15, 16, 17, 18, 22, 23, 26, 27, 29, 32 }));
}

void TestPairSides::whatTheOtherSideShows_data()
{
    QTest::addColumn<QList<int>>("partners");
    QTest::addColumn<bool>("wordsOn");
    QTest::addColumn<QStringList>("names");
    // What the cell on the other side of face 7's pair loads, and whether the words were asked.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("wordsAsked");

    QTest::newRow("a plain set") << QList<int> {} << false << Words() << "load %1 Set/7.bmp"
                                 << false;
    QTest::newRow("a partner picture")
        << QList<int> { 7 } << false << Words() << "load %1 Set/7b.bmp" << false;
    QTest::newRow("a partner of another face")
        << QList<int> { 8 } << false << Words() << "load %1 Set/7.bmp" << false;
    QTest::newRow("words") << QList<int> {} << true << Words() << "word %1 word7" << true;
    QTest::newRow("a partner picture comes before the word")
        << QList<int> { 7 } << true << Words() << "load %1 Set/7b.bmp" << true;
    QTest::newRow("words, but the set names not every face")
        << QList<int> {} << true << QStringList {} << "load %1 Set/7.bmp" << true;
}

void TestPairSides::whatTheOtherSideShows()
{
    QFETCH(QList<int>, partners);
    QFETCH(bool, wordsOn);
    QFETCH(QStringList, names);
    QFETCH(QString, shown);
    QFETCH(bool, wordsAsked);
    FakeBoard board;
    board.Open();
    board.Contents.Partners = partners;
    board.Contents.Names = names;
    board.Game.PicturesAndWords = wordsOn;
    board.System.Clock = 777;
    NewGame(board.Game, board.Ports());
    QCOMPARE(board.Log.contains(QStringLiteral("words of Set/")), wordsAsked);
    const auto [own, other] = CellsOf(board.Game, 7);

    board.Log.clear();
    TileClick(board.Game, board.Ports(), std::uint8_t(other));
    TileClick(board.Game, board.Ports(), std::uint8_t(own));

    QCOMPARE(board.Log.at(0), shown.arg(other));
    // The pair's own side always shows the face's picture.
    QCOMPARE(board.Log.filter(QStringLiteral("load %1 ").arg(own)),
        QStringList { QStringLiteral("load %1 Set/7.bmp").arg(own) });
}

void TestPairSides::aPairOfTwoSidesMatches()
{
    FakeBoard board;
    board.Open();
    board.Contents.Names = Words();
    board.Game.PicturesAndWords = true;
    NewGame(board.Game, board.Ports());
    const auto [own, other] = CellsOf(board.Game, 3);
    TileClick(board.Game, board.Ports(), std::uint8_t(other));
    TileClick(board.Game, board.Ports(), std::uint8_t(own));
    QCOMPARE(board.Game.Score, 100);
    QCOMPARE(board.Game.ClearedCount, 2);
    QCOMPARE(board.Tile(other).Shown, QStringLiteral("word word3"));
}

void TestPairSides::turningWordsOnDealsAnew()
{
    FakeBoard board;
    board.Open();
    board.Contents.Names = Words();
    board.Game.Score = 300;
    QVERIFY(WordsAvailable(board.Ports(), board.Game.SetDir));

    ChoosePicturesAndWords(board.Game, board.Ports(), true);

    QVERIFY(board.Game.PicturesAndWords);
    QCOMPARE(board.Game.Score, 0);
    QCOMPARE(board.Game.Words.at(0), QStringLiteral("word1"));
    QCOMPARE(int(std::count(board.Game.Shows.begin(), board.Game.Shows.end(), TileShows::Word)),
        FaceCount);

    ChoosePicturesAndWords(board.Game, board.Ports(), false);
    QVERIFY(std::all_of(board.Game.Shows.begin(), board.Game.Shows.end(),
        [](TileShows shows) { return shows == TileShows::Face; }));

    board.Contents.Names.removeLast();
    QVERIFY(!WordsAvailable(board.Ports(), board.Game.SetDir));
}

void TestPairSides::settingsOfPicturesAndWords_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<bool>("on");
    QTest::newRow("nothing") << QVariantMap {} << false;
    QTest::newRow("on") << SettingsOfPicturesAndWords(true) << true;
    QTest::newRow("off") << SettingsOfPicturesAndWords(false) << false;
    QTest::newRow("garbage") << QVariantMap { { "game/picturesAndWords", "yes please" } } << false;
    QTest::newRow("a list") << QVariantMap { { "game/picturesAndWords", QStringList { "true" } } }
                            << false;
}

void TestPairSides::settingsOfPicturesAndWords()
{
    QFETCH(QVariantMap, settings);
    QFETCH(bool, on);
    QCOMPARE(PicturesAndWordsFromSettings(settings), on);
}

void TestPairSides::previewShowsEachPartnerAfterItsFace()
{
    FakeBoard board;
    OptionsShown(board.Game);
    for (int tick = 0; tick < 22; ++tick)
        PreviewTick(board.Game, board.Preview, board.System, { 2, 18 });
    QStringList shown = board.Log.filter(QStringLiteral("preview"));
    QCOMPARE(shown.mid(0, 5),
        QStringList({ "preview Set/space.bmp", "preview Set/1.bmp", "preview Set/2.bmp",
            "preview Set/2b.bmp", "preview Set/3.bmp" }));
    QCOMPARE(shown.mid(18),
        QStringList({ "preview Set/17.bmp", "preview Set/18.bmp", "preview Set/18b.bmp",
            "preview Set/space.bmp" }));
}

QTEST_GUILESS_MAIN(TestPairSides)
#include "tst_pairsides.moc"
