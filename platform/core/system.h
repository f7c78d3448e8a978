#pragma once

// Qt
#include <QString>

// The separator between folders in the paths the program builds. Qt speaks it on every
// platform, so "Gfx/Animals/" works on Windows and macOS as well.
inline constexpr QChar PathDelim = QLatin1Char('/');

// The folder of the running executable, with a trailing separator.
QString ExeDir();
