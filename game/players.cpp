/*
 * Keeps the turns, points and names of several players around the game's single Score. The player
 * on turn holds their points in game.Score and the others in Players.Points; PassTurn swaps them,
 * and PointsOf reads whichever applies. Every choice that comes from the user or from settings
 * goes through PlayableChoice before it is stored or compared. With one player TakesTurns is
 * false, and the dealt, scored and pass steps return early.
 */
#include "players.h"

// own
#include "newgame.h"

// Qt
#include <QCoreApplication>
#include <QLocale>

namespace {

// The keys of the players' choice in the settings.
const QString CountKey = QStringLiteral("players/count");
// Names are keyed from 1: player 0 is stored under players/name1.
QString NameKey(int player) { return QStringLiteral("players/name%1").arg(player + 1); }

void ShowStandings(const GameState& game, const GamePorts& ports)
{
    ports.View.ShowPlayers(Standings(game));
}

void TellTurn(const GameState& game, const GamePorts& ports)
{
    const int player = game.Players.OnTurn;
    const PlayerStanding standing = Standings(game).at(player);
    Report(ports, [player, &standing](IGameEvents& events) { events.TurnBegan(player, standing); });
}

} // namespace

QString DefaultPlayerName(int player)
{
    return QCoreApplication::translate("Players", "Player %1").arg(player + 1);
}

PlayersChoice PlayableChoice(const PlayersChoice& choice)
{
    PlayersChoice playable;
    // A count outside 1 to MaxPlayers, such as 0 or 9, becomes one player.
    playable.Count = choice.Count >= 1 && choice.Count <= MaxPlayers ? choice.Count : 1;
    for (int player = 0; player < playable.Count; ++player) {
        // Missing names, as when Count is 3 but only two names were given, start empty and then
        // take the default.
        QString name = player < choice.Names.size() ? choice.Names.at(player).trimmed() : QString();
        // A name is cut where the name entry would stop taking characters, but never inside a
        // character written as two UTF-16 units.
        if (name.size() > PlayerNameLength) {
            qsizetype end = PlayerNameLength;
            // If the last kept unit is a high surrogate, its low half would be cut off, so the cut
            // moves one unit earlier.
            if (name.at(end - 1).isHighSurrogate())
                --end;
            name = name.left(end).trimmed();
        }
        // Control characters would break the lines of the scoreboard and the final message.
        for (QChar& c : name) {
            if (c.category() == QChar::Other_Control)
                c = QLatin1Char(' ');
        }
        // A name that is blank once control characters have become spaces, such as a single tab,
        // takes the default.
        playable.Names << (name.trimmed().isEmpty() ? DefaultPlayerName(player) : name);
    }
    return playable;
}

PlayersChoice ChoiceFromSettings(const QVariantMap& settings)
{
    PlayersChoice choice;
    bool isNumber = false;
    // The count is read through its string form, so a count stored as text or as an integer both
    // parse; anything else is not a number.
    const int count = settings.value(CountKey).toString().toInt(&isNumber);
    if (!isNumber || count < 1 || count > MaxPlayers)
        return PlayableChoice({});
    choice.Count = count;
    for (int player = 0; player < count; ++player) {
        const QVariant name = settings.value(NameKey(player));
        choice.Names << (name.typeId() == QMetaType::QString ? name.toString() : QString());
    }
    return PlayableChoice(choice);
}

QVariantMap SettingsOfChoice(const PlayersChoice& choice)
{
    const PlayersChoice playable = PlayableChoice(choice);
    QVariantMap settings;
    settings.insert(CountKey, QString::number(playable.Count));
    for (int player = 0; player < playable.Count; ++player)
        settings.insert(NameKey(player), playable.Names.at(player));
    return settings;
}

PlayersChoice CurrentChoice(const GameState& game)
{
    PlayersChoice choice;
    choice.Count = game.Players.Count;
    for (int player = 0; player < game.Players.Count; ++player)
        choice.Names << game.Players.Names.at(std::size_t(player));
    return PlayableChoice(choice);
}

std::int32_t PointsOf(const GameState& game, int player)
{
    // The on-turn player's entry in Points is stale until PassTurn writes Score back, so Score is
    // read instead.
    return player == game.Players.OnTurn ? game.Score : game.Players.Points.at(std::size_t(player));
}

QList<PlayerStanding> Standings(const GameState& game)
{
    QList<PlayerStanding> standings;
    if (!TakesTurns(game))
        return standings;
    for (int player = 0; player < game.Players.Count; ++player) {
        standings << PlayerStanding { game.Players.Names.at(std::size_t(player)),
            PointsOf(game, player), player == game.Players.OnTurn };
    }
    return standings;
}

QList<int> Winners(const GameState& game)
{
    QList<int> winners;
    std::int32_t best = 0;
    for (int player = 0; player < game.Players.Count; ++player) {
        const std::int32_t points = PointsOf(game, player);
        // Seeding from the first player rather than from 0 lets negative totals win: with -20 and
        // -30, player 0 wins.
        if (winners.isEmpty() || points > best) {
            winners = { player };
            best = points;
        } else if (points == best) {
            winners << player;
        }
    }
    return winners;
}

void SeatPlayers(GameState& game, const PlayersChoice& choice)
{
    const PlayersChoice playable = PlayableChoice(choice);
    // Resetting Players first clears the points, the turn and the names of seats beyond the new
    // count.
    game.Players = {};
    game.Players.Count = std::uint8_t(playable.Count);
    for (int player = 0; player < playable.Count; ++player)
        game.Players.Names.at(std::size_t(player)) = playable.Names.at(player);
}

bool ChoosePlayers(GameState& game, const GamePorts& ports, const PlayersChoice& choice)
{
    // Both sides are made playable before the comparison, so a change only in spaces, or a blank
    // name against its default, is no change.
    if (PlayableChoice(choice) == CurrentChoice(game))
        return false;
    SeatPlayers(game, choice);
    // The solo game's display has no players: the one of a game of several goes with it.
    if (!TakesTurns(game))
        ports.View.ShowPlayers({});
    NewGame(game, ports);
    return true;
}

void PlayersDealt(GameState& game, const GamePorts& ports)
{
    game.Players.Points.fill(0);
    game.Players.OnTurn = 0;
    if (!TakesTurns(game))
        return;
    ShowStandings(game, ports);
    TellTurn(game, ports);
}

void PlayersScored(const GameState& game, const GamePorts& ports)
{
    if (TakesTurns(game))
        ShowStandings(game, ports);
}

void PassTurn(GameState& game, const GamePorts& ports)
{
    if (!TakesTurns(game))
        return;
    PlayersAtBoard& players = game.Players;
    // Score is saved for the leaving player before the wrap, then loaded for the next: with three
    // players, player 2 hands over to player 0.
    players.Points.at(players.OnTurn) = game.Score;
    players.OnTurn = std::uint8_t((players.OnTurn + 1) % players.Count);
    game.Score = players.Points.at(players.OnTurn);
    ports.View.SetScoreCaption(QString::number(game.Score));
    ShowStandings(game, ports);
    TellTurn(game, ports);
}

void PlayersGameOver(GameState& game, const GamePorts& ports)
{
    IDialogs& dialogs = ports.Dialogs;
    game.InputState = InputState::Busy;
    const QList<PlayerStanding> standings = Standings(game);
    const QList<int> winners = Winners(game);
    Report(ports, [&standings, &winners](IGameEvents& events) {
        events.PlayersGameOver(standings, winners);
    });

    QStringList winnerNames;
    for (const int player : winners)
        winnerNames << standings.at(player).Name;
    QString text = winners.size() == 1
        ? QCoreApplication::translate("Players", "%1 wins!").arg(winnerNames.front())
        : QCoreApplication::translate("Players", "A draw: %1 share the highest score!")
              .arg(QLocale().createSeparatedList(winnerNames));
    text += QLatin1Char('\n');
    for (const PlayerStanding& standing : standings) {
        text += QLatin1Char('\n')
            + QCoreApplication::translate("Players", "%1: %2 points")
                  .arg(standing.Name)
                  .arg(standing.Points);
    }
    // Unlike the solo end, no name entry follows, because the leaders table keeps solo games only.
    DuringPass(
        game, [&dialogs, &text] { dialogs.ShowMessage(text, QString(), MessageKind::Plain); });
}
