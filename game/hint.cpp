/*
 * Runs the "Show!" command. ShowHint checks the input gate and the uses left, marks input busy and
 * picks the cells: the waiting tile's partner, or else the lowest unmatched cell and its partner.
 * Flash turns their frames blue for HintMilliseconds, with message handling wrapped in DuringPass
 * so clicks meanwhile are turned away. Charge then reopens input and deducts HintCost, reported
 * after HintEnded.
 */
#include "hint.h"

// own
#include "players.h"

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

void Flash(GameState& game, const GamePorts& ports, std::initializer_list<int> cells)
{
    ISystem& system = ports.System;
    for (const int cell : cells)
        ports.Board.Panel(cell).SetColor(PanelColor::Blue);
    Report(ports, [cells](IGameEvents& events) { events.HintShown(QList<int>(cells)); });
    // Lets the waiting window messages through before the sleep, counted as a pass so no click
    // turns a tile mid-hint.
    DuringPass(game, [&system] { system.ProcessMessages(); });
    system.Sleep(HintMilliseconds);
    for (const int cell : cells)
        ports.Board.Panel(cell).SetColor(PanelColor::MedGray);
    Report(ports, [](IGameEvents& events) { events.HintEnded(); });
    DuringPass(game, [&system] { system.ProcessMessages(); });
}

void Charge(GameState& game, const GamePorts& ports)
{
    game.InputState = InputState::Ready;
    game.Score -= HintCost;
    ports.View.SetScoreCaption(QString::number(game.Score));
    PlayersScored(game, ports);
    Report(ports, [&game](IGameEvents& events) {
        events.ScoreChanged(game.Score, IGameEvents::ScoreReason::Hint);
    });
}

} // namespace

void ShowHint(GameState& game, const GamePorts& ports)
{
    if (!InputAccepted(game))
        return;
    if (game.HintsLeft == 0) {
        ports.View.SetHintEnabled(false);
        return;
    }
    // From here a use is spent even when no cell is flashed and nothing is charged.
    game.InputState = InputState::Busy;
    --game.HintsLeft;

    if (game.OpenCell != 0) {
        // With face 7 waiting in cell 4 and its twin in cell 20, only cell 20 flashes.
        if (const int j = PartnerOf(game, game.OpenCell)) {
            Flash(game, ports, { j });
            Charge(game, ports);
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
        Flash(game, ports, { j, i });
        Charge(game, ports);
    } else {
        game.InputState = InputState::Ready;
    }
}
