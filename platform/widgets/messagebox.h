#pragma once

// Qt
#include <QString>

class QWidget;

enum class MsgIcon { None, Error, Question, Stop };
enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };

struct MessageRequest
{
    QString Text;
    QString Caption;
    MsgIcon Icon = MsgIcon::None;
    MsgButtons Buttons = MsgButtons::Ok;
    // The window the box belongs to, which it opens centred over; none for a box of the whole
    // program.
    QWidget* Owner = nullptr;
};

// The program's message boxes, given to every window: each window reaches them through this
// service, so a test answers them in place of the player.
class IMessageBoxes
{
public:
    virtual ~IMessageBoxes() = default;
    // Shows the box and returns the button pressed.
    virtual MsgResult Show(const MessageRequest& request) = 0;
};

// The real boxes: task-modal, over the window that owns them. The box is a dialog of that window,
// so every window manager opens it centred over the window and keeps it above; a box without a
// shown owner is centred on the screen. The box stays above the program's stay-on-top windows,
// and every other window of the program is disabled until it is answered. An empty caption
// shows no text in the title bar.
class TMessageBoxes : public IMessageBoxes
{
public:
    MsgResult Show(const MessageRequest& request) override;
};
