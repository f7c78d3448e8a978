#pragma once

// own
#include "facenames.h"
#include "gamestate.h"

// Qt
#include <QList>
#include <QObject>
#include <QString>

// Std
#include <array>

class QWidget;
class TForm1;

// What screen readers hear of the main window, kept current as the game goes on. Each tile is a
// button named by its number and what it shows: "Tile 7, face down", "Tile 7, fox" once turned
// up, "Tile 7, fox, matched" once cleared; nothing of a face-down tile tells its face. A face's
// name comes from the set's "names.txt", else it is "picture 12". The score reads "Points 120".
// A notification names the tiles the hint colours, and the second tile of a mismatch while it
// shows ("Tile 9, cat, no match").
class TBoardAccessibility : public QObject
{
    Q_OBJECT

public:
    TBoardAccessibility(TForm1& form, const GameState& game);

    QString TileName(int cell) const;
    QString TileDescription(int cell) const;
    // The notification shown while the hint colours tiles or a mismatched pair shows.
    QWidget* Notice() const { return m_notice; }

    // Names every tile anew and tells screen readers of those whose name changed.
    void Refresh();
    // The same for one tile, whose picture changed: no other tile's name depends on it.
    void RefreshTile(int cell);
    void ScoreChanged();

    // Acts on the tile as a click on its picture would, once the event loop comes to it; screen
    // readers' "press" comes here.
    void Press(int cell);

private:
    void HighlightChanged();
    void Announce(const QString& text);
    const FaceNames& NamesFor(const QString& setDir) const;

    TForm1& m_form;
    const GameState& m_game;
    std::array<QString, CellCount> m_told;
    QWidget* m_notice = nullptr;
    bool m_mismatchShown = false;
    QList<int> m_highlighted;
    mutable QString m_namesDir;
    mutable FaceNames m_names;
    mutable bool m_namesLoaded = false;
};

class QAccessibleInterface;
// The accessible interface of a tile's panel.
QAccessibleInterface* TileAccessible(QWidget* panel);
