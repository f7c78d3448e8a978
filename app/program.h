#pragma once

// own
#include "gamestate.h"
#include "leadersfile.h"
#include "picturestore.h"
#include "tform.h"

class IMessageBoxes;
class TMainWindow;
class TNameEntry;
class TLeadersWindow;
class TOptionsWindow;
class TAboutBox;

// The rules' dialogs: the program's message boxes and its name entry.
class TGameDialogs : public IDialogs
{
public:
    explicit TGameDialogs(IMessageBoxes& boxes)
        : m_boxes(boxes)
    { }
    // The name entry, once it exists; until then there is none to open.
    TForm* NameEntry = nullptr;
    // The window the rules' messages open over, once it exists.
    QWidget* Owner = nullptr;

    void ShowMessage(const QString& text, const QString& caption, MessageKind kind) override;
    void ShowNameEntry() override;

private:
    IMessageBoxes& m_boxes;
};

// The leaders table in memory, as the rules read it.
class TLeadersInMemory : public ILeaders
{
public:
    explicit TLeadersInMemory(const TLeadersRecord& record)
        : m_record(record)
    { }
    std::int32_t LowestLeaderPoints() override { return m_record.LeaderPoints[10]; }

private:
    const TLeadersRecord& m_record;
};

// The running program, the one place where everything is wired: the shared game state and
// leaders table, the services it is given, and its five windows, each created once, hidden, in
// the order main window, leaders, name entry, options, About. The main window deals the first
// game while it is created, before any other window exists.
class Program
{
public:
    // The windows reach the operating system through system and show every message box through
    // boxes; both outlive the program.
    Program(ISystem& system, IMessageBoxes& boxes);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ISystem& System;
    GameState Game;
    TLeadersRecord LeadersRecord {};
    // The message boxes and whether the program is ending, as every window shares them.
    TWindowServices Windows;
    // The rules' dialogs and their view of the leaders table.
    TGameDialogs Dialogs;
    TLeadersInMemory Leaders { LeadersRecord };
    // The pictures the windows show, kept decoded.
    PictureStore Pictures;

    TMainWindow* MainWindow = nullptr;
    TLeadersWindow* LeadersWindow = nullptr;
    TNameEntry* NameEntry = nullptr;
    TOptionsWindow* OptionsWindow = nullptr;
    TAboutBox* AboutBox = nullptr;
};

// Gives the application the program's style, name and window icon: call it once the
// QApplication exists and before the Program is created, wherever the program is started.
void PrepareApplication();
