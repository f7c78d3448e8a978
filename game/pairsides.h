#pragma once

// own
#include "gamestate.h"

// Pairs of two different sides: a face and its partner picture ("7b.bmp": the dots of a numeral,
// a young animal), or a picture and its word. Which cell of a pair takes the other side is part
// of the deal, drawn with it, so a deal stays the same for the same seed. A set without partner
// pictures, with pictures and words off, deals and plays as it always has.

// What each cell of the deal shows of its face: the cell that takes the other side of its pair
// shows the face's partner picture where the set holds one, else its word on a card where the
// player asked for pictures and words and the set names every face, else the face's picture as
// the other cell does.
void DealSides(GameState& game, const GamePorts& ports);

// Whether the set in setDir names every face, so its pairs can be played as pictures and words.
bool WordsAvailable(const GamePorts& ports, const QString& setDir);

// The player turned pictures and words on or off: a new game is dealt with the choice. Callers
// gate it.
void ChoosePicturesAndWords(GameState& game, const GamePorts& ports, bool on);

// The settings that keep the choice, and the choice they keep: anything but a clear "true" is
// off.
QVariantMap SettingsOfPicturesAndWords(bool on);
bool PicturesAndWordsFromSettings(const QVariantMap& settings);
