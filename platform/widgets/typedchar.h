#pragma once

// Qt
#include <QChar>

class QKeyEvent;

// The character a key press types, as the program's key handlers expect it: Enter and keypad
// Enter, alone or with Shift, type the Enter character (13); with Ctrl, Alt or the logo key they
// type nothing. Any other key types the first character of its text. A null character for a
// press that types none.
QChar TypedChar(const QKeyEvent& event);
