#pragma once

// Qt
#include <QByteArray>
#include <QImage>
#include <QString>

// Std
#include <array>

// The sizes, in pixels, of the icon files installed into the desktop's "hicolor" theme.
inline constexpr std::array<int, 8> IconSizes { 16, 22, 24, 32, 48, 64, 128, 256 };

// The application icon painted on a transparent square of size × size pixels.
QImage RenderIcon(int size);

// The application icon as an SVG document drawn from the same vectors, at its 48-unit grid.
QByteArray RenderIconSvg();

// Writes the icon into a theme folder laid out as "hicolor" is: SIZExSIZE/apps/NAME.png for
// every size above and scalable/apps/NAME.svg. On failure, *error names the file.
bool WriteIconTheme(const QString& themeDir, const QString& name, QString* error);
