#pragma once

// own
#include "gameports.h"

// Qt
#include <QWidget>

// The players of a game of several, in the space the board leaves beside the score: each name
// with its points, the player on turn marked and in the score's colour. Two players take a line
// each, three or four a cell of two columns. Hidden in the solo game.
class TScoreboard : public QWidget
{
    Q_OBJECT

public:
    explicit TScoreboard(QWidget* parent);

    void ShowPlayers(const QList<PlayerStanding>& players);
    const QList<PlayerStanding>& Players() const { return m_players; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<PlayerStanding> m_players;
};
