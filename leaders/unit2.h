#pragma once

// own
#include "gamestate.h"
#include "leadersfile.h"
#include "tform.h"

class TForm3;

// The name entry: opened at the end of a game whose score reaches the leaders table.
class TForm2 : public TForm
{
    Q_OBJECT

public:
    TForm2(QWidget* owner, GameState& game, TLeadersRecord& leadersRecord, TForm3& leadersWindow);

private:
    GameState& m_game;
    TLeadersRecord& m_leadersRecord;
    TForm3& m_leadersWindow;
};
