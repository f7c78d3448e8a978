#include "aboutaccessibility.h"

// own
#include "unit5.h"

// Qt
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The texts keep the translation context that every window's screen-reader texts share.
void NameAboutBox(TForm5& form)
{
    form.setAccessibleDescription(QCoreApplication::translate(
        "WindowAccessibility", "The program's name, version and maker"));
    form.WhenContentsBuilt([&form] {
        form.GroupBox1->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "About Tavilo"));
        form.Image1->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Tavilo's icon, a blue flower"));
        form.Label4->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Writes a mail to the maker"));
        form.Button1->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Closes the window"));
    });
}
