#pragma once

// own
#include "gamestate.h"
#include "players.h"
#include "tform.h"

// Std
#include <array>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The players window: how many players take turns at the board (1 to 4) and their names. While
// it is open the game waits; OK with another choice deals a new game for it, OK with the same
// one and Cancel (Escape, the close button) change nothing.
class TPlayersWindow : public TForm
{
    Q_OBJECT

public:
    TPlayersWindow(
        TWindowServices& services, QWidget* owner, GameState& game, const GamePorts& ports);

    // The choice the controls hold now.
    PlayersChoice Choice() const;

    void OkClick();
    void CancelClick();

signals:
    // The players changed and a new game was dealt for them.
    void PlayersChosen(const PlayersChoice& choice);

protected:
    void BuildContents() override;
    void FormShow() override;
    void FormHide() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Only the names of the players who play can be typed.
    void CountChanged(int count);

    GameState& m_game;
    const GamePorts& m_ports;
    bool m_accepted = false;
    TContent<QSpinBox*> m_count { this };
    TContent<std::array<QLabel*, MaxPlayers>> m_nameLabels { this };
    TContent<std::array<QLineEdit*, MaxPlayers>> m_names { this };
    TContent<QDialogButtonBox*> m_buttons { this };
};
