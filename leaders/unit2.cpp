/*
 * Builds the name entry window and keeps references to the game state, the shared leaders record
 * and the leaders window.
 */
#include "unit2.h"

// own
#include "unit3.h"

TForm2::TForm2(QWidget* owner, GameState& game, TLeadersRecord& leadersRecord, TForm3& leadersWindow)
    : TForm(owner, TBorderStyle::ToolWindowNoIcons, TPosition::OwnerFormCenter, true)
    , m_game(game)
    , m_leadersRecord(leadersRecord)
    , m_leadersWindow(leadersWindow)
{
    SetCaption(QStringLiteral("Input your name"));
    SetClientSize(185, 33);
    CloseRequestsIgnored = true;
}
