#include "playerswindow.h"

// own
#include "windowrules.h"

// Qt
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TPlayersWindow::TPlayersWindow(
    TWindowServices& services, QWidget* owner, GameState& game, const GamePorts& ports)
    : TForm(services, owner, TBorderStyle::ToolWindow, TPosition::OwnerFormCenter, true)
    , m_game(game)
    , m_ports(ports)
{
    SetCaption(tr("Players"));
}

// The controls are made when the window is first shown, not while the program starts. They are
// laid out, not placed, so every language and scale fits.
void TPlayersWindow::BuildContents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    auto* count = new QSpinBox(this);
    count->setRange(1, MaxPlayers);
    count->setAccessibleDescription(tr("One player plays alone; two to four take turns."));
    auto* countLabel = new QLabel(tr("&Number of players:"), this);
    countLabel->setBuddy(count);
    form->addRow(countLabel, count);
    m_count = count;

    std::array<QLabel*, MaxPlayers> labels {};
    std::array<QLineEdit*, MaxPlayers> names {};
    for (int player = 0; player < MaxPlayers; ++player) {
        // A player who types no name plays under the default one, which the empty box shows
        // (in some languages it is longer than a name may be).
        auto* name = new QLineEdit(this);
        name->setPlaceholderText(DefaultPlayerName(player));
        name->setMaxLength(PlayerNameLength);
        // As wide as the longest name in wide letters, whatever the language.
        name->setMinimumWidth(
            name->fontMetrics().horizontalAdvance(QString(PlayerNameLength, QLatin1Char('W')))
            + 12);
        auto* label = new QLabel(tr("Player &%1:").arg(player + 1), this);
        label->setBuddy(name);
        form->addRow(label, name);
        labels.at(std::size_t(player)) = label;
        names.at(std::size_t(player)) = name;
    }
    m_nameLabels = labels;
    m_names = names;

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // Enter presses the focused button; anywhere else it is OK.
    buttons->button(QDialogButtonBox::Ok)->setAutoDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(true);
    layout->addWidget(buttons);
    m_buttons = buttons;
    connect(buttons, &QDialogButtonBox::accepted, this, &TPlayersWindow::OkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPlayersWindow::CancelClick);
    connect(count, &QSpinBox::valueChanged, this, &TPlayersWindow::CountChanged);
}

PlayersChoice TPlayersWindow::Choice() const
{
    PlayersChoice choice;
    choice.Count = m_count->value();
    for (int player = 0; player < choice.Count; ++player)
        choice.Names << m_names[std::size_t(player)]->text();
    return PlayableChoice(choice);
}

void TPlayersWindow::CountChanged(int count)
{
    for (int player = 0; player < MaxPlayers; ++player) {
        const bool plays = player < count;
        m_names[std::size_t(player)]->setEnabled(plays);
        m_nameLabels[std::size_t(player)]->setEnabled(plays);
    }
}

void TPlayersWindow::FormShow()
{
    LockingWindowShown(m_game);
    m_accepted = false;
    // The window shows the players at the board; names of players beyond them keep what was
    // typed, for a later game of more.
    const PlayersChoice current = CurrentChoice(m_game);
    m_count->setValue(current.Count);
    if (current.Count > 1) {
        for (int player = 0; player < current.Count; ++player) {
            const QString& name = current.Names.at(player);
            m_names[std::size_t(player)]->setText(
                name == DefaultPlayerName(player) ? QString() : name);
        }
    }
    CountChanged(current.Count);
    m_count->setFocus();
    m_count->selectAll();
}

void TPlayersWindow::FormHide()
{
    LockingWindowHidden(m_game);
    if (!m_accepted)
        return;
    m_accepted = false;
    const PlayersChoice choice = Choice();
    Guarded([this, &choice] {
        if (!ChoosePlayers(m_game, m_ports, choice))
            return;
        emit PlayersChosen(choice);
        // As after Options: the new deal, the score and the scoreboard are painted before this
        // window goes. Its going gives the main window the focus back, and a compositing window
        // manager (GNOME's mutter) may never hear of a paint made while it redraws the frame.
        if (parentWidget())
            parentWidget()->window()->repaint();
    });
}

void TPlayersWindow::OkClick()
{
    if (InsidePass(m_game))
        return;
    m_accepted = true;
    hide();
}

void TPlayersWindow::CancelClick() { hide(); }

void TPlayersWindow::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        CancelClick();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && modifiers == Qt::NoModifier) {
        OkClick();
        return;
    }
    TForm::keyPressEvent(event);
}
