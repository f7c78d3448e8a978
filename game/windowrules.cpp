#include "windowrules.h"

// own
#include "newgame.h"

void StartGame(GameState& game, const GamePorts& ports, const QString& bundledSets)
{
    game.InputState = InputState::Busy;
    game.SetName = QLatin1String(StartSetName) + QLatin1Char('/');
    game.Delay = DefaultDelay;
    game.SetDir = SetFolderPath(bundledSets, QLatin1String(StartSetName));
    ports.Leaders.Load();
    NewGame(game, ports);
}

void LockingWindowShown(GameState& game) { game.InputState = InputState::Busy; }

void LockingWindowHidden(GameState& game) { game.InputState = InputState::Ready; }
