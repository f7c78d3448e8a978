#pragma once

// Qt
#include <QStringList>

// Installs the program's style: the platform's own, except that the icons Qt's menu bar asks
// for when it is created (for the button that shows menus that do not fit) are read only when
// they are first drawn. Reading them at once makes Qt load every image plugin it has just to
// learn that none reads them, which is a good part of a start-up. Call it once the application
// object exists.
void InstallAppStyle();

// Those of families that are installed, in their order. The installed families are listed once;
// unlike QFontDatabase::hasFamily, which asks the system to resolve a name's aliases at every
// call, no name costs a search of the fonts.
QStringList InstalledFamilies(const QStringList& families);
