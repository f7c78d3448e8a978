#pragma once

// own
#include "gamestate.h"
#include "leadersstore.h"
#include "leaderswait.h"
#include "picturestore.h"
#include "tform.h"

// Qt
#include <QProcessEnvironment>
#include <QVariantMap>

// Std
#include <memory>

class IMessageBoxes;
class TMainWindow;
class TNameEntry;
class TLeadersWindow;
class TOptionsWindow;
class TPlayersWindow;
class TAboutBox;
class TPictureSetsWindow;
class TSetDialogs;

// What the program is told of its surroundings when it starts: where it finds the picture sets,
// and the player's language and code page. (The leaders table is "Leads.dat" in the working
// folder.) main reads them from the system; tests give
// their own.
struct ProgramPlaces
{
    // The folder of the picture sets that come with the game, and of the player's own, both
    // without a trailing separator.
    QString BundledSets;
    QString OwnSets;
    // The language of the program's texts ("" for English): the faces' names are read in it.
    QString Language;
    // The code page the leaders' names are stored in.
    int CodePage = 1252;
    // The player's settings file (the players chosen); "" keeps none.
    QString Settings;

    // The places of the running executable and the player's environment, in the language given.
    static ProgramPlaces OfThisSystem(const QString& language,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
};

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

// What the picture sets hold beyond their pictures, as the deal asks: partner pictures and the
// faces' names in the player's language.
class TSetContents : public ISetContents
{
public:
    // bundledSets is the folder of the sets that come with the game, without a trailing separator.
    TSetContents(QString language, QString bundledSets)
        : m_language(std::move(language))
        , m_bundledSets(std::move(bundledSets))
    { }
    QList<int> PartnerFaces(const QString& setDir) override;
    QStringList Words(const QString& setDir) override;
    QString ShownName(const QString& setDir, const QString& folderName) override;

private:
    QString m_language;
    QString m_bundledSets;
};

// The leaders table as the rules read it.
class TGameLeaders : public ILeaders
{
public:
    explicit TGameLeaders(LeadersStore& store)
        : m_store(store)
    { }
    void Load() override { m_store.Load(); }
    bool Enters(std::int32_t points) override { return EntersTable(m_store.Record(), points); }

private:
    LeadersStore& m_store;
};

// The running program, the one place where everything is wired: the shared game state and
// leaders table, the services it is given, the ports the rules act through, and its windows, each
// created once, hidden, in the order main window, leaders, name entry, options, About, players,
// picture sets. The players are seated from the settings and the first game is dealt once the
// main window exists, before any other window does.
class Program
{
public:
    // The windows reach the operating system through system and show every message box through
    // boxes; both outlive the program.
    Program(ISystem& system, IMessageBoxes& boxes, const ProgramPlaces& places);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ISystem& System;
    const ProgramPlaces Places;
    GameState Game;
    LeadersStore Leaders;
    // The message boxes and whether the program is ending, as every window shares them.
    TWindowServices Windows;
    // The rules' dialogs and their view of the leaders table.
    TGameDialogs Dialogs;
    TGameLeaders GameLeaders { Leaders };
    TSetContents SetContents { Places.Language, Places.BundledSets };
    // The pictures the windows show, kept decoded.
    PictureStore Pictures;
    // What the windows do while another copy of the game holds the leaders table.
    TLeadersWaitNotice LeadersWait { System, Windows };

    TMainWindow* MainWindow = nullptr;
    TLeadersWindow* LeadersWindow = nullptr;
    TNameEntry* NameEntry = nullptr;
    TOptionsWindow* OptionsWindow = nullptr;
    TAboutBox* AboutBox = nullptr;
    TPlayersWindow* PlayersWindow = nullptr;
    TPictureSetsWindow* PictureSetsWindow = nullptr;
    // What the window of picture sets asks through the desktop's dialogs.
    std::unique_ptr<TSetDialogs> SetDialogs;

    // The ports of the game on the main window's board.
    const GamePorts& Ports() const { return *m_ports; }

private:
    // Stores values in the player's settings file, when the program has one.
    void KeepSettings(const QVariantMap& values);

    std::unique_ptr<GamePorts> m_ports;
};

// Gives the application the program's style, name and window icon: call it once the
// QApplication exists and before the Program is created, wherever the program is started.
void PrepareApplication();
