#pragma once

// own
#include "gameports.h"
#include "gamestate.h"
#include "messagebox.h"
#include "setfolders.h"
#include "setmaking.h"
#include "tform.h"

// Qt
#include <QString>

// Std
#include <memory>
#include <optional>
#include <thread>

class PictureStore;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// What the window of picture sets asks the player through the desktop's dialogs; a test answers
// in the player's place.
class ISetDialogs
{
public:
    virtual ~ISetDialogs() = default;
    // A folder of photos; empty when the player chose none.
    virtual QString ChooseFolder(QWidget* owner) = 0;
    // A set's name, suggested first; none when the player gave it up.
    virtual std::optional<QString> AskName(
        QWidget* owner, const QString& caption, const QString& label, const QString& suggested)
        = 0;
    // A picture for the back of the tiles, empty for a back drawn for the set; none when the
    // player gave the new set up.
    virtual std::optional<QString> ChooseBack(QWidget* owner) = 0;
    // A second folder of photos for the faces' partner pictures, empty for a set without them;
    // none when the player gave the new set up.
    virtual std::optional<QString> ChoosePartners(QWidget* owner) = 0;
};

// The desktop's own dialogs, where the platform has them (Qt's file dialog), and the program's
// message boxes.
class TSetDialogs : public ISetDialogs
{
public:
    explicit TSetDialogs(IMessageBoxes& boxes)
        : m_boxes(boxes)
    { }
    QString ChooseFolder(QWidget* owner) override;
    std::optional<QString> AskName(QWidget* owner, const QString& caption, const QString& label,
        const QString& suggested) override;
    std::optional<QString> ChooseBack(QWidget* owner) override;
    std::optional<QString> ChoosePartners(QWidget* owner) override;

private:
    IMessageBoxes& m_boxes;
};

// The window of the player's own picture sets, those in their folder of sets (never the sets that
// come with the game), each with a small preview: a new set made from a folder of photos, with
// its progress and a way to stop it; renaming; removing to the desktop's trash; and the folder
// shown in the file manager. While it is open the game waits, as it does for the leaders window.
// A set is made on a thread of its own, its photos decoded on every core; hiding the window or
// ending the program stops it and leaves nothing behind. Which names a set may take and what
// becomes of the game when its set is renamed or removed are the rules' (ownsets.h).
class TPictureSetsWindow : public TForm
{
    Q_OBJECT

public:
    // disk is where the sets it makes are written; contents, where given, tells the names the
    // player sees the game's own sets by.
    TPictureSetsWindow(TWindowServices& services, QWidget* owner, GameState& game, ISystem& system,
        ISetDialogs& dialogs, ISetDisk& disk, PictureStore& pictures, const QString& bundledSets,
        const QString& ownSets, ISetContents* contents = nullptr);
    ~TPictureSetsWindow() override;

    // Whether a set is being made.
    bool Making() const { return m_making != nullptr; }

    void NewClick();
    void RenameClick();
    void RemoveClick();
    void OpenFolderClick();
    void CancelClick();

signals:
    // The set in play now bears this name.
    void SetInPlayRenamed(const QString& name);
    // A set was made, renamed or removed.
    void SetsChanged();

protected:
    void BuildContents() override;
    void FormShow() override;
    void FormHide() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ListSets(const QString& selected = QString());
    // The sets that come with the game, by their folders' names and by the names the player sees
    // them by where those differ: an own set bearing either could not be told from them in
    // Options.
    QList<TPictureSetEntry> BundledSets() const;
    QString SelectedSet() const;
    void UpdateButtons();
    void ShowStatus(const QString& text);
    void StartMaking(const TSetRequest& request);
    void PhotoShown(const TPhotoOutcome& photo);
    void FileShown(int done, int total);
    void MakingEnded(const TSetReport& report, const QString& name);
    // Stops a making under way and waits for its thread.
    void StopMaking();

    GameState& m_game;
    ISystem& m_system;
    ISetDialogs& m_dialogs;
    ISetDisk& m_disk;
    PictureStore& m_pictures;
    QString m_bundledSets;
    QString m_ownSets;
    ISetContents* m_contents;
    std::unique_ptr<TSetMaking> m_making;
    std::thread m_worker;
    // Counts the makings, so the end of one stopped meanwhile is told of no more.
    int m_run = 0;
    // How many photos the making reads: the faces', and their partners' when asked for.
    int m_reading = 0;
    // The controls, each made with its objectName: the name without "m_".
    TContent<QLabel*> m_listCaption { this };
    TContent<QListWidget*> m_setList { this };
    TContent<QPushButton*> m_newButton { this };
    TContent<QPushButton*> m_renameButton { this };
    TContent<QPushButton*> m_removeButton { this };
    TContent<QPushButton*> m_openFolderButton { this };
    TContent<QPushButton*> m_closeButton { this };
    TContent<QLabel*> m_status { this };
    TContent<QProgressBar*> m_progress { this };
    TContent<QPushButton*> m_cancelButton { this };
};
