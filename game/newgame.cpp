#include "newgame.h"

// own
#include "pairsides.h"
#include "players.h"

// Qt
#include <QCoreApplication>

// Std
#include <exception>
#include <utility>

void ShuffleFaces(std::span<std::int32_t> A, int High, LcgRandom& random)
{
    for (int k = 0; k <= High; ++k)
        A[std::size_t(k)] = k;
    // Each position is finalised once, at its own step, and receives its value plus one; the
    // draw excludes i itself, which makes the arrangement one cycle through all positions.
    for (int i = High; i >= 0; --i) {
        const int r = random.Random(i);
        const std::int32_t t = A[std::size_t(r)];
        A[std::size_t(r)] = A[std::size_t(i)];
        A[std::size_t(i)] = t + 1;
    }
}

void NewGame(GameState& game, const GamePorts& ports)
{
    // The set in play was taken away meanwhile: this deal is the first with the set chosen
    // in its place.
    if (!game.NextSetDir.isEmpty()) {
        game.SetName = std::exchange(game.NextSetName, QString());
        game.SetDir = std::exchange(game.NextSetDir, QString());
        ports.View.ShowSetName(FolderName(game.SetName));
    }
    game.Cleared.Fill(0);
    for (int cell = 1; cell <= CellCount; ++cell) {
        try {
            ports.Board.Tile(cell).LoadPicture(BackPicture(game, BackWhenDealing));
        } catch (const std::exception&) {
            ports.Dialogs.ShowMessage(
                QCoreApplication::translate("NewGame", "Please reinstall Tavilo"),
                QCoreApplication::translate("NewGame", "Tavilo: Error!"), MessageKind::Stop);
            ports.System.Halt(0);
            return;
        }
    }
    game.InputState = InputState::Ready;
    game.HintsLeft = HintsPerGame;
    ports.View.SetHintEnabled(true);
    game.Rng.State = ports.System.UtcTimeOfDayMs();
    ShuffleFaces(game.Faces.Items, CellCount - 1, game.Rng);
    game.OpenCell = 0;
    game.ClearedCount = 0;
    // The numbers 1 to 36 fold into the faces 1 to 18, each twice: n and n + 18 match. The cell
    // of n + 18 takes the other side of the pair.
    for (int cell = 1; cell <= CellCount; ++cell) {
        game.OtherSide[cell] = game.Faces[cell] > FaceCount;
        if (game.Faces[cell] > FaceCount)
            game.Faces[cell] -= FaceCount;
    }
    DealSides(game, ports);
    game.Score = 0;
    game.DealtSetName = game.SetName;
    game.DealtSetDir = game.SetDir;
    ports.View.SetScoreCaption(QString::number(game.Score));
    Report(ports, [](IGameEvents& events) { events.GameDealt(); });
    PlayersDealt(game, ports);
}
