// own
#include "fakegame.h"
#include "optionsrules.h"

// Qt
#include <QTest>

namespace {

// The names "Set000", "Set001", ... of count picture sets, in that order.
QStringList NumberedSets(int count)
{
    QStringList sets;
    for (int n = 0; n < count; ++n)
        sets << QStringLiteral("Set%1").arg(n, 3, 10, QLatin1Char('0'));
    return sets;
}

// What the preview shows: 0 the back, n face n, -1 nothing yet.
int PictureNumber(const QString& shown)
{
    if (shown.isEmpty())
        return -1;
    const QString name = shown.section(QLatin1Char('/'), -1);
    return name == QLatin1String(BackInPreview) ? 0 : name.chopped(4).toInt();
}

} // namespace

class TestOptionsRules : public QObject
{
    Q_OBJECT

private slots:
    void currentSetIsSoughtAmongTheFirst255Entries_data();
    void currentSetIsSoughtAmongTheFirst255Entries();

    void previewStepsThroughTheSetAndStopsOnAFailure_data();
    void previewStepsThroughTheSetAndStopsOnAFailure();
    void previewAsksForItsOwnSpellingOfTheBack();
    void eventsDuringTheBacksPauseCannotHoldThePreviewBack();

    void okAndHidingDealOnlyAfterAChange_data();
    void okAndHidingDealOnlyAfterAChange();
    void setWhoseBackCannotBeReadIsToldAndTheGameGoesOn();
    void dealOfTheBoardsOwnSetWithoutBackEndsTheProgram();
};

void TestOptionsRules::currentSetIsSoughtAmongTheFirst255Entries_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("setName");
    QTest::addColumn<int>("found");

    QTest::newRow("found") << QStringList { "Animals", "Fruits" } << "Fruits/" << 1;
    QTest::newRow("first entry") << QStringList { "Animals", "Fruits" } << "Animals/" << 0;
    // The pictures are matched without regard to letter case, the set's name is not.
    QTest::newRow("other letter case") << QStringList { "animals" } << "Animals/" << -1;
    QTest::newRow("a longer name") << QStringList { "Animals2" } << "Animals/" << -1;
    QTest::newRow("no sets") << QStringList {} << "Animals/" << -1;
    QTest::newRow("empty set name") << QStringList { "Animals" } << "" << -1;
    // A set not found on the last opening leaves a lone separator behind.
    QTest::newRow("lone separator") << QStringList { "Animals" } << "/" << -1;
    // Whatever the last character is, it counts as the separator.
    QTest::newRow("last character dropped") << QStringList { "Animal" } << "Animals" << 0;
    QTest::newRow("last searched position") << NumberedSets(300) << "Set254/" << 254;
    QTest::newRow("first position not searched") << NumberedSets(300) << "Set255/" << -1;
    QTest::newRow("far down") << NumberedSets(300) << "Set299/" << -1;
    QTest::newRow("exactly 255 sets") << NumberedSets(255) << "Set254/" << 254;
}

// A set beyond the first 255 entries is never selected, so the game then runs without one.
void TestOptionsRules::currentSetIsSoughtAmongTheFirst255Entries()
{
    QFETCH(QStringList, sets);
    QFETCH(QString, setName);
    QFETCH(int, found);
    FakeBoard board;
    board.Game.SetName = setName;

    QCOMPARE(FindCurrentSet(board.Game, sets), found);
    QCOMPARE(board.Game.SetName, setName);
}

void TestOptionsRules::previewStepsThroughTheSetAndStopsOnAFailure_data()
{
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("frameAfter");

    QList<int> twoCycles;
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int picture = 0; picture <= FaceCount; ++picture)
            twoCycles << picture;
    }
    QTest::newRow("the back, then eighteen faces, twice") << QStringList {} << 0 << twoCycles << 0;
    // A failing picture is tried again at every tick; the one shown before stays.
    QTest::newRow("no face 7") << QStringList { "7.bmp" } << 0
                               << QList<int> { 0, 1, 2, 3, 4, 5, 6, 6, 6, 6 } << 7;
    QTest::newRow("no back") << QStringList { "space.bmp" } << 0 << QList<int> { -1, -1, -1 } << 0;
    // The last face is shown and the counter returns to the back: there is no face 19.
    QTest::newRow("no face 18") << QStringList { "18.bmp" } << 0
                                << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                       15, 16, 17, 17 }
                                << 18;
    QTest::newRow("from face 18 to the back") << QStringList {} << 18 << QList<int> { 18, 0 } << 1;
    QTest::newRow("from the middle") << QStringList {} << 9 << QList<int> { 9, 10, 11 } << 12;
}

void TestOptionsRules::previewStepsThroughTheSetAndStopsOnAFailure()
{
    QFETCH(QStringList, missing);
    QFETCH(int, frame);
    QFETCH(QList<int>, shown);
    QFETCH(int, frameAfter);
    FakeBoard board;
    for (const QString& name : missing)
        board.Preview.Missing.insert(board.Game.SetDir + name);
    board.Game.PreviewFrame = frame;

    QList<int> seen;
    for (qsizetype tick = 0; tick < shown.size(); ++tick) {
        PreviewTick(board.Game, board.Preview, board.System);
        seen << PictureNumber(board.Preview.Shown);
    }

    QCOMPARE(seen, shown);
    QCOMPARE(board.Game.PreviewFrame, frameAfter);
    QCOMPARE(board.Preview.PanelCaption, missing.isEmpty() ? QString() : QStringLiteral("ERROR"));
    // A failing preview tells the panel only: no message box, and the board is never touched.
    QVERIFY(board.Log.filter(QRegularExpression(QStringLiteral("^(message|load|score|hint) ")))
                .isEmpty());
}

// The back is asked for in small letters, which only the matching without regard to letter case
// turns into the set's "Space.bmp"; the waiting events run once the back is shown, before the
// counter moves on, and not at all when it cannot be shown.
void TestOptionsRules::previewAsksForItsOwnSpellingOfTheBack()
{
    FakeBoard board;
    PreviewTick(board.Game, board.Preview, board.System);
    PreviewTick(board.Game, board.Preview, board.System);
    QCOMPARE(board.Log, (QStringList { "preview Set/space.bmp", "process", "preview Set/1.bmp" }));

    board.Log.clear();
    board.Game.PreviewFrame = 0;
    board.Preview.Missing.insert(QStringLiteral("Set/space.bmp"));
    PreviewTick(board.Game, board.Preview, board.System);
    QCOMPARE(board.Log, (QStringList { "preview Set/space.bmp", "caption ERROR" }));
}

// A choice of set, a change of the slider or another tick may run during the pause after the
// back; the interrupted tick still goes on to face 1.
void TestOptionsRules::eventsDuringTheBacksPauseCannotHoldThePreviewBack()
{
    FakeBoard board;
    int nestedTicks = 0;
    board.System.DuringPass = [&] {
        if (nestedTicks++ == 0)
            PreviewTick(board.Game, board.Preview, board.System);
        board.Game.PreviewFrame = 0;
    };

    PreviewTick(board.Game, board.Preview, board.System);

    QCOMPARE(board.Game.PreviewFrame, 1);
    QCOMPARE(board.Log,
        (QStringList { "preview Set/space.bmp", "process", "preview Set/space.bmp", "process" }));
}

void TestOptionsRules::okAndHidingDealOnlyAfterAChange_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<InputState>("stateAfterOk");
    QTest::newRow("no change") << false << InputState::Ready;
    // The deal while the window hides makes the game ready; until then nothing may act.
    QTest::newRow("a change") << true << InputState::Busy;
}

void TestOptionsRules::okAndHidingDealOnlyAfterAChange()
{
    QFETCH(bool, changed);
    QFETCH(InputState, stateAfterOk);
    FakeBoard board;
    board.ClearPairs(2);
    board.Game.OpenCell = 9;
    board.Game.Score = 230;
    board.Game.HintsLeft = 3;
    board.Game.InputState = InputState::Busy;
    board.System.Clock = 4321;
    const auto faces = board.Game.Faces;

    OptionsOk(board.Game, changed);
    QCOMPARE(board.Game.InputState, stateAfterOk);
    QVERIFY(board.Log.isEmpty());

    OptionsHidden(board.Game, board.Ports(), changed);
    QCOMPARE(board.Game.InputState, InputState::Ready);
    if (changed) {
        QCOMPARE(board.Log.filter(QStringLiteral("load")).size(), CellCount);
        QCOMPARE(board.Tile(36).Shown, QStringLiteral("Set/SPACE.bmp"));
        QCOMPARE(board.Game.Score, 0);
        QCOMPARE(board.Game.OpenCell, 0);
        QCOMPARE(board.Game.ClearedCount, 0);
        QCOMPARE(board.Game.HintsLeft, HintsPerGame);
        QVERIFY(board.Game.Faces != faces);
        QCOMPARE(board.Log.last(), QStringLiteral("score 0"));
    } else {
        // OK without a change leaves the game as it was, a tile waiting face up included.
        QVERIFY(board.Log.isEmpty());
        QCOMPARE(board.Game.Score, 230);
        QCOMPARE(board.Game.OpenCell, 9);
        QCOMPARE(board.Game.ClearedCount, 4);
        QCOMPARE(board.Game.HintsLeft, 3);
        QCOMPARE(board.Game.Faces, faces);
    }
}

// A set chosen in Options that cannot be opened (its back missing, unreadable, a link loop) must
// not end the program and lose the game in progress: the player is told which set and why, and
// plays on with the set the board shows.
void TestOptionsRules::setWhoseBackCannotBeReadIsToldAndTheGameGoesOn()
{
    FakeBoard board;
    board.ClearPairs(3);
    board.Game.Score = 270;
    board.Game.OpenCell = 9;
    OptionsShown(board.Game);
    ChooseSet(board.Game, QStringLiteral("Empty"), QStringLiteral("Gfx"));
    board.Tile(1).Missing.insert(QStringLiteral("Gfx/Empty/SPACE.bmp"));
    GameState expected = board.Game;
    expected.SetName = QStringLiteral("Set/");
    expected.SetDir = QStringLiteral("Set/");
    expected.InputState = InputState::Ready;

    OptionsOk(board.Game, true);
    OptionsHidden(board.Game, board.Ports(), true);
    QCOMPARE(board.Log,
        (QStringList { "check Gfx/Empty/SPACE.bmp", "set Set",
            "message The picture set \"Empty\" cannot be opened: Cannot open file "
            "\"Gfx/Empty/SPACE.bmp\"|Tavilo|stop" }));
    QCOMPARE(board.Game, expected);
    QVERIFY(InputAccepted(board.Game));
}

// The set the board was dealt with is the one the program trusts: should its back go while the
// game runs, the next deal ends the program as at start-up.
void TestOptionsRules::dealOfTheBoardsOwnSetWithoutBackEndsTheProgram()
{
    FakeBoard board;
    for (int cell = 1; cell <= CellCount; ++cell)
        board.Tile(cell).Missing.insert(QStringLiteral("Set/SPACE.bmp"));
    OptionsOk(board.Game, true);
    try {
        OptionsHidden(board.Game, board.Ports(), true);
        QFAIL("the deal went on without its back picture");
    } catch (const Halted& halted) {
        QCOMPARE(halted.ExitCode, 0);
    }
    QCOMPARE(board.Log,
        (QStringList { "load 1 Set/SPACE.bmp",
            "message Please reinstall Tavilo|Tavilo: Error!|stop", "halt 0" }));
}

QTEST_GUILESS_MAIN(TestOptionsRules)
#include "tst_optionsrules.moc"
