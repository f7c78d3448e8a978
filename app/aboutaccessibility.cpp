#include "aboutaccessibility.h"

// own
#include "aboutbox.h"

// Qt
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The texts keep the translation context that every window's screen-reader texts share.
void NameAboutBox(TAboutBox& form)
{
    form.setAccessibleDescription(QCoreApplication::translate(
        "WindowAccessibility", "The program's name, version and maker"));
    form.WhenContentsBuilt([&form] {
        form.Frame->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "About Tavilo"));
        form.Icon->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Tavilo's icon, a blue flower"));
        form.MailLink->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Writes a mail to the maker"));
        form.OkButton->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Closes the window"));
    });
}
