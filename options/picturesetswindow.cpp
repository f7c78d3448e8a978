/*
 * Keeps the player's own picture sets: lists them with a preview of each set's first face, makes a
 * new set from a folder of photos, renames one, moves one to the trash, or opens their folder.
 * TSetDialogs asks the player through Qt's dialogs and the program's message boxes. NewClick
 * gathers a folder, name, back and partners through ISetDialogs, checks the name, and hands them
 * to StartMaking. StartMaking runs TSetMaking::Make on m_worker and queues its progress to the
 * window's thread as PhotoShown and FileShown, then as MakingEnded. m_run numbers the makings so
 * that the end of a stopped one is ignored, and StopMaking is called on cancelling, on hiding and
 * on destruction.
 */
#include "picturesetswindow.h"

// own
#include "accesskeys.h"
#include "ownsets.h"
#include "picturestore.h"
#include "setfiles.h"
#include "setfolders.h"
#include "windowrules.h"

// Qt
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// Std
#include <exception>
#include <utility>

namespace {

// The side of a set's preview in the list, in pixels.
constexpr int PreviewSide = 40;

} // namespace

QString TSetDialogs::ChooseFolder(QWidget* owner)
{
    // Qt returns an empty string when the player cancels, which NewClick takes as giving up.
    return QFileDialog::getExistingDirectory(
        owner, TPictureSetsWindow::tr("Choose a folder of photos"), QDir::homePath());
}

std::optional<QString> TSetDialogs::AskName(
    QWidget* owner, const QString& caption, const QString& label, const QString& suggested)
{
    // ok stays false when the dialog is cancelled; an empty text accepted with OK comes back as an
    // empty name, not as none.
    bool ok = false;
    const QString name
        = QInputDialog::getText(owner, caption, label, QLineEdit::Normal, suggested, &ok);
    if (!ok)
        return std::nullopt;
    return name;
}

std::optional<QString> TSetDialogs::ChooseBack(QWidget* owner)
{
    const MsgResult own = m_boxes.Show({ TPictureSetsWindow::tr(
                                             "Give the tiles a back of your own picture? With "
                                             "No, a back is drawn for the set."),
        TPictureSetsWindow::tr("Back of the tiles"), MsgIcon::Question, MsgButtons::YesNo, owner });
    // Any answer but Yes, closing the box included, means a drawn back, and the new set goes on.
    if (own != MsgResult::Yes)
        return QString();
    const QString back = QFileDialog::getOpenFileName(
        owner, TPictureSetsWindow::tr("Choose a picture for the back"), QDir::homePath());
    // The player said Yes but then cancelled the file dialog, which gives up the whole new set.
    if (back.isEmpty())
        return std::nullopt;
    return back;
}

std::optional<QString> TSetDialogs::ChoosePartners(QWidget* owner)
{
    const MsgResult own = m_boxes.Show({ TPictureSetsWindow::tr(
                                             "Give each picture a partner from a second folder "
                                             "of photos, for the other tile of its pair? With "
                                             "No, both tiles of a pair show the same picture."),
        TPictureSetsWindow::tr("Partner pictures"), MsgIcon::Question, MsgButtons::YesNo, owner });
    // Any answer but Yes means a set without partners, and the new set goes on.
    if (own != MsgResult::Yes)
        return QString();
    const QString partners = QFileDialog::getExistingDirectory(
        owner, TPictureSetsWindow::tr("Choose the folder of partner pictures"), QDir::homePath());
    // A cancelled folder dialog after Yes gives up the whole new set.
    if (partners.isEmpty())
        return std::nullopt;
    return partners;
}

// Every service is kept by reference, so each must outlive the window; contents may be null.
TPictureSetsWindow::TPictureSetsWindow(TWindowServices& services, QWidget* owner, GameState& game,
    ISystem& system, ISetDialogs& dialogs, ISetDisk& disk, PictureStore& pictures,
    const QString& bundledSets, const QString& ownSets, ISetContents* contents)
    : TForm(services, owner, TBorderStyle::ToolWindow, TPosition::OwnerFormCenter, true)
    , m_game(game)
    , m_system(system)
    , m_dialogs(dialogs)
    , m_disk(disk)
    , m_pictures(pictures)
    , m_bundledSets(bundledSets)
    , m_ownSets(ownSets)
    , m_contents(contents)
{
    SetCaption(tr("Picture sets"));
    SetClientSize(440, 330);
}

// A std::thread still joinable when destroyed ends the program, and the worker uses this window's
// members, so the making is stopped and joined first.
TPictureSetsWindow::~TPictureSetsWindow() { StopMaking(); }

QList<TPictureSetEntry> TPictureSetsWindow::BundledSets() const
{
    QList<TPictureSetEntry> sets = ListPictureSets({ m_bundledSets });
    if (!m_contents)
        return sets;
    // The count is taken before the loop, so the entries appended below are not visited again.
    for (qsizetype i = 0, folders = sets.size(); i < folders; ++i) {
        // A copy, not a reference: the append below may move the list's storage. For a folder
        // "Birds" shown as "Birds of the coast", both names end up in the list with the same
        // folder.
        const TPictureSetEntry set = sets[i];
        const QString shown = m_contents->ShownName(SetFolderPath(set.Folder, set.Name), set.Name);
        if (shown != set.Name)
            sets.append({ shown, set.Folder });
    }
    return sets;
}

void TPictureSetsWindow::BuildContents()
{
    // The captions come back in the order given, so keys[0] to keys[6] match the controls below.
    const QStringList keys = MarkedCaptions("TPictureSetsWindow",
        { QT_TR_NOOP("Your picture sets:"), QT_TR_NOOP("New from a folder…"), QT_TR_NOOP("Rename…"),
            QT_TR_NOOP("Remove"), QT_TR_NOOP("Open folder"), QT_TR_NOOP("Close"),
            QT_TR_NOOP("Cancel") },
        Services().Language);
    m_listCaption = new QLabel(keys[0], this);
    m_listCaption->setObjectName(QStringLiteral("listCaption"));
    m_setList = new QListWidget(this);
    m_setList->setObjectName(QStringLiteral("setList"));
    m_setList->setIconSize(QSize(PreviewSide, PreviewSide));
    m_setList->setAccessibleName(tr("Your picture sets"));
    m_listCaption->setBuddy(m_setList);
    // Rename and remove follow the selection, enabled only while a set is chosen.
    connect(m_setList, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });

    m_newButton = new QPushButton(keys[1], this);
    m_newButton->setObjectName(QStringLiteral("newButton"));
    m_renameButton = new QPushButton(keys[2], this);
    m_renameButton->setObjectName(QStringLiteral("renameButton"));
    m_removeButton = new QPushButton(keys[3], this);
    m_removeButton->setObjectName(QStringLiteral("removeButton"));
    m_openFolderButton = new QPushButton(keys[4], this);
    m_openFolderButton->setObjectName(QStringLiteral("openFolderButton"));
    m_closeButton = new QPushButton(keys[5], this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_cancelButton = new QPushButton(keys[6], this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Screen readers say a button's name without the access key's mark.
    const std::pair<QPushButton*, QString> buttons[] { { m_newButton, tr("New from a folder…") },
        { m_renameButton, tr("Rename…") }, { m_removeButton, tr("Remove") },
        { m_openFolderButton, tr("Open folder") }, { m_closeButton, tr("Close") },
        { m_cancelButton, tr("Cancel") } };
    for (const auto& [button, name] : buttons) {
        button->setAccessibleName(name);
        // With autoDefault, Enter presses whichever of these buttons has the focus.
        button->setAutoDefault(true);
    }
    // The four actions that touch the disk or the shell run inside Guarded; Close and Cancel do
    // not.
    connect(m_newButton, &QPushButton::clicked, this, [this] { Guarded([this] { NewClick(); }); });
    connect(m_renameButton, &QPushButton::clicked, this,
        [this] { Guarded([this] { RenameClick(); }); });
    connect(m_removeButton, &QPushButton::clicked, this,
        [this] { Guarded([this] { RemoveClick(); }); });
    connect(m_openFolderButton, &QPushButton::clicked, this,
        [this] { Guarded([this] { OpenFolderClick(); }); });
    // Close only hides; FormHide then stops any making under way.
    connect(m_closeButton, &QPushButton::clicked, this, [this] { hide(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { CancelClick(); });

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab focus lets a keyboard user reach the status line and select its text.
    m_status->setFocusPolicy(Qt::TabFocus);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setAccessibleName(tr("Progress of the new set"));
    // A starting range only; StartMaking sets the range for each making.
    m_progress->setRange(0, 2 * FaceCount + 2);
    m_progress->setValue(0);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(m_listCaption);
    left->addWidget(m_setList, 1);
    top->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    // The spacing puts the first button level with the list instead of with its caption.
    right->addSpacing(m_listCaption->sizeHint().height());
    for (QPushButton* button :
        { m_newButton.get(), m_renameButton.get(), m_removeButton.get(), m_openFolderButton.get() })
        right->addWidget(button);
    right->addStretch(1);
    right->addWidget(m_closeButton);
    top->addLayout(right);
    layout->addLayout(top, 1);
    layout->addWidget(m_status);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_cancelButton);
    layout->addLayout(bottom);

    setTabOrder(m_setList, m_newButton);
    setTabOrder(m_newButton, m_renameButton);
    setTabOrder(m_renameButton, m_removeButton);
    setTabOrder(m_removeButton, m_openFolderButton);
    setTabOrder(m_openFolderButton, m_closeButton);
    setTabOrder(m_closeButton, m_status);
    setTabOrder(m_status, m_cancelButton);
    // The bar and Cancel show only while a set is being made; UpdateButtons switches them.
    m_progress->setVisible(false);
    m_cancelButton->setVisible(false);
}

void TPictureSetsWindow::FormShow()
{
    // Paired with LockingWindowHidden in FormHide.
    LockingWindowShown(m_game);
    // The list is read again at each showing, so folders changed outside the program are seen.
    ListSets();
    ShowStatus(QString());
    m_setList->setFocus();
}

void TPictureSetsWindow::FormHide()
{
    // Nothing is made behind a closed window: the set goes with it, and nothing is left.
    StopMaking();
    // The making is stopped before the game is let go on.
    LockingWindowHidden(m_game);
}

void TPictureSetsWindow::keyPressEvent(QKeyEvent* event)
{
    // Delete acts only when the list has the focus and Remove is enabled, that is, when idle with
    // a set chosen.
    if (event->key() == Qt::Key_Delete && m_setList->hasFocus() && m_removeButton->isEnabled()) {
        m_removeButton->click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // While a set is being made, Escape stops it and the window stays open; otherwise it
        // closes the window.
        if (Making())
            CancelClick();
        else
            hide();
        return;
    }
    TForm::keyPressEvent(event);
}

void TPictureSetsWindow::ListSets(const QString& selected)
{
    // clear deletes the old items.
    m_setList->clear();
    for (const TPictureSetEntry& set : ListOwnSets(m_bundledSets, m_ownSets)) {
        auto* item = new QListWidgetItem(set.Name, m_setList);
        // A set's first face stands for it; a set whose face cannot be read is listed without.
        try {
            // The preview is loaded from face 1 at the preview's side, with the screen's pixel
            // ratio passed along.
            const QImage face = m_pictures.Load(FacePath(SetFolderPath(set.Folder, set.Name), 1),
                QSize(PreviewSide, PreviewSide), devicePixelRatioF());
            item->setIcon(QIcon(QPixmap::fromImage(face)));
        } catch (const std::exception&) { }
        // With no name given, or a name no longer listed (after a removal), no row is selected
        // here and the first row is chosen below.
        if (set.Name == selected)
            m_setList->setCurrentItem(item);
    }
    // An empty list keeps row -1, so Rename and Remove stay disabled.
    if (m_setList->currentRow() < 0 && m_setList->count() > 0)
        m_setList->setCurrentRow(0);
    UpdateButtons();
}

QString TPictureSetsWindow::SelectedSet() const
{
    const QListWidgetItem* item = m_setList->currentItem();
    // No current item gives an empty name, which UpdateButtons and the click handlers take as no
    // set chosen.
    return item ? item->text() : QString();
}

void TPictureSetsWindow::UpdateButtons()
{
    // Rename and Remove need both idle and a chosen set; Open folder and Close are never disabled
    // here.
    const bool idle = !Making();
    const bool chosen = idle && !SelectedSet().isEmpty();
    m_newButton->setEnabled(idle);
    m_renameButton->setEnabled(chosen);
    m_removeButton->setEnabled(chosen);
    m_progress->setVisible(!idle);
    m_cancelButton->setVisible(!idle);
}

void TPictureSetsWindow::ShowStatus(const QString& text)
{
    m_status->setText(text);
    // A screen reader reads the message itself, and the line's purpose while it is empty.
    m_status->setAccessibleName(text.isEmpty() ? tr("Status") : text);
}

void TPictureSetsWindow::NewClick()
{
    // NewClick is public and may be called without the button, so it checks again.
    if (Making())
        return;
    const QString folder = m_dialogs.ChooseFolder(this);
    if (folder.isEmpty())
        return;
    const std::optional<QString> name = m_dialogs.AskName(this, tr("New picture set"),
        tr("Name of the new set:"), QFileInfo(QDir::cleanPath(folder)).fileName());
    if (!name)
        return;
    // The name is checked before the back and partners are asked for, so a refused name costs no
    // more questions.
    const QString refusal
        = OwnSetNameRefusal(*name, BundledSets(), ListOwnSets(m_bundledSets, m_ownSets));
    if (!refusal.isEmpty()) {
        ShowStatus(tr("Cannot name a set \"%1\": %2").arg(*name, refusal));
        return;
    }
    const std::optional<QString> back = m_dialogs.ChooseBack(this);
    if (!back)
        return;
    const std::optional<QString> partners = m_dialogs.ChoosePartners(this);
    if (!partners)
        return;
    StartMaking({ folder, *name, *back, m_ownSets, false, *partners });
}

void TPictureSetsWindow::StartMaking(const TSetRequest& request)
{
    // Each making gets a fresh TSetMaking; the last one has been reset by MakingEnded or
    // StopMaking.
    m_making = std::make_unique<TSetMaking>(m_disk);
    // The worker keeps this number; StopMaking raises m_run, so the end of a stopped making fails
    // the check in the posted call.
    const int run = ++m_run;
    // The making tells of its steps on its own thread; the window shows them on its own.
    m_making->PhotoRead = [this](const TPhotoOutcome& photo, qsizetype) {
        QMetaObject::invokeMethod(
            this, [this, photo] { PhotoShown(photo); }, Qt::QueuedConnection);
    };
    m_making->FileWritten = [this](int done, int total) {
        QMetaObject::invokeMethod(
            this, [this, done, total] { FileShown(done, total); }, Qt::QueuedConnection);
    };
    // Each photo read, partners too, and each file written moves the bar on.
    m_reading = request.Partners.isEmpty() ? FaceCount : 2 * FaceCount;
    // The bar's top, 2 * m_reading + 2, leaves m_reading + 2 steps after reading for the files
    // written.
    m_progress->setRange(0, 2 * m_reading + 2);
    m_progress->setValue(0);
    ShowStatus(tr("Reading the photos of %1…").arg(QDir::toNativeSeparators(request.Photos)));
    UpdateButtons();
    // Cancel takes the focus, as the list's buttons are now disabled.
    m_cancelButton->setFocus();
    // The worker gets a copy of the request and a plain pointer to the making; m_making is reset
    // only after the thread is joined.
    m_worker = std::thread([this, request, run, making = m_making.get()] {
        const TSetReport report = making->Make(request);
        QMetaObject::invokeMethod(
            this,
            [this, report, run, name = request.Name] {
                // A making stopped meanwhile has a lower run than m_run, so its end is not shown.
                if (run == m_run)
                    MakingEnded(report, name);
            },
            Qt::QueuedConnection);
    });
}

void TPictureSetsWindow::PhotoShown(const TPhotoOutcome& photo)
{
    // Steps still queued when a making was stopped arrive with m_making gone and are dropped.
    if (!Making())
        return;
    // A face of 0 or less marks a skipped photo. A partner read for face 3 moves the bar to
    // FaceCount + 3.
    if (photo.Face > 0) {
        m_progress->setValue(photo.Partner ? FaceCount + photo.Face : photo.Face);
        ShowStatus(tr("Read photo %1 of %2: %3").arg(photo.Face).arg(FaceCount).arg(photo.File));
    } else {
        ShowStatus(tr("Skipped %1: %2").arg(photo.File, photo.Error));
    }
}

void TPictureSetsWindow::FileShown(int done, int total)
{
    if (!Making())
        return;
    // Files written count on from the end of reading: m_reading + done.
    m_progress->setValue(m_reading + done);
    ShowStatus(tr("Writing the set: %1 of %2 files").arg(done).arg(total));
}

void TPictureSetsWindow::MakingEnded(const TSetReport& report, const QString& name)
{
    // The end is posted as the worker's last act, so this join waits only for the thread to exit.
    if (m_worker.joinable())
        m_worker.join();
    m_making.reset();
    switch (report.Result) {
    case TSetResult::Made:
        // A made set that still carries an error shows the error instead of the success message;
        // it is listed all the same.
        ShowStatus(report.Error.isEmpty()
                ? tr("Made the set \"%1\". Choose it in Options.").arg(name)
                : report.Error);
        // The new set is listed and selected.
        ListSets(name);
        emit SetsChanged();
        break;
    case TSetResult::TooFew:
        ShowStatus(TooFewText(report));
        break;
    case TSetResult::Stopped:
        ShowStatus(tr("Stopped; nothing was written."));
        break;
    case TSetResult::Refused:
    case TSetResult::NotWritten:
        ShowStatus(tr("Nothing was written: %1").arg(report.Error));
        break;
    }
    // m_making is reset by now, so the buttons return to their idle state.
    UpdateButtons();
    m_setList->setFocus();
}

void TPictureSetsWindow::CancelClick()
{
    if (!Making())
        return;
    // This blocks until the worker's Make returns.
    StopMaking();
    ShowStatus(tr("Stopped; nothing was written."));
    UpdateButtons();
    m_setList->setFocus();
}

void TPictureSetsWindow::StopMaking()
{
    if (!m_making)
        return;
    // Stop asks the making to end, the join waits for its thread, and only then is the making
    // freed, as the worker holds a pointer to it.
    m_making->Stop();
    if (m_worker.joinable())
        m_worker.join();
    m_making.reset();
    // Raising the count makes the queued end of this making fail its check.
    ++m_run;
}

void TPictureSetsWindow::RenameClick()
{
    const QString name = SelectedSet();
    if (Making() || name.isEmpty())
        return;
    const std::optional<QString> newName = m_dialogs.AskName(
        this, tr("Rename picture set"), tr("New name for \"%1\":").arg(name), name);
    // A cancelled dialog or an unchanged name does nothing.
    if (!newName || *newName == name)
        return;
    const QString refusal
        = OwnSetNameRefusal(*newName, BundledSets(), ListOwnSets(m_bundledSets, m_ownSets), name);
    if (!refusal.isEmpty()) {
        ShowStatus(tr("Cannot name a set \"%1\": %2").arg(*newName, refusal));
        return;
    }
    // The folder is renamed within m_ownSets; on failure nothing is changed or told.
    if (!QDir(m_ownSets).rename(name, *newName)) {
        ShowStatus(tr("Cannot rename \"%1\" to \"%2\"; it is left as it is.").arg(name, *newName));
        return;
    }
    // The game is told of the rename; the signal is sent only when OwnSetRenamed returns true.
    if (OwnSetRenamed(m_game, m_ownSets, name, *newName))
        emit SetInPlayRenamed(*newName);
    ListSets(*newName);
    ShowStatus(tr("\"%1\" is now \"%2\".").arg(name, *newName));
    emit SetsChanged();
}

void TPictureSetsWindow::RemoveClick()
{
    const QString name = SelectedSet();
    if (Making() || name.isEmpty())
        return;
    const MsgResult sure = Boxes().Show({ tr("Move the picture set \"%1\" to the trash? You can "
                                             "bring it back from there.")
                                              .arg(name),
        tr("Remove picture set"), MsgIcon::Question, MsgButtons::YesNo, this });
    if (sure != MsgResult::Yes)
        return;
    QString inTrash;
    // inTrash receives the path the folder got in the trash, and OwnSetRemoved is given it.
    if (!QFile::moveToTrash(QDir(m_ownSets).filePath(name), &inTrash)) {
        ShowStatus(tr("Cannot move \"%1\" to the trash; it is left as it is.").arg(name));
        return;
    }
    OwnSetRemoved(m_game, m_ownSets, name, inTrash, m_bundledSets);
    // No name is selected, so the first remaining set is chosen.
    ListSets();
    ShowStatus(tr("\"%1\" is in the trash.").arg(name));
    emit SetsChanged();
}

void TPictureSetsWindow::OpenFolderClick()
{
    // mkpath makes the folder if it is missing, so it can be opened before any set exists, and
    // does nothing if it is there.
    QDir().mkpath(m_ownSets);
    // The folder is opened as a file URL.
    m_system.ShellOpen(QUrl::fromLocalFile(m_ownSets).toString());
}
