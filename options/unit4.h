#pragma once

// own
#include "gamestate.h"
#include "tform.h"

// The options window: the picture set and the mismatch delay.
class TForm4 : public TForm
{
    Q_OBJECT

public:
    TForm4(TForm* owner, GameState& game, IGameHost& host);

protected:
    void FormShow() override;
    void FormHide() override;

private:
    TForm& m_mainWindow;
    GameState& m_game;
    IGameHost& m_host;
};
