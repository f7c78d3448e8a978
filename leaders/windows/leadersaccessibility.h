#pragma once

class QAccessibleInterface;
class QWidget;
class TNameEntry;
class TLeadersWindow;

// What screen readers read of the leaders window and the name entry.

// Names the leaders window and, once it has made them, its table and buttons, and lets Tab and
// the arrow keys walk the table cell by cell.
void NameLeadersWindow(TLeadersWindow& form);
// Names the name entry and its line edit.
void NameNameEntry(TNameEntry& form);

// The accessible interface of the leaders table or one of its texts (a table of ten rows of
// rank, name and points, its cells and headings), or nullptr for any other widget.
QAccessibleInterface* LeadersTableAccessible(QWidget* widget);
