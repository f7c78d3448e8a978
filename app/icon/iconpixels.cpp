// own
#include "appicon.h"

// Qt
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>

// Std
#include <cstdio>

// iconpixels writes a header holding the application icon's pixels at the sides desktops show,
// painted by PaintAppIcon as the program would paint them, so that the program starts without
// painting its icon.
//
//     iconpixels HEADER
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: iconpixels HEADER\n", stderr);
        return 2;
    }
    QString text;
    QTextStream out(&text);
    out << "// Written by iconpixels while the program is built: the application icon's pixels,\n"
           "// premultiplied ARGB in native byte order, row by row.\n"
           "#pragma once\n\n#include <QtGlobal>\n\n"
           "struct EmbeddedIcon\n{\n    int side;\n    const quint32* pixels;\n};\n\n";
    for (const int side : AppIconSides) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        PaintAppIcon(painter, QRectF(0.0, 0.0, side, side));
        painter.end();
        out << "inline constexpr quint32 EmbeddedIcon" << side << "[] = {";
        for (int y = 0; y < side; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            out << "\n   ";
            for (int x = 0; x < side; ++x)
                out << " 0x" << QString::number(line[x], 16).rightJustified(8, QLatin1Char('0'))
                    << ',';
        }
        out << "\n};\n\n";
    }
    out << "inline constexpr EmbeddedIcon EmbeddedIcons[] = {";
    for (const int side : AppIconSides)
        out << " { " << side << ", EmbeddedIcon" << side << " },";
    out << " };\n";
    out.flush();

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(text.toUtf8()) != text.toUtf8().size() || !file.flush()) {
        std::fprintf(stderr, "iconpixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
