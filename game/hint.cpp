#include "hint.h"

// Std
#include <initializer_list>

namespace {

// The first cell, counting from 1, that holds the same face as cell; 0 when there is none.
int PartnerOf(const GameState& game, int cell)
{
    for (int j = 1; j <= CellCount; ++j) {
        if (j != cell && game.Faces[j] == game.Faces[cell])
            return j;
    }
    return 0;
}

int LowestUnmatchedCell(const GameState& game)
{
    for (int i = 1; i <= CellCount; ++i) {
        if (!IsCleared(game, i))
            return i;
    }
    return 0;
}

void Flash(GameState& game, IGameHost& host, std::initializer_list<int> cells)
{
    for (const int cell : cells)
        game.TilePanels[cell]->SetColor(PanelColor::Blue);
    Report(game, [cells](IGameEvents& events) { events.HintShown(QList<int>(cells)); });
    DuringPass(game, [&host] { host.ProcessMessages(); });
    host.Sleep(HintMilliseconds);
    for (const int cell : cells)
        game.TilePanels[cell]->SetColor(PanelColor::MedGray);
    Report(game, [](IGameEvents& events) { events.HintEnded(); });
    DuringPass(game, [&host] { host.ProcessMessages(); });
}

void Charge(GameState& game, IGameHost& host)
{
    game.InputState = Ready;
    game.Score -= HintCost;
    host.SetScoreCaption(QString::number(game.Score));
    Report(game, [&game](IGameEvents& events) { events.ScoreChanged(game.Score); });
}

} // namespace

void Showmeplease1Click(GameState& game, IGameHost& host)
{
    if (!InputAccepted(game))
        return;
    if (game.HintsLeft == 0) {
        host.SetHintEnabled(false);
        return;
    }
    game.InputState = Busy;
    --game.HintsLeft;

    if (game.OpenCell != 0) {
        if (const int j = PartnerOf(game, game.OpenCell)) {
            Flash(game, host, { j });
            Charge(game, host);
        } else {
            game.InputState = Ready;
        }
        return;
    }

    const int i = LowestUnmatchedCell(game);
    if (i == 0) {
        game.InputState = Ready;
        return;
    }
    if (const int j = PartnerOf(game, i)) {
        Flash(game, host, { j, i });
        Charge(game, host);
    } else {
        game.InputState = Ready;
    }
}
