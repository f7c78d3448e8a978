#pragma once

// own
#include "clickdetector.h"

class PictureStore;

// Qt
#include <QImage>
#include <QWidget>

// A picture control: shows a BMP file stretched to its own size and reports clicks (a press and
// a release of the left button inside it). Its pictures come from the store it is given, which
// must outlive it.
class TImage : public QWidget
{
    Q_OBJECT

public:
    TImage(QWidget* parent, PictureStore& pictures);
    // Shows the BMP file at path, its name matched without regard to letter case. Throws
    // EPictureError when it cannot be loaded; the picture shown stays as it was.
    void LoadPicture(const QString& path);
    // The picture shown, scaled to the control's size at the screen's pixel ratio
    // (ScaledPicture).
    const QImage& Picture() const { return m_picture; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureStore& m_pictures;
    QImage m_picture;
    TClickDetector m_click;
};
