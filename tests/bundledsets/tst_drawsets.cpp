// own
#include "appicon.h"
#include "bmpreader.h"
#include "facenames.h"
#include "language.h"
#include "picturesets.h"
#include "testcolours.h"

// Qt
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// Checks the pictures drawsets writes, as the game and the end-to-end tests will read them, and
// the application icon it shares with the game.
class TestDrawSets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everySetHoldsEveryPictureAsA24BitBmp();
    void facesAreDistinctAndLighterThanTheBack();
    void writesTheSameBytesEveryRun();
    void namesEveryFaceForScreenReaders();
    void dotsCountTheirNumeral();
    void committedSetsCarryTheToolsNames();
    void testSetMatchesTheColourTable();
    void failsWithoutTheEmojiFont();
    void rejectsBadArguments_data();
    void rejectsBadArguments();
    void appIconIsPaintedAtTheSizeAsked_data();
    void appIconIsPaintedAtTheSizeAsked();
    void disabledAppIconIsGrey();

private:
    struct Run
    {
        int ExitCode = -1;
        QByteArray Out;
        QByteArray Err;
    };

    static Run RunDrawSets(const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    // "Space.bmp", the faces, and the partner pictures of a set that has them.
    static QStringList PictureNames(const PictureSet& set);
    // "names.txt", then "names.<language>.txt" for every language of the game.
    static QStringList NamesFiles();

    QTemporaryDir m_work;
    QString m_sets;
};

TestDrawSets::Run TestDrawSets::RunDrawSets(
    const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DRAWSETS_PATH), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError() };
}

QStringList TestDrawSets::PictureNames(const PictureSet& set)
{
    QStringList names { QStringLiteral("Space.bmp") };
    for (int face = 1; face <= FaceCount; ++face)
        names << QStringLiteral("%1.bmp").arg(face);
    for (int face = 1; face <= FaceCount && HasPartners(set); ++face)
        names << QStringLiteral("%1b.bmp").arg(face);
    return names;
}

QStringList TestDrawSets::NamesFiles()
{
    QStringList files { QStringLiteral("names.txt") };
    for (const QString& language : TranslatedLanguages())
        files << QStringLiteral("names.%1.txt").arg(language);
    return files;
}

void TestDrawSets::initTestCase()
{
    QVERIFY(m_work.isValid());
    m_sets = m_work.filePath(QStringLiteral("Gfx"));
    const Run run = RunDrawSets({ m_sets });
    QVERIFY2(run.ExitCode == 0, run.Err.constData());
}

void TestDrawSets::everySetHoldsEveryPictureAsA24BitBmp()
{
    QStringList expectedSets;
    for (const PictureSet& set : PictureSets())
        expectedSets << set.Name;
    QVERIFY(expectedSets.contains(QStringLiteral("Animals")));
    QVERIFY(expectedSets.contains(QStringLiteral("Numbers")));
    QVERIFY(expectedSets.size() >= 4);
    expectedSets.sort();
    QCOMPARE(QDir(m_sets).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), expectedSets);

    for (const PictureSet& set : PictureSets()) {
        QStringList expectedNames = PictureNames(set);
        expectedNames.sort();
        const QDir folder(QDir(m_sets).filePath(set.Name));
        // The game loads the pictures by these exact names, so nothing else may sit beside them.
        QStringList files = folder.entryList(QDir::Files, QDir::Name);
        for (const QString& names : NamesFiles())
            QVERIFY2(files.removeOne(names), qPrintable(set.Name + QLatin1Char('/') + names));
        QCOMPARE(files, expectedNames);
        for (const QString& name : expectedNames) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY2(bytes.size() > 54 && bytes.startsWith("BM"), qPrintable(file.fileName()));
            const auto* header = reinterpret_cast<const uchar*>(bytes.constData());
            QCOMPARE(qFromLittleEndian<qint32>(header + 18), 120);
            QCOMPARE(qFromLittleEndian<qint32>(header + 22), 120);
            QCOMPARE(qFromLittleEndian<quint16>(header + 28), quint16(24));
        }
    }
}

void TestDrawSets::facesAreDistinctAndLighterThanTheBack()
{
    const auto meanGrey = [](const QImage& image) {
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                sum += qGray(image.pixel(x, y));
        }
        return sum / (image.width() * image.height());
    };

    for (const PictureSet& set : PictureSets()) {
        const QDir folder(QDir(m_sets).filePath(set.Name));
        QList<QImage> pictures;
        for (const QString& name : PictureNames(set)) {
            pictures << QImage(folder.filePath(name));
            QVERIFY(!pictures.last().isNull());
        }
        // Two equal pictures would make two pairs the player cannot tell apart; blank faces
        // from a missing glyph would show up here as equal too.
        for (int i = 0; i < pictures.size(); ++i) {
            for (int j = i + 1; j < pictures.size(); ++j)
                QVERIFY2(pictures[i] != pictures[j], qPrintable(set.Name));
        }
        // Face up and face down must differ at a glance: faces sit on a light card.
        const qint64 back = meanGrey(pictures.first());
        for (int picture = 1; picture < pictures.size(); ++picture)
            QVERIFY2(meanGrey(pictures[picture]) > back + 60,
                qPrintable(QStringLiteral("%1 %2").arg(set.Name, PictureNames(set)[picture])));
    }
}

void TestDrawSets::writesTheSameBytesEveryRun()
{
    const QString again = m_work.filePath(QStringLiteral("Again"));
    const Run run = RunDrawSets({ again });
    QCOMPARE(run.ExitCode, 0);
    for (const PictureSet& set : PictureSets()) {
        for (const QString& name : PictureNames(set)) {
            const QString relative = set.Name + QLatin1Char('/') + name;
            QFile first(QDir(m_sets).filePath(relative));
            QFile second(QDir(again).filePath(relative));
            QVERIFY(first.open(QIODevice::ReadOnly));
            QVERIFY(second.open(QIODevice::ReadOnly));
            QVERIFY2(first.readAll() == second.readAll(), qPrintable(relative));
        }
    }
}

// A screen reader names a turned-up tile by its face, and a word card shows that name: every
// face of every set needs a line, in every language the game speaks, and so does every partner
// picture of a set that has them; no two pictures of a set may sound alike.
void TestDrawSets::namesEveryFaceForScreenReaders()
{
    for (const PictureSet& set : PictureSets()) {
        QStringList numbers;
        for (int face = 1; face <= FaceCount; ++face)
            numbers << QString::number(face);
        for (int face = 1; face <= FaceCount && HasPartners(set); ++face)
            numbers << QStringLiteral("%1b").arg(face);
        for (const QString& namesFile : NamesFiles()) {
            const QString path = set.Name + QLatin1Char('/') + namesFile;
            QFile file(QDir(m_sets).filePath(path));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            QList<QByteArray> lines = file.readAll().split('\n');
            // A translation names the set on its first line, "set=Tiere".
            if (namesFile != QLatin1String(NamesFileName)) {
                const QByteArray first = lines.takeFirst();
                QVERIFY2(first.startsWith("set=") && first.size() > 4 && first.indexOf('=', 4) < 0,
                    qPrintable(path + QLatin1Char(' ') + QString::fromUtf8(first)));
            }
            QCOMPARE(lines.size(), numbers.size() + 1);
            QVERIFY(lines.last().isEmpty());
            QSet<QString> names;
            for (qsizetype i = 0; i < numbers.size(); ++i) {
                const QByteArray prefix = numbers[i].toLatin1() + '=';
                const QByteArray& line = lines[i];
                QVERIFY2(line.startsWith(prefix) && line.size() > prefix.size()
                        && line.indexOf('=', prefix.size()) < 0,
                    qPrintable(path + QLatin1Char(' ') + QString::fromUtf8(line)));
                names.insert(QString::fromUtf8(line.mid(prefix.size())).toCaseFolded());
            }
            QVERIFY2(names.size() == numbers.size(), qPrintable(path));
        }
    }
}

// A child pairs a numeral with its dots by counting them: each partner picture shows exactly as
// many separate dots as its face's number, readable by the game's own reader.
void TestDrawSets::dotsCountTheirNumeral()
{
    bool anyNumerals = false;
    for (const PictureSet& set : PictureSets()) {
        if (set.Art != SetArt::Numerals)
            continue;
        anyNumerals = true;
        const QDir folder(QDir(m_sets).filePath(set.Name));
        const QColor accent = set.Accent;
        for (int face = 1; face <= FaceCount; ++face) {
            const QString name = QStringLiteral("%1b.bmp").arg(face);
            QImage picture;
            try {
                picture = LoadBitmapFile(folder.filePath(name));
            } catch (const EPictureError& error) {
                QFAIL(error.what());
            }
            // A dot is a patch of the set's accent colour on the card; the card's rim, near the
            // edge, is a paler tint of it and left out.
            const int side = picture.width();
            const int rim = side / 12;
            const auto isDot = [&](int x, int y) {
                const QColor c = picture.pixelColor(x, y);
                return std::abs(c.red() - accent.red()) < 40
                    && std::abs(c.green() - accent.green()) < 40
                    && std::abs(c.blue() - accent.blue()) < 40;
            };
            QList<bool> seen(qsizetype(side) * side, false);
            int dots = 0;
            for (int y = rim; y < side - rim; ++y) {
                for (int x = rim; x < side - rim; ++x) {
                    if (seen[y * side + x] || !isDot(x, y))
                        continue;
                    int pixels = 0;
                    QList<QPoint> stack { QPoint(x, y) };
                    seen[y * side + x] = true;
                    while (!stack.isEmpty()) {
                        const QPoint at = stack.takeLast();
                        ++pixels;
                        for (const QPoint step :
                            { QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1) }) {
                            const QPoint next = at + step;
                            if (next.x() < rim || next.y() < rim || next.x() >= side - rim
                                || next.y() >= side - rim || seen[next.y() * side + next.x()]
                                || !isDot(next.x(), next.y()))
                                continue;
                            seen[next.y() * side + next.x()] = true;
                            stack << next;
                        }
                    }
                    // A dot is large enough to see and count on a 60 pixel tile.
                    if (pixels >= side * side / 200)
                        ++dots;
                }
            }
            QVERIFY2(dots == face,
                qPrintable(QStringLiteral("%1/%2 shows %3 dots").arg(set.Name, name).arg(dots)));
        }
    }
    QVERIFY(anyNumerals);
}

// The bundled sets are the tool's output; their names files must not drift from it.
void TestDrawSets::committedSetsCarryTheToolsNames()
{
    QStringList written;
    for (const PictureSet& set : PictureSets()) {
        QFile committed(
            QStringLiteral(GFX_SOURCE_DIR "/") + set.Name + QStringLiteral("/names.txt"));
        QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(committed.fileName()));
        QCOMPARE(committed.readAll(), NamesFile(set));
    }
    for (const TranslatedFaceNames& names : TranslatedNames()) {
        const QString path = QStringLiteral("%1/names.%2.txt")
                                 .arg(QLatin1String(names.Set), QLatin1String(names.Language));
        QFile committed(QStringLiteral(GFX_SOURCE_DIR "/") + path);
        QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(committed.fileName()));
        QVERIFY2(committed.readAll() == NamesFile(names), qPrintable(path));
        written << path;
    }
    // Names for a set or a language the game does not have would be written nowhere useful.
    QCOMPARE(written.size(), QSet<QString>(written.begin(), written.end()).size());
    QCOMPARE(written.size(), qsizetype(PictureSets().size()) * TranslatedLanguages().size());
    // Each language names every set as well as its faces, and the game reads the name back.
    QCOMPARE(PictureSets().size(), BundledSetCount);
    QCOMPARE(qsizetype(SetNamesByLanguage().size()), TranslatedLanguages().size());
    for (const QString& language : TranslatedLanguages()) {
        for (const PictureSet& set : PictureSets()) {
            const QString name = TranslatedSetName(set.Name, language);
            QVERIFY2(!name.isEmpty(), qPrintable(language + QLatin1Char(' ') + set.Name));
            QCOMPARE(FaceNames::Load(
                         QStringLiteral(GFX_SOURCE_DIR "/") + set.Name + QLatin1Char('/'), language)
                         .SetName(),
                name);
        }
    }
}

void TestDrawSets::testSetMatchesTheColourTable()
{
    const QString folder = m_work.filePath(QStringLiteral("Tests/Flat"));
    const Run run = RunDrawSets({ QStringLiteral("--test-set"), folder });
    QCOMPARE(run.ExitCode, 0);

    QByteArray table;
    const auto expectTile = [&](const QString& name, const TestColours::Rgb& colour) {
        const QImage tile = QImage(QDir(folder).filePath(name + QStringLiteral(".bmp")))
                                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(tile.size(), QSize(120, 120));
        const QRgb expected = qRgb(colour.Red, colour.Green, colour.Blue);
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x)
                QVERIFY2(tile.pixel(x, y) == expected, qPrintable(name));
        }
        table += QStringLiteral("%1 %2 %3 %4\n")
                     .arg(name)
                     .arg(colour.Red)
                     .arg(colour.Green)
                     .arg(colour.Blue)
                     .toUtf8();
    };
    for (int face = 1; face <= FaceCount; ++face)
        expectTile(QString::number(face), TestColours::Face(face));
    expectTile(QStringLiteral("Space"), TestColours::Back);
    QCOMPARE(run.Out, table);
}

void TestDrawSets::failsWithoutTheEmojiFont()
{
    // A font configuration that knows only an empty folder stands in for a machine without
    // the emoji font; Qt would otherwise fall back silently and write blank faces.
    const QString fonts = m_work.filePath(QStringLiteral("NoFonts"));
    QVERIFY(QDir().mkpath(fonts));
    QFile config(m_work.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir>"
                                "<cachedir>%1</cachedir></fontconfig>\n")
                     .arg(fonts)
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());

    const QString out = m_work.filePath(QStringLiteral("NoEmoji"));
    const Run run = RunDrawSets({ out }, environment);
    QCOMPARE(run.ExitCode, 1);
    QVERIFY(run.Err.contains("Noto Color Emoji"));
    QVERIFY(!QFile::exists(QDir(out).filePath(QStringLiteral("Animals/1.bmp"))));
}

void TestDrawSets::rejectsBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList {};
    QTest::newRow("unknown option") << QStringList { QStringLiteral("--sets") };
    QTest::newRow("test set without folder") << QStringList { QStringLiteral("--test-set") };
    QTest::newRow("icon size zero") << QStringList { QStringLiteral("--icon"),
        QStringLiteral("icon.png"), QStringLiteral("0") };
    QTest::newRow("icon size not a number") << QStringList { QStringLiteral("--icon"),
        QStringLiteral("icon.png"), QStringLiteral("big") };
    QTest::newRow("folder cannot be made")
        << QStringList { QStringLiteral("/proc/drawsets-cannot-write-here") };
}

void TestDrawSets::rejectsBadArguments()
{
    QFETCH(QStringList, arguments);
    const Run run = RunDrawSets(arguments);
    QVERIFY(run.ExitCode > 0);
    QVERIFY(!run.Err.isEmpty());
}

void TestDrawSets::appIconIsPaintedAtTheSizeAsked_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("toolbar") << 24;
    QTest::newRow("design size") << 48;
    QTest::newRow("large") << 256;
}

void TestDrawSets::appIconIsPaintedAtTheSizeAsked()
{
    QFETCH(int, side);
    const QImage icon = AppIcon().pixmap(QSize(side, side)).toImage();
    QCOMPARE(icon.size(), QSize(side, side));

    // Places on the 48 unit design grid: the corners are empty, the heart yellow, the top
    // petal blue and the foot of the stem green.
    const auto at = [&](qreal x, qreal y) {
        return icon.pixelColor(int(x * side / 48.0), int(y * side / 48.0));
    };
    QCOMPARE(at(0, 0).alpha(), 0);
    QCOMPARE(at(47, 47).alpha(), 0);
    const QColor heart = at(24, 16);
    QVERIFY(heart.red() > 200 && heart.green() > 150 && heart.blue() < 120);
    const QColor petal = at(24, 8);
    QVERIFY(petal.blue() > petal.red() + 60 && petal.alpha() == 255);
    const QColor stem = at(23.5, 44);
    QVERIFY(stem.green() > stem.red() + 30 && stem.green() > stem.blue() + 30);
}

void TestDrawSets::disabledAppIconIsGrey()
{
    const QImage normal = AppIcon().pixmap(QSize(48, 48)).toImage();
    const QImage disabled = AppIcon().pixmap(QSize(48, 48), QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    const QColor petal = disabled.pixelColor(24, 8);
    QCOMPARE(petal.red(), petal.blue());
    QVERIFY(petal.alpha() > 0 && petal.alpha() < normal.pixelColor(24, 8).alpha());
}

QTEST_MAIN(TestDrawSets)
#include "tst_drawsets.moc"
