#include "unit3.h"

// own
#include "codepage.h"
#include "colors.h"
#include "messagebox.h"
#include "typedchar.h"

// Qt
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace {

const QColor RowColors[] = { clRed, clGreen, clBlue };

constexpr int NameLeft = 40;
constexpr int PointsLeft = 136;
constexpr int FirstRowTop = 32;
constexpr int RowPitch = 16;

void SetLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

QToolButton* FlatButton(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    // Like the window's other controls it never takes the focus, so Enter always reaches the
    // window.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    return button;
}

} // namespace

TForm3::TForm3(TWindowServices& services, QWidget* owner, GameState& game,
    TLeadersRecord& leadersRecord, ILeadersWait* leadersWait)
    : TForm(services, owner, TBorderStyle::ToolWindowNoIcons, TPosition::OwnerFormCenter, true)
    , m_game(game)
    , m_leadersRecord(leadersRecord)
    , m_leadersWait(leadersWait)
{
    SetCaption(QString());
    SetClientSize(204, 235);
    CloseRequestsIgnored = true;
}

// The table's 32 labels are made when the window is first shown, not while the program starts.
void TForm3::BuildContents()
{
    Panel1 = new TLeadersTable(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->BevelOuter = TBevel::Raised;
    Panel1->BevelInner = TBevel::Lowered;
    Panel1->setGeometry(0, 0, 201, 233);
    connect(Panel1, &TBevelPanel::Click, this, [this] { Guarded([this] { Panel1Click(); }); });

    CreateLabels();

    SpeedButton1 = FlatButton(Panel1, tr("Clear"), QRect(8, 200, 73, 25));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    connect(SpeedButton1, &QToolButton::clicked, this,
        [this] { Guarded([this] { SpeedButton1Click(); }); });
    SpeedButton2 = FlatButton(Panel1, tr("OK"), QRect(128, 200, 65, 25));
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    connect(SpeedButton2, &QToolButton::clicked, this,
        [this] { Guarded([this] { SpeedButton2Click(); }); });
}

void TForm3::CreateLabels()
{
    // Each label knows its place in the table from its making on, before its text is set.
    auto label = [this](int number, int row, int column, const QString& text, int left, int top) {
        QLabel* made
            = new TLeadersLabel(Panel1, row, column, [this] { Guarded([this] { LabelClick(); }); });
        made->setObjectName(QStringLiteral("Label%1").arg(number));
        made->move(left, top);
        SetLabelText(made, text);
        return made;
    };

    Label7 = label(7, TLeadersLabel::HeadingRow, 1, tr("Name"), NameLeft, 8);
    Label8 = label(8, TLeadersLabel::HeadingRow, 2, tr("Points"), PointsLeft, 8);
    for (int row = 1; row <= 10; ++row) {
        const auto index = std::size_t(row - 1);
        const int top = FirstRowTop + RowPitch * (row - 1);
        // The rank of row 8 is Label3; the others count on from Label9 without it.
        const int rankNumber = row < 8 ? 8 + row : row == 8 ? 3 : 7 + row;
        // "10" is wider, so it starts further left.
        RankLabels[index]
            = label(rankNumber, row - 1, 0, QString::number(row), row == 10 ? 12 : 16, top);
        NameLabels[index] = label(17 + row, row - 1, 1, QString(), NameLeft, top);
        PointsLabels[index] = label(27 + row, row - 1, 2, QString(), PointsLeft, top);
        if (row <= 3) {
            for (QLabel* inRow : { RankLabels[index], NameLabels[index], PointsLabels[index] })
                SetTextColor(inRow, RowColors[index]);
        }
    }
}

void TForm3::FormShow()
{
    m_game.InputState = Busy;
    Refresh();
}

void TForm3::FormHide() { m_game.InputState = Ready; }

void TForm3::Refresh()
{
    LoadLeaders(m_leadersRecord, m_leadersWait);
    ShowRows();
}

void TForm3::ShowRows()
{
    const int codePage = AnsiCodePage();
    for (int row = 1; row <= 10; ++row) {
        const auto index = std::size_t(row - 1);
        SetLabelText(
            NameLabels[index], DecodeName(m_leadersRecord.LeaderNames[row].Text(), codePage));
        SetLabelText(PointsLabels[index], QString::number(m_leadersRecord.LeaderPoints[row]));
    }
}

void TForm3::FormKeyPress(QChar key)
{
    if (key == QChar(13))
        hide();
}

void TForm3::FormClick() { hide(); }

void TForm3::Panel1Click() { hide(); }

void TForm3::LabelClick() { hide(); }

void TForm3::SpeedButton1Click()
{
    if (Boxes().Show({ tr("Are you shure?"), QStringLiteral("Tavilo"), MsgIcon::Question,
            MsgButtons::YesNo })
        == MsgResult::Yes) {
        // A file that is already gone, protected or cannot be deleted is not worth a message:
        // the load that follows shows what the table now is.
        ClearLeaders(m_leadersRecord, m_leadersWait);
        ShowRows();
        return;
    }
    Refresh();
}

void TForm3::SpeedButton2Click() { hide(); }

void TForm3::keyPressEvent(QKeyEvent* event)
{
    const QChar key = TypedChar(*event);
    if (key.isNull()) {
        TForm::keyPressEvent(event);
        return;
    }
    event->accept();
    Guarded([this, key] { FormKeyPress(key); });
}

void TForm3::mousePressEvent(QMouseEvent* event) { m_click.Press(event); }

void TForm3::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_click.Release(event, *this))
        Guarded([this] { FormClick(); });
}
