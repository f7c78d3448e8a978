#pragma once

// Qt
#include <QGroupBox>

// The classic group box: an etched frame whose top line runs through the middle of the caption
// (or where a caption's middle would be, when it has none).
class TGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
