// own
#include "wordcard.h"

// Qt
#include <QFont>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

// Std
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The card's geometry in logical pixels: the card inside the picture, its border, and the box
// the letters keep to.
constexpr qreal CardInset = 1.0;
constexpr qreal BorderWidth = 1.5;
constexpr qreal CardRadius = 5.0;
constexpr qreal TextMargin = 4.0;

const QColor Surround(0xc5, 0xcf, 0xda);
const QColor Paper(0xff, 0xfb, 0xee);
const QColor Border(0x4a, 0x5a, 0x6e);
const QColor Ink(0x1c, 0x24, 0x30);

// Fonts are measured at this pixel size and the result scaled, which is close enough to choose
// a size; the letters drawn are checked afterwards.
constexpr int ReferencePixels = 100;

QFont CardFont(int pixelSize)
{
    // The game's own font: it covers Latin, Greek, Cyrillic, Hebrew and Arabic, and Qt falls
    // back to another font for anything it lacks.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

// One line of text laid out on its own, so right-to-left scripts and fallback fonts are shaped
// as a paragraph of their own.
struct LineLayout
{
    explicit LineLayout(const QString& text, const QFont& font)
        : Layout(text, font)
    {
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::NoWrap);
        Layout.setTextOption(option);
        Layout.beginLayout();
        QTextLine line = Layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(1e6);
            Width = line.naturalTextWidth();
            Height = line.height();
        }
        Layout.endLayout();
    }

    QTextLayout Layout;
    qreal Width = 0;
    qreal Height = 0;
};

// The lines a word may be set in: whole, or broken once where the language may break a line
// (at a space, which is dropped, after a hyphen, which is kept, or between the characters of
// Chinese and Japanese, but not inside a Korean word), at the break that leaves the longer line
// shortest.
std::vector<QStringList> Settings(const QString& word)
{
    std::vector<QStringList> settings;
    settings.push_back(QStringList { word });
    const QFont font = CardFont(ReferencePixels);
    QStringList best;
    qreal bestWidth = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, word);
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < word.size();
         at = breaks.toNextBoundary()) {
        // A break the rules allow only because the text ends is no break.
        if (breaks.boundaryReasons().testFlag(QTextBoundaryFinder::MandatoryBreak))
            continue;
        // Korean breaks between words, not between the syllables of one.
        if (word[at - 1].script() == QChar::Script_Hangul
            && word[at].script() == QChar::Script_Hangul)
            continue;
        const QString first = word.left(at).trimmed();
        const QString second = word.mid(at).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        const qreal width = std::max(LineLayout(first, font).Width, LineLayout(second, font).Width);
        if (best.isEmpty() || width < bestWidth) {
            best = QStringList { first, second };
            bestWidth = width;
        }
    }
    if (!best.isEmpty())
        settings.push_back(best);
    return settings;
}

// The box the letters keep to, in device pixels, rounded inwards.
QRect TextBox(QSize pixels, qreal ratio)
{
    const int margin = int(std::ceil(TextMargin * ratio));
    return QRect(
        QPoint(margin, margin), QPoint(pixels.width() - margin - 1, pixels.height() - margin - 1));
}

// The narrowing that fits lines widthPerPixel wide at pixelSize into width.
qreal NarrowingFor(qreal widthPerPixel, int pixelSize, int width)
{
    const qreal needed = width / (widthPerPixel * pixelSize);
    return std::clamp(needed, WordCardNarrowest, 1.0);
}

// The largest letters lines can have in box: full size where they fit, then narrowed, then
// smaller.
WordCardText Fit(const QStringList& lines, QRect box, qreal ratio)
{
    const QFont font = CardFont(ReferencePixels);
    qreal width = 0;
    qreal height = 0;
    for (const QString& line : lines) {
        const LineLayout layout(line, font);
        width = std::max(width, layout.Width);
        height += layout.Height;
    }
    WordCardText text { lines, 1, 1.0 };
    if (width <= 0 || height <= 0)
        return text;
    const qreal widthPerPixel = width / ReferencePixels;
    const qreal heightPerPixel = height / ReferencePixels;

    const int largest = std::min(int(std::floor(WordCardLargestPixels * ratio)),
        int(std::floor(box.height() / heightPerPixel)));
    const int comfortable = int(std::lround(WordCardComfortablePixels * ratio));
    const qreal fullWidth = box.width() / widthPerPixel;
    if (fullWidth >= largest) {
        text.PixelSize = largest;
    } else if (fullWidth >= comfortable) {
        text.PixelSize = int(std::floor(fullWidth));
    } else {
        text.PixelSize = std::min(largest, comfortable);
        if (NarrowingFor(widthPerPixel, text.PixelSize, box.width()) <= WordCardNarrowest)
            text.PixelSize = int(std::floor(box.width() / (widthPerPixel * WordCardNarrowest)));
    }
    text.PixelSize = std::max(1, text.PixelSize);
    text.Narrowing = NarrowingFor(widthPerPixel, text.PixelSize, box.width());
    return text;
}

bool Better(const WordCardText& a, const WordCardText& b)
{
    if (a.PixelSize != b.PixelSize)
        return a.PixelSize > b.PixelSize;
    return a.Narrowing > b.Narrowing + 1e-9;
}

// The letters alone on a transparent image of the card's pixels, centred in box.
QImage Letters(const WordCardText& text, QSize pixels, QRect box)
{
    QImage letters(pixels, QImage::Format_ARGB32_Premultiplied);
    letters.fill(Qt::transparent);
    const QFont font = CardFont(text.PixelSize);
    std::vector<std::unique_ptr<LineLayout>> layouts;
    qreal height = 0;
    for (const QString& line : text.Lines) {
        layouts.push_back(std::make_unique<LineLayout>(line, font));
        height += layouts.back()->Height;
    }

    QPainter painter(&letters);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Ink);
    const QPointF centre = QRectF(box).center() + QPointF(0.5, 0.5);
    qreal top = centre.y() - height / 2.0;
    for (const auto& layout : layouts) {
        // Whole pixels keep hinted letters crisp at 100 %.
        const qreal x = std::round(centre.x() - layout->Width * text.Narrowing / 2.0);
        painter.save();
        painter.translate(x, std::round(top));
        painter.scale(text.Narrowing, 1.0);
        layout->Layout.draw(&painter, QPointF(0, 0));
        painter.restore();
        top += layout->Height;
    }
    painter.end();
    return letters;
}

// Whether every pixel the letters touch lies in box.
bool InsideBox(const QImage& letters, QRect box)
{
    for (int y = 0; y < letters.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(letters.constScanLine(y));
        for (int x = 0; x < letters.width(); ++x) {
            if (qAlpha(line[x]) != 0 && !box.contains(x, y))
                return false;
        }
    }
    return true;
}

QSize DevicePixels(QSize size, qreal ratio)
{
    return { std::max(1, int(std::lround(size.width() * ratio))),
        std::max(1, int(std::lround(size.height() * ratio))) };
}

// The word as a card shows it: control characters (line breaks among them) as spaces, no
// spaces around it.
QString CardWord(const QString& word)
{
    QString shown = word;
    std::replace_if(
        shown.begin(), shown.end(), [](QChar c) { return c.category() == QChar::Other_Control; },
        QLatin1Char(' '));
    return shown.trimmed();
}

} // namespace

WordCardText SetWordCardText(const QString& word, QSize size, qreal devicePixelRatio)
{
    const QString shown = CardWord(word);
    if (shown.isEmpty())
        return {};
    const QSize pixels = DevicePixels(size, devicePixelRatio);
    const QRect box = TextBox(pixels, devicePixelRatio);
    // One line while it reads comfortably; below that, two where they make the letters larger.
    const std::vector<QStringList> settings = Settings(shown);
    WordCardText best = Fit(settings.front(), box, devicePixelRatio);
    const bool comfortable = best.Narrowing >= 1.0
        && best.PixelSize >= std::lround(WordCardComfortablePixels * devicePixelRatio);
    for (std::size_t other = 1; other < settings.size() && !comfortable; ++other) {
        const WordCardText fitted = Fit(settings[other], box, devicePixelRatio);
        if (Better(fitted, best))
            best = fitted;
    }
    // Hinting and fallback fonts may ink a pixel beyond what the advances promise: narrower,
    // then smaller letters until none leaves the box, so nothing is ever cut.
    while (best.PixelSize > 1 && !InsideBox(Letters(best, pixels, box), box)) {
        if (best.Narrowing > WordCardNarrowest)
            best.Narrowing = std::max(WordCardNarrowest, best.Narrowing - 0.02);
        else
            --best.PixelSize;
    }
    return best;
}

QImage WordCard(const QString& word, QSize size, qreal devicePixelRatio)
{
    const QSize pixels = DevicePixels(size, devicePixelRatio);
    const qreal ratio = devicePixelRatio;
    QImage card(pixels, QImage::Format_RGB32);
    card.fill(Surround);

    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal edge = (CardInset + BorderWidth / 2.0) * ratio;
    const QRectF outline = QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(edge, edge, -edge, -edge);
    painter.setBrush(Paper);
    painter.setPen(QPen(Border, BorderWidth * ratio));
    const qreal radius = (CardRadius - BorderWidth / 2.0) * ratio;
    painter.drawRoundedRect(outline, radius, radius);

    const WordCardText text = SetWordCardText(word, size, ratio);
    if (!text.Lines.isEmpty())
        painter.drawImage(0, 0, Letters(text, pixels, TextBox(pixels, ratio)));
    painter.end();
    card.setDevicePixelRatio(devicePixelRatio);
    return card;
}
