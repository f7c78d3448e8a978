#include "leaderswindow.h"

// own
#include "codepage.h"
#include "colors.h"
#include "messagebox.h"
#include "mirroring.h"
#include "typedchar.h"
#include "windowrules.h"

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
    FitToContents(label);
}

// The widths a name and a number of points have, up to the next column and the table's bevels.
constexpr int NameRoom = PointsLeft - NameLeft - 4;
constexpr int PointsRoom = 201 - PointsLeft - 4;
// The smallest size a value is narrowed to.
constexpr int SmallestPixelSize = 6;

// Puts text on the label in the window's font, or in a smaller one when it would not fit in
// room: the 152 bytes hold names of ten wide letters and points of eleven characters
// ("-2147483648"), more than the columns were laid out for, and no value may be cut off or run
// into the next column.
void FitLabelText(QLabel* label, const QString& text, int room)
{
    label->setFont(QFont()); // the window's, as every other label of the table
    SetLabelText(label, text);
    QFont font = label->font();
    while (label->width() > room && font.pixelSize() > SmallestPixelSize) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
        FitToContents(label);
    }
}

QToolButton* FlatButton(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    // Tab reaches it, a click leaves the focus where it was; Space presses it, and Enter, which
    // it does not take, still reaches the window.
    button->setFocusPolicy(Qt::TabFocus);
    PlaceAt(button, geometry);
    return button;
}

} // namespace

TLeadersWindow::TLeadersWindow(
    TWindowServices& services, QWidget* owner, GameState& game, LeadersStore& leaders)
    : TForm(services, owner, TBorderStyle::ToolWindowNoIcons, TPosition::OwnerFormCenter, true)
    , m_game(game)
    , m_leaders(leaders)
{
    SetCaption(QString());
    SetClientSize(204, 235);
    CloseRequestsIgnored = true;
}

// The table's 32 labels are made when the window is first shown, not while the program starts.
void TLeadersWindow::BuildContents()
{
    m_table = new TLeadersTable(this);
    m_table->setObjectName(QStringLiteral("Panel1"));
    m_table->BevelOuter = TBevel::Raised;
    m_table->BevelInner = TBevel::Lowered;
    PlaceAt(m_table, QRect(0, 0, 201, 233));
    connect(m_table, &TBevelPanel::Click, this, [this] { Guarded([this] { TableClick(); }); });

    CreateLabels();

    m_clearButton = FlatButton(m_table, tr("Clear"), QRect(8, 200, 73, 25));
    m_clearButton->setObjectName(QStringLiteral("SpeedButton1"));
    connect(
        m_clearButton, &QToolButton::clicked, this, [this] { Guarded([this] { ClearClick(); }); });
    m_okButton = FlatButton(m_table, tr("OK"), QRect(128, 200, 65, 25));
    m_okButton->setObjectName(QStringLiteral("SpeedButton2"));
    connect(m_okButton, &QToolButton::clicked, this, [this] { Guarded([this] { OkClick(); }); });
}

void TLeadersWindow::CreateLabels()
{
    // Each label knows its place in the table from its making on, before its text is set.
    auto label = [this](int number, int row, int column, const QString& text, int left, int top) {
        QLabel* made = new TLeadersLabel(
            m_table, row, column, [this] { Guarded([this] { LabelClick(); }); });
        made->setObjectName(QStringLiteral("Label%1").arg(number));
        MoveTo(made, QPoint(left, top));
        SetLabelText(made, text);
        return made;
    };

    m_nameHeading = label(7, TLeadersLabel::HeadingRow, 1, tr("Name"), NameLeft, 8);
    m_pointsHeading = label(8, TLeadersLabel::HeadingRow, 2, tr("Points"), PointsLeft, 8);
    for (int row = 1; row <= 10; ++row) {
        const auto index = std::size_t(row - 1);
        const int top = FirstRowTop + RowPitch * (row - 1);
        // The rank of row 8 is Label3; the others count on from Label9 without it.
        const int rankNumber = row < 8 ? 8 + row : row == 8 ? 3 : 7 + row;
        // "10" is wider, so it starts further left.
        m_rankLabels[index]
            = label(rankNumber, row - 1, 0, QString::number(row), row == 10 ? 12 : 16, top);
        m_nameLabels[index] = label(17 + row, row - 1, 1, QString(), NameLeft, top);
        m_pointsLabels[index] = label(27 + row, row - 1, 2, QString(), PointsLeft, top);
        if (row <= 3) {
            for (QLabel* inRow :
                { m_rankLabels[index], m_nameLabels[index], m_pointsLabels[index] })
                SetTextColor(inRow, RowColors[index]);
        }
    }
}

void TLeadersWindow::FormShow()
{
    LockingWindowShown(m_game);
    Refresh();
}

void TLeadersWindow::FormHide() { LockingWindowHidden(m_game); }

void TLeadersWindow::Refresh()
{
    m_leaders.Load();
    ShowRows();
}

void TLeadersWindow::ShowRows()
{
    const int codePage = m_leaders.CodePage();
    const TLeadersRecord& record = m_leaders.Record();
    for (int row = 1; row <= 10; ++row) {
        const auto index = std::size_t(row - 1);
        FitLabelText(
            m_nameLabels[index], DecodeName(record.LeaderNames[row].Text(), codePage), NameRoom);
        FitLabelText(m_pointsLabels[index], QString::number(record.LeaderPoints[row]), PointsRoom);
    }
}

void TLeadersWindow::FormKeyPress(QChar key)
{
    if (key == QChar(13))
        hide();
}

void TLeadersWindow::FormClick() { hide(); }

void TLeadersWindow::TableClick() { hide(); }

void TLeadersWindow::LabelClick() { hide(); }

void TLeadersWindow::ClearClick()
{
    if (Boxes().Show({ tr("Are you shure?"), QStringLiteral("Tavilo"), MsgIcon::Question,
            MsgButtons::YesNo, this })
        == MsgResult::Yes) {
        // A file that is already gone, protected or cannot be deleted is not worth a message:
        // the load that follows shows what the table now is.
        m_leaders.Clear();
        ShowRows();
        return;
    }
    Refresh();
}

void TLeadersWindow::OkClick() { hide(); }

void TLeadersWindow::keyPressEvent(QKeyEvent* event)
{
    const QChar key = TypedChar(*event);
    if (key.isNull()) {
        TForm::keyPressEvent(event);
        return;
    }
    event->accept();
    Guarded([this, key] { FormKeyPress(key); });
}

void TLeadersWindow::mousePressEvent(QMouseEvent* event) { m_click.Press(event); }

void TLeadersWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_click.Release(event, *this))
        Guarded([this] { FormClick(); });
}
