// own
#include "mainwindow.h"
#include "setfiles.h"

// Qt
#include <QPainter>

void TTileImage::LoadPicture(const QString& fileName)
{
    TImage::LoadPicture(fileName);
    const SetPicture shown = PictureOfPath(fileName);
    m_shownFace = shown.Face;
    m_shownSetDir = shown.SetDir;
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
