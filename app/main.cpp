// own
#include "language.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "program.h"
#include "services.h"
#include "startplatform.h"

// Qt
#include <QApplication>

int main(int argc, char* argv[])
{
    // The window system is chosen before Qt starts.
    PlatformArguments arguments(argc, argv);
    QApplication application(arguments.Count(), arguments.Values());
    const QString language = InstallPlayersLanguage();
    PrepareApplication();

    // The real services, built once here and passed to every part that uses them.
    TSystem system;
    TMessageBoxes boxes;
    int exitCode = 0;
    {
        Program program(system, boxes, ProgramPlaces::OfThisSystem(language));
        program.MainWindow->Show();
        exitCode = QApplication::exec();
    }
    if (ClosingConnectionMayHang())
        system.Halt(exitCode);
    return exitCode;
}
