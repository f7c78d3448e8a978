// own
#include "fakegame.h"
#include "leadersfile.h"
#include "newgame.h"
#include "tileclick.h"

// Qt
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class BenchRules : public QObject
{
    Q_OBJECT

private slots:
    void shuffle();
    void deal();
    void wholeGameOfTurns();
    void leadersRecordToBytes();
    void insertLeaderWithFile();
};

void BenchRules::shuffle()
{
    std::array<std::int32_t, 36> faces {};
    LcgRandom random { 1 };
    QBENCHMARK { ShuffleFaces(faces, 35, random); }
}

void BenchRules::deal()
{
    FakeBoard board;
    QBENCHMARK
    {
        board.Log.clear();
        NewGame(board.Game, board.Ports());
    }
}

// Each pass clears the log, the cleared cells and their count, so every pass clicks cells 1 to
// CellCount in order from the same state; Delay is zeroed once beforehand.
void BenchRules::wholeGameOfTurns()
{
    FakeBoard board;
    board.Game.Delay = 0;
    QBENCHMARK
    {
        board.Log.clear();
        board.Game.Cleared.Fill(0);
        board.Game.ClearedCount = 0;
        for (int cell = 1; cell <= CellCount; ++cell)
            TileClick(board.Game, board.Ports(), std::uint8_t(cell));
    }
}

void BenchRules::leadersRecordToBytes()
{
    const TLeadersRecord record = DefaultLeaders();
    // Reading one byte into a volatile keeps the call's result from being discarded as unused.
    QBENCHMARK
    {
        volatile char first = RecordToBytes(record)[0];
        Q_UNUSED(first);
    }
}

// The working directory moves to a temporary folder for the timed inserts and is restored
// afterwards; points rises on each pass, so every insert gets a new score.
void BenchRules::insertLeaderWithFile()
{
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    TLeadersRecord record;
    std::int32_t points = 0;
    QBENCHMARK { InsertLeader(record, "Ada", ++points); }
    QDir::setCurrent(old);
}

QTEST_GUILESS_MAIN(BenchRules)
#include "bench_rules.moc"
