// own
#include "boardtiles.h"
#include "mainwindow.h"
#include "pictures.h"
#include "programfixture.h"
#include "system.h"

// Qt
#include <QDir>
#include <QTest>

// Std
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// What happens to the picture set on disk in the middle of a game: set is its folder, ending
// in a separator. Failures are reported through QtTest.
using SetFault = std::function<void(const QString& set)>;

namespace {

// Writes content over the set's face 7.
void RewriteSeven(const QString& set, const QByteArray& content)
{
    QFile file(set + QStringLiteral("7.bmp"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

// The picture set changes under a running game: whatever happens, turning a tile reports what
// is wrong and the game goes on; the next deal needs the back picture and ends the program
// with its own box when that is gone. Unreadable files need an unprivileged user, since root
// reads them all the same; CTest runs this test as "nobody" when started as root.
class TestPictureFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void faultInTheMiddleOfAGame_data();
    void faultInTheMiddleOfAGame();

private:
    std::unique_ptr<ProgramFixture> m_fixture;
    QString m_set;

    TMainWindow& form() { return *m_fixture->Running->MainWindow; }
    GameState& game() { return m_fixture->Running->Game; }
    // The set's back as a tile shows it.
    QImage back() { return OnTile(form(), m_set + QStringLiteral("Space.bmp")); }
    int partnerOf(int cell)
    {
        for (int j = 1; j <= CellCount; ++j)
            if (j != cell && game().Faces[j] == game().Faces[cell])
                return j;
        return 0;
    }
    int cellWithFace(int face, int notCell = 0)
    {
        for (int j = 1; j <= CellCount; ++j)
            if (j != notCell && game().Faces[j] == face)
                return j;
        return 0;
    }
    void clickTile(int cell) { ClickTile(form(), cell); }
    // Turns cell up and checks the error report that must follow, naming the picture's file.
    void turnReportsError(int cell, const QString& reason);
};

void TestPictureFaults::init()
{
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->Start();
    // A copy of a set of our own, so the test can spoil it.
    m_set = m_fixture->FilePath(QStringLiteral("Set/"));
    QVERIFY(QDir().mkpath(m_set));
    const QString source = ExeDir() + QStringLiteral("Gfx/Animals/");
    for (const QString& name : QDir(source).entryList(QDir::Files))
        QVERIFY(QFile::copy(source + name, m_set + name));
    game().SetDir = m_set;
    form().NewClick();
    QCOMPARE(game().InputState, InputState::Ready);
}

void TestPictureFaults::cleanup()
{
    chmod(QFile::encodeName(m_set).constData(), 0700);
    const QStringList unexpected = m_fixture->Finish();
    m_fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
}

void TestPictureFaults::turnReportsError(int cell, const QString& reason)
{
    const auto shown = m_fixture->Boxes->Shown.size();
    const std::int32_t score = game().Score;
    m_fixture->Boxes->Answers << MsgResult::Ok;
    clickTile(cell);
    QCOMPARE(m_fixture->Boxes->Shown.size(), shown + 1);
    const MessageRequest& box = m_fixture->Boxes->Shown.last();
    QCOMPARE(box.Caption, QStringLiteral("Tavilo"));
    const QString file = m_set + QString::number(game().Faces[cell]) + QStringLiteral(".bmp");
    QVERIFY2(box.Text.contains(file) && box.Text.contains(reason), qPrintable(box.Text));
    // The turn is taken back and the game goes on.
    QCOMPARE(game().OpenCell, 0);
    QCOMPARE(game().Score, score);
    QCOMPARE(game().InputState, InputState::Ready);
}

void TestPictureFaults::faultInTheMiddleOfAGame_data()
{
    QTest::addColumn<SetFault>("fault");
    // Whether the fault needs file permissions, which root overrides.
    QTest::addColumn<bool>("needsPermissions");
    // Whether every face is spoilt, or only face 7.
    QTest::addColumn<bool>("allFaces");
    QTest::addColumn<bool>("backGone");
    QTest::addColumn<QString>("reason");
    QTest::newRow("set deleted") << SetFault([](const QString& set) {
        QVERIFY(QDir(set).removeRecursively());
    }) << false << true << true << "No such file or directory";
    QTest::newRow("faces unreadable") << SetFault([](const QString& set) {
        for (int face = 1; face <= FaceCount; ++face) {
            const QByteArray name = set.toLocal8Bit() + QByteArray::number(face) + ".bmp";
            QCOMPARE(chmod(name.constData(), 0), 0);
        }
    }) << true << true << false << "Permission denied";
    QTest::newRow("set folder unreadable") << SetFault([](const QString& set) {
        QCOMPARE(chmod(set.toLocal8Bit().constData(), 0), 0);
    }) << true << true << true << "Permission denied";
    QTest::newRow("empty 7.bmp") << SetFault([](const QString& set) {
        RewriteSeven(set, QByteArray());
    }) << false << false << false << "is not a valid bitmap";
    QTest::newRow("truncated 7.bmp") << SetFault([](const QString& set) {
        QFile file(set + QStringLiteral("7.bmp"));
        QVERIFY(file.resize(file.size() / 2));
    }) << false << false << false << "is not a valid bitmap";
    QTest::newRow("7.bmp not a bitmap") << SetFault([](const QString& set) {
        RewriteSeven(set, "GIF89a, a picture of another kind");
    }) << false << false << false << "is not a valid bitmap";
}

void TestPictureFaults::faultInTheMiddleOfAGame()
{
    QFETCH(SetFault, fault);
    QFETCH(bool, needsPermissions);
    QFETCH(bool, allFaces);
    QFETCH(bool, backGone);
    QFETCH(QString, reason);
    if (needsPermissions && geteuid() == 0)
        QSKIP("root reads unreadable files: run as an unprivileged user (CTest does)");

    // One pair matched and one tile waiting: a game well under way.
    const int first = cellWithFace(1);
    clickTile(first);
    clickTile(partnerOf(first));
    const int waiting = cellWithFace(2);
    clickTile(waiting);
    QCOMPARE(game().Score, 100);
    QCOMPARE(game().OpenCell, waiting);

    fault(m_set);
    if (QTest::currentTestFailed())
        return;

    // The second tile of the waiting pair, then a fresh first tile: each spoilt face reports.
    const int seventh = cellWithFace(7);
    turnReportsError(allFaces ? partnerOf(waiting) : seventh, reason);
    // The waiting tile turned back with the failed turn, where its back could still be read.
    if (!backGone)
        QCOMPARE(form().Board().Picture(waiting), back());
    if (allFaces)
        turnReportsError(seventh, reason);
    else {
        // A sound face still plays.
        clickTile(waiting);
        clickTile(partnerOf(waiting));
        QCOMPARE(game().Score, 200);
        turnReportsError(partnerOf(seventh), reason);
    }
    QCOMPARE(game().ClearedCount, allFaces ? 2 : 4);

    if (backGone) {
        m_fixture->Boxes->Answers << MsgResult::Ok;
        QVERIFY_THROWS_EXCEPTION(ProgramHalted, form().NewClick());
        const MessageRequest& box = m_fixture->Boxes->Shown.last();
        QCOMPARE(box.Caption + QLatin1Char('|') + box.Text,
            QStringLiteral("Tavilo: Error!|Please reinstall Tavilo"));
        QCOMPARE(m_fixture->System.Halts, QList<int> { 0 });
        return;
    }
    // The back is there, so the next deal succeeds, and a spoilt face still reports each time.
    form().NewClick();
    QCOMPARE(game().InputState, InputState::Ready);
    QCOMPARE(game().Score, 0);
    for (int n = 1; n <= CellCount; ++n)
        QCOMPARE(form().Board().Picture(n), back());
    turnReportsError(cellWithFace(7), reason);
    turnReportsError(cellWithFace(7), reason);
}

QTEST_MAIN(TestPictureFaults)
#include "tst_picturefaults.moc"
