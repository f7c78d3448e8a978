#pragma once

// own
#include "gamestate.h"
#include "leadersstore.h"
#include "tform.h"

class QLineEdit;
class TLeadersWindow;

// The name entry: opened at the end of a game whose score reaches the leaders table. Enter
// closes it; closing it enters the name with the score of that moment into the table, and the
// leaders window then opens on the new table. It never makes the game busy.
class TNameEntry : public TForm
{
    Q_OBJECT

public:
    TNameEntry(TWindowServices& services, QWidget* owner, GameState& game, LeadersStore& leaders,
        TLeadersWindow& leadersWindow);

    // Enter (character 13) closes the window and then opens the leaders window.
    void NameKeyPress(QChar key);

protected:
    void BuildContents() override;
    void FormShow() override;
    void FormHide() override;

private:
    GameState& m_game;
    LeadersStore& m_leaders;
    TLeadersWindow& m_leadersWindow;
    // The name, at most 10 characters, each of which the player's code page can hold: others
    // are refused when typed and left out when pasted. Its objectName is "Edit1".
    TContent<QLineEdit*> m_nameEdit { this };
};
