#include "optionsaccessibility.h"

// own
#include "optionswindow.h"
#include "rxslider.h"
#include "rxslideraccessible.h"

// Qt
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

// The texts keep the translation context that every window's screen-reader texts share.
void NameOptionsWindow(TOptionsWindow& form)
{
    form.setAccessibleDescription(QCoreApplication::translate("WindowAccessibility",
        "The picture set and how long a mismatched pair stays face up. A change "
        "starts a new game when the window closes."));
    form.WhenContentsBuilt([&form] {
        // Under X11 Qt names a list by its current entry and labels it by its group box, as screen
        // readers there expect; the description says what is chosen.
        form.SetList->setAccessibleDescription(QCoreApplication::translate(
            "WindowAccessibility", "Picture set: the pictures on the tiles"));
        form.SetList->view()->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Picture sets"));
        form.PreviewPanel->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Preview"));
        form.PreviewImage->setAccessibleName(QCoreApplication::translate(
            "WindowAccessibility", "The set's pictures, one after another"));
        form.DelaySlider->setAccessibleName(
            QCoreApplication::translate("WindowAccessibility", "Delay in milliseconds"));
        form.DelaySlider->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility",
                "How long a mismatched pair stays face up, 0 to 2000 ms in steps of 50"));
        form.DelayValue->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "The delay"));
        form.OkButton->setAccessibleDescription(
            QCoreApplication::translate("WindowAccessibility", "Closes the window"));
        ReadSliderValueAs(*form.DelaySlider, &TOptionsWindow::DelayText);
    });
}
