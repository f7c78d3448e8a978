#include "tileclick.h"

// Qt
#include <QCoreApplication>

// Std
#include <exception>

namespace {

void ShowScore(GameState& game, IBoardView& view)
{
    view.SetScoreCaption(QString::number(game.Score));
}

void ReportScore(const GameState& game)
{
    Report(game, [&game](IGameEvents& events) {
        events.ScoreChanged(game.Score, IGameEvents::ScoreReason::TurnTakenBack);
    });
}

void EndOfGame(GameState& game, IDialogs& dialogs, ILeaders& leaders)
{
    game.InputState = InputState::Busy;
    Report(game, [&game](IGameEvents& events) { events.GameOver(game.Score); });
    DuringPass(game, [&dialogs] {
        dialogs.ShowMessage(QCoreApplication::translate("TileClick", "Congratulations!!!"),
            QString(), MessageKind::Plain);
    });
    if (game.Score >= leaders.LowestLeaderPoints())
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

void TakeBack(GameState& game, IBoardView& view, const TurnStart& start, std::uint8_t cell)
{
    game.Score = start.Score;
    game.Cleared = start.Cleared;
    game.ClearedCount = start.ClearedCount;
    for (const std::uint8_t turned : { cell, start.OpenCell }) {
        if (turned == 0)
            continue;
        try {
            game.Tiles[turned]->LoadPicture(BackPicture(game, BackWhenTurning));
        } catch (const std::exception&) {
            // The failure that is already on its way tells the player what is wrong.
        }
    }
    game.OpenCell = 0;
    ShowScore(game, view);
    ReportScore(game);
    game.InputState = InputState::Ready;
}

} // namespace

void TileClick(GameState& game, IBoardView& view, ISystem& system, IDialogs& dialogs,
    ILeaders& leaders, std::uint8_t cell)
{
    if (!ClickWouldTurn(game, cell))
        return;

    const TurnStart start { game.Score, game.Cleared, game.ClearedCount, game.OpenCell };
    try {
        game.InputState = InputState::Busy;
        if (game.OpenCell == 0) {
            game.OpenCell = cell;
            game.Tiles[cell]->LoadPicture(FacePicture(game, cell));
            Report(game, [&game, cell](IGameEvents& events) {
                events.TileTurnedUp(cell, game.Faces[cell], IGameEvents::TurnStep::First);
            });
        } else if (game.Faces[game.OpenCell] == game.Faces[cell]) {
            game.Score += PairPoints;
            ShowScore(game, view);
            game.Cleared[++game.ClearedCount] = game.OpenCell;
            game.Cleared[++game.ClearedCount] = cell;
            game.Tiles[cell]->LoadPicture(FacePicture(game, cell));
            Report(game, [&game, cell](IGameEvents& events) {
                events.TileTurnedUp(cell, game.Faces[cell], IGameEvents::TurnStep::Second);
                events.PairFound(game.OpenCell, cell);
                events.ScoreChanged(game.Score, IGameEvents::ScoreReason::Pair);
            });
            game.OpenCell = 0;
            if (game.ClearedCount == CellCount)
                EndOfGame(game, dialogs, leaders);
        } else {
            game.Score -= MismatchPenalty;
            ShowScore(game, view);
            game.Tiles[cell]->LoadPicture(FacePicture(game, cell));
            // The second face must be on screen before the pause blocks the thread.
            game.Tiles[cell]->Update();
            Report(game, [&game, cell](IGameEvents& events) {
                events.TileTurnedUp(cell, game.Faces[cell], IGameEvents::TurnStep::Second);
                events.MismatchShown(game.OpenCell, cell);
                events.ScoreChanged(game.Score, IGameEvents::ScoreReason::Mismatch);
            });
            DuringPass(game, [&system] { system.ProcessMessages(); });
            system.Sleep(game.Delay);
            game.Tiles[cell]->LoadPicture(BackPicture(game, BackWhenTurning));
            game.Tiles[game.OpenCell]->LoadPicture(BackPicture(game, BackWhenTurning));
            Report(game, [&game, cell](IGameEvents& events) {
                events.MismatchTurnedBack(game.OpenCell, cell);
            });
            game.OpenCell = 0;
        }
        game.InputState = InputState::Ready;
    } catch (const std::exception&) {
        TakeBack(game, view, start, cell);
        throw;
    }
}
