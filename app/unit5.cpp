#include "unit5.h"

// own
#include "accessiblerole.h"
#include "appicon.h"
#include "colors.h"
#include "groupbox.h"

// Qt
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

TForm5::TForm5(TWindowServices& services, QWidget* owner, GameState& game, ISystem& system)
    : TForm(services, owner, TBorderStyle::ToolWindow, TPosition::OwnerFormCenter, true)
    , m_game(game)
    , m_system(system)
{
    SetCaption(tr("About"));
    SetClientSize(285, 157);
}

// The box's controls are made when it is first shown, not while the program starts.
void TForm5::BuildContents()
{
    GroupBox1 = new TGroupBox(this);
    GroupBox1->setGeometry(3, 3, 278, 118);

    Label1 = new QLabel(
        tr("Tavilo v%1\nCopyright © 2026 Tavilo developers").arg(QStringLiteral("1.3")), GroupBox1);
    Label1->move(72, 17);
    Label1->adjustSize();

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setGeometry(208, 128, 75, 25);
    // Not the window's default button, but Enter presses it while it has the focus, which it
    // always has: nothing else in the box takes the focus.
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);

    Image1 = new TIconImage(GroupBox1);
    Image1->setGeometry(7, 11, 48, 48);
    SetAccessibleRole(Image1, QAccessible::Graphic);

    Label4 = new QLabel(QStringLiteral("mailto:tavilo@example.org"), GroupBox1);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    Label4->setFont(linkFont);
    SetTextColor(Label4, clBlue);
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->move(72, 48);
    Label4->adjustSize();
    Label4->installEventFilter(this);

    Button1->setFocus();
}

void TForm5::FormShow() { m_game.InputState = Busy; }

void TForm5::FormHide() { m_game.InputState = Ready; }

void TForm5::Button1Click() { hide(); }

void TForm5::Label4Click() { m_system.ShellOpen(Label4->text()); }

bool TForm5::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Label4)
        return TForm::eventFilter(watched, event);
    // A click is a press and a release of the left button, both on the label.
    if (event->type() == QEvent::MouseButtonPress) {
        m_label4Pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = m_label4Pressed && mouse->button() == Qt::LeftButton
            && Label4->rect().contains(mouse->position().toPoint());
        m_label4Pressed = false;
        if (click)
            Label4Click();
        return true;
    }
    return TForm::eventFilter(watched, event);
}
