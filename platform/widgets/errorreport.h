#pragma once

// Qt
#include <QString>

// Std
#include <exception>

class IMessageBoxes;

// A failure's description as the player reads it: a full stop is appended when the last
// character sorts after the full stop, as a letter or a digit does.
QString WithFullStop(const QString& description);

// The general error report: a box with the failure's description, the caption "Tavilo",
// an error icon and an OK button. The program goes on with the next event afterwards.
void ShowException(IMessageBoxes& boxes, const std::exception& failure);

// Runs an event handler so that a failure inside it is reported in boxes and does not end the
// program.
template <class Handler> void Guarded(IMessageBoxes& boxes, Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        ShowException(boxes, failure);
    }
}
