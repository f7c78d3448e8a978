#pragma once

// own
#include "bevelpanel.h"
#include "board.h"
#include "gamestate.h"
#include "image.h"
#include "mainwindow.h"
#include "pictures.h"
#include "system.h"

// Qt
#include <QImage>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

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
    QTest::mouseClick(&form.Board(), Qt::LeftButton, {},
        form.Board().PictureRect(cell).topLeft() + QPoint(30, 30));
}

// The picture the tile on cell shows now.
inline const QImage& ShownOnTile(const TMainWindow& form, int cell)
{
    return form.Board().Picture(cell);
}

// The BMP file at path as a tile shows it: at the tile's own size in the screen's pixels.
inline QImage OnTile(const TMainWindow& form, const QString& path)
{
    return ScaledPicture(
        LoadBitmapFile(path), form.Board().PictureRect(1).size(), form.Board().devicePixelRatioF());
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

// The board's tiles and its face as they look when built of a bevel panel for each frame and a
// picture control inside it, from the picture files the board was given: the board, which paints
// them itself, must look the same pixel for pixel. The score below the tiles is left out.
inline QImage BoardOfWidgets(const TMainWindow& form, PictureStore& pictures)
{
    const TBoard& board = form.Board();
    TBevelPanel reference;
    reference.BevelOuter = TBevel::Lowered;
    reference.BevelInner = TBevel::Lowered;
    reference.setFixedSize(board.size());
    for (int cell = 1; cell <= CellCount; ++cell) {
        auto* frame = new TBevelPanel(&reference);
        frame->SetColor(board.FrameColor(cell));
        frame->setGeometry(
            32 + 72 * ((cell - 1) % BoardColumns), 24 + 72 * ((cell - 1) / BoardColumns), 70, 70);
        auto* picture = new TImage(frame, pictures);
        picture->setGeometry(5, 5, 60, 60);
        const SetPicture& shown = board.Shown(cell);
        if (shown.Face >= 0)
            picture->LoadPicture(
                shown.Face == 0 ? BackPath(shown.SetDir) : FacePath(shown.SetDir, shown.Face));
    }
    return reference.grab(QRect(0, 0, board.width(), 456)).toImage();
}

// The board as it paints itself, the score below the tiles left out.
inline QImage BoardAsPainted(const TMainWindow& form)
{
    return form.Board().grab(QRect(0, 0, form.Board().width(), 456)).toImage();
}
