#include "aboutbox.h"

// own
#include "accessiblerole.h"
#include "appicon.h"
#include "colors.h"
#include "groupbox.h"
#include "mirroring.h"
#include "windowrules.h"

// Qt
#include <QCoreApplication>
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
    m_frame = new TGroupBox(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    PlaceAt(m_frame, QRect(3, 3, 278, 118));

    m_versionLabel = new QLabel(
        tr("Tavilo v%1\nCopyright © 2026 Tavilo developers").arg(QStringLiteral(TAVILO_VERSION)),
        m_frame);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    m_versionLabel->adjustSize();
    MoveTo(m_versionLabel, QPoint(72, 17));

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    PlaceAt(m_okButton, QRect(208, 128, 75, 25));
    // Not the window's default button, but Enter presses it while it has the focus, which it has
    // whenever the box opens.
    m_okButton->setAutoDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &TAboutBox::OkClick);

    m_icon = new TIconImage(m_frame);
    m_icon->setObjectName(QStringLiteral("icon"));
    PlaceAt(m_icon, QRect(7, 11, 48, 48));
    SetAccessibleRole(m_icon, QAccessible::Graphic);

    m_mailLink = new TMailLink(QStringLiteral("mailto:tavilo@example.org"), m_frame);
    m_mailLink->setObjectName(QStringLiteral("mailLink"));
    QFont linkFont = font();
    linkFont.setUnderline(true);
    m_mailLink->setFont(linkFont);
    SetTextColor(m_mailLink, clBlue);
    m_mailLink->setCursor(Qt::PointingHandCursor);
    m_mailLink->adjustSize();
    MoveTo(m_mailLink, QPoint(72, 48));
    m_mailLink->installEventFilter(this);

    // Tab reaches the texts after OK, so a screen reader reads them and the keyboard opens the
    // link; a click gives neither of them the focus.
    m_versionLabel->setFocusPolicy(Qt::TabFocus);
    m_mailLink->setFocusPolicy(Qt::TabFocus);
    setTabOrder(m_okButton, m_versionLabel);
    setTabOrder(m_versionLabel, m_mailLink);
    m_okButton->setFocus();

    // What screen readers say of them, in the context that every window's such texts share.
    m_frame->setAccessibleName(QCoreApplication::translate("WindowAccessibility", "About Tavilo"));
    m_icon->setAccessibleName(
        QCoreApplication::translate("WindowAccessibility", "Tavilo's icon, a blue flower"));
    m_mailLink->setAccessibleDescription(
        QCoreApplication::translate("WindowAccessibility", "Writes a mail to the maker"));
    m_okButton->setAccessibleDescription(
        QCoreApplication::translate("WindowAccessibility", "Closes the window"));
}

void TAboutBox::FormShow() { LockingWindowShown(m_game); }

void TAboutBox::FormHide() { LockingWindowHidden(m_game); }

void TAboutBox::OkClick() { hide(); }

void TAboutBox::MailLinkClick() { m_system.ShellOpen(m_mailLink->text()); }

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_mailLink)
        return TForm::eventFilter(watched, event);
    // A click is a press and a release of the left button, both on the label.
    if (event->type() == QEvent::MouseButtonPress) {
        m_mailLinkPressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = m_mailLinkPressed && mouse->button() == Qt::LeftButton
            && m_mailLink->rect().contains(mouse->position().toPoint());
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
