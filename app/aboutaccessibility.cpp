/*
 * Gives screen readers the About box's mail link as a link whose name is the label's text, and
 * sets the box's own description. AboutBoxAccessible builds the link's interface only for a
 * TMailLink in a TAboutBox window, and returns nullptr otherwise. A "press" calls the box's
 * MailLinkClick, and any other action goes to the base class.
 */
#include "aboutaccessibility.h"

// own
#include "aboutbox.h"

// Qt
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

class TMailLinkAccessible : public QAccessibleWidget
{
public:
    TMailLinkAccessible(QLabel* link, TAboutBox& box)
        : QAccessibleWidget(link, QAccessible::Link)
        , m_box(box)
    { }

    QString text(QAccessible::Text t) const override
    {
        // The name is the label's shown text, so the link is read out as its address.
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return { pressAction(), setFocusAction() }; }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            m_box.MailLinkClick();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == pressAction())
            return { QStringLiteral("Enter") };
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    TAboutBox& m_box;
};

} // namespace

QAccessibleInterface* AboutBoxAccessible(QWidget* widget)
{
    auto* link = qobject_cast<TMailLink*>(widget);
    // window() is the link's top-level widget, so a TMailLink outside an About box gets nullptr
    // here.
    auto* box = link ? qobject_cast<TAboutBox*>(link->window()) : nullptr;
    return box ? new TMailLinkAccessible(link, *box) : nullptr;
}

// The texts keep the translation context that every window's screen-reader texts share.
void NameAboutBox(TAboutBox& form)
{
    form.setAccessibleDescription(QCoreApplication::translate(
        "WindowAccessibility", "The program's name, version and maker"));
}
