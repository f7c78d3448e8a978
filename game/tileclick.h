#pragma once

// own
#include "gamestate.h"

// Std
#include <cstdint>

// Handles a click on the picture of a cell (1 to 36): the first tile of a pair waits face up;
// a matching second scores 100 and both stay up; a mismatch costs 10, shows for Delay
// milliseconds and both turn back. The 18th pair congratulates the player and opens the name
// entry when the score reaches the lowest place of the leaders table. Clicks while busy, outside
// the board, on a matched tile or on the waiting tile change nothing.
//
// A picture that cannot be shown takes the turn back before the failure travels on: the tiles
// of the turn that are not matched show their backs, the score and the matched cells are as
// before the click, no tile waits and input is ready.
void TileClick(GameState& game, const GamePorts& ports, std::uint8_t cell);
