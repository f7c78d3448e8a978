// own
#include "filestamp.h"
#include "leaderstable.h"
#include "leaderstestsupport.h"
#include "leaderswait.h"
#include "leaderswindow.h"
#include "leaderswindowfixture.h"
#include "messageboxes.h"
#include "windowcontrols.h"

// Qt
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

// Std
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(MsgResult)

namespace {

// Ranks 1 to 10 with an empty name and points down to the lowest 32-bit number.
TLeadersRecord Sample()
{
    return Table({ "Ann", "Bob", "Cy", "Dee", "", "Fay", "Gus", "Hal", "Ivy", "Jo" },
        { 1800, 900, 450, 100, 75, 0, -10, -20, -30, -2147483647 - 1 });
}

TLeadersRecord Other()
{
    return Table({ "Kim", "Lou", "Mo", "Ned", "Oz", "Pia", "Quin", "Rex", "Sue", "Tom" },
        { 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 });
}

// What a table should look like on the window: "name=points" for each row.
QStringList Rows(const TLeadersRecord& rec)
{
    QStringList rows;
    for (int place = 1; place <= 10; ++place)
        rows << QString::fromLatin1(rec.LeaderNames[place].Text()) + QLatin1Char('=')
                + QString::number(rec.LeaderPoints[place]);
    return rows;
}

// The system as the program has it: waiting events are handled, sleeps block.
class TRealSystem : public ISystem
{
public:
    void ProcessMessages() override { QCoreApplication::processEvents(); }
    void Sleep(int milliseconds) override { QThread::msleep(unsigned(milliseconds)); }
    std::uint32_t UtcTimeOfDayMs() override { return 0; }
    void Halt(int) override { }
    void ShellOpen(const QString&) override { }
    std::int64_t FileTimeNs() override { return RealTimeNs(); }
};

} // namespace

// The leaders window on its own, over a game state of its own.
class TestLeadersWindow : public QObject, private LeadersWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frame();
    void rows_data();
    void rows();
    void showsTheFileAfreshAtEveryOpening();
    void gameIsBusyWhileOpen();
    void clickCloses_data();
    void clickCloses();
    void onlyEnterKeyCloses_data();
    void onlyEnterKeyCloses();
    void windowManagerCloseIsIgnored();
    void clear_data();
    void clear();
    void failedLoadIsReportedAndKeepsTheRows();
    void widestValuesFitTheirColumns();
    void waitsForAnotherCopyAndSaysSo();
    void programEndingGivesUpTheWait();

private:
    void open();
    QStringList shownRows() const;
};

void TestLeadersWindow::init() { SetUpWindow(); }

void TestLeadersWindow::cleanup()
{
    const QStringList unexpected = TearDownWindow();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
}

void TestLeadersWindow::open()
{
    m_form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

QStringList TestLeadersWindow::shownRows() const
{
    QStringList rows;
    for (std::size_t i = 0; i < 10; ++i)
        rows << ControlOf<TLeadersTable>(*m_form, "Panel1")->Cell(int(i), 1)->text()
                + QLatin1Char('=')
                + ControlOf<TLeadersTable>(*m_form, "Panel1")->Cell(int(i), 2)->text();
    return rows;
}

void TestLeadersWindow::frame()
{
    TLeadersWindow& form = *m_form;
    // Before the first showing the table is not known yet.
    QCOMPARE(ControlOf<TLeadersTable>(form, "Panel1")->Cell(0, 1)->text(), QString());
    QCOMPARE(ControlOf<TLeadersTable>(form, "Panel1")->Cell(9, 2)->text(), QString());

    QVERIFY(WriteLeadsFile(Image(Sample())));
    open();
    QCOMPARE(form.size(), QSize(204, 235));
    QCOMPARE(form.windowTitle(), QString());
    QCOMPARE(form.windowType(), Qt::Tool);
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowSystemMenuHint));

    QCOMPARE(ControlOf<TLeadersTable>(form, "Panel1")->geometry(), QRect(0, 0, 201, 233));
    QCOMPARE(ControlOf<TLeadersTable>(form, "Panel1")->BevelOuter, TBevel::Raised);
    QCOMPARE(ControlOf<TLeadersTable>(form, "Panel1")->BevelInner, TBevel::Lowered);
    QCOMPARE(ControlOf<TLeadersTable>(form, "Panel1")->Heading(1)->text(), QStringLiteral("Name"));
    QCOMPARE(ControlOf<TLeadersTable>(form, "Panel1")->Heading(1)->pos(), QPoint(40, 8));
    QCOMPARE(
        ControlOf<TLeadersTable>(form, "Panel1")->Heading(2)->text(), QStringLiteral("Points"));
    QCOMPARE(ControlOf<TLeadersTable>(form, "Panel1")->Heading(2)->pos(), QPoint(136, 8));
    QCOMPARE(ControlOf<TLeadersTable>(form, "Panel1")->Heading(2)->font().family(),
        QStringLiteral("MS Sans Serif"));
    QCOMPARE(ControlOf<TLeadersTable>(form, "Panel1")->Heading(2)->font().pixelSize(), 11);

    const struct
    {
        QToolButton* button;
        QString name, text;
        QRect geometry;
    } buttons[] = { { ControlOf<QToolButton>(form, "SpeedButton1"), QStringLiteral("SpeedButton1"),
                        QStringLiteral("Clear"), QRect(8, 200, 73, 25) },
        { ControlOf<QToolButton>(form, "SpeedButton2"), QStringLiteral("SpeedButton2"),
            QStringLiteral("OK"), QRect(128, 200, 65, 25) } };
    for (const auto& expected : buttons) {
        QCOMPARE(form.findChild<QToolButton*>(expected.name), expected.button);
        QCOMPARE(expected.button->text(), expected.text);
        QCOMPARE(expected.button->geometry(), expected.geometry);
        QVERIFY(expected.button->autoRaise());
        // Tab reaches it; a click leaves the focus where it was.
        QCOMPARE(expected.button->focusPolicy(), Qt::TabFocus);
    }
}

void TestLeadersWindow::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("rankLabel");
    QTest::addColumn<int>("rankLeft");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("points");
    // An invalid colour stands for the system's text colour.
    QTest::addColumn<QColor>("color");

    const QColor red(255, 0, 0), green(0, 128, 0), blue(0, 0, 255), plain;
    // clang-format off
    QTest::newRow("1") << 1 << "Label9" << 16 << "Ann" << "1800" << red;
    QTest::newRow("2") << 2 << "Label10" << 16 << "Bob" << "900" << green;
    QTest::newRow("3") << 3 << "Label11" << 16 << "Cy" << "450" << blue;
    QTest::newRow("4") << 4 << "Label12" << 16 << "Dee" << "100" << plain;
    QTest::newRow("5, empty name") << 5 << "Label13" << 16 << "" << "75" << plain;
    QTest::newRow("6, no points") << 6 << "Label14" << 16 << "Fay" << "0" << plain;
    QTest::newRow("7, negative") << 7 << "Label15" << 16 << "Gus" << "-10" << plain;
    QTest::newRow("8") << 8 << "Label3" << 16 << "Hal" << "-20" << plain;
    QTest::newRow("9") << 9 << "Label16" << 16 << "Ivy" << "-30" << plain;
    QTest::newRow("10, lowest number") << 10 << "Label17" << 12 << "Jo" << "-2147483648" << plain;
    // clang-format on
}

void TestLeadersWindow::rows()
{
    QFETCH(int, row);
    QFETCH(QString, rankLabel);
    QFETCH(int, rankLeft);
    QFETCH(QString, name);
    QFETCH(QString, points);
    QFETCH(QColor, color);

    QVERIFY(WriteLeadsFile(Image(Sample())));
    open();
    const auto index = std::size_t(row - 1);
    const int top = 32 + 16 * (row - 1);
    const struct
    {
        QLabel* label;
        QString name, text;
        QPoint pos;
    } expected[] = { { ControlOf<TLeadersTable>(*m_form, "Panel1")->Cell(int(index), 0), rankLabel,
                         QString::number(row), QPoint(rankLeft, top) },
        { ControlOf<TLeadersTable>(*m_form, "Panel1")->Cell(int(index), 1),
            QStringLiteral("Label%1").arg(17 + row), name, QPoint(40, top) },
        { ControlOf<TLeadersTable>(*m_form, "Panel1")->Cell(int(index), 2),
            QStringLiteral("Label%1").arg(27 + row), points, QPoint(136, top) } };
    const QColor textColor
        = color.isValid() ? color : QApplication::palette().color(QPalette::WindowText);
    for (const auto& cell : expected) {
        QCOMPARE(m_form->findChild<QLabel*>(cell.name), cell.label);
        QCOMPARE(cell.label->parentWidget(), ControlOf<TLeadersTable>(*m_form, "Panel1"));
        QCOMPARE(cell.label->text(), cell.text);
        QCOMPARE(cell.label->pos(), cell.pos);
        QCOMPARE(cell.label->palette().color(QPalette::WindowText), textColor);
        // Transparent and sized to the text, so the panel shows around every text.
        QVERIFY(!cell.label->autoFillBackground());
        QCOMPARE(cell.label->size(), cell.label->sizeHint());
    }
}

void TestLeadersWindow::showsTheFileAfreshAtEveryOpening()
{
    QVERIFY(WriteLeadsFile(Image(Sample())));
    open();
    QCOMPARE(shownRows(), Rows(Sample()));
    QCOMPARE(m_leaders->Record(), Sample());

    // Opening it again while it is open only brings it to the front.
    QVERIFY(WriteLeadsFile(Image(Other())));
    m_form->Show();
    QVERIFY(m_form->isVisible());
    QCOMPARE(shownRows(), Rows(Sample()));

    m_form->OkClick();
    open();
    QCOMPARE(shownRows(), Rows(Other()));
    QCOMPARE(m_leaders->Record(), Other());
}

void TestLeadersWindow::gameIsBusyWhileOpen()
{
    // The board and the menu commands wait while the table is up.
    open();
    QCOMPARE(m_game->InputState, InputState::Busy);
    QTest::mouseClick(ControlOf<QToolButton>(*m_form, "SpeedButton2"), Qt::LeftButton);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(m_game->InputState, InputState::Ready);

    // Closing makes the game ready whatever it was when the window opened.
    m_game->InputState = InputState::Busy;
    open();
    QTest::keyClick(m_form.get(), Qt::Key_Return);
    QCOMPARE(m_game->InputState, InputState::Ready);
}

void TestLeadersWindow::clickCloses_data()
{
    QTest::addColumn<QString>("target");
    // Where to click, relative to the target; a null point clicks its middle.
    QTest::addColumn<QPoint>("at");

    // clang-format off
    QTest::newRow("window edge") << QString() << QPoint(202, 234);
    QTest::newRow("panel") << "Panel1" << QPoint(100, 195);
    QTest::newRow("heading") << "Label7" << QPoint();
    QTest::newRow("rank of row 8") << "Label3" << QPoint();
    QTest::newRow("first name") << "Label18" << QPoint();
    QTest::newRow("last points") << "Label37" << QPoint();
    QTest::newRow("OK") << "SpeedButton2" << QPoint();
    // clang-format on
}

void TestLeadersWindow::clickCloses()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);

    QVERIFY(WriteLeadsFile(Image(Sample())));
    open();
    QWidget* widget = target.isEmpty() ? m_form.get() : m_form->findChild<QWidget*>(target);
    QVERIFY(widget);
    QVERIFY(m_form->childAt(widget->mapTo(m_form.get(), at.isNull() ? widget->rect().center() : at))
        == (target.isEmpty() ? nullptr : widget));
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QVERIFY(!m_form->isVisible());
}

void TestLeadersWindow::onlyEnterKeyCloses_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");

    const Qt::KeyboardModifiers none, keypad(Qt::KeypadModifier);
    // clang-format off
    QTest::newRow("Enter") << Qt::Key_Return << none << true;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << keypad << true;
    // With Shift, Enter still types the Enter character; with Ctrl or Alt it types none.
    QTest::newRow("Shift+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Shift+keypad Enter") << Qt::Key_Enter << (keypad | Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    QTest::newRow("Ctrl+keypad Enter") << Qt::Key_Enter << (keypad | Qt::ControlModifier) << false;
    QTest::newRow("Alt+keypad Enter") << Qt::Key_Enter << (keypad | Qt::AltModifier) << false;
    QTest::newRow("Escape") << Qt::Key_Escape << none << false;
    QTest::newRow("Space") << Qt::Key_Space << none << false;
    QTest::newRow("letter") << Qt::Key_A << none << false;
    QTest::newRow("F1") << Qt::Key_F1 << none << false;
    // clang-format on
}

void TestLeadersWindow::onlyEnterKeyCloses()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);

    open();
    QTest::keyClick(m_form.get(), key, modifiers);
    QCOMPARE(m_form->isVisible(), !closes);
    QCOMPARE(m_game->InputState, closes ? InputState::Ready : InputState::Busy);
}

void TestLeadersWindow::windowManagerCloseIsIgnored()
{
    open();
    QVERIFY(!m_form->close());
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_game->InputState, InputState::Busy);
}

void TestLeadersWindow::clear_data()
{
    // What the file holds when "Clear" is pressed (null: there is none), the answer, and the
    // table then shown and on file.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<TLeadersRecord>("expected");

    // clang-format off
    // The file changes while the window is open, so only a reload shows the change.
    QTest::newRow("No reloads the file") << Image(Other()) << MsgResult::No << Other();
    QTest::newRow("Yes empties the table") << Image(Other()) << MsgResult::Yes << DefaultLeaders();
    QTest::newRow("Yes without a file") << QByteArray() << MsgResult::Yes << DefaultLeaders();
    // clang-format on
}

void TestLeadersWindow::clear()
{
    QFETCH(QByteArray, file);
    QFETCH(MsgResult, answer);
    QFETCH(TLeadersRecord, expected);

    QVERIFY(WriteLeadsFile(Image(Sample())));
    open();
    QVERIFY(file.isNull() ? QFile::remove(LeadsFileName) : WriteLeadsFile(file));
    m_boxes->Answers << answer;
    QTest::mouseClick(ControlOf<QToolButton>(*m_form, "SpeedButton1"), Qt::LeftButton);

    // The question, and no other box: a missing file is no failure.
    QCOMPARE(m_boxes->Shown.size(), 1);
    QCOMPARE(m_boxes->Shown[0].Text, QStringLiteral("Are you shure?"));
    QCOMPARE(m_boxes->Shown[0].Caption, QStringLiteral("Tavilo"));
    QCOMPARE(m_boxes->Shown[0].Icon, MsgIcon::Question);
    QCOMPARE(m_boxes->Shown[0].Buttons, MsgButtons::YesNo);
    // Asked over the leaders window, not wherever the window manager puts a box of no window.
    QCOMPARE(m_boxes->Shown[0].Owner, static_cast<QWidget*>(m_form.get()));
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_game->InputState, InputState::Busy);
    QCOMPARE(shownRows(), Rows(expected));
    QCOMPARE(m_leaders->Record(), expected);
    QCOMPARE(ReadLeadsFile(), Image(expected));
}

// The 152 bytes hold names of ten wide letters and points of eleven characters; an edited table
// may hold them all, and each must be shown whole, inside its own column.
void TestLeadersWindow::widestValuesFitTheirColumns()
{
    QVERIFY(WriteLeadsFile(Image(Table({ "WWWWWWWWWW", "MMMMMMMMMM", "@@@@@@@@@@", "Ann", "", "Bob",
                                           "mmmmmmmmmm", "Cy", "Dee", "WMWMWMWMWM" },
        { 2147483647, -2147483647 - 1, -1000000000, 100, 75, 0, -10, -20, -30,
            -2147483647 - 1 }))));
    open();
    const int pointsLeft = ControlOf<TLeadersTable>(*m_form, "Panel1")->Heading(2)->x();
    const int inside = ControlOf<TLeadersTable>(*m_form, "Panel1")->width()
        - 2 * ControlOf<TLeadersTable>(*m_form, "Panel1")->BorderWidth();
    for (std::size_t row = 0; row < 10; ++row) {
        const QLabel* name = ControlOf<TLeadersTable>(*m_form, "Panel1")->Cell(int(row), 1);
        const QLabel* points = ControlOf<TLeadersTable>(*m_form, "Panel1")->Cell(int(row), 2);
        QVERIFY2(name->geometry().right() < pointsLeft, qPrintable(name->text()));
        QVERIFY2(points->geometry().right() < inside, qPrintable(points->text()));
        QCOMPARE(QFontMetrics(name->font()).horizontalAdvance(name->text()) <= name->width(), true);
        QCOMPARE(QFontMetrics(points->font()).horizontalAdvance(points->text()) <= points->width(),
            true);
    }
    QCOMPARE(ControlOf<TLeadersTable>(*m_form, "Panel1")->Cell(1, 2)->text(),
        QStringLiteral("-2147483648"));
    QCOMPARE(ControlOf<TLeadersTable>(*m_form, "Panel1")->Cell(0, 1)->text(),
        QStringLiteral("WWWWWWWWWW"));
    // A value that fits keeps the window's font.
    QCOMPARE(ControlOf<TLeadersTable>(*m_form, "Panel1")->Cell(3, 1)->font(), m_form->font());
}

void TestLeadersWindow::failedLoadIsReportedAndKeepsTheRows()
{
    QVERIFY(WriteLeadsFile(Image(Sample())));
    open();
    m_form->OkClick();
    // A folder in the file's place can be neither read nor recreated, even by root.
    QVERIFY(QFile::remove(LeadsFileName));
    QVERIFY(QDir().mkdir(LeadsFileName));
    m_boxes->Answers << MsgResult::Ok;
    open();
    QCOMPARE(m_boxes->Shown.size(), 1);
    QCOMPARE(m_boxes->Shown[0].Caption, QStringLiteral("Tavilo"));
    QCOMPARE(m_boxes->Shown[0].Icon, MsgIcon::Error);
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_game->InputState, InputState::Busy);
    QCOMPARE(shownRows(), Rows(Sample()));

    // "Clear" cannot delete a folder; it says nothing about that, only about the load.
    m_boxes->Answers << MsgResult::Yes << MsgResult::Ok;
    QTest::mouseClick(ControlOf<QToolButton>(*m_form, "SpeedButton1"), Qt::LeftButton);
    QCOMPARE(m_boxes->Shown.size(), 3);
    QCOMPARE(m_boxes->Shown[2].Icon, MsgIcon::Error);
    QVERIFY(m_form->isVisible());
    QCOMPARE(shownRows(), Rows(Sample()));
}

void TestLeadersWindow::waitsForAnotherCopyAndSaysSo()
{
    // Another copy of the game holds the table for three seconds while it saves. The window
    // waits for that save, answering meanwhile and saying what it waits for, and then shows the
    // table as the other copy left it.
    QVERIFY(WriteLeadsFile(Image(Sample())));
    TRealSystem system;
    TLeadersWaitNotice wait(system, *m_services);
    m_leaders->Wait = &wait;
    m_form = std::make_unique<TLeadersWindow>(*m_services, nullptr, *m_game, *m_leaders);
    const pid_t stalled = StartStalledCopy(3);
    QVERIFY(stalled > 0);

    // Looked at from the event loop, which runs only if the window answers during the wait.
    QString noticeAt1500;
    QTimer::singleShot(1500, [&] {
        if (wait.Notice() && wait.Notice()->isVisible())
            noticeAt1500 = wait.Notice()->text();
    });
    m_form->Show();
    int status = 0;
    QCOMPARE(::waitpid(stalled, &status, 0), stalled);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    QCOMPARE(noticeAt1500,
        QStringLiteral("Waiting for another Tavilo game that is using the leaders table..."));
    QCOMPARE(wait.Notice(), nullptr);
    TLeadersRecord expected = Sample();
    expected.LeaderNames[1] = LeaderName::FromBytes("Stalled");
    expected.LeaderPoints[1] = 7000;
    QCOMPARE(shownRows(), Rows(expected));
    m_form.reset();
}

void TestLeadersWindow::programEndingGivesUpTheWait()
{
    // The player closes the main window while the leaders window waits for another copy that
    // holds the table: the wait ends at once, nothing is written and no failure is reported.
    QVERIFY(WriteLeadsFile(Image(Sample())));
    QVERIFY(BackdateLeadsFile());
    TRealSystem system;
    TLeadersWaitNotice wait(system, *m_services);
    m_leaders->Wait = &wait;
    m_form = std::make_unique<TLeadersWindow>(*m_services, nullptr, *m_game, *m_leaders);
    const pid_t stalled = StartStalledCopy(60);
    QVERIFY(stalled > 0);

    QTimer::singleShot(1500, [this] { m_services->Terminating = true; });
    QElapsedTimer clock;
    clock.start();
    m_form->Show();
    const qint64 waitedMs = clock.elapsed();
    ::kill(stalled, SIGKILL);
    int status = 0;
    QCOMPARE(::waitpid(stalled, &status, 0), stalled);

    QVERIFY2(waitedMs < 30000, QByteArray::number(waitedMs).constData());
    QCOMPARE(m_boxes->Shown.size(), 0);
    QCOMPARE(wait.Notice(), nullptr);
    QCOMPARE(m_leaders->Record(), TLeadersRecord());
    QCOMPARE(ReadLeadsFile(), Image(Sample()));
    QCOMPARE(LeadsFileTime(), LongAgo());
    m_form.reset();
}

QTEST_MAIN(TestLeadersWindow)
#include "tst_leaderswindow.moc"
