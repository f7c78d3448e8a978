// own
#include "board.h"
#include "firstpaint.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "program.h"
#include "services.h"

// Qt
#include <QApplication>

// The program as main.cpp starts it, ending once the main window has first been painted with
// its 36 backs.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    PrepareApplication();

    TSystem system;
    TMessageBoxes boxes;
    Program program(system, boxes, ProgramPlaces::OfThisSystem(QString()));
    FirstPaintProbe probe(&program.MainWindow->Board());
    program.MainWindow->Show();
    return QApplication::exec();
}
