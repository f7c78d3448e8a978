#include "optionsaccessibility.h"

// own
#include "accessiblerole.h"
#include "optionswindow.h"
#include "rxslider.h"
#include "rxslideraccessible.h"

// Qt
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

// Notifications that take turns, so that one still holds its text while the next is shown.
constexpr int NoticeCount = 3;

// Tells screen readers of every choice of a set, by name and place in the list. Qt's own report
// of the list's new entry is one that screen readers drop as a repetition, so the choice is
// announced by a notification of the window's own, which they speak as it appears.
class TSetAnnouncer : public QObject
{
public:
    TSetAnnouncer(TOptionsWindow& form, QComboBox& list)
        : QObject(&form)
        , m_form(form)
        , m_list(list)
    {
        connect(&m_list, &QComboBox::activated, this, &TSetAnnouncer::Announce);
    }

private:
    void Announce(int index)
    {
        if (index < 0)
            return;
        // Made at the first choice: a notification that never showed has nothing to say.
        if (m_notices.size() < NoticeCount) {
            QWidget* notice = new QWidget(&m_form);
            notice->setObjectName(QStringLiteral("SetNotice%1").arg(m_notices.size() + 1));
            notice->setGeometry(0, 0, 0, 0);
            notice->setAttribute(Qt::WA_TransparentForMouseEvents);
            notice->hide();
            SetAccessibleRole(notice, QAccessible::Notification);
            m_notices << notice;
        }
        // The notification shown before keeps its text: a screen reader may not have read it yet.
        QWidget* notice = m_notices[m_next];
        m_next = (m_next + 1) % NoticeCount;
        for (QWidget* other : std::as_const(m_notices))
            other->hide();
        //: A picture set's name, its place in the list and the number of sets: "Birds, 2 of 5"
        notice->setAccessibleName(QCoreApplication::translate("WindowAccessibility", "%1, %2 of %3")
                                      .arg(m_list.itemText(index))
                                      .arg(index + 1)
                                      .arg(m_list.count()));
        notice->show();
    }

    TOptionsWindow& m_form;
    QComboBox& m_list;
    QList<QWidget*> m_notices;
    qsizetype m_next = 0;
};

} // namespace

// The texts keep the translation context that every window's screen-reader texts share.
void NameOptionsWindow(TOptionsWindow& form)
{
    form.setAccessibleDescription(QCoreApplication::translate("WindowAccessibility",
        "The picture set and how long a mismatched pair stays face up. A change "
        "starts a new game when the window closes."));
    form.WhenContentsBuilt([&form] {
        // Under X11 Qt names a list by its current entry and labels it by its group box, as screen
        // readers there expect; the description says what is chosen.
        form.m_setList->setAccessibleDescription(QCoreApplication::translate(
            "WindowAccessibility", "Picture set: the pictures on the tiles"));
        form.m_setList->view()->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Picture sets"));
        form.m_previewPanel->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Preview"));
        form.m_previewImage->setAccessibleName(QCoreApplication::translate(
            "WindowAccessibility", "The set's pictures, one after another"));
        form.m_delaySlider->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Delay in milliseconds"));
        form.m_delaySlider->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility",
                "How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50"));
        form.m_delayValue->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "The delay"));
        form.m_okButton->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Closes the window"));
        new TSetAnnouncer(form, *form.m_setList);
        ReadSliderValueAs(*form.m_delaySlider, &TOptionsWindow::DelayText);
    });
}
