#pragma once

// own
#include "gamestate.h"

// Qt
#include <QStringList>

// The rules behind the options window: which listed picture set is the current one, the
// preview's step from picture to picture, and the new game after a change of the settings.

// Only the first 255 entries of the list of sets are searched for the current set; one further
// down is never selected.
inline constexpr int SearchedSetEntries = 255;

// The position in sets of the current picture set: the first of the positions 0 to 254 whose
// name equals SetName without its last character (its trailing separator), letter case included.
// -1 when none does, and always when that name is empty.
int FindCurrentSet(const GameState& game, const QStringList& sets);

// One tick of the preview: shows the picture that PreviewFrame names and steps on, through the
// back, faces 1 to 18 (each followed by its partner picture where partners names it) and the back
// again. After the back it lets the waiting events run, and
// then goes on to face 1 whatever they did meanwhile. A picture that cannot be shown puts
// "ERROR" on the preview's panel and keeps PreviewFrame, so the next tick tries it again.
void PreviewTick(
    GameState& game, IPreview& preview, ISystem& system, const QList<int>& partners = {});

// The options window opens: the game waits until OK, and the preview starts from the back.
void OptionsShown(GameState& game);

// The player chose the set named name, whose folder lies among the sets in setsFolder (without a
// trailing separator); the preview starts again from its back.
void ChooseSet(GameState& game, const QString& name, const QString& setsFolder);

// The player set the mismatch delay, in milliseconds.
void ChooseDelay(GameState& game, int delay);

// OK in the options window. After a change the game stays busy until the new game dealt as the
// window hides makes it ready; without one it is ready at once.
void OptionsOk(GameState& game, bool settingsChanged);

// The options window hides. Any change of set or delay since it opened, even one undone
// meanwhile, deals a new game with the new settings; otherwise the game goes on as it was. A set
// other than the board's whose back cannot be read is not dealt: the player is told which set and
// why, and the game in progress goes on with the set it had.
void OptionsHidden(GameState& game, const GamePorts& ports, bool settingsChanged);
