// own
#include "language.h"
#include "program.h"
#include "unit1.h"

// Qt
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    InstallPlayersLanguage();
    PrepareApplication();

    Program program;
    program.Form1->Show();
    return QApplication::exec();
}
