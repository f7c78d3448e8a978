#include "image.h"

// own
#include "pictures.h"

// Qt
#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{ }

void TImage::LoadPicture(const QString& path)
{
    // Only what is drawn is kept: the picture at the control's size in the screen's pixels.
    m_picture = LoadScaledPicture(path, size(), devicePixelRatioF());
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
