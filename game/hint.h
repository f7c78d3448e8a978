#pragma once

// own
#include "gamestate.h"

// The "Show!" command: flashes blue for 600 ms the frame of the waiting tile's partner, or,
// with no tile waiting, of the lowest unmatched cell and its partner, at a cost of 75 points.
// A game allows 50 uses; the click after the last one disables the command until the next deal.
void ShowHint(GameState& game, const GamePorts& ports);
