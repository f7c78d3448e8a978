#pragma once

// own
#include "messagebox.h"

// Qt
#include <QApplication>
#include <QList>
#include <QTimer>
#include <QWidget>

// Stands in for the player at the program's message boxes during a test: given to the program
// in place of the real boxes, it records every box and answers it from the queue of answers the
// test expects to give, so no real modal box can stop a test. A box nobody expected is answered
// with OK or No and recorded in Unexpected, which the test's cleanup() checks. A real modal
// window that appears all the same (one not shown through these boxes) is rejected at once and
// recorded likewise.
class MessageBoxes : public IMessageBoxes
{
public:
    MessageBoxes()
    {
        m_watch.setInterval(50);
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                Unexpected.append(QStringLiteral("modal window: ") + modal->windowTitle());
                modal->close();
            }
        });
        m_watch.start();
    }
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    MsgResult Show(const MessageRequest& request) override
    {
        Shown.append(request);
        if (!Answers.isEmpty())
            return Answers.takeFirst();
        Unexpected.append(request.Caption + QStringLiteral(": ") + request.Text);
        return request.Buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
    }

    QList<MessageRequest> Shown;
    QList<MsgResult> Answers;
    QStringList Unexpected;

private:
    QTimer m_watch;
};
