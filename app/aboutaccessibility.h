#pragma once

class QAccessibleInterface;
class QWidget;
class TAboutBox;

// Names the About box and, once it has made them, its picture, address and button for screen
// readers.
void NameAboutBox(TAboutBox& form);

// The accessible interface of the About box's mail link: a link named by its address that a
// screen reader's "press" opens as a click does; nullptr for any other widget.
QAccessibleInterface* AboutBoxAccessible(QWidget* widget);
