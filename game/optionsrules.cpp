/*
 * Carries the options window's choices into GameState and decides when they lead to a new deal.
 * PreviewFrame is shared by the preview steps: 0 names the back, n names face n and -n names the
 * partner picture of face n. Input goes busy when the window opens and, after a change, stays busy
 * through OK until the deal on hiding makes it ready.
 */
#include "optionsrules.h"

// own
#include "newgame.h"

// Qt
#include <QCoreApplication>

// Std
#include <algorithm>
#include <exception>

int FindCurrentSet(const GameState& game, const QStringList& sets)
{
    const QString sought = FolderName(game.SetName);
    if (sought.isEmpty())
        return -1;
    // Capping at SearchedSetEntries means a list of 300 names is searched only at 0 to 254, while
    // a shorter list is searched whole.
    const int searched = int(std::min<qsizetype>(sets.size(), SearchedSetEntries));
    for (int i = 0; i < searched; ++i) {
        if (sets[i] == sought)
            return i;
    }
    return -1;
}

void PreviewTick(GameState& game, IPreview& preview, ISystem& system, const QList<int>& partners)
{
    // After face n comes its partner picture, where the set holds one, and then face n + 1.
    const auto next = [&game](int face) { game.PreviewFrame = face == FaceCount ? 0 : face + 1; };
    try {
        if (game.PreviewFrame == 0) {
            preview.LoadPicture(BackPicture(game, BackInPreview));
            system.ProcessMessages();
            game.PreviewFrame = 1;
        } else if (game.PreviewFrame < 0) {
            // A negative frame -n shows the partner of face n, then moves to face n + 1, or to 0
            // after the last face.
            preview.LoadPicture(PartnerPath(game.SetDir, -game.PreviewFrame));
            next(-game.PreviewFrame);
        } else {
            preview.LoadPicture(FacePath(game.SetDir, game.PreviewFrame));
            // Negating marks that the partner comes next: face 7 with a partner sets -7, whose
            // tick shows it and sets 8.
            if (partners.contains(game.PreviewFrame))
                game.PreviewFrame = -game.PreviewFrame;
            else
                next(game.PreviewFrame);
        }
    } catch (const std::exception&) {
        preview.SetPanelCaption(QCoreApplication::translate("Options", "ERROR"));
    }
}

void OptionsShown(GameState& game)
{
    game.InputState = InputState::Busy;
    game.PreviewFrame = 0;
}

void ChooseSet(GameState& game, const QString& name, const QString& setsFolder)
{
    game.PreviewFrame = 0;
    game.SetName = SetNameOf(name);
    game.SetDir = SetFolderPath(setsFolder, name);
    // The player's choice stands over the start set that a removed set gave way to.
    game.NextSetName.clear();
    game.NextSetDir.clear();
}

void ChooseDelay(GameState& game, int delay) { game.Delay = delay; }

void OptionsOk(GameState& game, bool settingsChanged)
{
    game.InputState = settingsChanged ? InputState::Busy : InputState::Ready;
}

void OptionsHidden(GameState& game, const GamePorts& ports, bool settingsChanged)
{
    if (!settingsChanged)
        return;
    // Only a set other than the dealt one is checked, so a change of delay alone deals at once.
    if (game.SetDir != game.DealtSetDir) {
        try {
            ports.Board.CheckPicture(BackPicture(game, BackWhenDealing));
        } catch (const std::exception& failure) {
            // The chosen name is kept before SetName and SetDir roll back, so the message names
            // the set that failed.
            const QString chosen = FolderName(game.SetName);
            game.SetName = game.DealtSetName;
            game.SetDir = game.DealtSetDir;
            ports.View.ShowSetName(FolderName(game.SetName));
            game.InputState = InputState::Ready;
            ports.Dialogs.ShowMessage(QCoreApplication::translate(
                                          "Options", "The picture set \"%1\" cannot be opened: %2")
                                          .arg(chosen, QString::fromUtf8(failure.what())),
                QStringLiteral("Tavilo"), MessageKind::Stop);
            return;
        }
    }
    NewGame(game, ports);
}
