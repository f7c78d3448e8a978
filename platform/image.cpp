/*
 * Shows a bitmap stretched smoothly over the whole widget. Click is emitted when a left press and
 * a left release both happen inside it.
 */
#include "image.h"

// own
#include "pictures.h"

// Qt
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
}

void TImage::LoadPicture(const QString& path)
{
    m_picture = LoadBitmapFile(path);
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    // With no picture loaded, nothing is painted.
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the widget, or after a non-left press, is no click.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit Click();
}
