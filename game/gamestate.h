#pragma once

// own
#include "gameports.h"
#include "indexedarray.h"
#include "random.h"
#include "setfiles.h"

// Qt
#include <QString>

// Std
#include <algorithm>
#include <array>
#include <cstdint>

inline constexpr int CellCount = 36;
inline constexpr int BoardColumns = 6;
inline constexpr int BoardRows = CellCount / BoardColumns;

// Where a cell lies on the board: cells count row by row from the top left, rows and columns
// from 0.
struct CellPlace
{
    int Row;
    int Column;
};

constexpr CellPlace PlaceOf(int cell)
{
    return { (cell - 1) / BoardColumns, (cell - 1) % BoardColumns };
}

constexpr int CellAt(int row, int column) { return row * BoardColumns + column + 1; }

// InputState: the program's one gate for input. While busy, board clicks and every menu
// command but Exit are ignored.
enum class InputState : std::uint8_t { Busy, Ready };

inline constexpr std::int32_t PairPoints = 100;
inline constexpr std::int32_t MismatchPenalty = 10;
inline constexpr std::int32_t HintCost = 75;
inline constexpr std::uint8_t HintsPerGame = 50;
inline constexpr int HintMilliseconds = 600;
inline constexpr std::int32_t DefaultDelay = 500;

// What the face side of a tile shows when it is turned up: its face's picture, the face's partner
// picture ("7b.bmp"), or the face's name written on a card.
enum class TileShows : std::uint8_t { Face, Partner, Word };

// The players a game may have, and the longest name each may have (as long as a leader's name).
inline constexpr int MaxPlayers = 4;
inline constexpr int PlayerNameLength = 10;

// The players at the board: one in the solo game, two to MaxPlayers taking turns.
struct PlayersAtBoard
{
    std::uint8_t Count = 1;
    // The names of players 0 to Count - 1; unused in the solo game.
    std::array<QString, MaxPlayers> Names;
    // The points of the players not on turn: the player on turn's are the game's Score.
    std::array<std::int32_t, MaxPlayers> Points {};
    // The player whose turn it is, from 0.
    std::uint8_t OnTurn = 0;

    friend bool operator==(const PlayersAtBoard&, const PlayersAtBoard&) = default;
};

// The state that all windows of the program share: the board and the game in progress, the
// picture set and the mismatch delay. Plain values: the tiles, the frames and the listener that
// the rules act on travel in GamePorts.
struct GameState
{
    // The face (1 to 18) of each cell; each face lies in exactly two cells.
    IndexedArray<std::int32_t, 1, CellCount> Faces;
    // What each cell shows of its face, as dealt: one cell of each pair may show the partner
    // picture or the word, the other always shows the face's picture.
    IndexedArray<TileShows, 1, CellCount> Shows;
    // The cells that take the other side of their pair, as the deal drew them: the one of each
    // pair that held the higher number before the numbers folded into faces.
    IndexedArray<bool, 1, CellCount> OtherSide;
    // The words of the faces 1 to 18 on the word cards of the game in progress; empty without.
    std::array<QString, FaceCount> Words;
    // Whether the player asked for pictures and words: one tile of each pair shows its face's
    // name, where the set names every face.
    bool PicturesAndWords = false;
    // Slots 1 to ClearedCount hold the matched cells in the order they were cleared, the
    // first-turned tile of each pair in the lower slot; the other slots hold 0.
    IndexedArray<std::uint8_t, 1, CellCount> Cleared;
    std::uint8_t ClearedCount = 0;
    // The cell waiting face up for its partner, or 0.
    std::uint8_t OpenCell = 0;
    // The score of the solo player, or of the player on turn.
    std::int32_t Score = 0;
    PlayersAtBoard Players;
    std::uint8_t HintsLeft = 0;
    ::InputState InputState = ::InputState::Busy;
    // How many passes of message processing the game's own handlers are inside (the one before
    // a pause, the congratulation's box). A window that hides during a pass sets InputState
    // ready, so while this is above 0 the board and the gated commands are turned away all the
    // same: a click let through would otherwise play a turn inside the turn that is pausing.
    std::uint8_t Passes = 0;
    // How long a mismatched pair stays face up, in milliseconds.
    std::int32_t Delay = 0;
    // The picture set's folder name with a trailing separator, and its full path.
    QString SetName;
    QString SetDir;
    // The set the board was last dealt with, in the same forms: the set the game in progress
    // goes on with when another one chosen cannot be opened.
    QString DealtSetName;
    QString DealtSetDir;
    // The set the next deal takes instead, in the same forms, once the player took the set in
    // play away; empty otherwise.
    QString NextSetName;
    QString NextSetDir;
    // Which picture the options preview shows next: 0 the back, n face n, -n face n's partner.
    std::int32_t PreviewFrame = 0;
    LcgRandom Rng;

    friend bool operator==(const GameState&, const GameState&) = default;
};

// The name of a set as its folder is named: a SetName without its trailing separator.
inline QString FolderName(const QString& setName)
{
    return setName.chopped(std::min<qsizetype>(1, setName.size()));
}

// The SetName of the set whose folder is named folderName: the name with a trailing separator.
inline QString SetNameOf(const QString& folderName) { return folderName + QLatin1Char('/'); }

// Whether a board click or a gated command may act now.
inline bool InputAccepted(const GameState& game)
{
    return game.InputState == InputState::Ready && game.Passes == 0;
}

// Whether cell is matched.
inline bool IsCleared(const GameState& game, int cell)
{
    for (const std::uint8_t cleared : game.Cleared) {
        if (cleared != 0 && cleared == cell)
            return true;
    }
    return false;
}

// Whether a click on the picture of cell would turn it now.
inline bool ClickWouldTurn(const GameState& game, int cell)
{
    return InputAccepted(game) && cell >= 1 && cell <= CellCount && !IsCleared(game, cell)
        && cell != game.OpenCell;
}

// Tells the game's listener, if there is one.
template <class Tell> void Report(const GamePorts& ports, Tell tell)
{
    if (ports.Events)
        tell(*ports.Events);
}

// Whether the game's own handlers are inside a pass of message processing, which a window's
// button must wait out as the board does.
inline bool InsidePass(const GameState& game) { return game.Passes > 0; }

// Runs pass (which lets the waiting window messages through) as a pass of message processing:
// whatever the messages do to InputState, no click or gated command acts until it returns.
template <class Pass> void DuringPass(GameState& game, Pass pass)
{
    struct Counted
    {
        GameState& Game;
        explicit Counted(GameState& game)
            : Game(game)
        {
            ++Game.Passes;
        }
        ~Counted() { --Game.Passes; }
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
    } counted(game);
    pass();
}

// The pictures of the set in play: its back in the spelling asked for, and the face of cell.
inline QString BackPicture(const GameState& game, const char* spelling)
{
    return BackPath(game.SetDir, spelling);
}

inline QString FacePicture(const GameState& game, int cell)
{
    return FacePath(game.SetDir, game.Faces[cell]);
}

// The word the card of cell shows, in a game of pictures and words.
inline QString WordOf(const GameState& game, int cell)
{
    return game.Words.at(std::size_t(game.Faces[cell] - 1));
}
