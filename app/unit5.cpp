#include "unit5.h"

TForm5::TForm5(QWidget* owner, GameState& game)
    : TForm(owner, TBorderStyle::ToolWindow, TPosition::OwnerFormCenter, true)
    , m_game(game)
{
    SetCaption(QStringLiteral("About"));
    SetClientSize(285, 157);
}

void TForm5::FormShow()
{
    m_game.InputState = Busy;
}

void TForm5::FormHide()
{
    m_game.InputState = Ready;
}
