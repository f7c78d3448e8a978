#pragma once

// Qt
#include <QColor>
#include <QPalette>
#include <QWidget>

// The named colours the windows are designed in.
inline const QColor clRed(255, 0, 0);
inline const QColor clGreen(0, 128, 0);
inline const QColor clBlue(0, 0, 255);
inline const QColor clPurple(128, 0, 128);
inline const QColor clMedGray(160, 160, 164);
inline const QColor clMoneyGreen(192, 220, 192);
// The edges of three-dimensional controls: the lit sides and the shaded ones.
inline const QColor clBtnHighlight(255, 255, 255);
inline const QColor clBtnShadow(128, 128, 128);

// Gives a control's text the colour; the rest of its palette stays as it was.
inline void SetTextColor(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    control->setPalette(palette);
}
