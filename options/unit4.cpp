#include "unit4.h"

TForm4::TForm4(TForm* owner, GameState& game, IGameHost& host)
    : TForm(owner, TBorderStyle::ToolWindowNoIcons, TPosition::OwnerFormCenter, true)
    , m_mainWindow(*owner)
    , m_game(game)
    , m_host(host)
{
    SetCaption(QStringLiteral("Options"));
    SetClientSize(314, 172);
    CloseRequestsIgnored = true;
}

void TForm4::FormShow()
{
    m_game.InputState = Busy;
}

void TForm4::FormHide()
{
}
