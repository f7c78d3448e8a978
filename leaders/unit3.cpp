/*
 * Marks the game busy while the leaders window shows, and reloads the shared record from the file
 * at each showing.
 */
#include "unit3.h"

TForm3::TForm3(QWidget* owner, GameState& game, TLeadersRecord& leadersRecord)
    : TForm(owner, TBorderStyle::ToolWindowNoIcons, TPosition::OwnerFormCenter, true)
    , m_game(game)
    , m_leadersRecord(leadersRecord)
{
    SetClientSize(204, 235);
    CloseRequestsIgnored = true;
}

void TForm3::FormShow()
{
    m_game.InputState = Busy;
    // No wait object is passed, so a lock held elsewhere means a silent sleep.
    LoadLeaders(m_leadersRecord);
}

void TForm3::FormHide()
{
    m_game.InputState = Ready;
}
