#pragma once

class QWidget;

// Makes the window system show exactly the window's caption. Qt shows the application's name
// in place of an empty caption; a window of ours whose caption is empty shows no text.
// Call it once the window exists (from its show event).
void ApplyWindowTitle(QWidget* window);
