#pragma once

// own
#include "bevelpanel.h"
#include "clickdetector.h"

// Qt
#include <QLabel>

// Std
#include <functional>

// The leaders window's table: a panel that holds the headings "Name" and "Points" over ten rows
// of rank, name and points. Each of its texts is given its place as it is made, before anything
// can ask for it, so screen readers and the keyboard find the cells by row and column.
class TLeadersTable : public TBevelPanel
{
    Q_OBJECT

public:
    static constexpr int Rows = 10;
    static constexpr int Columns = 3;

    using TBevelPanel::TBevelPanel;

    // The text at row (0 to 9) and column (0 the rank, 1 the name, 2 the points); nullptr while
    // it is not made.
    QLabel* Cell(int row, int column) const;
    // The heading over column; nullptr for the ranks, which show none.
    QLabel* Heading(int column) const;
};

// A text of the leaders table: a heading or a cell. It reports a click (press and release of
// the left button on it), since every text of the window closes it.
class TLeadersLabel : public QLabel
{
    Q_OBJECT

public:
    // The row of a heading.
    static constexpr int HeadingRow = -1;

    TLeadersLabel(TLeadersTable* table, int row, int column, std::function<void()> onClick);

    bool IsHeading() const { return Row == HeadingRow; }

    const int Row;
    const int Column;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onClick;
    TClickDetector m_click;
};
