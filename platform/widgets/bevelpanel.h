#pragma once

// own
#include "clickdetector.h"

// Qt
#include <QColor>
#include <QWidget>

enum class TBevel { None, Raised, Lowered };

class QPainter;

// Fills rect with face inside its bevels, outer first, as a bevel panel paints itself; rect
// becomes the face's rectangle inside them.
void PaintBevels(QPainter& painter, QRect& rect, const QColor& face, TBevel outer, TBevel inner);

// A panel with one-pixel bevels around a flat face, as the board's tiles, the main window's
// background and the preview frame are drawn. Its caption, if any, is centred on the face.
class TBevelPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TBevelPanel(QWidget* parent = nullptr);

    TBevel BevelOuter = TBevel::Raised;
    TBevel BevelInner = TBevel::None;

    void SetColor(const QColor& color);
    QColor Color() const { return m_color; }
    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }
    // The width of the bevels, where the panel's children begin.
    int BorderWidth() const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_color;
    QString m_caption;
    TClickDetector m_click;
};
