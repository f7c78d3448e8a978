#pragma once

// own
#include "gamestate.h"
#include "setfolders.h"

// Qt
#include <QList>
#include <QString>

// The rules behind the window of the player's own picture sets: the names they may take, and
// what becomes of the game when the set in play is renamed or taken away. The window checks the
// input state, does the renaming and the removing, and calls these.

// Why one of the player's own sets may not take the name name; empty when it may. Beside the
// rules of every set's name (NameRefusal), no set that comes with the game may bear it (Options
// would list that one instead of the player's), nor another of the player's own. renaming names
// the own set being renamed, which may take its own name in other letters' case.
QString OwnSetNameRefusal(const QString& name, const QList<TPictureSetEntry>& bundled,
    const QList<TPictureSetEntry>& own, const QString& renaming = QString());

// The player's own set name in ownSets (without a trailing separator) is now newName there. The
// game goes on with it under its new name, wherever it was the set in play or the set dealt (the
// set chosen for a next deal is always one that comes with the game); true when the game's set
// was that one.
bool OwnSetRenamed(
    GameState& game, const QString& ownSets, const QString& name, const QString& newName);

// The player's own set name in ownSets went to the trash, where its folder is now nowAt. A game
// dealt with it goes on with its pictures where they now lie; the next deal uses the start set
// from bundledSets, as a start of the program does. True when the game's set was that one.
bool OwnSetRemoved(GameState& game, const QString& ownSets, const QString& name,
    const QString& nowAt, const QString& bundledSets);
