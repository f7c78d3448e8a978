// own
#include "leaderstable.h"
#include "leaderstestsupport.h"
#include "leaderswindow.h"
#include "leaderswindowfixture.h"
#include "messageboxes.h"
#include "windowcontrols.h"

// Qt
#include <QTest>
#include <QToolButton>

// Std
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(MsgResult)

// "Clear" on a table the player may not write. Root ignores permissions, so CTest runs this as
// "nobody" when started as root.
class TestLeadersWindowPermissions : public QObject, private LeadersWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clearKeepsAWriteProtectedTable_data();
    void clearKeepsAWriteProtectedTable();
};

void TestLeadersWindowPermissions::initTestCase()
{
    if (geteuid() == 0)
        QFAIL("running as root, which ignores file permissions: run as an unprivileged user");
}

void TestLeadersWindowPermissions::init() { SetUpWindow(); }

void TestLeadersWindowPermissions::cleanup()
{
    const QStringList unexpected = TearDownWindow();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("; "))));
}

void TestLeadersWindowPermissions::clearKeepsAWriteProtectedTable_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::newRow("Yes") << MsgResult::Yes;
    QTest::newRow("No") << MsgResult::No;
}

void TestLeadersWindowPermissions::clearKeepsAWriteProtectedTable()
{
    // The folder would let the player delete the file, but its owner made the table read-only:
    // deleting it would lose the table for good, since the load then writes the default rows.
    QFETCH(MsgResult, answer);
    const QByteArray table = Image(SampleLeaders());
    QVERIFY(WriteLeadsFile(table));
    QVERIFY(BackdateLeadsFile());
    QCOMPARE(chmod(LeadsFileName, 0444), 0);

    // The opening already finds the table protected and says so.
    m_boxes->Answers << MsgResult::Ok;
    m_form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_boxes->Shown.size(), 1);

    m_boxes->Answers << answer << MsgResult::Ok;
    QTest::mouseClick(ControlOf<QToolButton>(*m_form, "SpeedButton1"), Qt::LeftButton);
    QCOMPARE(m_boxes->Shown.size(), 3);
    QCOMPARE(m_boxes->Shown[1].Text, QStringLiteral("Are you shure?"));
    // The refresh reports the protection as the opening did.
    QCOMPARE(m_boxes->Shown[2].Text,
        QStringLiteral("Cannot create file \"Leads.dat\". Permission denied."));
    QCOMPARE(m_boxes->Shown[2].Icon, MsgIcon::Error);
    QVERIFY(m_form->isVisible());

    QCOMPARE(ReadLeadsFile(), table);
    QCOMPARE(LeadsFileTime(), LongAgo());
    QCOMPARE(FolderEntries(), QStringList { LeadsFileName });
    QCOMPARE(QFileInfo(LeadsFileName).permissions() & QFileDevice::WriteUser,
        QFileDevice::Permissions());
}

QTEST_MAIN(TestLeadersWindowPermissions)
#include "tst_leaderswindowpermissions.moc"
