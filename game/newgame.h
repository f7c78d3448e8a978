#pragma once

// own
#include "gamestate.h"

// Std
#include <cstdint>
#include <span>

// Fills A[0..High] with the numbers 1 to High + 1 in a random order that forms a single cycle
// through all positions: no position keeps its own index (A[k] never holds k + 1).
void ShuffleFaces(std::span<std::int32_t> A, int High, LcgRandom& random);

// Deals a new game: every tile shows the back picture, the board is shuffled afresh from the
// clock, the score is 0, "Show!" is enabled with 50 uses and input is ready. A back picture
// that cannot be loaded ends the program with "Please reinstall Tavilo". Callers gate it.
void NewGame(GameState& game, const GamePorts& ports);
