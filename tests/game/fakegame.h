#pragma once

// own
#include "gamestate.h"

// Qt
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

// Std
#include <array>
#include <functional>
#include <stdexcept>

// Everything the fakes are asked, in order, as short lines ("score 100", "load 5 Set/3.bmp",
// "sleep 500"), so a test can check the order the rules promise.
using CallLog = QStringList;

// Raised by FakeSystem::Halt: the real one never returns.
struct Halted
{
    int ExitCode;
};

class FakeTile : public ITile
{
public:
    FakeTile(CallLog& log, int cell)
        : m_log(log)
        , m_cell(cell)
    { }

    // The file the tile shows now; empty before any picture.
    QString Shown;
    // File names whose loading fails, as for a missing file.
    QSet<QString> Missing;

    void LoadPicture(const QString& fileName) override
    {
        m_log << QStringLiteral("load %1 %2").arg(m_cell).arg(fileName);
        if (Missing.contains(fileName))
            throw std::runtime_error("Cannot open file \"" + fileName.toStdString() + "\"");
        Shown = fileName;
    }
    void Update() override { m_log << QStringLiteral("update %1").arg(m_cell); }
    void ShowWord(const QString& word) override
    {
        m_log << QStringLiteral("word %1 %2").arg(m_cell).arg(word);
        Shown = QStringLiteral("word ") + word;
    }

private:
    CallLog& m_log;
    int m_cell;
};

class FakePanel : public IPanel
{
public:
    FakePanel(CallLog& log, int cell)
        : m_log(log)
        , m_cell(cell)
    { }
    PanelColor Color = PanelColor::MedGray;
    void SetColor(PanelColor color) override
    {
        Color = color;
        m_log
            << QStringLiteral("%1 %2").arg(color == PanelColor::Blue ? "blue" : "grey").arg(m_cell);
    }

private:
    CallLog& m_log;
    int m_cell;
};

class FakeView : public IBoardView
{
public:
    explicit FakeView(CallLog& log)
        : m_log(log)
    { }

    bool HintEnabled = false;
    QString ScoreCaption;

    void SetScoreCaption(const QString& caption) override
    {
        ScoreCaption = caption;
        m_log << QStringLiteral("score %1").arg(caption);
    }
    void SetHintEnabled(bool enabled) override
    {
        HintEnabled = enabled;
        m_log << QStringLiteral("hint %1").arg(enabled ? "on" : "off");
    }
    void ShowSetName(const QString& name) override { m_log << QStringLiteral("set %1").arg(name); }
    // Each player as "name points", the one on turn marked with a star.
    void ShowPlayers(const QList<PlayerStanding>& players) override
    {
        m_log << QStringLiteral("players %1").arg(StandingsText(players));
    }

    static QString StandingsText(const QList<PlayerStanding>& players)
    {
        QStringList shown;
        for (const PlayerStanding& player : players) {
            shown << QStringLiteral("%1 %2%3")
                         .arg(player.Name)
                         .arg(player.Points)
                         .arg(QLatin1String(player.OnTurn ? "*" : ""));
        }
        return shown.join(QLatin1String(", "));
    }

private:
    CallLog& m_log;
};

class FakeSystem : public ISystem
{
public:
    explicit FakeSystem(CallLog& log)
        : m_log(log)
    { }

    std::uint32_t Clock = 0;
    // What the window messages let through by a pass do, if anything.
    std::function<void()> DuringPass;

    void ProcessMessages() override
    {
        m_log << QStringLiteral("process");
        if (DuringPass)
            DuringPass();
    }
    void Sleep(int milliseconds) override { m_log << QStringLiteral("sleep %1").arg(milliseconds); }
    std::uint32_t UtcTimeOfDayMs() override { return Clock; }
    void Halt(int exitCode) override
    {
        m_log << QStringLiteral("halt %1").arg(exitCode);
        throw Halted { exitCode };
    }
    void ShellOpen(const QString& target) override
    {
        m_log << QStringLiteral("open %1").arg(target);
    }
    std::int64_t FileTimeNs() override { return 0; }

private:
    CallLog& m_log;
};

class FakeDialogs : public IDialogs
{
public:
    explicit FakeDialogs(CallLog& log)
        : m_log(log)
    { }

    // InputState as the game held it when each message box was up.
    const GameState* Watched = nullptr;
    QList<InputState> InputStateDuringMessages;

    void ShowMessage(const QString& text, const QString& caption, MessageKind kind) override
    {
        if (Watched)
            InputStateDuringMessages << Watched->InputState;
        m_log << QStringLiteral("message %1|%2|%3")
                     .arg(text, caption, kind == MessageKind::Stop ? "stop" : "plain");
    }
    void ShowNameEntry() override { m_log << QStringLiteral("name entry"); }

private:
    CallLog& m_log;
};

class FakeLeaders : public ILeaders
{
public:
    std::int32_t Lowest = 0;
    // How often the table was read; a failure to report when it is read, if set.
    int Loads = 0;
    QString Failure;

    void Load() override
    {
        ++Loads;
        if (!Failure.isEmpty())
            throw std::runtime_error(Failure.toStdString());
    }
    // A table whose lowest place holds Lowest points, which a tie enters.
    bool Enters(std::int32_t points) override { return points >= Lowest; }
};

// Records what the rules report, in the same log as the calls (each line starting "> "), so a
// test sees where each report falls among the pictures, the pauses and the message boxes.
class FakeEvents : public IGameEvents
{
public:
    explicit FakeEvents(CallLog& log)
        : m_log(log)
    { }

    void GameDealt() override { m_log << QStringLiteral("> dealt"); }
    void TileTurnedUp(int cell, int face, TurnStep step) override
    {
        m_log << QStringLiteral("> up %1 face %2 %3")
                     .arg(cell)
                     .arg(face)
                     .arg(QLatin1String(step == TurnStep::First ? "first" : "second"));
    }
    void PairFound(int first, int second) override
    {
        m_log << QStringLiteral("> pair %1 %2").arg(first).arg(second);
    }
    void MismatchShown(int first, int second) override
    {
        m_log << QStringLiteral("> no match %1 %2").arg(first).arg(second);
    }
    void MismatchTurnedBack(int first, int second) override
    {
        m_log << QStringLiteral("> back %1 %2").arg(first).arg(second);
    }
    void HintShown(const QList<int>& cells) override
    {
        QStringList numbers;
        for (const int cell : cells)
            numbers << QString::number(cell);
        m_log << QStringLiteral("> hint %1").arg(numbers.join(QLatin1Char(' ')));
    }
    void HintEnded() override { m_log << QStringLiteral("> hint over"); }
    void ScoreChanged(std::int32_t score, ScoreReason reason) override
    {
        static constexpr const char* reasons[] = { "pair", "mismatch", "hint", "taken back" };
        m_log << QStringLiteral("> points %1 (%2)")
                     .arg(score)
                     .arg(QLatin1String(reasons[static_cast<int>(reason)]));
    }
    void GameOver(std::int32_t score) override { m_log << QStringLiteral("> over %1").arg(score); }
    void TurnBegan(int player, const PlayerStanding& standing) override
    {
        m_log << QStringLiteral("> turn %1 %2 %3")
                     .arg(player)
                     .arg(standing.Name)
                     .arg(standing.Points);
    }
    void PlayersGameOver(const QList<PlayerStanding>& players, const QList<int>& winners) override
    {
        QStringList won;
        for (const int player : winners)
            won << QString::number(player);
        m_log << QStringLiteral("> over %1 won by %2")
                     .arg(FakeView::StandingsText(players), won.join(QLatin1Char(' ')));
    }

private:
    CallLog& m_log;
};

// What a fake set holds beyond its pictures: the faces with a partner picture, and the faces'
// names (none unless given), each ask logged.
class FakeContents : public ISetContents
{
public:
    explicit FakeContents(CallLog& log)
        : m_log(log)
    { }
    QList<int> Partners;
    QStringList Names;

    QList<int> PartnerFaces(const QString& setDir) override
    {
        m_log << QStringLiteral("partners of %1").arg(setDir);
        return Partners;
    }
    QStringList Words(const QString& setDir) override
    {
        m_log << QStringLiteral("words of %1").arg(setDir);
        return Names;
    }
    QString ShownName(const QString& /*setDir*/, const QString& folderName) override
    {
        return folderName;
    }

private:
    CallLog& m_log;
};

// The options window's preview picture and the panel beneath it.
class FakePreview : public IPreview
{
public:
    explicit FakePreview(CallLog& log)
        : m_log(log)
    { }

    // The file the preview shows now; empty before any picture.
    QString Shown;
    QString PanelCaption;
    // File names whose loading fails, as for a missing file.
    QSet<QString> Missing;

    void LoadPicture(const QString& fileName) override
    {
        m_log << QStringLiteral("preview %1").arg(fileName);
        if (Missing.contains(fileName))
            throw std::runtime_error("Cannot open file \"" + fileName.toStdString() + "\"");
        Shown = fileName;
    }
    void SetPanelCaption(const QString& caption) override
    {
        PanelCaption = caption;
        m_log << QStringLiteral("caption %1").arg(caption);
    }

private:
    CallLog& m_log;
};

// A game state wired to fake tiles, panels and preview, with the set "Set/" and a board in which
// cells 2k - 1 and 2k hold face k, so the partner of every odd cell is its right neighbour.
struct FakeBoard : IBoard
{
    CallLog Log;
    FakeView View { Log };
    FakeSystem System { Log };
    FakeDialogs Dialogs { Log };
    FakeLeaders Leaders;
    std::array<FakeTile, CellCount> Tiles = MakeAll<FakeTile>(Log);
    std::array<FakePanel, CellCount> Panels = MakeAll<FakePanel>(Log);
    FakePreview Preview { Log };
    FakeEvents Events { Log };
    FakeContents Contents { Log };
    GameState Game;

    FakeBoard()
    {
        for (int cell = 1; cell <= CellCount; ++cell)
            Game.Faces[cell] = (cell + 1) / 2;
        Game.SetName = QStringLiteral("Set/");
        Game.SetDir = QStringLiteral("Set/");
        Game.DealtSetName = Game.SetName;
        Game.DealtSetDir = Game.SetDir;
        Game.Delay = DefaultDelay;
        Game.HintsLeft = HintsPerGame;
        Game.InputState = InputState::Ready;
        Dialogs.Watched = &Game;
    }
    FakeBoard(const FakeBoard&) = delete;

    // Lets the rules' reports into the log.
    void Listen() { m_listener = &Events; }
    // Lets the rules ask what the set holds beyond its pictures.
    void Open() { m_contents = &Contents; }

    // The ports of a game on this board.
    GamePorts Ports() { return { *this, View, System, Dialogs, Leaders, m_listener, m_contents }; }

    FakeTile& Tile(int cell) override { return Tiles[std::size_t(cell - 1)]; }
    // A picture is read as tile 1 reads it, and fails where that tile's does.
    void CheckPicture(const QString& fileName) override
    {
        Log << QStringLiteral("check %1").arg(fileName);
        if (Tile(1).Missing.contains(fileName))
            throw std::runtime_error("Cannot open file \"" + fileName.toStdString() + "\"");
    }
    FakePanel& Panel(int cell) override { return Panels[std::size_t(cell - 1)]; }

    // Lays out the faces from a picture of the board: six rows of six face numbers.
    void SetFaces(const char* picture)
    {
        const QStringList numbers = QString::fromLatin1(picture).split(
            QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (numbers.size() != CellCount)
            qFatal("a board picture needs 36 faces, not %d", int(numbers.size()));
        for (int cell = 1; cell <= CellCount; ++cell)
            Game.Faces[cell] = numbers[cell - 1].trimmed().toInt();
    }

    // Marks the pairs (odd cell, its right neighbour) of faces 1 to pairs as matched, as play
    // would.
    void ClearPairs(int pairs)
    {
        for (int face = 1; face <= pairs; ++face) {
            Game.Cleared[++Game.ClearedCount] = std::uint8_t(2 * face - 1);
            Game.Cleared[++Game.ClearedCount] = std::uint8_t(2 * face);
        }
    }

private:
    IGameEvents* m_listener = nullptr;
    ISetContents* m_contents = nullptr;

    template <class T> static std::array<T, CellCount> MakeAll(CallLog& log)
    {
        return [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            return std::array<T, CellCount> { T(log, int(I) + 1)... };
        }
        (std::make_index_sequence<CellCount>());
    }
};
