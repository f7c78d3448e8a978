#include "optionswindow.h"

// own
#include "accessiblerole.h"
#include "groupbox.h"
#include "mirroring.h"
#include "optionsrules.h"
#include "setfiles.h"
#include "setfolders.h"

// Qt
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>

// Std
#include <algorithm>

namespace {

constexpr int ListItemHeight = 13;

// The list's entries are plain text lines of a fixed height.
class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), ListItemHeight);
    }
};

QStringList Entries(const QList<TPictureSetEntry>& sets)
{
    QStringList entries;
    entries.reserve(sets.size());
    for (const TPictureSetEntry& set : sets)
        entries << set.Name;
    return entries;
}

} // namespace

QString TOptionsWindow::DelayText(int delay) { return tr("%1 ms").arg(QString::number(delay)); }

TOptionsWindow::TOptionsWindow(TWindowServices& services, TForm* owner, GameState& game,
    const GamePorts& ports, PictureStore& pictures, const QString& gfxDir,
    const QString& ownSetsDir)
    : TForm(services, owner, TBorderStyle::ToolWindowNoIcons, TPosition::OwnerFormCenter, true)
    , m_game(game)
    , m_ports(ports)
    , m_pictures(pictures)
    , m_gfxDir(gfxDir)
    , m_ownSetsDir(ownSetsDir)
{
    SetCaption(tr("Options"));
    SetClientSize(314, 172);
    // OK is the one way out: it decides whether the game goes on or a new one is dealt.
    CloseRequestsIgnored = true;
}

// The window's controls are made when it is first shown or first used, not while the program
// starts.
void TOptionsWindow::BuildContents()
{
    m_setGroup = new TGroupBox(tr("Stones"), this);
    m_setGroup->setObjectName(QStringLiteral("setGroup"));
    PlaceAt(m_setGroup, QRect(8, 8, 297, 73));

    m_setList = new QComboBox(m_setGroup);
    m_setList->setObjectName(QStringLiteral("setList"));
    m_setList->setEditable(false);
    m_setList->setItemDelegate(new FixedHeightDelegate(m_setList));
    PlaceAt(m_setList, QRect(8, 29, 217, 19));
    // Every choice of the player's, by mouse or keys, counts as a change, even of the entry that
    // was selected already; the program's own selection on opening does not.
    connect(m_setList, &QComboBox::activated, this, &TOptionsWindow::SetListChange);

    m_previewPanel = new TBevelPanel(m_setGroup);
    m_previewPanel->setObjectName(QStringLiteral("previewPanel"));
    m_previewPanel->BevelOuter = TBevel::Lowered;
    m_previewPanel->BevelInner = TBevel::Lowered;
    PlaceAt(m_previewPanel, QRect(240, 16, 49, 49));
    SetAccessibleRole(m_previewPanel, QAccessible::Grouping);

    m_previewImage = new TImage(m_previewPanel, m_pictures);
    m_previewImage->setObjectName(QStringLiteral("previewImage"));
    const int border = m_previewPanel->BorderWidth();
    m_previewImage->setGeometry(border, border, 49 - 2 * border, 49 - 2 * border);
    SetAccessibleRole(m_previewImage, QAccessible::Graphic);

    m_setNameLabel = new QLabel(m_setGroup);
    m_setNameLabel->setObjectName(QStringLiteral("setNameLabel"));
    MoveTo(m_setNameLabel, QPoint(192, 104));
    m_setNameLabel->setVisible(false);

    m_delayCaption = new QLabel(tr("Delay"), this);
    m_delayCaption->setObjectName(QStringLiteral("delayCaption"));
    m_delayCaption->adjustSize();
    MoveTo(m_delayCaption, QPoint(16, 88));

    m_delayValue = new QLabel(this);
    m_delayValue->setObjectName(QStringLiteral("delayValue"));
    // A space apart from its caption, which some languages make longer than the room before it.
    const int afterCaption = 16 + m_delayCaption->width()
        + m_delayCaption->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    MoveTo(m_delayValue, QPoint(std::max(53, afterCaption), 88));

    m_delaySlider = new TRxSlider(this);
    m_delaySlider->setObjectName(QStringLiteral("delaySlider"));
    PlaceAt(m_delaySlider, QRect(8, 104, 297, 33));
    m_delaySlider->SetRange(0, 2000);
    m_delaySlider->SetIncrement(50);
    m_delaySlider->SetValue(100);
    connect(m_delaySlider, &TRxSlider::Changed, this, &TOptionsWindow::DelaySliderChange);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    PlaceAt(m_okButton, QRect(224, 144, 81, 25));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &TOptionsWindow::OkClick);
    m_okButton->installEventFilter(this);

    setTabOrder(m_okButton, m_setList);
    setTabOrder(m_setList, m_delaySlider);
    m_okButton->setFocus();

    m_previewTimer = new QTimer(this);
    m_previewTimer->setObjectName(QStringLiteral("previewTimer"));
    m_previewTimer->setInterval(500);
    connect(m_previewTimer, &QTimer::timeout, this, &TOptionsWindow::PreviewTimerTick);

    FormCreate();
}

void TOptionsWindow::FormCreate() { SetPreviewTimerEnabled(false); }

void TOptionsWindow::SetPreviewTimerEnabled(bool enabled)
{
    // As the framework's timer does: enabling it again does not restart its countdown.
    if (enabled == m_previewTimerEnabled)
        return;
    m_previewTimerEnabled = enabled;
    if (m_previewTimerEnabled && m_previewTimer->interval() > 0)
        m_previewTimer->start();
    else
        m_previewTimer->stop();
}

void TOptionsWindow::SetPreviewTimerInterval(int interval)
{
    if (interval == m_previewTimer->interval())
        return;
    // A QTimer with interval 0 would fire at every pass of the event loop; here 0 means no ticks.
    m_previewTimer->setInterval(interval);
    if (m_previewTimerEnabled && interval > 0)
        m_previewTimer->start();
    else
        m_previewTimer->stop();
}

void TOptionsWindow::SetPictureSet(int index)
{
    // The set's pictures lie in the folder its entry was found in; with no entry selected,
    // the folder beside the executable stands, and no set is named.
    const bool listed = index >= 0 && index < m_listed.size();
    ChooseSet(m_game, listed ? m_listed[index].Name : QString(),
        listed ? m_listed[index].Folder : m_gfxDir);
    m_setNameLabel->setText(listed ? m_setList->itemText(index) : QString());
}

QString TOptionsWindow::ShownName(const QString& setDir, const QString& folderName) const
{
    return m_ports.Contents ? m_ports.Contents->ShownName(setDir, folderName) : folderName;
}

void TOptionsWindow::ListPictureSets()
{
    m_setList->clear();
    // The sets beside the executable come first and win a name that both folders hold.
    // The entries keep each set's folder; the list shows the names the player sees them by,
    // which for the game's own sets may be a translation.
    m_listed = ::ListPictureSets({ m_gfxDir, m_ownSetsDir });
    QStringList names;
    names.reserve(m_listed.size());
    for (const TPictureSetEntry& set : std::as_const(m_listed))
        names.append(set.Folder == m_gfxDir
                ? ShownName(SetFolderPath(set.Folder, set.Name), set.Name)
                : set.Name);
    // Added at once: thousands of sets are listed in one change of the list, not one each.
    m_setList->addItems(names);
}

void TOptionsWindow::FormShow()
{
    m_delaySlider->SetValue(m_game.Delay);
    m_delayValue->setText(DelayText(m_game.Delay));
    FitToContents(m_delayValue);
    OptionsShown(m_game);

    ListPictureSets();
    const int selected = FindCurrentSet(m_game, Entries(m_listed));
    m_setList->setCurrentIndex(selected);

    // A current set the list does not select (its folder renamed or gone, or too far down the
    // list) stays the current set, so OK without a change goes on with it rather than with a
    // folder of no set at all.
    if (selected >= 0)
        SetPictureSet(selected);
    else
        m_setNameLabel->setText(ShownName(m_game.SetDir, FolderName(m_game.SetName)));
    SetPreviewTimerEnabled(true);
    SettingsChanged = false;
}

void TOptionsWindow::SetListChange()
{
    SetPictureSet(m_setList->currentIndex());
    emit SetChosen(FolderName(m_game.SetName));
    SetPreviewTimerEnabled(true);
    SettingsChanged = true;
}

void TOptionsWindow::DelaySliderChange()
{
    ChooseDelay(m_game, m_delaySlider->Value());
    SetPreviewTimerInterval(m_game.Delay);
    m_delayValue->setText(DelayText(m_game.Delay));
    FitToContents(m_delayValue);
    SettingsChanged = true;
}

void TOptionsWindow::PreviewTimerTick()
{
    // The set's partner pictures are looked up once for each set the preview shows.
    if (m_partnersOf != m_game.SetDir) {
        m_partnersOf = m_game.SetDir;
        m_partners
            = m_ports.Contents ? m_ports.Contents->PartnerFaces(m_game.SetDir) : QList<int>();
    }
    PreviewTick(m_game, *this, m_ports.System, m_partners);
}

void TOptionsWindow::LoadPicture(const QString& fileName) { m_previewImage->LoadPicture(fileName); }

void TOptionsWindow::SetPanelCaption(const QString& caption)
{
    m_previewPanel->SetCaption(caption);
}

void TOptionsWindow::OkClick()
{
    // A click let through by the game's pass before a pause waits like the board's: dealing
    // inside the turn would leave the turn to finish on a board it no longer owns.
    if (InsidePass(m_game))
        return;
    OptionsOk(m_game, SettingsChanged);
    hide();
}

void TOptionsWindow::FormHide()
{
    OptionsHidden(m_game, m_ports, SettingsChanged);
    SetPreviewTimerEnabled(false);
    // The new deal is painted before this window goes, not after. Its going gives the main window
    // the focus back, and a compositing window manager (GNOME's mutter) then redraws the main
    // window's frame: a board painted in that moment may never be reported to it as changed, and
    // the screen would keep the old board until each tile is painted again.
    if (SettingsChanged && parentWidget())
        parentWidget()->window()->repaint();
}

void TOptionsWindow::keyPressEvent(QKeyEvent* event)
{
    // OK is the default button: Enter presses it wherever the focus is in the window.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        m_okButton->click();
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}

bool TOptionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt's buttons pass the focus on at an arrow key, and the next control is the list, where the
    // next arrow would change the set unawares: only Tab leaves OK.
    if (watched == m_okButton.get() && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return TForm::eventFilter(watched, event);
}
