#include "unit4.h"

// own
#include "accessiblerole.h"
#include "groupbox.h"
#include "optionsrules.h"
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

QString DelayText(int delay)
{
    return QCoreApplication::translate("TForm4", "%1 ms").arg(QString::number(delay));
}

QStringList Entries(const QComboBox& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

} // namespace

TForm4::TForm4(TWindowServices& services, TForm* owner, GameState& game, const GamePorts& ports,
    PictureStore& pictures, const QString& gfxDir, const QString& ownSetsDir)
    : TForm(services, owner, TBorderStyle::ToolWindowNoIcons, TPosition::OwnerFormCenter, true)
    , m_mainWindow(*owner)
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
void TForm4::BuildContents()
{
    GroupBox1 = new TGroupBox(tr("Stones"), this);
    GroupBox1->setGeometry(8, 8, 297, 73);

    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setEditable(false);
    ComboBox1->setItemDelegate(new FixedHeightDelegate(ComboBox1));
    ComboBox1->setGeometry(8, 29, 217, 19);
    // Every choice of the player's, by mouse or keys, counts as a change, even of the entry that
    // was selected already; the program's own selection on opening does not.
    connect(ComboBox1, &QComboBox::activated, this, &TForm4::ComboBox1Change);

    Panel1 = new TBevelPanel(GroupBox1);
    Panel1->BevelOuter = TBevel::Lowered;
    Panel1->BevelInner = TBevel::Lowered;
    Panel1->setGeometry(240, 16, 49, 49);
    SetAccessibleRole(Panel1, QAccessible::Grouping);

    Image1 = new TImage(Panel1, m_pictures);
    const int border = Panel1->BorderWidth();
    Image1->setGeometry(border, border, 49 - 2 * border, 49 - 2 * border);
    SetAccessibleRole(Image1, QAccessible::Graphic);

    Label1 = new QLabel(GroupBox1);
    Label1->move(192, 104);
    Label1->setVisible(false);

    Label2 = new QLabel(tr("Delay"), this);
    Label2->move(16, 88);
    Label2->adjustSize();

    Label3 = new QLabel(this);
    Label3->move(53, 88);

    RxSlider1 = new TRxSlider(this);
    RxSlider1->setGeometry(8, 104, 297, 33);
    RxSlider1->SetRange(0, 2000);
    RxSlider1->SetIncrement(50);
    RxSlider1->SetValue(100);
    connect(RxSlider1, &TRxSlider::Changed, this, &TForm4::RxSlider1Change);

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setGeometry(224, 144, 81, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);

    setTabOrder(Button1, ComboBox1);
    setTabOrder(ComboBox1, RxSlider1);
    Button1->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TForm4::Timer1Timer);

    FormCreate();
}

void TForm4::FormCreate() { SetTimer1Enabled(false); }

void TForm4::SetTimer1Enabled(bool enabled)
{
    // As the framework's timer does: enabling it again does not restart its countdown.
    if (enabled == m_timer1Enabled)
        return;
    m_timer1Enabled = enabled;
    if (m_timer1Enabled && Timer1->interval() > 0)
        Timer1->start();
    else
        Timer1->stop();
}

void TForm4::SetTimer1Interval(int interval)
{
    if (interval == Timer1->interval())
        return;
    // A QTimer with interval 0 would fire at every pass of the event loop; here 0 means no ticks.
    Timer1->setInterval(interval);
    if (m_timer1Enabled && interval > 0)
        Timer1->start();
    else
        Timer1->stop();
}

void TForm4::SetPictureSet(const QString& name)
{
    Label1->setText(name);
    m_game.SetName = Label1->text() + PathDelim;
    // The set's pictures lie in the folder its entry was found in; with no entry selected,
    // the folder beside the executable stands.
    const int selected = ComboBox1->currentIndex();
    const QString folder = selected >= 0 ? ComboBox1->itemData(selected).toString() : m_gfxDir;
    m_game.SetDir = folder + PathDelim + m_game.SetName;
}

void TForm4::ListPictureSets()
{
    ComboBox1->clear();
    // The sets beside the executable come first and win a name that both folders hold.
    const QList<TPictureSetEntry> sets = ::ListPictureSets({ m_gfxDir, m_ownSetsDir });
    QStringList names;
    names.reserve(sets.size());
    for (const TPictureSetEntry& set : sets)
        names.append(set.Name);
    // Added at once: thousands of sets are listed in one change of the list, not one each.
    ComboBox1->addItems(names);
    for (qsizetype i = 0; i < sets.size(); ++i)
        ComboBox1->setItemData(int(i), sets[i].Folder);
}

void TForm4::FormShow()
{
    RxSlider1->SetValue(m_game.Delay);
    Label3->setText(DelayText(m_game.Delay));
    Label3->adjustSize();
    m_game.InputState = Busy;

    ListPictureSets();
    const int selected = FindCurrentSet(m_game, Entries(*ComboBox1));
    ComboBox1->setCurrentIndex(selected);

    m_game.PreviewFrame = 0;
    // A current set the list does not select (its folder renamed or gone, or too far down the
    // list) stays the current set, so OK without a change goes on with it rather than with a
    // folder of no set at all.
    if (selected >= 0)
        SetPictureSet(ComboBox1->itemText(selected));
    else
        Label1->setText(m_game.SetName.chopped(std::min<qsizetype>(1, m_game.SetName.size())));
    SetTimer1Enabled(true);
    SettingsChanged = false;
}

void TForm4::ComboBox1Change()
{
    m_game.PreviewFrame = 0;
    SetPictureSet(ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString());
    m_mainWindow.SetCaption(tr("Tavilo: %1").arg(Label1->text()));
    SetTimer1Enabled(true);
    SettingsChanged = true;
}

void TForm4::RxSlider1Change()
{
    m_game.Delay = RxSlider1->Value();
    SetTimer1Interval(m_game.Delay);
    Label3->setText(DelayText(m_game.Delay));
    Label3->adjustSize();
    SettingsChanged = true;
}

void TForm4::Timer1Timer() { PreviewTick(m_game, *this, m_ports.System); }

void TForm4::LoadPicture(const QString& fileName) { Image1->LoadPicture(fileName); }

void TForm4::SetPanelCaption(const QString& caption) { Panel1->SetCaption(caption); }

void TForm4::Button1Click()
{
    // A click let through by the game's pass before a pause waits like the board's: dealing
    // inside the turn would leave the turn to finish on a board it no longer owns.
    if (m_game.Passes > 0)
        return;
    OptionsOk(m_game, SettingsChanged);
    hide();
}

void TForm4::FormHide()
{
    OptionsHidden(m_game, m_ports.View, m_ports.System, m_ports.Dialogs, SettingsChanged);
    SetTimer1Enabled(false);
    // The new deal is painted before this window goes, not after. Its going gives the main window
    // the focus back, and a compositing window manager (GNOME's mutter) then redraws the main
    // window's frame: a board painted in that moment may never be reported to it as changed, and
    // the screen would keep the old board until each tile is painted again.
    if (SettingsChanged)
        m_mainWindow.repaint();
}

void TForm4::keyPressEvent(QKeyEvent* event)
{
    // OK is the default button: Enter presses it wherever the focus is in the window.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Button1->click();
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}
