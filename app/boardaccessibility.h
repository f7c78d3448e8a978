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
class TMainWindow;

// What screen readers hear of the main window, kept current as the game goes on. Each tile is a
// button named by its number and what it shows: "Tile 7, face down", "Tile 7, fox" once turned
// up, "Tile 7, fox, matched" once cleared; nothing of a face-down tile tells its face. A face's
// name comes from the set's "names.txt", else it is "picture 12". The score reads "Points 120".
//
// What happens is announced as the rules report it, each step once, through notifications that
// screen readers speak as they appear: the face of a tile as it turns up ("Tile 8, fox"), the
// second tile with the result and the new score ("Tile 9, cat, no match. Points 80"), the tiles
// the hint coloured and then its cost, a new game, the end with the final score. The program
// answers no one during the mismatch's pause and the hint's highlight, so those are told as the
// pause ends. A screen reader reads a notification's text only some time after it appears, so
// each announcement has a notification of its own and keeps its text until the next turn, hint
// or deal: then every text that names a face is emptied.
class TBoardAccessibility : public QObject, public IGameEvents
{
    Q_OBJECT

public:
    // The faces' names are read in language ("" for English).
    TBoardAccessibility(TMainWindow& form, const GameState& game, QString language);

    QString TileName(int cell) const;
    QString TileDescription(int cell) const;
    // The notifications, which take turns; at most one shows.
    const QList<QWidget*>& Notices() const { return m_notices; }

    // Names every tile anew and tells screen readers of those whose name changed.
    void Refresh();
    // The same for one tile, whose picture changed: no other tile's name depends on it.
    void RefreshTile(int cell);
    // The score display shows a new number.
    void ScoreShown();

    // IGameEvents
    void GameDealt() override;
    void TileTurnedUp(int cell) override;
    void PairFound(int first, int second) override;
    void MismatchShown(int first, int second) override;
    void MismatchTurnedBack(int first, int second) override;
    void HintShown(const QList<int>& cells) override;
    void HintEnded() override;
    void ScoreChanged(std::int32_t score, ScoreReason reason) override;
    void GameOver(std::int32_t score) override;

    // Acts on the tile as a click on its picture would, once the event loop comes to it; screen
    // readers' "press" comes here.
    void Press(int cell);

private:
    // What the face of cell is called.
    QString FaceName(int cell) const;
    void Announce(const QString& text);
    // Empties and hides every notification.
    void ClearNotices();

    const FaceNames& NamesFor(const QString& setDir) const;

    TMainWindow& m_form;
    const GameState& m_game;
    QString m_language;
    std::array<QString, CellCount> m_told;
    QList<QWidget*> m_notices;
    qsizetype m_nextNotice = 0;
    // What the mismatch and the hint tell once their pause is over.
    QString m_mismatch;
    QString m_hint;
    mutable QString m_namesDir;
    mutable FaceNames m_names;
    mutable bool m_namesLoaded = false;
};

class QAccessibleInterface;
// The accessible interface of a tile's panel.
QAccessibleInterface* TileAccessible(QWidget* panel);
