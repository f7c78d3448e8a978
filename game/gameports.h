#pragma once

// Qt
#include <QString>

// Std
#include <cstdint>

// What the rules ask of the world around them. The main window implements these with real
// controls; tests implement them with fakes that record what was asked.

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

enum class MessageKind {
    Plain, // no icon, an OK button
    Stop, // the stop icon, an OK button
};

class IGameHost
{
public:
    virtual ~IGameHost() = default;
    // The caption of the score display.
    virtual void SetScoreCaption(const QString& caption) = 0;
    // Enables or disables the "Show!" command.
    virtual void SetHintEnabled(bool enabled) = 0;
    // Handles the window events that are waiting, once.
    virtual void ProcessMessages() = 0;
    // Blocks for the given time; input that arrives meanwhile stays queued.
    virtual void Sleep(int milliseconds) = 0;
    virtual std::uint32_t UtcTimeOfDayMs() = 0;
    // A task-modal message box with one OK button; returns when it is dismissed.
    virtual void ShowMessage(const QString& text, const QString& caption, MessageKind kind) = 0;
    // The points of the lowest place of the leaders table, as it stands in memory.
    virtual std::int32_t LowestLeaderPoints() = 0;
    // Opens the name entry without waiting for it.
    virtual void ShowNameEntry() = 0;
    // Ends the process at once with the exit code.
    virtual void Halt(int exitCode) = 0;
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
