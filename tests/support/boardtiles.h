#pragma once

// own
#include "gamestate.h"
#include "mainwindow.h"
#include "pictures.h"
#include "system.h"

// Qt
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTest>

// Std
#include <cstddef>

// What the window tests do to the board and see on it, the same way in every test.

// The other cell dealt the same face as cell; 0 when there is none.
inline int PartnerOf(const GameState& game, int cell)
{
    for (int j = 1; j <= CellCount; ++j)
        if (j != cell && game.Faces[j] == game.Faces[cell])
            return j;
    return 0;
}

// The first cell dealt another face than cell; 0 when there is none.
inline int NonPartnerOf(const GameState& game, int cell)
{
    for (int j = 1; j <= CellCount; ++j)
        if (j != cell && game.Faces[j] != game.Faces[cell])
            return j;
    return 0;
}

// A left click inside the picture of the tile on cell, as the player turns it with the mouse.
inline void ClickTile(TMainWindow& form, int cell)
{
    QTest::mouseClick(form.TileImages[std::size_t(cell - 1)], Qt::LeftButton, {}, QPoint(30, 30));
}

// The picture the tile on cell shows now.
inline const QImage& ShownOnTile(const TMainWindow& form, int cell)
{
    return form.TileImages[std::size_t(cell - 1)]->Picture();
}

// The BMP file at path as a tile shows it: at the tile's own size in the screen's pixels.
inline QImage OnTile(const TMainWindow& form, const QString& path)
{
    const TTileImage* tile = form.TileImages[0];
    return ScaledPicture(LoadBitmapFile(path), tile->size(), tile->devicePixelRatioF());
}

// The back of the Animals set, dealt at the start, as a tile shows it.
inline QImage AnimalsBackOnTile(const TMainWindow& form)
{
    return OnTile(form, ExeDir() + "Gfx/Animals/Space.bmp");
}

// The Animals face dealt on cell, as a tile shows it.
inline QImage AnimalsFaceOnTile(const TMainWindow& form, const GameState& game, int cell)
{
    return OnTile(form, ExeDir() + QStringLiteral("Gfx/Animals/%1.bmp").arg(game.Faces[cell]));
}
