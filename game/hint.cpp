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

void Flash(GameState& game, ISystem& system, std::initializer_list<int> cells)
{
    for (const int cell : cells)
        game.TilePanels[cell]->SetColor(PanelColor::Blue);
    Report(game, [cells](IGameEvents& events) { events.HintShown(QList<int>(cells)); });
    DuringPass(game, [&system] { system.ProcessMessages(); });
    system.Sleep(HintMilliseconds);
    for (const int cell : cells)
        game.TilePanels[cell]->SetColor(PanelColor::MedGray);
    Report(game, [](IGameEvents& events) { events.HintEnded(); });
    DuringPass(game, [&system] { system.ProcessMessages(); });
}

void Charge(GameState& game, IBoardView& view)
{
    game.InputState = InputState::Ready;
    game.Score -= HintCost;
    view.SetScoreCaption(QString::number(game.Score));
    Report(game, [&game](IGameEvents& events) {
        events.ScoreChanged(game.Score, IGameEvents::ScoreReason::Hint);
    });
}

} // namespace

void ShowHint(GameState& game, IBoardView& view, ISystem& system)
{
    if (!InputAccepted(game))
        return;
    if (game.HintsLeft == 0) {
        view.SetHintEnabled(false);
        return;
    }
    game.InputState = InputState::Busy;
    --game.HintsLeft;

    if (game.OpenCell != 0) {
        if (const int j = PartnerOf(game, game.OpenCell)) {
            Flash(game, system, { j });
            Charge(game, view);
        } else {
            game.InputState = InputState::Ready;
        }
        return;
    }

    const int i = LowestUnmatchedCell(game);
    if (i == 0) {
        game.InputState = InputState::Ready;
        return;
    }
    if (const int j = PartnerOf(game, i)) {
        Flash(game, system, { j, i });
        Charge(game, view);
    } else {
        game.InputState = InputState::Ready;
    }
}
