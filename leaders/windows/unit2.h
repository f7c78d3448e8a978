#pragma once

// own
#include "gamestate.h"
#include "leadersfile.h"
#include "tform.h"

class QLineEdit;
class TForm3;

// The name entry: opened at the end of a game whose score reaches the leaders table. Enter
// closes it; closing it enters the name with the score of that moment into the table, and the
// leaders window then opens on the new table. It never makes the game busy.
class TForm2 : public TForm
{
    Q_OBJECT

public:
    // Waits for another copy of the game that holds the table through leadersWait, when given.
    TForm2(TWindowServices& services, QWidget* owner, GameState& game,
        TLeadersRecord& leadersRecord, TForm3& leadersWindow, ILeadersWait* leadersWait = nullptr);

    // The name, at most 10 characters, each of which the player's code page can hold: others
    // are refused when typed and left out when pasted.
    TContent<QLineEdit*> Edit1 { this };

    // Enter (character 13) closes the window and then opens the leaders window.
    void Edit1KeyPress(QChar key);

protected:
    void BuildContents() override;
    void FormShow() override;
    void FormHide() override;

private:
    GameState& m_game;
    TLeadersRecord& m_leadersRecord;
    TForm3& m_leadersWindow;
    ILeadersWait* m_leadersWait;
};
