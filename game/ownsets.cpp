/*
 * Checks names for the player's own picture sets and keeps GameState's folders right when one of
 * them is renamed or trashed. Both updates compare paths built by SetFolderPath, and they handle
 * the set in play (SetDir) and the dealt set (DealtSetDir) separately, since the two can differ
 * while a change of options waits for its deal.
 */
#include "ownsets.h"

// own
#include "setfiles.h"
#include "setnames.h"
#include "windowrules.h"

// Qt
#include <QCoreApplication>

// Std
#include <algorithm>

namespace {

bool Holds(const QList<TPictureSetEntry>& sets, const QString& name)
{
    return std::any_of(
        sets.begin(), sets.end(), [&](const TPictureSetEntry& set) { return set.Name == name; });
}

} // namespace

QString OwnSetNameRefusal(const QString& name, const QList<TPictureSetEntry>& bundled,
    const QList<TPictureSetEntry>& own, const QString& renaming)
{
    if (const QString refusal = NameRefusal(name); !refusal.isEmpty())
        return refusal;
    if (Holds(bundled, name))
        return QCoreApplication::translate("OwnSets",
            "Tavilo comes with a set named \"%1\", which Options would list instead of yours")
            .arg(name);
    // Skipping the check when name equals renaming keeps a set from being refused as a duplicate
    // of itself.
    if (name != renaming && Holds(own, name))
        return QCoreApplication::translate("OwnSets", "you have a set named \"%1\" already")
            .arg(name);
    return {};
}

bool OwnSetRenamed(
    GameState& game, const QString& ownSets, const QString& name, const QString& newName)
{
    const QString was = SetFolderPath(ownSets, name);
    const QString now = SetFolderPath(ownSets, newName);
    const bool inPlay = game.SetDir == was;
    if (inPlay) {
        game.SetDir = now;
        game.SetName = SetNameOf(newName);
    }
    if (game.DealtSetDir == was) {
        game.DealtSetDir = now;
        game.DealtSetName = SetNameOf(newName);
    }
    return inPlay;
}

bool OwnSetRemoved(GameState& game, const QString& ownSets, const QString& name,
    const QString& nowAt, const QString& bundledSets)
{
    const QString was = SetFolderPath(ownSets, name);
    const QString trashed = nowAt + QLatin1Char('/');
    const bool inPlay = game.SetDir == was;
    if (inPlay) {
        game.SetDir = trashed;
        // Only the next deal moves to the start set; SetDir keeps the trashed path, so the current
        // game goes on with those pictures.
        const StartSet start = StartSetIn(bundledSets);
        game.NextSetName = start.Name;
        game.NextSetDir = start.Dir;
    }
    if (game.DealtSetDir == was)
        game.DealtSetDir = trashed;
    return inPlay;
}
