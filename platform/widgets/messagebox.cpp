#include "messagebox.h"

// own
#include "windowframe.h"
#include "windowtitle.h"

// Qt
#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

// Std
#include <optional>

namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Error:
    case MsgIcon::Stop:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// How long, after the box appears, a window manager may take to frame it before its place is no
// longer corrected: 40 checks, 50 ms apart.
constexpr int FrameChecks = 40;
constexpr int FrameCheckIntervalMs = 50;

// A box with an owner is centred over the owner's frame, frame over frame. Qt's own centring
// counts with a guess of the frame, and a window manager that honours the place asked for (mutter)
// then leaves the box off centre; one that places dialogs itself gets the same place.
class TMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        ApplyWindowTitle(this);
        if (event->spontaneous() || !parentWidget())
            return;
        m_frame = ExpectedFrame(this);
        Place();
        QTimer::singleShot(0, this, [this] { CheckFrame(FrameChecks); });
    }

private:
    void Place()
    {
        QWidget* owner = parentWidget()->window();
        QRect placed(QPoint(), size().grownBy(m_frame));
        placed.moveCenter(FrameRectOnScreen(owner).center());
        // Never left of or above the work area, where the title bar could not be reached.
        if (const QScreen* screen = owner->screen()) {
            const QRect workArea = screen->availableGeometry();
            placed.moveTopLeft(
                QPoint(qMax(placed.left(), workArea.left()), qMax(placed.top(), workArea.top())));
        }
        m_placedAt = placed.topLeft() + QPoint(m_frame.left(), m_frame.top());
        setGeometry(QRect(m_placedAt, size()));
    }

    // Places the box again once the window manager has framed it otherwise than it foretold,
    // unless the box has been moved meanwhile.
    void CheckFrame(int checksLeft)
    {
        if (!isVisible())
            return;
        const std::optional<QMargins> frame = ReportedFrame(this);
        if (frame && *frame == m_frame)
            return;
        if (frame && ClientRectOnScreen(this).topLeft() == m_placedAt) {
            m_frame = *frame;
            Place();
            return;
        }
        if (checksLeft > 1)
            QTimer::singleShot(
                FrameCheckIntervalMs, this, [this, checksLeft] { CheckFrame(checksLeft - 1); });
    }

    QMargins m_frame;
    QPoint m_placedAt;
};

} // namespace

MsgResult TMessageBoxes::Show(const MessageRequest& request)
{
    const MsgButtons buttons = request.Buttons;
    // A window that was never shown has no place on the screen to centre over.
    QWidget* owner
        = request.Owner && request.Owner->isVisible() ? request.Owner->window() : nullptr;
    // The owner deletes its dialogs when it goes, also while one of them waits for an answer.
    QPointer<TMessageBox> held = new TMessageBox(
        ToQtIcon(request.Icon), request.Caption, request.Text, QMessageBox::NoButton, owner);
    TMessageBox& box = *held;
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (buttons == MsgButtons::YesNo) {
        box.addButton(QMessageBox::Yes);
        box.addButton(QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Closing the question without an answer counts as No, as the title bar's box does.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.addButton(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    // Plain buttons, as the boxes of desktop programs have them.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    const int pressed = box.exec();
    delete held;
    if (buttons == MsgButtons::YesNo)
        return pressed == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    return MsgResult::Ok;
}
