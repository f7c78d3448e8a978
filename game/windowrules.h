#pragma once

// own
#include "gamestate.h"

// What the program's windows do to the game: its start, and the secondary windows that hold it
// while they are open. A window checks the input state and calls these; it never writes the
// game state itself.

// The picture set every run starts with.
inline constexpr char StartSetName[] = "Animals";

// The start set in the forms the game keeps a set in: its SetName, and its folder among the sets
// in bundledSets (the folder of the sets that come with the game, without a trailing separator).
struct StartSet
{
    QString Name;
    QString Dir;
};
StartSet StartSetIn(const QString& bundledSets);

// Starts the program's game: the start set from bundledSets (the folder of the sets that come
// with the game, without a trailing separator) and the default delay, then the leaders table is
// read and the first game dealt. A table that can be neither read nor made anew stops the start
// there with its failure, before the deal, so the board stays closed.
void StartGame(GameState& game, const GamePorts& ports, const QString& bundledSets);

// The leaders window or the About box opens: the board and the gated commands wait until it
// hides again.
void LockingWindowShown(GameState& game);
void LockingWindowHidden(GameState& game);
