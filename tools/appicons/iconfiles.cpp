// own
#include "iconfiles.h"
#include "appicon.h"

// Qt
#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// The painter lays the flower out on a 48-unit grid; the SVG keeps that as its view box.
constexpr int SvgGrid = 48;

// Creates the parent folder first, because QSaveFile does not create folders; the earlier file at
// path is replaced only when commit succeeds, so a failed run leaves it as it was.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("cannot create the folder for %1").arg(path);
        return false;
    }
    QSaveFile file(path);
    // A short write counts as a failure, like a failed open or commit.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

QImage RenderIcon(int size)
{
    // Painting happens on a premultiplied image, and the result is converted to straight ARGB32
    // before it is handed out for saving.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintAppIcon(painter, QRectF(0.0, 0.0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray RenderIconSvg()
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // The size and the view box both match the painter's 48-unit grid, so one painter unit is one
    // SVG user unit.
    generator.setSize(QSize(SvgGrid, SvgGrid));
    generator.setViewBox(QRect(0, 0, SvgGrid, SvgGrid));
    generator.setTitle(QStringLiteral("Tavilo"));
    generator.setDescription(QStringLiteral("A blue flower with a yellow centre"));
    QPainter painter(&generator);
    PaintAppIcon(painter, QRectF(0.0, 0.0, SvgGrid, SvgGrid));
    painter.end();
    // The generator has finished writing the document only after painter.end(), so the buffer is
    // read after that call.
    return buffer.data();
}

bool WriteIconTheme(const QString& themeDir, const QString& name, QString* error)
{
    const QDir theme(themeDir);
    for (const int size : IconSizes) {
        QBuffer png;
        // Each PNG is encoded in memory first, so an encoding failure is reported apart from a
        // write failure.
        png.open(QIODevice::WriteOnly);
        if (!RenderIcon(size).save(&png, "PNG")) {
            *error = QStringLiteral("cannot encode the %1 pixel icon as PNG").arg(size);
            return false;
        }
        // Both "%1" take the size and "%2" takes the name, e.g. size 16 and name "tavilo" give
        // "16x16/apps/tavilo.png".
        const QString path
            = theme.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name));
        if (!WriteFile(path, png.data(), error))
            return false;
    }
    // The SVG is written last, and the first failure stops the run; files already written stay in
    // place.
    return WriteFile(
        theme.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name)), RenderIconSvg(), error);
}
