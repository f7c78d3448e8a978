#pragma once

// Qt
#include <QString>

// Std
#include <exception>

class IMessageBoxes;
class QWidget;

// A failure's description as the player reads it: a full stop is appended when the last
// character sorts after the full stop, as a letter or a digit does.
QString WithFullStop(const QString& description);

// The general error report: a box with the failure's description, the caption "Tavilo",
// an error icon and an OK button, over the window owner where one is given. The program goes on
// with the next event afterwards.
void ShowException(IMessageBoxes& boxes, const std::exception& failure, QWidget* owner = nullptr);

// Runs an event handler so that a failure inside it is reported in boxes, over the window owner
// where one is given, and does not end the program.
template <class Handler>
void Guarded(IMessageBoxes& boxes, Handler&& handler, QWidget* owner = nullptr)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        ShowException(boxes, failure, owner);
    }
}
