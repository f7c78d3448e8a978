// own
#include "appicon.h"
#include "appstyle.h"
#include "program.h"
#include "unit1.h"

// Qt
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    InstallAppStyle();
    // The application's title is its name; no display name, which Qt would append to every
    // window's caption.
    QApplication::setApplicationName(QStringLiteral("Tavilo"));
    QApplication::setWindowIcon(AppIcon());

    Program program;
    program.Form1->Show();
    return QApplication::exec();
}
