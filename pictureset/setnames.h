#pragma once

// Qt
#include <QString>

// The names a picture set may bear: one rule for the set maker's command line and the game's
// window of the player's own sets.

// The longest folder name, in bytes of its file-system encoding, that file systems generally
// take.
inline constexpr int MaxSetNameBytes = 255;

// Why a set cannot bear this name, in a few words for the player; empty when it can. A name is
// refused when the game's list of sets would leave it out (empty, or beginning with ".") or when
// it is no portable folder name (holding "/", "\" or a control character, or longer than 255
// bytes), or when Options would show it blank or turned around: with no visible character (only
// spaces or zero-width characters), or with characters that override the direction of writing.
QString NameRefusal(const QString& name);
