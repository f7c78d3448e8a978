#include "nameentry.h"

// own
#include "codepage.h"
#include "colors.h"
#include "leaderswindow.h"
#include "typedchar.h"

// Qt
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

// Std
#include <algorithm>
#include <functional>
#include <utility>

namespace {

int CommonPrefix(QStringView a, QStringView b, qsizetype limit)
{
    int length = 0;
    while (length < limit && a[length] == b[length])
        ++length;
    return length;
}

int CommonSuffix(QStringView a, QStringView b, qsizetype limit)
{
    int length = 0;
    while (length < limit && a[a.size() - 1 - length] == b[b.size() - 1 - length])
        ++length;
    return length;
}

// Keeps the name storable: every change to the box (typing, pasting, dropping) is cut down to
// the characters the player's code page holds and to the room left under 10 characters. A change
// of which nothing remains is refused whole, so a refused key leaves the box as it was. The room
// is checked here rather than by the box's own maximum length, which would count refused
// characters of a paste against it.
class TNameValidator : public QValidator
{
public:
    TNameValidator(QLineEdit* edit, int codePage)
        : QValidator(edit)
        , m_codePage(codePage)
    {
        connect(
            edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
    }

    State validate(QString& input, int& pos) const override
    {
        // The change kept a head and a tail of the text before and put something new between
        // them. The cursor stands right after the new part, which settles where it lies when
        // repeated characters leave that open.
        const qsizetype shorter = std::min(m_before.size(), input.size());
        const QStringView afterCursor
            = QStringView(input).mid(std::clamp<qsizetype>(pos, 0, input.size()));
        int tail = int(afterCursor.size());
        if (tail > shorter || !QStringView(m_before).endsWith(afterCursor))
            tail = CommonSuffix(m_before, input, shorter);
        const int head = CommonPrefix(m_before, input, shorter - tail);
        const QStringView inserted = QStringView(input).mid(head, input.size() - head - tail);

        const int codePage = m_codePage;
        const qsizetype room = std::max(0, LeaderName::Capacity - head - tail);
        QString kept;
        for (const QChar c : inserted) {
            if (kept.size() < room && CanEncode(c, codePage))
                kept.append(c);
        }
        if (kept.size() == inserted.size())
            return Acceptable;
        if (kept.isEmpty())
            return Invalid;
        input = input.left(head) + kept + input.right(tail);
        pos = int(head + kept.size());
        return Acceptable;
    }

private:
    int m_codePage;
    QString m_before;
};

// The name box: the Enter character goes to the window's key handler; every other key is the
// box's own, except that Enter with Ctrl or Alt, which types no character, does nothing.
class TNameEdit : public QLineEdit
{
public:
    TNameEdit(QWidget* parent, std::function<void(QChar)> onKeyPress)
        : QLineEdit(parent)
        , m_onKeyPress(std::move(onKeyPress))
    { }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            if (TypedChar(*event) == QChar(13))
                m_onKeyPress(QChar(13));
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    std::function<void(QChar)> m_onKeyPress;
};

} // namespace

TNameEntry::TNameEntry(TWindowServices& services, QWidget* owner, GameState& game,
    LeadersStore& leaders, TLeadersWindow& leadersWindow)
    : TForm(services, owner, TBorderStyle::ToolWindowNoIcons, TPosition::OwnerFormCenter, true)
    , m_game(game)
    , m_leaders(leaders)
    , m_leadersWindow(leadersWindow)
{
    SetCaption(tr("Input your name"));
    SetClientSize(185, 33);
    // Only Enter closes it: every way out stores the name, and the name must be finished first.
    CloseRequestsIgnored = true;
    QPalette background = palette();
    background.setColor(QPalette::Window, clMoneyGreen);
    setPalette(background);
    setAutoFillBackground(true);
}

// The line edit alone costs the start two fonts, the system's default that every line edit lays
// its text out with while it is made, and its own 24 px bold one: it is made when first needed.
void TNameEntry::BuildContents()
{
    m_nameEdit
        = new TNameEdit(this, [this](QChar key) { Guarded([this, key] { NameKeyPress(key); }); });
    m_nameEdit->setObjectName(QStringLiteral("Edit1"));
    m_nameEdit->setGeometry(0, 0, 185, 33);
    m_nameEdit->setFrame(false);
    QPalette colors = m_nameEdit->palette();
    colors.setColor(QPalette::Base, clMoneyGreen);
    colors.setColor(QPalette::Text, clBlue);
    m_nameEdit->setPalette(colors);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(24);
    font.setBold(true);
    m_nameEdit->setFont(font);
    m_nameEdit->setValidator(new TNameValidator(m_nameEdit, m_leaders.CodePage()));
    // What screen readers say of it, in the context that every window's such texts share.
    m_nameEdit->setAccessibleName(QCoreApplication::translate("WindowAccessibility", "Your name"));
    m_nameEdit->setAccessibleDescription(QCoreApplication::translate(
        "WindowAccessibility", "Up to 10 characters; Enter enters the result in the table"));
}

void TNameEntry::NameKeyPress(QChar key)
{
    if (key != QChar(13))
        return;
    hide();
    m_leadersWindow.Show();
}

void TNameEntry::FormShow()
{
    m_nameEdit->clear();
    m_nameEdit->setFocus();
}

void TNameEntry::FormHide() { m_leaders.Insert(m_nameEdit->text(), m_game.Score); }
