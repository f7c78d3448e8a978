#pragma once

// own
#include "gamestate.h"

// Qt
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Std
#include <cstdint>

// Two to four players taking turns at one board, as the pairs game is played at a table. One
// player is the solo game, which these rules leave exactly as it is: its score, its hint, its
// end with the congratulation and the leaders table.
//
// A turn is two tiles. A pair scores for the player on turn, who goes again; a mismatch costs that
// player and, once the pair has turned back, the next player is on turn. The hint charges the
// player on turn and does not end the turn. The table of the ten best keeps solo games only.

// The players chosen for the games to come: how many, and the name of each (Count of them).
struct PlayersChoice
{
    int Count = 1;
    QStringList Names;

    friend bool operator==(const PlayersChoice&, const PlayersChoice&) = default;
};

// The name a player has until one is typed: "Player 1" to "Player 4", in the player's language.
QString DefaultPlayerName(int player);

// A choice as it may be played: 1 to MaxPlayers players (a count outside is one player), each
// name trimmed and cut to PlayerNameLength characters, an empty one replaced by its default.
PlayersChoice PlayableChoice(const PlayersChoice& choice);

// The choice kept in the player's settings, and the settings that keep a choice. Whatever the
// settings hold (nothing, garbage, a count of 9), the choice read is a playable one; anything
// unusable means one player.
PlayersChoice ChoiceFromSettings(const QVariantMap& settings);
QVariantMap SettingsOfChoice(const PlayersChoice& choice);

// The players of the game state as they were chosen.
PlayersChoice CurrentChoice(const GameState& game);

// Whether several players take turns in the game.
inline bool TakesTurns(const GameState& game) { return game.Players.Count > 1; }

// The points of player (0 to Count - 1) in the game in progress: the player on turn holds Score.
std::int32_t PointsOf(const GameState& game, int player);

// Every player's name and points, in turn order.
QList<PlayerStanding> Standings(const GameState& game);

// The players holding the highest points at the end: one winner, or all who share it.
QList<int> Winners(const GameState& game);

// The players as the game starts, before its first deal: playable, whatever was asked.
void SeatPlayers(GameState& game, const PlayersChoice& choice);

// OK in the players window with choice. A choice other than the players at the board seats them
// and deals a new game, which player 1 begins; returns whether it did. The same players change
// nothing. The window's own input gate is its caller's.
bool ChoosePlayers(GameState& game, const GamePorts& ports, const PlayersChoice& choice);

// The players' part of each step of the game; the solo game passes through them untouched.
// After the deal: every player at 0, player 1 on turn.
void PlayersDealt(GameState& game, const GamePorts& ports);
// After any change of Score: the players' display follows it.
void PlayersScored(const GameState& game, const GamePorts& ports);
// After a mismatched pair turned back: the next player, wrapping to player 1, is on turn.
void PassTurn(GameState& game, const GamePorts& ports);
// The last pair of a game of several players is found: the message names the winner, or all who
// share the highest points, with every player's points. Never a name entry.
void PlayersGameOver(GameState& game, const GamePorts& ports);
