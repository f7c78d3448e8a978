#include "program.h"

// own
#include "aboutbox.h"
#include "appicon.h"
#include "appstyle.h"
#include "leaderswindow.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "nameentry.h"
#include "optionswindow.h"
#include "windowaccessibility.h"

// Qt
#include <QApplication>

void PrepareApplication()
{
    InstallAppStyle();
    // The application's title is its name; no display name, which Qt would append to every
    // window's caption.
    QApplication::setApplicationName(QStringLiteral("Tavilo"));
    QApplication::setWindowIcon(AppIcon());
}

void TGameDialogs::ShowMessage(const QString& text, const QString& caption, MessageKind kind)
{
    m_boxes.Show({ text, caption, kind == MessageKind::Stop ? MsgIcon::Stop : MsgIcon::None,
        MsgButtons::Ok, Owner });
}

void TGameDialogs::ShowNameEntry()
{
    if (NameEntry)
        NameEntry->Show();
}

Program::Program(ISystem& system, IMessageBoxes& boxes)
    : System(system)
    , Windows { boxes }
    , Dialogs(boxes)
{
    // The program's own accessible interfaces must be known before any control is asked for one.
    InstallAccessibleFactory();
    MainWindow = new TMainWindow(Windows, Game, LeadersRecord, System, Dialogs, Leaders, Pictures);
    Dialogs.Owner = MainWindow;
    LeadersWindow = new TLeadersWindow(Windows, MainWindow, Game, LeadersRecord);
    NameEntry = new TNameEntry(Windows, MainWindow, Game, LeadersRecord, *LeadersWindow);
    OptionsWindow = new TOptionsWindow(Windows, MainWindow, Game, MainWindow->Ports(), Pictures);
    AboutBox = new TAboutBox(Windows, MainWindow, Game, System);
    Dialogs.NameEntry = NameEntry;
    MainWindow->NameEntry = NameEntry;
    MainWindow->LeadersWindow = LeadersWindow;
    MainWindow->OptionsWindow = OptionsWindow;
    MainWindow->AboutBox = AboutBox;
    NameWindowsForScreenReaders(*this);
}

Program::~Program()
{
    // The secondary windows are the main window's children and go with it; none of them may
    // store anything on the way out.
    Windows.Terminating = true;
    delete MainWindow;
}
