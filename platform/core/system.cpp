/*
 * Gives the executable's folder, adding a trailing separator when none is there.
 */
#include "system.h"

// Qt
#include <QCoreApplication>

QString ExeDir()
{
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(PathDelim))
        dir += PathDelim;
    return dir;
}
