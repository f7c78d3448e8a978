// own
#include "leaderstable.h"
#include "leaderswindow.h"
#include "mainwindow.h"
#include "programfixture.h"
#include "windowcontrols.h"

// Qt
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>

// Whatever a "Leads.dat" holds, the game starts, shows its table and plays: the file is the one
// thing on disk a player (or a crashed copy, or another program) may have left in any state.
class TestRandomLeaders : public QObject
{
    Q_OBJECT

private slots:
    void anyFileStartsTheGame_data();
    void anyFileStartsTheGame();
};

void TestRandomLeaders::anyFileStartsTheGame_data()
{
    QTest::addColumn<QByteArray>("content");
    // 25 files of random bytes, from a fixed seed so a failure can be replayed: lengths around
    // the table's 152 bytes, and some with every name's length byte far above 10.
    QRandomGenerator random(20261214);
    for (int i = 0; i < 25; ++i) {
        const int size = i < 5 ? int(random.bounded(152)) : 152 + int(random.bounded(250));
        QByteArray content(size, '\0');
        for (char& byte : content)
            byte = char(random.bounded(256));
        if (i % 4 == 0) {
            for (int place = 0; place < 10 && place * 11 < content.size(); ++place)
                content[place * 11] = char(0xF0 + place);
        }
        QTest::newRow(qPrintable(QStringLiteral("file %1, %2 bytes").arg(i + 1).arg(size)))
            << content;
    }
}

void TestRandomLeaders::anyFileStartsTheGame()
{
    QFETCH(QByteArray, content);
    ProgramFixture fixture;
    {
        QFile file(fixture.FilePath(QStringLiteral("Leads.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    fixture.Start();
    Program& program = *fixture.Running;
    QCOMPARE(program.Game.InputState, InputState::Ready);

    // The table shows with every name cut to its ten characters.
    program.MainWindow->LeadsClick();
    QVERIFY(program.LeadersWindow->isVisible());
    const TLeadersTable* table = ControlOf<TLeadersTable>(*program.LeadersWindow, "Panel1");
    for (int row = 0; row < TLeadersTable::Rows; ++row)
        QVERIFY(table->Cell(row, 1)->text().size() <= 10);
    program.LeadersWindow->hide();
    QCOMPARE(program.Game.InputState, InputState::Ready);

    // And a game goes on: one pair found.
    TMainWindow& form = *program.MainWindow;
    int partner = 2;
    while (program.Game.Faces[partner] != program.Game.Faces[1])
        ++partner;
    form.TileClicked(1);
    form.TileClicked(partner);
    QCOMPARE(program.Game.Score, 100);

    // A file that held a whole table is read as it stands and not written.
    if (content.size() >= LeadersFileSize) {
        QFile file(fixture.FilePath(QStringLiteral("Leads.dat")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
    const QStringList unexpected = fixture.Finish();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestRandomLeaders)
#include "tst_randomleaders.moc"
