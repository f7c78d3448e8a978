// own
#include "iconfiles.h"

// Qt
#include <QGuiApplication>
#include <QTextStream>

// makeicons writes the application icon files that are installed for the desktop's menu, drawn
// by the same painter as the icon of the game's windows and its About box.

int main(int argc, char* argv[])
{
    // Only images are painted: no window is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: makeicons THEMEDIR NAME\n"
                               "  writes THEMEDIR/SIZExSIZE/apps/NAME.png and "
                               "THEMEDIR/scalable/apps/NAME.svg\n";
        return 2;
    }
    QString error;
    if (!WriteIconTheme(arguments.at(1), arguments.at(2), &error)) {
        QTextStream(stderr) << "makeicons: " << error << Qt::endl;
        return 1;
    }
    return 0;
}
