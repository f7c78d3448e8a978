/*
 * Sets up the game when the program starts and gates input while other windows are open; StartGame
 * fills in the set and the delay from the bundled start set before NewGame deals.
 */
#include "windowrules.h"

// own
#include "newgame.h"

StartSet StartSetIn(const QString& bundledSets)
{
    const QString name = QLatin1String(StartSetName);
    return { SetNameOf(name), SetFolderPath(bundledSets, name) };
}

void StartGame(GameState& game, const GamePorts& ports, const QString& bundledSets)
{
    game.InputState = InputState::Busy;
    const StartSet start = StartSetIn(bundledSets);
    game.SetName = start.Name;
    game.Delay = DefaultDelay;
    game.SetDir = start.Dir;
    ports.Leaders.Load();
    NewGame(game, ports);
}

void LockingWindowShown(GameState& game) { game.InputState = InputState::Busy; }

void LockingWindowHidden(GameState& game) { game.InputState = InputState::Ready; }
