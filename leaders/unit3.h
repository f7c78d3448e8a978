#pragma once

// own
#include "gamestate.h"
#include "leadersfile.h"
#include "tform.h"

// The leaders window: the ten best results, read afresh from the file at every showing.
class TForm3 : public TForm
{
    Q_OBJECT

public:
    TForm3(QWidget* owner, GameState& game, TLeadersRecord& leadersRecord);

protected:
    void FormShow() override;
    void FormHide() override;

private:
    GameState& m_game;
    TLeadersRecord& m_leadersRecord;
};
