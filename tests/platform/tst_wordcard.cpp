// own
#include "picturesets.h"
#include "wordcard.h"

// Qt
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

// Std
#include <algorithm>
#include <cmath>

// A word card stands for a picture on the board: whatever a set names its faces, in any of the
// game's languages and at 100 % and 200 %, the word must be there, whole, inside the card and
// large enough to read.
class TestWordCard : public QObject
{
    Q_OBJECT

private slots:
    void bundledNamesFitLegibly_data();
    void bundledNamesFitLegibly();
    void otherScriptsStayOnTheCard_data();
    void otherScriptsStayOnTheCard();

private:
    // A tile's picture, as the board shows it (TBoard::PictureRect).
    static constexpr QSize Picture { 60, 60 };
    // Letters keep this far (logical pixels) from the picture's edge, clear of the border.
    static constexpr qreal Margin = 4.0;

    struct Ink
    {
        int Pixels = 0; // inside the margin
        int Outside = 0; // between the border and the margin
        QList<QPair<int, int>> Lines; // first and last row of each line of letters
    };
    static Ink InkOf(const QImage& card, qreal ratio);
    static void CheckCard(const QImage& card, qreal ratio);
};

// What a card shows: its paper is the colour just inside the border; ink is whatever differs
// from it clearly. Bands of inked rows are lines, unless far lower than the tallest band (the
// dots of a "ё" above a line of small letters).
TestWordCard::Ink TestWordCard::InkOf(const QImage& card, qreal ratio)
{
    const QImage image = card.convertToFormat(QImage::Format_RGB32);
    const QRgb paper = image.pixel(int(std::floor(3.25 * ratio)), image.height() / 2);
    const auto inked = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return std::max({ std::abs(qRed(c) - qRed(paper)), std::abs(qGreen(c) - qGreen(paper)),
                   std::abs(qBlue(c) - qBlue(paper)) })
            > 48;
    };
    // Inside the border's inner edge (2.5 logical pixels in), less its rounded corners.
    const int inner = int(std::ceil(2.5 * ratio));
    const int corner = int(std::ceil(6.0 * ratio));
    const int margin = int(std::ceil(Margin * ratio));
    Ink ink;
    QList<int> rows;
    for (int y = inner; y < image.height() - inner; ++y) {
        int inRow = 0;
        for (int x = inner; x < image.width() - inner; ++x) {
            const bool inCorner = (x < corner || x >= image.width() - corner)
                && (y < corner || y >= image.height() - corner);
            if (inCorner || !inked(x, y))
                continue;
            const bool inside = x >= margin && x < image.width() - margin && y >= margin
                && y < image.height() - margin;
            ++(inside ? ink.Pixels : ink.Outside);
            ++inRow;
        }
        if (inRow > 0)
            rows << y;
    }
    QList<QPair<int, int>> bands;
    for (const int y : rows) {
        if (!bands.isEmpty() && bands.last().second == y - 1)
            bands.last().second = y;
        else
            bands.append({ y, y });
    }
    int tallest = 0;
    for (const auto& band : bands)
        tallest = std::max(tallest, band.second - band.first + 1);
    for (const auto& band : bands) {
        if ((band.second - band.first + 1) * 5 >= tallest * 2)
            ink.Lines << band;
    }
    return ink;
}

void TestWordCard::CheckCard(const QImage& card, qreal ratio)
{
    QCOMPARE(card.size(), Picture * ratio);
    QCOMPARE(card.devicePixelRatio(), ratio);
    const QImage image = card.convertToFormat(QImage::Format_RGB32);
    // A light card, and a border that stands out from it on every side.
    const int paper = qGray(image.pixel(int(std::floor(3.25 * ratio)), image.height() / 2));
    QVERIFY2(paper >= 230, qPrintable(QString::number(paper)));
    const int rim = int(std::floor(1.75 * ratio));
    const int last = image.width() - 1 - rim;
    const int middle = image.width() / 2;
    for (const QPoint at :
        { QPoint(middle, rim), QPoint(middle, last), QPoint(rim, middle), QPoint(last, middle) })
        QVERIFY2(qGray(image.pixel(at)) <= paper - 100,
            qPrintable(QStringLiteral("border at %1,%2").arg(at.x()).arg(at.y())));
    const Ink ink = InkOf(card, ratio);
    QVERIFY2(ink.Pixels >= 12 * ratio * ratio, qPrintable(QString::number(ink.Pixels)));
    QCOMPARE(ink.Outside, 0);
}

// For each language of the bundled sets: its longest name of a face or partner picture, and the
// name with its longest word, which cannot be broken.
void TestWordCard::bundledNamesFitLegibly_data()
{
    QMap<QString, QStringList> byLanguage;
    for (const PictureSet& set : PictureSets()) {
        for (const Face& face : set.Faces) {
            byLanguage[QStringLiteral("en")] << QString::fromUtf8(face.Name);
            if (face.Partner)
                byLanguage[QStringLiteral("en")] << QString::fromUtf8(face.Partner);
        }
    }
    for (const TranslatedFaceNames& names : TranslatedNames()) {
        QStringList& inLanguage = byLanguage[QString::fromLatin1(names.Language)];
        for (const char* name : names.Names)
            inLanguage << QString::fromUtf8(name);
        for (const char* partner : names.Partners) {
            if (partner)
                inLanguage << QString::fromUtf8(partner);
        }
    }
    QVERIFY(byLanguage.contains(QStringLiteral("ru")));
    QVERIFY(byLanguage.contains(QStringLiteral("el")));

    const auto longestWord = [](const QString& name) {
        qsizetype longest = 0;
        for (const QString& word :
            name.split(QRegularExpression(QStringLiteral("[ -]")), Qt::SkipEmptyParts))
            longest = std::max(longest, word.size());
        return longest;
    };
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    for (auto language = byLanguage.cbegin(); language != byLanguage.cend(); ++language) {
        const QStringList& names = language.value();
        const QString longest = *std::max_element(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.size() < b.size(); });
        const QString unbreakable = *std::max_element(names.begin(), names.end(),
            [&](const QString& a, const QString& b) { return longestWord(a) < longestWord(b); });
        for (const qreal ratio : { 1.0, 2.0 }) {
            const QString scale = QStringLiteral(" %1 %").arg(ratio * 100);
            QTest::newRow(qPrintable(language.key() + QStringLiteral(" longest") + scale))
                << longest << ratio;
            if (unbreakable != longest)
                QTest::newRow(qPrintable(language.key() + QStringLiteral(" longest word") + scale))
                    << unbreakable << ratio;
        }
    }
    // Two short words read best side by side.
    for (const qreal ratio : { 1.0, 2.0 })
        QTest::newRow(qPrintable(QStringLiteral("tr short pair %1 %").arg(ratio * 100)))
            << QStringLiteral("on bir") << ratio;
}

void TestWordCard::bundledNamesFitLegibly()
{
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    const QImage card = WordCard(name, Picture, ratio);
    CheckCard(card, ratio);
    if (QTest::currentTestFailed())
        return;

    const WordCardText text = SetWordCardText(name, Picture, ratio);
    QVERIFY2(text.PixelSize >= WordCardMinimumPixels * ratio,
        qPrintable(QStringLiteral("%1 pixels").arg(text.PixelSize)));
    // Nothing of the name is lost in the breaking.
    QCOMPARE(text.Lines.join(QString()).remove(QLatin1Char(' ')),
        QString(name).remove(QLatin1Char(' ')));

    // The lines on the card are those set, each at least as tall as the small letters of the
    // size the word is set in.
    const Ink ink = InkOf(card, ratio);
    // Arabic's marks above and below the letters (the hamza over an alef) reach into the next
    // line's band, so two lines of it may ink one band.
    const bool arabic = std::any_of(
        name.begin(), name.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
    if (arabic)
        QVERIFY(ink.Lines.size() >= 1 && ink.Lines.size() <= text.Lines.size());
    else
        QCOMPARE(ink.Lines.size(), text.Lines.size());
    for (const auto& line : ink.Lines)
        QVERIFY2(line.second - line.first + 1 >= 0.45 * text.PixelSize,
            qPrintable(QStringLiteral("a line %1 pixels high in letters of %2 pixels")
                           .arg(line.second - line.first + 1)
                           .arg(text.PixelSize)));

    // Chinese and Japanese break between their characters, other scripts at spaces and hyphens.
    const auto ideographic = [](QChar c) {
        return c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana
            || c.script() == QChar::Script_Katakana;
    };
    const bool breakable = name.contains(QLatin1Char(' ')) || name.contains(QLatin1Char('-'))
        || std::any_of(name.begin(), name.end(), ideographic);
    QVERIFY(text.Lines.size() == 1 || breakable);
    // Six letters fit one line; six ideographs are as wide as a dozen letters.
    if (name.size() <= 6 && !std::any_of(name.begin(), name.end(), ideographic))
        QCOMPARE(text.Lines.size(), 1);
    if (text.Lines.size() == 2) {
        // A second line only where the name on one line would read smaller.
        QString joined = name;
        joined.replace(QLatin1Char(' '), QChar(0x00A0)).replace(QLatin1Char('-'), QChar(0x2011));
        // A word joiner holds ideographs, and the marks between them, together.
        if (std::any_of(name.begin(), name.end(), ideographic)) {
            for (qsizetype at = joined.size() - 1; at > 0; --at)
                joined.insert(at, QChar(0x2060));
        }
        const WordCardText oneLine = SetWordCardText(joined, Picture, ratio);
        QCOMPARE(oneLine.Lines.size(), 1);
        QVERIFY2(oneLine.PixelSize < std::lround(WordCardComfortablePixels * ratio)
                || oneLine.Narrowing < 1.0,
            qPrintable(QStringLiteral("fits one line at %1 pixels").arg(oneLine.PixelSize)));
        QVERIFY(oneLine.PixelSize < text.PixelSize
            || (oneLine.PixelSize == text.PixelSize && oneLine.Narrowing < text.Narrowing));
    }
}

// The game's languages are written left to right in Latin, Greek and Cyrillic letters; a
// player's own set may name its faces in any script.
void TestWordCard::otherScriptsStayOnTheCard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    const QList<QPair<const char*, QString>> names {
        { "Hebrew", QString::fromUtf8("פרפר צבעוני") },
        { "Arabic", QString::fromUtf8("فراشة ملونة") },
        { "Japanese", QString::fromUtf8("四つ葉のクローバー") },
        { "Chinese", QString::fromUtf8("熊猫") },
        { "one long word", QStringLiteral("Donaudampfschifffahrtsgesellschaft") },
        { "line break inside", QStringLiteral("red\napple") },
    };
    for (const auto& [row, name] : names) {
        for (const qreal ratio : { 1.0, 2.0 })
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2 %").arg(QLatin1String(row)).arg(ratio * 100)))
                << name << ratio;
    }
}

void TestWordCard::otherScriptsStayOnTheCard()
{
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    CheckCard(WordCard(name, Picture, ratio), ratio);
}

QTEST_MAIN(TestWordCard)
#include "tst_wordcard.moc"
