#include "program.h"

// own
#include "appicon.h"
#include "appstyle.h"
#include "messagebox.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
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
        MsgButtons::Ok });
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
    Form1 = new TForm1(
        Windows, Game, LeadersRecord, System, Dialogs, Leaders, Pictures, &LeadersWait);
    LeadersWait.Owner = Form1;
    Form3 = new TForm3(Windows, Form1, Game, LeadersRecord, &LeadersWait);
    Form2 = new TForm2(Windows, Form1, Game, LeadersRecord, *Form3, &LeadersWait);
    Form4 = new TForm4(Windows, Form1, Game, Form1->Ports(), Pictures);
    Form5 = new TForm5(Windows, Form1, Game, System);
    Dialogs.NameEntry = Form2;
    Form1->Form2 = Form2;
    Form1->Form3 = Form3;
    Form1->Form4 = Form4;
    Form1->Form5 = Form5;
    NameWindowsForScreenReaders(*this);
}

Program::~Program()
{
    // The secondary windows are the main window's children and go with it; none of them may
    // store anything on the way out.
    Windows.Terminating = true;
    delete Form1;
}
