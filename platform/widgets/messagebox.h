#pragma once

// Qt
#include <QString>

// Std
#include <functional>

enum class MsgIcon { None, Error, Question, Stop };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

struct MessageRequest
{
    QString Text;
    QString Caption;
    MsgIcon Icon = MsgIcon::None;
    MsgButtons Buttons = MsgButtons::Ok;
};

// Shows a task-modal message box without an owner window and returns the button pressed.
// The box stays above the program's stay-on-top windows, and every other window of the
// program is disabled until it is answered. An empty caption shows no text in the title bar.
MsgResult ShowMessageBox(
    const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok);

// Lets a test answer message boxes in place of the player; an empty handler restores the
// real boxes. Returns the handler that was installed before.
using MessageBoxHandler = std::function<MsgResult(const MessageRequest&)>;
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
