// The monkey: drives the game's rules with a million random events, the way an impatient player
// and the program's windows would, and checks after every event that the game state is sound.
//
//   tavilo_monkey EVENTS [SEED]
//
// The board, the panels and the message boxes are fakes, and the clock is virtual: a pause
// advances it instead of waiting, so a run costs no real time. The secondary windows are
// modelled by what they do to the game state: the leaders window, the About box and the Options
// window set InputState busy while open, the name entry leaves it alone and, when Enter hides
// it, enters the score into the table and opens the leaders window. Events also arrive inside
// the passes of message processing that a mismatch, a hint and the congratulation let through.
// The same seed gives the same run; a failed check prints the seed and the event number.

// own
#include "gamestate.h"
#include "hint.h"
#include "newgame.h"
#include "setfiles.h"
#include "optionsrules.h"
#include "tileclick.h"
#include "windowrules.h"

// Qt
#include <QString>

// Std
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t MsPerDay = 24 * 60 * 60 * 1000;

// A small, fast generator of the events; independent of the game's own.
struct EventRandom
{
    std::uint64_t State;
    std::uint32_t Next()
    {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::uint32_t(State >> 32);
    }
    int Below(int n) { return int((std::uint64_t(Next()) * std::uint32_t(n)) >> 32); }
    bool Chance(int percent) { return Below(100) < percent; }
};

// What a tile shows: nothing yet, the back, or a face.
constexpr int Blank = -1;
constexpr int Back = 0;

class MonkeyTile : public ITile
{
public:
    int Shows = Blank;
    void LoadPicture(const QString& fileName) override
    {
        // The rules ask for nothing but the set's back (face 0, Back) and its faces.
        static_assert(Back == 0);
        Shows = PictureOfPath(fileName).Face;
        if (Shows < 0)
            std::abort();
    }
    void Update() override { }
    // The monkey's sets hold no names: no word is ever asked for.
    void ShowWord(const QString&) override { std::abort(); }
};

class MonkeyPanel : public IPanel
{
public:
    PanelColor Color = PanelColor::MedGray;
    void SetColor(PanelColor color) override { Color = color; }
};

enum class Event {
    Click, // a board click on any cell, also numbers outside the board
    PlayPair, // a click on the partner of the waiting tile, or on the lowest unmatched cell
    New,
    Show,
    Leads,
    About,
    Options,
    CloseLeaders, // Enter, a click on the window, or "OK"
    ClearLeaders,
    CloseAbout,
    OptionsChange, // a new delay or picture set
    OptionsOk,
    NameEnter, // Enter in the name entry
    Restart, // Exit, then the program is started again
};

const char* EventName(Event event)
{
    static const char* const names[] = { "click", "play pair", "New", "Show!", "Leads", "About",
        "Options", "close leaders", "clear leaders", "close About", "change options", "Options OK",
        "name Enter", "restart" };
    return names[int(event)];
}

// The monkey stands in for every port of the rules at once.
class Monkey : public IBoard, public IBoardView, public ISystem, public IDialogs, public ILeaders
{
public:
    explicit Monkey(std::uint64_t seed)
        : m_seed(seed)
        , m_random { seed * 2654435761ULL + 1 }
    {
        m_clock = std::uint32_t(m_random.Next() % MsPerDay);
        m_table.fill(0);
        StartProgram();
    }

    struct Totals
    {
        std::uint64_t Events = 0;
        std::uint64_t Nested = 0;
        std::uint64_t Games = 0;
        std::uint64_t NameEntries = 0;
        std::uint64_t Turns = 0;
        std::uint64_t Hints = 0;
        std::uint64_t Restarts = 0;
        std::uint64_t VirtualMs = 0;
    };

    void Run(std::uint64_t events)
    {
        for (m_event = 1; m_event <= events; ++m_event) {
            m_clock = std::uint32_t((m_clock + std::uint32_t(m_random.Below(3000))) % MsPerDay);
            Dispatch(PickEvent());
            ++m_totals.Events;
            CheckInvariants();
        }
    }

    const Totals& Result() const { return m_totals; }

    // The ports
    void SetScoreCaption(const QString& caption) override
    {
        if (caption != QString::number(m_game.Score))
            Fail("the score label does not show the score");
    }
    void SetHintEnabled(bool enabled) override { m_hintEnabled = enabled; }
    void ShowSetName(const QString&) override { }
    void ShowPlayers(const QList<PlayerStanding>&) override { }
    void CheckPicture(const QString&) override { }
    void ProcessMessages() override { Pass(); }
    void Sleep(int milliseconds) override
    {
        // Input during the pause itself stays queued: the main loop sends it afterwards.
        m_clock = std::uint32_t((m_clock + std::uint32_t(milliseconds)) % MsPerDay);
        m_totals.VirtualMs += std::uint64_t(milliseconds);
    }
    std::uint32_t UtcTimeOfDayMs() override { return m_clock; }
    void ShowMessage(const QString& text, const QString&, MessageKind) override
    {
        if (text == QLatin1String("Congratulations!!!")) {
            ++m_totals.Games;
            if (m_game.InputState != InputState::Busy || m_game.ClearedCount != CellCount)
                Fail("the congratulation came with the game not complete or not busy");
        }
        // The box lets the waiting messages through until it is dismissed.
        Pass();
    }
    void Load() override
    {
        if (m_startupFailed)
            throw std::runtime_error("Permission denied");
    }
    bool Enters(std::int32_t points) override { return points >= m_table[9]; }
    ITile& Tile(int cell) override { return m_tiles[std::size_t(cell - 1)]; }
    IPanel& Panel(int cell) override { return m_panels[std::size_t(cell - 1)]; }
    std::int64_t FileTimeNs() override { return 0; }
    void ShowNameEntry() override
    {
        ++m_totals.NameEntries;
        m_nameEntryOpen = true;
    }
    void Halt(int) override { Fail("the program halted: a back picture failed to load"); }
    void ShellOpen(const QString&) override { Fail("the rules opened a document"); }

private:
    std::uint64_t m_seed;
    EventRandom m_random;
    std::uint64_t m_event = 0;
    std::uint32_t m_clock = 0;
    Totals m_totals;

    std::array<MonkeyTile, CellCount> m_tiles {};
    std::array<MonkeyPanel, CellCount> m_panels {};
    GameState m_game;
    const GamePorts m_ports { *this, *this, *this, *this, *this };
    bool m_hintEnabled = false;
    bool m_startupFailed = false;

    // The windows and the leaders table they share, points of places 1 to 10.
    std::array<std::int32_t, 10> m_table {};
    bool m_leadersOpen = false;
    bool m_aboutOpen = false;
    bool m_optionsOpen = false;
    bool m_settingsChanged = false;
    bool m_nameEntryOpen = false;

    // What the score must be: each event's points, added as the rules promise.
    std::int32_t m_expectedScore = 0;
    int m_passDepth = 0;
    Event m_lastEvent = Event::Click;

    [[noreturn]] void Fail(const char* what)
    {
        std::fprintf(stderr,
            "monkey: %s\n  after \"%s\"%s; seed %llu, event %llu (replay: tools/monkey.sh %llu "
            "%llu)\n",
            what, EventName(m_lastEvent), m_passDepth > 0 ? " inside a pass" : "",
            static_cast<unsigned long long>(m_seed), static_cast<unsigned long long>(m_event),
            static_cast<unsigned long long>(m_event), static_cast<unsigned long long>(m_seed));
        std::fflush(stderr);
        std::abort();
    }

    // Start-up as the program does it; one start in ten finds the leaders file unusable, and
    // then no game is dealt and input stays busy.
    void StartProgram()
    {
        for (MonkeyTile& tile : m_tiles)
            tile.Shows = Blank;
        for (MonkeyPanel& panel : m_panels)
            panel.Color = PanelColor::MedGray;
        m_game = GameState {};
        m_leadersOpen = m_aboutOpen = m_optionsOpen = m_nameEntryOpen = false;
        m_settingsChanged = false;
        // Half the starts find a table of someone who plays well, which few games enter.
        if (m_random.Chance(50)) {
            for (std::int32_t& points : m_table)
                points = 1000 + m_random.Below(1400);
            std::sort(m_table.begin(), m_table.end(), std::greater<>());
        }
        m_startupFailed = m_random.Chance(10);
        m_expectedScore = 0;
        try {
            StartGame(m_game, m_ports, QStringLiteral("Gfx"));
        } catch (const std::runtime_error&) {
            if (!m_startupFailed)
                Fail("the start failed though the leaders file was usable");
        }
        if (m_startupFailed && m_game.InputState != InputState::Busy)
            Fail("a start whose leaders file failed dealt a game");
    }

    void Deal()
    {
        NewGame(m_game, m_ports);
        m_expectedScore = 0;
    }

    bool Accepting() const { return InputAccepted(m_game); }

    bool IsCleared(int cell) const
    {
        return std::find(m_game.Cleared.begin(), m_game.Cleared.end(), cell)
            != m_game.Cleared.end();
    }

    int PartnerOf(int cell) const
    {
        for (int j = 1; j <= CellCount; ++j) {
            if (j != cell && m_game.Faces[j] == m_game.Faces[cell])
                return j;
        }
        return 0;
    }

    Event PickEvent()
    {
        // Weights: mostly play, with every window and command coming by often enough.
        static const std::array<std::pair<Event, int>, 14> weights { {
            { Event::Click, 40 },
            { Event::PlayPair, 30 },
            { Event::New, 2 },
            { Event::Show, 6 },
            { Event::Leads, 2 },
            { Event::About, 2 },
            { Event::Options, 2 },
            { Event::CloseLeaders, 4 },
            { Event::ClearLeaders, 0 },
            { Event::CloseAbout, 3 },
            { Event::OptionsChange, 2 },
            { Event::OptionsOk, 3 },
            { Event::NameEnter, 3 },
            { Event::Restart, 0 },
        } };
        // A restart is rare: about once in five thousand events; so is "Clear" in the leaders
        // window, which sets every place to 0 points.
        if (m_random.Below(5000) == 0)
            return Event::Restart;
        if (m_random.Below(2000) == 0)
            return Event::ClearLeaders;
        int total = 0;
        for (const auto& weight : weights)
            total += weight.second;
        int pick = m_random.Below(total);
        for (const auto& weight : weights) {
            if (pick < weight.second)
                return weight.first;
            pick -= weight.second;
        }
        return Event::Click;
    }

    // The messages waiting when the game lets them through: none to a few, any event but a
    // restart. While a pass runs, the board and the gated commands must be turned away.
    void Pass()
    {
        if (m_passDepth >= 3)
            return;
        ++m_passDepth;
        const int waiting = m_random.Below(4);
        for (int i = 0; i < waiting; ++i) {
            Event event = PickEvent();
            if (event == Event::Restart)
                event = Event::Click;
            ++m_totals.Nested;
            Dispatch(event);
        }
        --m_passDepth;
    }

    // The points an event is to add, worked out from the rules before it runs; nested in a pass
    // the game's own handlers turn everything away.
    void Dispatch(Event event)
    {
        m_lastEvent = event;
        const bool gateOpen = Accepting() && m_passDepth == 0;
        switch (event) {
        case Event::Click:
        case Event::PlayPair: {
            int cell = 0;
            if (event == Event::Click) {
                cell = m_random.Chance(95) ? 1 + m_random.Below(CellCount) : m_random.Below(256);
            } else if (m_game.OpenCell != 0) {
                cell = PartnerOf(m_game.OpenCell);
            } else {
                for (cell = 1; cell <= CellCount && IsCleared(cell); ++cell) { }
            }
            const bool counts = gateOpen && cell >= 1 && cell <= CellCount && !IsCleared(cell)
                && cell != m_game.OpenCell;
            if (counts && m_game.OpenCell != 0) {
                m_expectedScore += m_game.Faces[m_game.OpenCell] == m_game.Faces[cell]
                    ? PairPoints
                    : -MismatchPenalty;
                ++m_totals.Turns;
            }
            const auto before = m_game;
            TileClick(m_game, m_ports, std::uint8_t(cell));
            if (!counts && before != m_game)
                Fail("a click that must be ignored changed the game");
            break;
        }
        case Event::New:
            if (gateOpen)
                Deal();
            break;
        case Event::Show: {
            const bool charges = gateOpen && m_game.HintsLeft > 0
                && (m_game.OpenCell != 0 || m_game.ClearedCount < CellCount);
            const auto hintsBefore = m_game.HintsLeft;
            if (charges) {
                m_expectedScore -= HintCost;
                ++m_totals.Hints;
            }
            ShowHint(m_game, m_ports);
            if (gateOpen && hintsBefore > 0 && m_game.HintsLeft != hintsBefore - 1)
                Fail("a hint did not spend one use");
            if (!gateOpen && m_game.HintsLeft != hintsBefore)
                Fail("a hint turned away spent a use");
            if (gateOpen && hintsBefore == 0 && m_hintEnabled)
                Fail("a hint with no use left did not disable the command");
            break;
        }
        case Event::Leads:
            if (gateOpen)
                ShowLeaders();
            break;
        case Event::About:
            if (gateOpen && !m_aboutOpen) {
                m_aboutOpen = true;
                LockingWindowShown(m_game);
            }
            break;
        case Event::Options:
            if (gateOpen && !m_optionsOpen) {
                m_optionsOpen = true;
                m_settingsChanged = false;
                OptionsShown(m_game);
            }
            break;
        case Event::CloseLeaders:
            if (m_leadersOpen) {
                m_leadersOpen = false;
                LockingWindowHidden(m_game);
            }
            break;
        case Event::ClearLeaders:
            if (m_leadersOpen)
                m_table.fill(0);
            break;
        case Event::CloseAbout:
            if (m_aboutOpen) {
                m_aboutOpen = false;
                LockingWindowHidden(m_game);
            }
            break;
        case Event::OptionsChange:
            if (m_optionsOpen) {
                m_settingsChanged = true;
                ChooseDelay(m_game, 50 * m_random.Below(41));
                const bool other = m_random.Chance(50);
                ChooseSet(m_game, other ? QStringLiteral("Fruits") : QStringLiteral("Animals"),
                    QStringLiteral("Gfx"));
            }
            break;
        case Event::OptionsOk:
            // Like the board, OK waits while a pass of the game's runs.
            if (m_optionsOpen && !InsidePass(m_game)) {
                if (m_passDepth != 0)
                    Fail("OK acted inside a pass");
                OptionsOk(m_game, m_settingsChanged);
                m_optionsOpen = false;
                OptionsHidden(m_game, m_ports, m_settingsChanged);
                if (m_settingsChanged)
                    m_expectedScore = 0;
            }
            break;
        case Event::NameEnter:
            if (m_nameEntryOpen) {
                m_nameEntryOpen = false;
                EnterResult(m_game.Score);
                ShowLeaders();
            }
            break;
        case Event::Restart:
            ++m_totals.Restarts;
            StartProgram();
            break;
        }
    }

    void ShowLeaders()
    {
        // Showing the window while it is open only brings it to the front.
        if (m_leadersOpen)
            return;
        m_leadersOpen = true;
        LockingWindowShown(m_game);
    }

    void EnterResult(std::int32_t points)
    {
        if (m_table[9] > points)
            return;
        std::size_t place = 0;
        while (m_table[place] > points)
            ++place;
        std::copy_backward(
            m_table.begin() + std::ptrdiff_t(place), m_table.end() - 1, m_table.end());
        m_table[place] = points;
    }

    void CheckInvariants()
    {
        const GameState& g = m_game;
        if (!m_startupFailed) {
            std::array<int, FaceCount + 1> seen {};
            for (int cell = 1; cell <= CellCount; ++cell) {
                if (g.Faces[cell] < 1 || g.Faces[cell] > FaceCount)
                    Fail("a cell holds no face");
                ++seen[std::size_t(g.Faces[cell])];
            }
            for (int face = 1; face <= FaceCount; ++face) {
                if (seen[std::size_t(face)] != 2)
                    Fail("a face does not lie in exactly two cells");
            }
        }
        if (g.ClearedCount > CellCount || g.ClearedCount % 2 != 0)
            Fail("ClearedCount is odd or above 36");
        std::array<bool, CellCount + 1> cleared {};
        for (int slot = 1; slot <= CellCount; ++slot) {
            const int cell = g.Cleared[slot];
            if (slot > g.ClearedCount) {
                if (cell != 0)
                    Fail("a slot above ClearedCount is not 0");
                continue;
            }
            if (cell < 1 || cell > CellCount || cleared[std::size_t(cell)])
                Fail("Cleared holds a cell twice or no cell");
            cleared[std::size_t(cell)] = true;
            if (slot % 2 == 0 && g.Faces[cell] != g.Faces[g.Cleared[slot - 1]])
                Fail("a matched pair in Cleared holds two faces");
        }
        if (g.OpenCell > CellCount || (g.OpenCell != 0 && cleared[g.OpenCell]))
            Fail("OpenCell is a matched cell or no cell");
        for (int cell = 1; cell <= CellCount; ++cell) {
            const int shows = m_tiles[std::size_t(cell - 1)].Shows;
            const bool up = cleared[std::size_t(cell)] || cell == g.OpenCell;
            if (up ? shows != g.Faces[cell] : shows > 0)
                Fail("a tile shows its face although not matched or waiting, or the other way");
            if (m_panels[std::size_t(cell - 1)].Color != PanelColor::MedGray)
                Fail("a panel kept the highlight");
        }
        const bool holdsBusy = m_leadersOpen || m_aboutOpen || m_optionsOpen || m_startupFailed;
        if (!holdsBusy && g.InputState != InputState::Ready)
            Fail("input is busy with no window open");
        if (g.InputState != InputState::Ready && g.InputState != InputState::Busy)
            Fail("InputState is neither ready nor busy");
        if (g.Score != m_expectedScore)
            Fail("the score is not what the events add up to");
        if (g.HintsLeft > HintsPerGame)
            Fail("HintsLeft is above 50");
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s EVENTS [SEED]\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    const unsigned long long events = std::strtoull(argv[1], &end, 10);
    if (*end != '\0') {
        std::fprintf(stderr, "EVENTS must be a number\n");
        return 2;
    }
    unsigned long long seed = 1;
    if (argc == 3) {
        seed = std::strtoull(argv[2], &end, 10);
        if (*end != '\0') {
            std::fprintf(stderr, "SEED must be a number\n");
            return 2;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    Monkey monkey(seed);
    monkey.Run(events);
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto& t = monkey.Result();
    std::printf("monkey: %llu events (seed %llu) in %.2f s, every check held: %llu of them inside "
                "passes, %llu scored turns, %llu hints, %llu games completed, %llu name entries, "
                "%llu restarts, %.1f h of pauses on the virtual clock\n",
        static_cast<unsigned long long>(t.Events), seed, seconds,
        static_cast<unsigned long long>(t.Nested), static_cast<unsigned long long>(t.Turns),
        static_cast<unsigned long long>(t.Hints), static_cast<unsigned long long>(t.Games),
        static_cast<unsigned long long>(t.NameEntries), static_cast<unsigned long long>(t.Restarts),
        double(t.VirtualMs) / 3.6e6);
    return 0;
}
