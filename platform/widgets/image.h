#pragma once

// own
#include "clickdetector.h"

// Qt
#include <QImage>
#include <QWidget>

// A picture control: shows a BMP file stretched to its own size and reports clicks (a press and
// a release of the left button inside it).
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);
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
    QImage m_picture;
    TClickDetector m_click;
};
