// own
#include "appicon.h"
#include "appiconpixels.h"

// Qt
#include <QCache>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

// Std
#include <memory>

namespace {

// Greys the picture and halves its opacity, the usual look of a disabled icon.
QImage Disabled(QImage image)
{
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    return image;
}

class AppIconEngine final : public QIconEngine
{
public:
    AppIconEngine() = default;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode != QIcon::Disabled) {
            PaintAppIcon(*painter, rect);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        // The window system asks for each size more than once while a window is created; a
        // drawing is made once per size and look.
        const QString key = QStringLiteral("%1x%2/%3")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(mode == QIcon::Disabled ? 1 : 0);
        if (const QPixmap* drawn = m_drawn->object(key))
            return *drawn;
        const QImage image = AppIconImage(size);
        const QPixmap drawn = QPixmap::fromImage(mode == QIcon::Disabled ? Disabled(image) : image);
        m_drawn->insert(key, new QPixmap(drawn), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
        return drawn;
    }

    // The sizes desktops show; without them the window system asks for 128 x 128 as well,
    // which costs the program's start a drawing four times the designed size.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : AppIconSides)
            sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine* clone() const override { return new AppIconEngine(*this); }
    QString key() const override { return QStringLiteral("TaviloAppIconEngine"); }

private:
    AppIconEngine(const AppIconEngine& other) = default;

    // The drawings by size and look, in kilobytes, shared by the engine's copies. A few sizes
    // of a window icon fit many times over; a drawing far larger is made anew when asked.
    std::shared_ptr<QCache<QString, QPixmap>> m_drawn
        = std::make_shared<QCache<QString, QPixmap>>(1024);
};

} // namespace

QImage AppIconImage(const QSize& size)
{
    for (const EmbeddedIcon& embedded : EmbeddedIcons) {
        if (size == QSize(embedded.side, embedded.side))
            return QImage(reinterpret_cast<const uchar*>(embedded.pixels), embedded.side,
                embedded.side, QImage::Format_ARGB32_Premultiplied);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintAppIcon(painter, QRectF(QPointF(0.0, 0.0), size));
    return image;
}

QIcon AppIcon() { return QIcon(new AppIconEngine); }
