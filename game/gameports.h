#pragma once

// Qt
#include <QList>
#include <QString>
#include <QStringList>

// Std
#include <cstdint>

// What the rules ask of the world around them. The main window implements these with real
// controls; tests implement them with fakes that record what was asked.

// One player of a game of several, as the windows show and say it.
struct PlayerStanding
{
    QString Name;
    std::int32_t Points = 0;
    bool OnTurn = false;

    friend bool operator==(const PlayerStanding&, const PlayerStanding&) = default;
};

// One picture on the board (the image inside a tile).
class ITile
{
public:
    virtual ~ITile() = default;
    // Shows the BMP file named fileName (matched without regard to letter case). Throws a
    // std::exception describing the failure when the file is missing or no readable bitmap;
    // the tile then keeps the picture it had.
    virtual void LoadPicture(const QString& fileName) = 0;
    // Paints the tile now, before returning.
    virtual void Update() = 0;
    // Shows word written on a card, drawn at the tile's size.
    virtual void ShowWord(const QString& word) = 0;
};

enum class PanelColor {
    MedGray, // the tiles' own colour, red 160, green 160, blue 164
    Blue, // the hint's highlight, red 0, green 0, blue 255
};

// The grey frame around one tile.
class IPanel
{
public:
    virtual ~IPanel() = default;
    virtual void SetColor(PanelColor color) = 0;
};

// The 36 tiles of the board, as the rules reach them: the picture of each and its frame.
class IBoard
{
public:
    virtual ~IBoard() = default;
    // Cells are 1 to 36.
    virtual ITile& Tile(int cell) = 0;
    virtual IPanel& Panel(int cell) = 0;
    // Reads the picture file as a tile would show it, without showing it anywhere; throws as
    // ITile::LoadPicture does when it cannot be shown.
    virtual void CheckPicture(const QString& fileName) = 0;
};

// The rules reach the world through these ports, each of one concern. The program wires the real
// ones in one place (Program) and hands them to the rules in GamePorts; tests pass fakes.

// The board's window: the score display and the "Show!" command.
class IBoardView
{
public:
    virtual ~IBoardView() = default;
    // The caption of the score display.
    virtual void SetScoreCaption(const QString& caption) = 0;
    // Enables or disables the "Show!" command.
    virtual void SetHintEnabled(bool enabled) = 0;
    // Names the picture set in play (its folder's name) where the window shows it.
    virtual void ShowSetName(const QString& name) = 0;
    // Shows every player's name and points and whose turn it is, when several take turns; an
    // empty list (the solo game) shows none.
    virtual void ShowPlayers(const QList<PlayerStanding>& players) = 0;
};

// The operating system's services: the passage of time and the process.
class ISystem
{
public:
    virtual ~ISystem() = default;
    // Handles the window events that are waiting, once.
    virtual void ProcessMessages() = 0;
    // Blocks for the given time; input that arrives meanwhile stays queued.
    virtual void Sleep(int milliseconds) = 0;
    // The current time of day in UTC, in milliseconds since midnight.
    virtual std::uint32_t UtcTimeOfDayMs() = 0;
    // Ends the process at once with the exit code.
    virtual void Halt(int exitCode) = 0;
    // The present time on the clock that stamps files, in nanoseconds since the epoch: the
    // picture store keeps a file decoded only once its stamp has settled by this clock.
    virtual std::int64_t FileTimeNs() = 0;
    // Hands a document or address to the desktop's "open" (a "mailto:" address starts the mail
    // program). The outcome is not reported.
    virtual void ShellOpen(const QString& target) = 0;
};

enum class MessageKind {
    Plain, // no icon, an OK button
    Stop, // the stop icon, an OK button
};

// The program's dialogs that the rules open.
class IDialogs
{
public:
    virtual ~IDialogs() = default;
    // A task-modal message box with one OK button; returns when it is dismissed.
    virtual void ShowMessage(const QString& text, const QString& caption, MessageKind kind) = 0;
    // Opens the name entry without waiting for it.
    virtual void ShowNameEntry() = 0;
};

// The leaders table as the program holds it in memory.
class ILeaders
{
public:
    virtual ~ILeaders() = default;
    // Reads the table from its file, as the program does once at start-up. Throws a
    // std::exception describing the failure when the file can neither be read nor made anew.
    virtual void Load() = 0;
    // Whether a result of points enters the table as it stands at this moment: asked when a game
    // ends, so a "Clear" during the game counts.
    virtual bool Enters(std::int32_t points) = 0;
};

class IGameEvents;

// What a picture set holds beyond its back and faces, as the deal asks: partner pictures and the
// faces' names.
class ISetContents
{
public:
    virtual ~ISetContents() = default;
    // The faces for which the set in setDir holds a partner picture ("7b.bmp").
    virtual QList<int> PartnerFaces(const QString& setDir) = 0;
    // The names of faces 1 to 18 in the player's language (in English where the set has no
    // translation), when the set names every face; empty otherwise.
    virtual QStringList Words(const QString& setDir) = 0;
    // The name the player sees for the set in setDir, whose folder is named folderName: a set
    // that comes with the game is named in the player's language where its names file says so
    // ("Tiere"); every other set, and every set in English, by its folder.
    virtual QString ShownName(const QString& setDir, const QString& folderName) = 0;
};

// The ports of one game, as the program wires them; the rules take them together.
struct GamePorts
{
    IBoard& Board;
    IBoardView& View;
    ISystem& System;
    IDialogs& Dialogs;
    ILeaders& Leaders;
    // Told of what happens in the game, when set.
    IGameEvents* Events = nullptr;
    // What the sets hold beyond their pictures; without it no tile shows a partner or a word.
    ISetContents* Contents = nullptr;
};

// The options window's preview: one picture on a panel, whose caption shows only where no
// picture covers it.
class IPreview
{
public:
    virtual ~IPreview() = default;
    // As ITile::LoadPicture.
    virtual void LoadPicture(const QString& fileName) = 0;
    virtual void SetPanelCaption(const QString& caption) = 0;
};

// What the rules tell of the game as it happens, in the order a player sees it: a screen reader
// follows the game through these rather than guessing from the tiles and the score. Cells are 1
// to 36; each score is the new one.
class IGameEvents
{
public:
    virtual ~IGameEvents() = default;
    // A new game lies face down, the score at 0.
    virtual void GameDealt() = 0;
    // The face (1 to 18) of cell shows: the first tile of a turn, which waits for its partner,
    // or the second, whose result follows at once.
    enum class TurnStep { First, Second };
    virtual void TileTurnedUp(int cell, int face, TurnStep step) = 0;
    // The second tile matched the waiting one: both stay up.
    virtual void PairFound(int first, int second) = 0;
    // The second tile did not match; both show for the pause.
    virtual void MismatchShown(int first, int second) = 0;
    // After the pause both show their backs again.
    virtual void MismatchTurnedBack(int first, int second) = 0;
    // The hint colours these cells, and then their colour is gone.
    virtual void HintShown(const QList<int>& cells) = 0;
    virtual void HintEnded() = 0;
    // Why the score moved: a pair, a mismatch (both reported with the turn's result just before),
    // the hint's cost (after the hint ended), or a turn taken back because a picture failed.
    enum class ScoreReason { Pair, Mismatch, Hint, TurnTakenBack };
    virtual void ScoreChanged(std::int32_t score, ScoreReason reason) = 0;
    // The last pair is found, before the congratulation.
    virtual void GameOver(std::int32_t score) = 0;

    // In a game of several players: player (from 0) is on turn, after the deal and after each
    // mismatch. Each ScoreChanged that follows is that player's score.
    virtual void TurnBegan(int player, const PlayerStanding& standing) = 0;
    // In a game of several players, instead of GameOver: the last pair is found, before the
    // message that names the winners (players from 0), with every player's points.
    virtual void PlayersGameOver(const QList<PlayerStanding>& players, const QList<int>& winners)
        = 0;
};
