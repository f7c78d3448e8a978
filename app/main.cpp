// own
#include "language.h"
#include "program.h"
#include "startplatform.h"
#include "system.h"
#include "unit1.h"

// Qt
#include <QApplication>

int main(int argc, char* argv[])
{
    // The window system is chosen before Qt starts.
    PlatformArguments arguments(argc, argv);
    QApplication application(arguments.Count(), arguments.Values());
    InstallPlayersLanguage();
    PrepareApplication();

    int exitCode = 0;
    {
        Program program;
        program.Form1->Show();
        exitCode = QApplication::exec();
    }
    if (ClosingConnectionMayHang())
        Halt(exitCode);
    return exitCode;
}
