// own
#include "aboutbox.h"
#include "boardtiles.h"
#include "leaderswindow.h"
#include "mainwindow.h"
#include "optionswindow.h"
#include "program.h"
#include "programfixture.h"
#include "windowcontrols.h"

// Qt
#include <QAccessible>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Std
#include <functional>
#include <memory>

// Drives the About box through the running program: what it shows, how it locks the game while
// open, which keys close it, and how its texts and mail link reach the keyboard and screen
// readers.
class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesTheProgramAndItsMaker();
    void gameIsLockedWhileItIsOpen_data();
    void gameIsLockedWhileItIsOpen();
    void keysReachOnlyOk_data();
    void keysReachOnlyOk();
    void mailLinkOpensItsOwnAddressAndLeavesTheBoxOpen();
    void textsAndLinkAreReadAndTheLinkOpensByKeys_data();
    void textsAndLinkAreReadAndTheLinkOpensByKeys();

private:
    std::unique_ptr<ProgramFixture> m_fixture;

    // Both windows are reached through the fixture's running program, so they are valid only
    // between init and cleanup.
    TMainWindow& form1() { return *m_fixture->Running->MainWindow; }
    TAboutBox& form5() { return *m_fixture->Running->AboutBox; }
    // The box's controls, found by the names they are made with.
    template <class Control> Control* control(const char* name)
    {
        // The contents are ensured before the lookup, as findChild finds only children that exist
        // by then.
        form5().EnsureContents();
        auto* found = form5().findChild<Control*>(QLatin1String(name));
        // qFatal ends the whole test run, not just the current test: a missing control means the
        // box is not built as these tests expect.
        if (!found)
            qFatal("the About box has no %s", name);
        return found;
    }
    QLabel* versionLabel() { return control<QLabel>("versionLabel"); }
    QLabel* mailLink() { return control<QLabel>("mailLink"); }
    QPushButton* okButton() { return control<QPushButton>("okButton"); }
    QWidget* iconImage() { return control<QWidget>("icon"); }
    GameState& game() { return m_fixture->Running->Game; }
    void openAbout()
    {
        // The About command is triggered directly rather than through the menu. The box must be
        // visible as soon as the trigger returns, with no events processed in between.
        ControlOf<QAction>(form1(), "aboutCommand")->trigger();
        QVERIFY(form5().isVisible());
    }
};

void TestAboutBox::init()
{
    // Each test gets a fresh program, started before the test runs.
    m_fixture = std::make_unique<ProgramFixture>();
    m_fixture->Start();
}

void TestAboutBox::cleanup()
{
    // Finish comes before the fixture is destroyed, and the fixture is reset before the check. A
    // failing check therefore still leaves no program behind for the next test. The returned list
    // names whatever the fixture found unexpected.
    const QStringList unexpected = m_fixture->Finish();
    m_fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join("; ")));
}

void TestAboutBox::namesTheProgramAndItsMaker()
{
    openAbout();
    QCOMPARE(form5().Caption(), QStringLiteral("About"));
    // A fixed client size of 285 by 157 pixels; the frame is not counted.
    QCOMPARE(form5().size(), QSize(285, 157));
    QVERIFY(form5().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(form5().windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!form5().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(versionLabel()->text().section('\n', 0, 0), QStringLiteral("Tavilo v" TAVILO_VERSION));
    QVERIFY(versionLabel()->text().section('\n', 1).startsWith(QStringLiteral("Copyright")));
    QVERIFY(mailLink()->text().startsWith(QStringLiteral("mailto:")));
    // Pure blue, underlined and with the pointing hand: the link looks and behaves like a link.
    QCOMPARE(mailLink()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(mailLink()->font().underline());
    QCOMPARE(mailLink()->cursor().shape(), Qt::PointingHandCursor);
    // The icon is painted, not left blank.
    const QImage icon = iconImage()->grab().toImage();
    QCOMPARE(icon.size(), QSize(48, 48));
    // Point (24, 10) lies in the upper part of the 48 by 48 icon. It must differ from the window
    // background, so an icon that painted nothing fails here.
    QVERIFY(icon.pixelColor(24, 10) != form5().palette().color(QPalette::Window));
}

void TestAboutBox::gameIsLockedWhileItIsOpen_data()
{
    // false closes the box with OK; true closes it as the title bar's close button does, through
    // close().
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("OK") << false;
    QTest::newRow("title bar's close button") << true;
}

void TestAboutBox::gameIsLockedWhileItIsOpen()
{
    QFETCH(bool, closeButton);
    // The deal before the box opens, so a New command that got through while the box was open
    // would show here.
    const auto faces = game().Faces.Items;
    openAbout();
    QCOMPARE(game().InputState, InputState::Busy);

    // A tile click and the New, Leaders and Options commands are all tried while the box is open;
    // none may take effect.
    ClickTile(form1(), 1);
    ControlOf<QAction>(form1(), "newCommand")->trigger();
    ControlOf<QAction>(form1(), "leadsCommand")->trigger();
    ControlOf<QAction>(form1(), "optionsCommand")->trigger();
    // OpenCell still 0: tile 1 was not turned.
    QCOMPARE(game().OpenCell, 0);
    QVERIFY(game().Faces.Items == faces);
    QVERIFY(!m_fixture->Running->LeadersWindow->isVisible());
    QVERIFY(!m_fixture->Running->OptionsWindow->isVisible());

    // close() returns true only when the close is accepted, as it is for the title bar's button.
    if (closeButton)
        QVERIFY(form5().close());
    else
        QTest::mouseClick(okButton(), Qt::LeftButton);
    QVERIFY(!form5().isVisible());
    QCOMPARE(game().InputState, InputState::Ready);
    // The tile now turns, so the game is unlocked, not merely the box hidden.
    ClickTile(form1(), 1);
    QCOMPARE(game().OpenCell, 1);
    // Hidden, never destroyed: it opens again.
    openAbout();
    QCOMPARE(game().InputState, InputState::Busy);
}

void TestAboutBox::keysReachOnlyOk_data()
{
    // Enter and Space press the focused OK button and close the box; Escape must leave it open.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void TestAboutBox::keysReachOnlyOk()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    openAbout();
    // Key clicks go to the focus widget of the active window, so activation is waited for. OK must
    // hold the focus from the start.
    form5().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &form5());
    QCOMPARE(QApplication::focusWidget(), okButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(form5().isVisible(), !closes);
    // After Escape the focus stays on OK and the game stays locked.
    if (!closes)
        QCOMPARE(QApplication::focusWidget(), okButton());
    QCOMPARE(game().InputState, closes ? InputState::Ready : InputState::Busy);
}

void TestAboutBox::mailLinkOpensItsOwnAddressAndLeavesTheBoxOpen()
{
    openAbout();
    // The fixture's System records each address handed on; after one click it must hold the link's
    // text exactly once.
    QTest::mouseClick(mailLink(), Qt::LeftButton);

    // Handed to the desktop, which starts the mail program.
    QCOMPARE(m_fixture->System.Opened, QStringList { mailLink()->text() });
    // Clicking the link neither closes the box nor unlocks the game.
    QVERIFY(form5().isVisible());
    QCOMPARE(game().InputState, InputState::Busy);
}

void TestAboutBox::textsAndLinkAreReadAndTheLinkOpensByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// A screen reader finds the version, the copyright and the link in the box, Tab reads each in
// turn, and the keyboard opens the link as a click does.
void TestAboutBox::textsAndLinkAreReadAndTheLinkOpensByKeys()
{
    QFETCH(int, key);
    openAbout();
    form5().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &form5());
    QCOMPARE(QApplication::focusWidget(), okButton());

    // Maps every accessible name in the box's tree to its interface. A repeated name replaces the
    // earlier entry, which is enough to show that a name exists.
    QHash<QString, QAccessibleInterface*> found;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
        found.insert(iface->text(QAccessible::Name), iface);
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(&form5()));
    const QString address = mailLink()->text();
    const QString version = versionLabel()->text();
    QVERIFY(version.contains(QStringLiteral("Tavilo v1.3")));
    QVERIFY(version.contains(QStringLiteral("Copyright")));
    // On failure, every name found is printed, joined by "|".
    QVERIFY2(found.contains(version), qPrintable(QStringList(found.keys()).join('|')));
    QVERIFY(found.contains(address));
    QAccessibleInterface* link = found.value(address);
    QCOMPARE(link->role(), QAccessible::Link);
    // Both the link and the version text take the focus, which is what lets Tab reach them below.
    QVERIFY(link->state().focusable);
    QVERIFY(found.value(version)->state().focusable);

    // Tab: the texts, then the link, then OK again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), versionLabel());
    QVERIFY(found.value(version)->state().focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), mailLink());
    QVERIFY(link->state().focused);
    // Enter or Space on the focused link opens it as a click does; the box stays open and the game
    // locked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(m_fixture->System.Opened, QStringList { address });
    QVERIFY(form5().isVisible());
    QCOMPARE(game().InputState, InputState::Busy);

    // A screen reader's "press" opens it too.
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The address is now recorded twice: once from the key, once from the accessible press.
    QCOMPARE(m_fixture->System.Opened, QStringList({ address, address }));

    // From the link, Tab returns to OK, and Enter there closes the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), okButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!form5().isVisible());
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
