#include "image.h"

// own
#include "picturestore.h"

// Qt
#include <QPainter>

TImage::TImage(QWidget* parent, PictureStore& pictures)
    : QWidget(parent)
    , m_pictures(pictures)
{ }

void TImage::LoadPicture(const QString& path)
{
    // Only what is drawn is kept: the picture at the control's size in the screen's pixels.
    m_picture = m_pictures.Load(path, size(), devicePixelRatioF());
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
}

void TImage::mousePressEvent(QMouseEvent* event) { m_click.Press(event); }

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_click.Release(event, *this))
        emit Click();
}
