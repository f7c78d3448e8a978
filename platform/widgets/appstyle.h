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

// The families, installed ones only, that write language's script as its readers expect, where
// the system's fallback for the characters alone may not: Chinese, Japanese and Korean share
// characters but not the shapes of many of them, and the fallback follows the system's locale,
// not the program's language, so a Chinese caption may come in Japanese forms. Each takes the
// Noto CJK face of its own region. Empty for the other languages.
QStringList LanguageFamilies(const QString& language);
