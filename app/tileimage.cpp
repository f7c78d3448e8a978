// own
#include "unit1.h"

// Qt
#include <QFileInfo>
#include <QPainter>

namespace {

// The face a picture file of a set stands for: 0 for its back "Space.bmp", n for "n.bmp".
int FaceOfFile(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    if (name.compare(QLatin1String("Space.bmp"), Qt::CaseInsensitive) == 0)
        return 0;
    bool isNumber = false;
    const int face = name.chopped(name.endsWith(QLatin1String(".bmp")) ? 4 : 0).toInt(&isNumber);
    return isNumber ? face : -1;
}

} // namespace

void TTileImage::LoadPicture(const QString& fileName)
{
    TImage::LoadPicture(fileName);
    m_shownFace = FaceOfFile(fileName);
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    m_shownSetDir = fileName.left(slash + 1);
    emit PictureChanged();
}

void TTileImage::SetFocusFrame(bool shown)
{
    if (shown == m_focusFrame)
        return;
    m_focusFrame = shown;
    update();
}

void TTileImage::paintEvent(QPaintEvent* event)
{
    TImage::paintEvent(event);
    if (!m_focusFrame)
        return;
    // The frame lies over the edge of the picture, so the tile's grey frame keeps its colour
    // and the hint's blue stays whole: a dark line against the grey, a light one against the
    // picture, seen on any picture.
    QPainter painter(this);
    const auto band = [&painter](QRect outer, int width, const QColor& colour) {
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
        painter.fillRect(
            QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
        painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
        painter.fillRect(
            QRect(outer.right() - width + 1, outer.top(), width, outer.height()), colour);
    };
    band(rect(), FocusFrameDark, Qt::black);
    band(rect().adjusted(FocusFrameDark, FocusFrameDark, -FocusFrameDark, -FocusFrameDark),
        FocusFrameLight, Qt::white);
}
