#include "messagebox.h"

// own
#include "windowtitle.h"

// Qt
#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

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

class TMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        ApplyWindowTitle(this);
    }
};

} // namespace

MsgResult TMessageBoxes::Show(const MessageRequest& request)
{
    const MsgButtons buttons = request.Buttons;
    TMessageBox box(ToQtIcon(request.Icon), request.Caption, request.Text, QMessageBox::NoButton);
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
    if (buttons == MsgButtons::YesNo)
        return pressed == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
    return MsgResult::Ok;
}
