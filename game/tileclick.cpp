/*
 * Plays one click on a tile: the first tile of a pair turns up and waits in OpenCell, and a second
 * one either clears the pair into Cleared or shows the mismatch, pauses and turns both back. Score
 * changes go through ShowScore so the players' display follows, and each step is reported to the
 * event listeners. Before anything changes, the click records score, cleared cells and the open
 * cell in TurnStart; if loading a picture throws, TakeBack restores that record, turns the tiles
 * back and rethrows.
 */
#include "tileclick.h"

// own
#include "players.h"

// Qt
#include <QCoreApplication>

// Std
#include <exception>

namespace {

// Turns cell's face up, as the deal said it shows.
void ShowFace(const GameState& game, const GamePorts& ports, int cell)
{
    ITile& tile = ports.Board.Tile(cell);
    switch (game.Shows[cell]) {
    case TileShows::Face:
        tile.LoadPicture(FacePicture(game, cell));
        return;
    case TileShows::Partner:
        tile.LoadPicture(PartnerPath(game.SetDir, game.Faces[cell]));
        return;
    case TileShows::Word:
        tile.ShowWord(WordOf(game, cell));
        return;
    }
}

void ShowScore(GameState& game, const GamePorts& ports)
{
    ports.View.SetScoreCaption(QString::number(game.Score));
    PlayersScored(game, ports);
}

void ReportScore(const GameState& game, const GamePorts& ports)
{
    Report(ports, [&game](IGameEvents& events) {
        events.ScoreChanged(game.Score, IGameEvents::ScoreReason::TurnTakenBack);
    });
}

void EndOfGame(GameState& game, const GamePorts& ports)
{
    if (TakesTurns(game)) {
        PlayersGameOver(game, ports);
        return;
    }
    IDialogs& dialogs = ports.Dialogs;
    game.InputState = InputState::Busy;
    Report(ports, [&game](IGameEvents& events) { events.GameOver(game.Score); });
    DuringPass(game, [&dialogs] {
        dialogs.ShowMessage(QCoreApplication::translate("TileClick", "Congratulations!!!"),
            QString(), MessageKind::Plain);
    });
    if (ports.Leaders.Enters(game.Score))
        dialogs.ShowNameEntry();
}

// What a turn may have to undo when a picture cannot be shown.
struct TurnStart
{
    std::int32_t Score;
    IndexedArray<std::uint8_t, 1, CellCount> Cleared;
    std::uint8_t ClearedCount;
    std::uint8_t OpenCell;
};

void TakeBack(GameState& game, const GamePorts& ports, const TurnStart& start, std::uint8_t cell)
{
    game.Score = start.Score;
    game.Cleared = start.Cleared;
    game.ClearedCount = start.ClearedCount;
    // Both the clicked cell and the tile that was waiting turn back; a 0 means no tile was waiting
    // before the click.
    for (const std::uint8_t turned : { cell, start.OpenCell }) {
        if (turned == 0)
            continue;
        try {
            ports.Board.Tile(turned).LoadPicture(BackPicture(game, BackWhenTurning));
        } catch (const std::exception&) {
            // The failure that is already on its way tells the player what is wrong.
        }
    }
    game.OpenCell = 0;
    ShowScore(game, ports);
    ReportScore(game, ports);
    game.InputState = InputState::Ready;
}

} // namespace

void TileClick(GameState& game, const GamePorts& ports, std::uint8_t cell)
{
    ISystem& system = ports.System;
    if (!ClickWouldTurn(game, cell))
        return;

    // The record is taken before any field changes, so TakeBack returns the game to how the click
    // found it.
    const TurnStart start { game.Score, game.Cleared, game.ClearedCount, game.OpenCell };
    try {
        game.InputState = InputState::Busy;
        if (game.OpenCell == 0) {
            game.OpenCell = cell;
            ShowFace(game, ports, cell);
            Report(ports, [&game, cell](IGameEvents& events) {
                events.TileTurnedUp(cell, game.Faces[cell], IGameEvents::TurnStep::First);
            });
        } else if (game.Faces[game.OpenCell] == game.Faces[cell]) {
            game.Score += PairPoints;
            ShowScore(game, ports);
            // Pre-increment stores the pair at the next two free positions from 1: with
            // ClearedCount at 4, the cells land at 5 and 6.
            game.Cleared[++game.ClearedCount] = game.OpenCell;
            game.Cleared[++game.ClearedCount] = cell;
            ShowFace(game, ports, cell);
            Report(ports, [&game, cell](IGameEvents& events) {
                events.TileTurnedUp(cell, game.Faces[cell], IGameEvents::TurnStep::Second);
                events.PairFound(game.OpenCell, cell);
                events.ScoreChanged(game.Score, IGameEvents::ScoreReason::Pair);
            });
            game.OpenCell = 0;
            // ClearedCount reaches CellCount only once every cell is cleared, so the game ends on
            // the last pair.
            if (game.ClearedCount == CellCount)
                EndOfGame(game, ports);
        } else {
            // A mismatch can take Score below zero; nothing here stops it.
            game.Score -= MismatchPenalty;
            ShowScore(game, ports);
            ShowFace(game, ports, cell);
            // The second face must be on screen before the pause blocks the thread.
            ports.Board.Tile(cell).Update();
            Report(ports, [&game, cell](IGameEvents& events) {
                events.TileTurnedUp(cell, game.Faces[cell], IGameEvents::TurnStep::Second);
                events.MismatchShown(game.OpenCell, cell);
                events.ScoreChanged(game.Score, IGameEvents::ScoreReason::Mismatch);
            });
            // Waiting messages are handled through DuringPass before Sleep blocks for Delay
            // milliseconds with both faces up.
            DuringPass(game, [&system] { system.ProcessMessages(); });
            system.Sleep(game.Delay);
            ports.Board.Tile(cell).LoadPicture(BackPicture(game, BackWhenTurning));
            ports.Board.Tile(game.OpenCell).LoadPicture(BackPicture(game, BackWhenTurning));
            Report(ports, [&game, cell](IGameEvents& events) {
                events.MismatchTurnedBack(game.OpenCell, cell);
            });
            game.OpenCell = 0;
            // The turn passes only after both backs are loaded; a failure before this leaves the
            // same player on turn after TakeBack.
            PassTurn(game, ports);
        }
        game.InputState = InputState::Ready;
    } catch (const std::exception&) {
        TakeBack(game, ports, start, cell);
        // The exception is rethrown after TakeBack, so the caller still learns of the failure.
        throw;
    }
}
