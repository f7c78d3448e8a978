// own
#include "program.h"
#include "startplatform.h"
#include "unit1.h"

// Qt
#include <QApplication>

int main(int argc, char* argv[])
{
    // The window system is chosen before Qt starts.
    PlatformArguments arguments(argc, argv);
    QApplication application(arguments.Count(), arguments.Values());
    PrepareApplication();

    Program program;
    program.Form1->Show();
    return QApplication::exec();
}
