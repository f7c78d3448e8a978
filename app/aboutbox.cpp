#include "aboutbox.h"

// own
#include "accessiblerole.h"
#include "appicon.h"
#include "colors.h"
#include "groupbox.h"
#include "mirroring.h"
#include "windowrules.h"

// Qt
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// The program's icon at its own size, neither stretched nor centred.
class TIconImage : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintAppIcon(painter, QRectF(0, 0, 48, 48));
    }
};

} // namespace

TAboutBox::TAboutBox(TWindowServices& services, QWidget* owner, GameState& game, ISystem& system)
    : TForm(services, owner, TBorderStyle::ToolWindow, TPosition::OwnerFormCenter, true)
    , m_game(game)
    , m_system(system)
{
    SetCaption(tr("About"));
    SetClientSize(285, 157);
}

// The box's controls are made when it is first shown, not while the program starts.
void TAboutBox::BuildContents()
{
    Frame = new TGroupBox(this);
    PlaceAt(Frame, QRect(3, 3, 278, 118));

    VersionLabel = new QLabel(
        tr("Tavilo v%1\nCopyright © 2026 Tavilo developers").arg(QStringLiteral(TAVILO_VERSION)),
        Frame);
    VersionLabel->adjustSize();
    MoveTo(VersionLabel, QPoint(72, 17));

    OkButton = new QPushButton(tr("OK"), this);
    PlaceAt(OkButton, QRect(208, 128, 75, 25));
    // Not the window's default button, but Enter presses it while it has the focus, which it has
    // whenever the box opens.
    OkButton->setAutoDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &TAboutBox::OkClick);

    Icon = new TIconImage(Frame);
    PlaceAt(Icon, QRect(7, 11, 48, 48));
    SetAccessibleRole(Icon, QAccessible::Graphic);

    MailLink = new TMailLink(QStringLiteral("mailto:tavilo@example.org"), Frame);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    MailLink->setFont(linkFont);
    SetTextColor(MailLink, clBlue);
    MailLink->setCursor(Qt::PointingHandCursor);
    MailLink->adjustSize();
    MoveTo(MailLink, QPoint(72, 48));
    MailLink->installEventFilter(this);

    // Tab reaches the texts after OK, so a screen reader reads them and the keyboard opens the
    // link; a click gives neither of them the focus.
    VersionLabel->setFocusPolicy(Qt::TabFocus);
    MailLink->setFocusPolicy(Qt::TabFocus);
    setTabOrder(OkButton, VersionLabel);
    setTabOrder(VersionLabel, MailLink);
    OkButton->setFocus();
}

void TAboutBox::FormShow() { LockingWindowShown(m_game); }

void TAboutBox::FormHide() { LockingWindowHidden(m_game); }

void TAboutBox::OkClick() { hide(); }

void TAboutBox::MailLinkClick() { m_system.ShellOpen(MailLink->text()); }

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != MailLink)
        return TForm::eventFilter(watched, event);
    // A click is a press and a release of the left button, both on the label.
    if (event->type() == QEvent::MouseButtonPress) {
        m_mailLinkPressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = m_mailLinkPressed && mouse->button() == Qt::LeftButton
            && MailLink->rect().contains(mouse->position().toPoint());
        m_mailLinkPressed = false;
        if (click)
            MailLinkClick();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                || key->key() == Qt::Key_Space)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            MailLinkClick();
            return true;
        }
    }
    return TForm::eventFilter(watched, event);
}
