#include "program.h"

// own
#include "aboutbox.h"
#include "appicon.h"
#include "appstyle.h"
#include "board.h"
#include "boardaccessibility.h"
#include "codepage.h"
#include "facenames.h"
#include "language.h"
#include "leaderswindow.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "nameentry.h"
#include "optionswindow.h"
#include "pairsides.h"
#include "picturesetswindow.h"
#include "players.h"
#include "playerswindow.h"
#include "setfiles.h"
#include "setfolders.h"
#include "setmaker.h"
#include "usersettings.h"
#include "windowaccessibility.h"
#include "windowrules.h"

// Qt
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>

void PrepareApplication()
{
    InstallAppStyle();
    // The application's title is its name; no display name, which Qt would append to every
    // window's caption.
    QApplication::setApplicationName(QStringLiteral("Tavilo"));
    QApplication::setWindowIcon(AppIcon());
}

ProgramPlaces ProgramPlaces::OfThisSystem(
    const QString& language, const QProcessEnvironment& environment)
{
    return { BundledSetsDir(), OwnSetsDir(), language,
        AnsiCodePageFor(CharacterLocale(environment)), UserSettingsPath() };
}

void TGameDialogs::ShowMessage(const QString& text, const QString& caption, MessageKind kind)
{
    m_boxes.Show({ text, caption, kind == MessageKind::Stop ? MsgIcon::Stop : MsgIcon::None,
        MsgButtons::Ok, Owner });
}

void TGameDialogs::ShowNameEntry()
{
    if (NameEntry)
        NameEntry->Show();
}

QList<int> TSetContents::PartnerFaces(const QString& setDir)
{
    // In the folder's own order: sorting the names, as a listing of QDir does, would cost every
    // deal for a list that is only searched.
    QList<int> faces;
    QDirIterator files(setDir, QDir::Files | QDir::Hidden);
    while (files.hasNext()) {
        if (const SetPicture picture = PictureOfPath(setDir + files.nextFileInfo().fileName());
            picture.Partner)
            faces << picture.Face;
    }
    return faces;
}

QStringList TSetContents::Words(const QString& setDir)
{
    const FaceNames names = FaceNames::Load(setDir, m_language);
    if (!names.NamesEveryFace())
        return {};
    QStringList words;
    for (int face = 1; face <= FaceCount; ++face)
        words << names.Name(face);
    return words;
}

QString TSetContents::ShownName(const QString& setDir, const QString& folderName)
{
    // A player's own set keeps the name it was given, even when copied from one of the game's
    // with its names files; and English shows the game's sets as their folders are named.
    if (m_language.isEmpty() || setDir != SetFolderPath(m_bundledSets, folderName))
        return folderName;
    const QString name = FaceNames::Load(setDir, m_language).SetName();
    return name.isEmpty() ? folderName : name;
}

Program::Program(ISystem& system, IMessageBoxes& boxes, const ProgramPlaces& places)
    : System(system)
    , Places(places)
    , Leaders(places.CodePage)
    , Windows { boxes, places.Language }
    , Dialogs(boxes)
    , Pictures([&system] { return system.FileTimeNs(); })
{
    // The program's own accessible interfaces must be known before any control is asked for one.
    InstallAccessibleFactory();
    // Every window runs in the direction of the program's language. Set here, it does not depend
    // on whether Qt's own translation of that language says so, which Qt would otherwise follow.
    QGuiApplication::setLayoutDirection(LayoutDirectionOf(places.Language));
    MainWindow = new TMainWindow(Windows, Game, Pictures, Places.Language);
    // The rules' message boxes open over the main window.
    Dialogs.Owner = MainWindow;
    // Every access to the leaders table, the first one at start-up included, waits for another
    // copy of the game with the windows answering and a notice over the main window.
    LeadersWait.Owner = MainWindow;
    Leaders.Wait = &LeadersWait;
    m_ports = std::make_unique<GamePorts>(GamePorts { MainWindow->Board(), *MainWindow, System,
        Dialogs, GameLeaders, &MainWindow->BoardAccessibility(), &SetContents });
    MainWindow->Play(*m_ports);
    // Whatever the settings file holds, the players read from it are playable: one by default,
    // and pictures and words are off unless it says so.
    const QVariantMap settings
        = Places.Settings.isEmpty() ? QVariantMap() : ReadUserSettings(Places.Settings);
    SeatPlayers(Game, ChoiceFromSettings(settings));
    Game.PicturesAndWords = PicturesAndWordsFromSettings(settings);
    // A table that cannot be read stops the start before the deal, and the board stays closed.
    MainWindow->Guarded([this] { StartGame(Game, *m_ports, Places.BundledSets); });
    // The start has chosen the set, and its name in the player's language comes from its folder,
    // even when the table stopped the deal.
    MainWindow->ShowSetName(FolderName(Game.SetName));

    LeadersWindow = new TLeadersWindow(Windows, MainWindow, Game, Leaders);
    NameEntry = new TNameEntry(Windows, MainWindow, Game, Leaders, *LeadersWindow);
    OptionsWindow = new TOptionsWindow(
        Windows, MainWindow, Game, *m_ports, Pictures, Places.BundledSets, Places.OwnSets);
    AboutBox = new TAboutBox(Windows, MainWindow, Game, System);
    PlayersWindow = new TPlayersWindow(Windows, MainWindow, Game, *m_ports);
    SetDialogs = std::make_unique<TSetDialogs>(boxes);
    PictureSetsWindow = new TPictureSetsWindow(Windows, MainWindow, Game, System, *SetDialogs,
        SystemSetDisk(), Pictures, Places.BundledSets, Places.OwnSets, &SetContents);
    Dialogs.NameEntry = NameEntry;

    // The main window's commands open the secondary windows; each has checked the input state.
    QObject::connect(
        MainWindow, &TMainWindow::LeadersAsked, LeadersWindow, [this] { LeadersWindow->Show(); });
    QObject::connect(
        MainWindow, &TMainWindow::OptionsAsked, OptionsWindow, [this] { OptionsWindow->Show(); });
    QObject::connect(MainWindow, &TMainWindow::AboutAsked, AboutBox, [this] { AboutBox->Show(); });
    QObject::connect(
        MainWindow, &TMainWindow::PlayersAsked, PlayersWindow, [this] { PlayersWindow->Show(); });
    // The players and pictures and words are kept for the next run; a settings file that cannot
    // take them keeps them for this run only.
    QObject::connect(PlayersWindow, &TPlayersWindow::PlayersChosen, PlayersWindow,
        [this](const PlayersChoice& choice) { KeepSettings(SettingsOfChoice(choice)); });
    QObject::connect(MainWindow, &TMainWindow::PicturesAndWordsChosen, MainWindow,
        [this](bool on) { KeepSettings(SettingsOfPicturesAndWords(on)); });
    QObject::connect(MainWindow, &TMainWindow::PictureSetsAsked, PictureSetsWindow,
        [this] { PictureSetsWindow->Show(); });
    QObject::connect(PictureSetsWindow, &TPictureSetsWindow::SetInPlayRenamed, MainWindow,
        [this](const QString& name) { MainWindow->ShowSetName(name); });
    QObject::connect(OptionsWindow, &TOptionsWindow::SetChosen, MainWindow,
        [this](const QString& name) { MainWindow->ShowSetName(name); });
    NameWindowsForScreenReaders(*this);
}

void Program::KeepSettings(const QVariantMap& values)
{
    if (!Places.Settings.isEmpty())
        StoreUserSettings(Places.Settings, values);
}

Program::~Program()
{
    // The secondary windows are the main window's children and go with it; none of them may
    // store anything on the way out.
    Windows.Terminating = true;
    delete MainWindow;
}
