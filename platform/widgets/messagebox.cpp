#include "messagebox.h"

// own
#include "frameplacement.h"
#include "windowframe.h"
#include "windowtitle.h"

// Qt
#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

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
        PlaceByFrame(this, [this](const QMargins& frame) { return CentredClientPos(frame); });
    }

private:
    QPoint CentredClientPos(const QMargins& frame) const
    {
        QWidget* owner = parentWidget()->window();
        QRect placed(QPoint(), size().grownBy(frame));
        placed.moveCenter(FrameRectOnScreen(owner).center());
        // Never left of or above the work area, where the title bar could not be reached.
        if (const QScreen* screen = owner->screen()) {
            const QRect workArea = screen->availableGeometry();
            placed.moveTopLeft(
                QPoint(qMax(placed.left(), workArea.left()), qMax(placed.top(), workArea.top())));
        }
        return placed.topLeft() + QPoint(frame.left(), frame.top());
    }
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
