// Replays a fuzz target's stored inputs (fuzz/corpus/NAME) through the target's own code, built
// by the normal compiler without libFuzzer: every seed, and every finding kept as one, must pass
// the target's checks on every build. A failed check ends the run as it ends a fuzzer's, and the
// test's last row names the input.

// Qt
#include <QDirIterator>
#include <QFile>
#include <QTest>

// Std
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

class TestFuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void storedInputPassesTheChecks_data();
    void storedInputPassesTheChecks();
};

void TestFuzzReplay::storedInputPassesTheChecks_data()
{
    QTest::addColumn<QByteArray>("input");
    // The corpus is read before the target makes its own working folder the current one.
    const QString corpus = QStringLiteral(TAVILO_FUZZ_CORPUS);
    QDirIterator files(corpus, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QTest::newRow(qPrintable(path.mid(corpus.size() + 1))) << file.readAll();
        ++count;
    }
    // An empty or misplaced corpus would replay nothing and pass.
    QVERIFY2(count > 0, qPrintable(corpus));
}

void TestFuzzReplay::storedInputPassesTheChecks()
{
    QFETCH(QByteArray, input);
    QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                 std::size_t(input.size())),
        0);
}

QTEST_GUILESS_MAIN(TestFuzzReplay)
#include "tst_fuzzreplay.moc"
