#pragma once

// own
#include "gamestate.h"
#include "tform.h"

// The About box: the program's name and version and a mail link to its maker.
class TForm5 : public TForm
{
    Q_OBJECT

public:
    TForm5(QWidget* owner, GameState& game);

protected:
    void FormShow() override;
    void FormHide() override;

private:
    GameState& m_game;
};
