/*
 * Finds the table's texts by the row and column each label carries, searching the panel's children
 * instead of keeping pointers, and runs a label's handler on a completed click.
 */
#include "leaderstable.h"

// Std
#include <utility>

namespace {

TLeadersLabel* LabelAt(const TLeadersTable& table, int row, int column)
{
    for (QObject* child : table.children()) {
        auto* label = qobject_cast<TLeadersLabel*>(child);
        if (label && label->Row == row && label->Column == column)
            return label;
    }
    return nullptr;
}

} // namespace

QLabel* TLeadersTable::Cell(int row, int column) const
{
    // Out-of-range positions, including the heading row -1, give nullptr without searching.
    if (row < 0 || row >= Rows || column < 0 || column >= Columns)
        return nullptr;
    return LabelAt(*this, row, column);
}

QLabel* TLeadersTable::Heading(int column) const
{
    // No heading label is made for column 0, so it yields nullptr.
    return LabelAt(*this, TLeadersLabel::HeadingRow, column);
}

TLeadersLabel::TLeadersLabel(
    TLeadersTable* table, int row, int column, std::function<void()> onClick)
    : QLabel(table)
    , Row(row)
    , Column(column)
    , m_onClick(std::move(onClick))
{
    // Names are shown as stored, never as markup.
    setTextFormat(Qt::PlainText);
}

void TLeadersLabel::mousePressEvent(QMouseEvent* event) { m_click.Press(event); }

void TLeadersLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Release tells whether press and release made a click here.
    if (m_click.Release(event, *this))
        m_onClick();
}
