// own
#include "accesskeys.h"
#include "bevelpanel.h"
#include "bmpbytes.h"
#include "colors.h"
#include "errorreport.h"
#include "messagebox.h"
#include "messageboxes.h"
#include "pictures.h"
#include "startplatform.h"
#include "tform.h"

// Qt
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Std
#include <cstdlib>
#include <stdexcept>

namespace {

// A window that notes, each time its hide handler runs, whether it was still on the screen.
class HideRecordingForm : public TForm
{
public:
    // A tool window with no owner, centred on the screen, with a client area of 120 x 80; it is
    // not shown until the test calls Show.
    explicit HideRecordingForm(TWindowServices& services)
        : TForm(services, nullptr, TBorderStyle::ToolWindow, TPosition::ScreenCenter, false)
    {
        SetClientSize(120, 80);
    }

    // One entry for each run of FormHide, true when both the widget and its native window were
    // still visible. The test expects exactly one true entry after a hide or a close, and no new
    // entry after a second hide of the hidden window.
    QList<bool> ShownAtHide;

protected:
    void FormHide() override
    {
        // windowHandle() is checked before use because a widget may have no native window; both
        // the widget's and the native window's visibility must hold for the entry to be true.
        ShownAtHide << (isVisible() && windowHandle() && windowHandle()->isVisible());
        // Hiding from inside the handler does not run it again.
        hide();
    }
};

// A window that makes its one label when first shown or used, and notes what it made and when.
class LaterBuiltForm : public TForm
{
public:
    // The constructor makes no label: BuildContents is left to run at the first use of Label1 or
    // at the first showing.
    explicit LaterBuiltForm(TWindowServices& services)
        : TForm(services, nullptr, TBorderStyle::ToolWindow, TPosition::ScreenCenter, false)
    {
        SetClientSize(120, 80);
    }

    // Bound to this form. Reading Label1 before the form is shown is expected to run BuildContents
    // once, so Builds becomes 1 and the label has the form as its parent.
    TContent<QLabel*> Label1 { this };
    // Counts the runs of BuildContents; every path in the tests expects it to stay at 1 once the
    // contents exist, through later showings and uses.
    int Builds = 0;
    // Set by FormShow. It is true only when the label already existed as a child when the show
    // handler ran, which means the contents were made before FormShow.
    bool BuiltAtShow = false;

protected:
    void BuildContents() override
    {
        ++Builds;
        // The new label is stored through Label1, and the next line reads it back through Label1
        // while the build is still running.
        Label1 = new QLabel(QStringLiteral("made"), this);
        // Using a control while the contents are being made does not make them again.
        Label1->setObjectName(QStringLiteral("Label1"));
    }
    // findChild looks up the object name "Label1". The name set in BuildContents is what lets the
    // show handler find the label.
    void FormShow() override { BuiltAtShow = findChild<QLabel*>(QStringLiteral("Label1")); }
};

} // namespace

// Most slots come in pairs: the _data slot fills a table of rows, and the slot of the same name
// runs once for each row through QFETCH.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void fullStopRule_data();
    void fullStopRule();
    void guardReportsFailureAndGoesOn();
    void messageBoxOpensOverItsOwner_data();
    void messageBoxOpensOverItsOwner();
    void accessKeys_data();
    void accessKeys();
    void accessKeysPairLettersByLanguage_data();
    void accessKeysPairLettersByLanguage();
    void accessKeysInParentheses_data();
    void accessKeysInParentheses();
    void typedLetterReachesItsCommand_data();
    void typedLetterReachesItsCommand();
    void pictureNamesMatchWithoutLetterCase_data();
    void pictureNamesMatchWithoutLetterCase();
    void badPictureFilesFailWithTheirName_data();
    void badPictureFilesFailWithTheirName();
    void goodBitmapLoads();
    void hideHandlerRunsBeforeTheWindowGoes_data();
    void hideHandlerRunsBeforeTheWindowGoes();
    void secondaryWindowMinimisedAloneComesBack();
    void contentsAreMadeOnceAtFirstUseOrShowing_data();
    void contentsAreMadeOnceAtFirstUseOrShowing();
    void bevelEdgesAreTheLinesOfOnePixel_data();
    void bevelEdgesAreTheLinesOfOnePixel();
    void windowsKeepTheirSize_data();
    void windowsKeepTheirSize();
    void waylandSessionRunsOnX_data();
    void waylandSessionRunsOnX();
};

void TestPlatform::fullStopRule_data()
{
    // Each row pairs a description with the text expected from WithFullStop. A full stop follows a
    // final letter or digit, and nothing is added after '.', ')', '"', '!' or to an empty text.
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Permission denied"
                            << "Permission denied.";
    QTest::newRow("digit") << "Error 5"
                           << "Error 5.";
    QTest::newRow("full stop") << "Disk full."
                               << "Disk full.";
    QTest::newRow("closing bracket sorts before") << "Failed (disk)"
                                                  << "Failed (disk)";
    QTest::newRow("quote sorts before") << "Cannot open \"a\""
                                        << "Cannot open \"a\"";
    QTest::newRow("exclamation sorts before") << "Stop!"
                                              << "Stop!";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPlatform::fullStopRule()
{
    QFETCH(QString, description);
    QFETCH(QString, shown);
    // The result is compared with the whole expected text, so the description itself must come
    // back unchanged apart from the added full stop.
    QCOMPARE(WithFullStop(description), shown);
}

// A failure in one handler must be told to the player and must not end the program.
void TestPlatform::guardReportsFailureAndGoesOn()
{
    // A box service that records boxes instead of showing them. Answers holds the replies given in
    // turn to the boxes shown, and Shown records each box's text, caption, icon and buttons.
    MessageBoxes boxes;
    boxes.Answers << MsgResult::Ok;
    bool after = false;
    // The exception's what() text becomes the box text, with a full stop added by the rule tested
    // above: "Permission denied" is shown as "Permission denied.".
    Guarded(boxes, [] { throw std::runtime_error("Permission denied"); });
    // This second call shows that Guarded goes on running handlers after a failure. It shows no
    // box, so Shown holds only the first one.
    Guarded(boxes, [&] { after = true; });
    QVERIFY(after);
    QCOMPARE(boxes.Shown.size(), 1);
    QCOMPARE(boxes.Shown[0].Text, QStringLiteral("Permission denied."));
    QCOMPARE(boxes.Shown[0].Caption, QStringLiteral("Tavilo"));
    QCOMPARE(boxes.Shown[0].Icon, MsgIcon::Error);
    QCOMPARE(boxes.Shown[0].Buttons, MsgButtons::Ok);
}

// What the box is given as its owner. None passes nullptr, Control passes a label inside the owner
// window, and HiddenWindow passes the owner window, which was never shown.
enum class BoxOwner { None, Window, Control, HiddenWindow };

void TestPlatform::messageBoxOpensOverItsOwner_data()
{
    QTest::addColumn<BoxOwner>("given");
    QTest::newRow("a shown window") << BoxOwner::Window;
    QTest::newRow("a control of a shown window") << BoxOwner::Control;
    QTest::newRow("no owner") << BoxOwner::None;
    QTest::newRow("a window never shown") << BoxOwner::HiddenWindow;
}

// The real box, as a window manager is given it: a dialog of its owner's window, centred over
// it, wherever the owner stands on the screen.
void TestPlatform::messageBoxOpensOverItsOwner()
{
    QFETCH(BoxOwner, given);
    // The service that opens a real QMessageBox. The window services are built on it, so the forms
    // here use the same boxes.
    TMessageBoxes boxes;
    TWindowServices services { boxes };
    TForm owner(services, nullptr, TBorderStyle::Single, TPosition::ScreenCenter, false);
    owner.SetClientSize(300, 200);
    QLabel control(QStringLiteral("control"), &owner);
    // In the HiddenWindow case Show is skipped, so the owner has no visible native window. Such a
    // box is expected to get neither a parent nor a transient parent.
    if (given != BoxOwner::HiddenWindow) {
        owner.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // Away from the screen's centre, where a box without an owner opens.
        owner.move(20, 30);
    }
    // For the Control case a child label is passed. The expected parent is still &owner, so the
    // box must climb from a control to the control's window.
    QWidget* const asked = given == BoxOwner::None ? nullptr
        : given == BoxOwner::Control               ? static_cast<QWidget*>(&control)
                                                   : &owner;
    // Only a shown window, or a control inside one, counts as an owner. None and HiddenWindow
    // expect nullptr for both the parent and the transient parent.
    const bool owned = given == BoxOwner::Window || given == BoxOwner::Control;

    // Starts at &control, a value that no row expects. If the timer never reads the box, the
    // comparison of parent fails.
    QWidget* parent = &control;
    QWindow* transientParent = nullptr;
    QPoint centre;
    // A zero-time single shot runs inside the modal loop that boxes.Show starts, so the box is
    // open when it is inspected. Clicking Yes ends that loop and lets Show return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        parent = box->parentWidget();
        // The box's native window may not exist, so the handle is checked before its transient
        // parent is read.
        transientParent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        // The frame centre includes the window frame; it is compared with the owner's frame centre
        // below.
        centre = box->frameGeometry().center();
        box->button(QMessageBox::Yes)->click();
    });
    // The fields are the text, the caption, the icon, the buttons and the owner, in that order.
    const MsgResult answer = boxes.Show({ QStringLiteral("Are you shure?"),
        QStringLiteral("Tavilo"), MsgIcon::Question, MsgButtons::YesNo, asked });

    QCOMPARE(answer, MsgResult::Yes);
    QCOMPARE(parent, owned ? static_cast<QWidget*>(&owner) : nullptr);
    QCOMPARE(transientParent, owned ? owner.windowHandle() : nullptr);
    if (owned) {
        // The offset between the box centre and the owner's centre. Up to 2 pixels each way is
        // allowed.
        const QPoint off = centre - owner.frameGeometry().center();
        QVERIFY2(std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2,
            qPrintable(QStringLiteral("%1, %2 off the owner's centre").arg(off.x()).arg(off.y())));
    }
}

void TestPlatform::accessKeys_data()
{
    // Each caption is expected back with "&" before its key. The key is the first character not
    // yet taken by an earlier caption, compared without letter case.
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("menu bar") << QStringList { "Game", "Options", "Help" }
                              << QStringList { "&Game", "&Options", "&Help" };
    QTest::newRow("game menu") << QStringList { "New", "Leads", "-", "Show!", "-", "Exit" }
                               << QStringList { "&New", "&Leads", "-", "&Show!", "-", "&Exit" };
    // "Options" loses O to "Open" and takes p. "Oops" finds O, o and p taken, since case does not
    // count, and takes s.
    QTest::newRow("taken letter moves on") << QStringList { "Open", "Options", "Oops" }
                                           << QStringList { "&Open", "O&ptions", "Oop&s" };
    QTest::newRow("case does not matter")
        << QStringList { "new", "Next" } << QStringList { "&new", "N&ext" };
    // "11" finds '1' taken by "1st" in both of its places, so it stays unmarked, as a caption with
    // no free character does.
    QTest::newRow("digits count") << QStringList { "1st", "11" } << QStringList { "&1st", "11" };
    // "ab" finds a taken by "Ab" and b taken by "Ba", so it stays unmarked. "!?" has no letter or
    // digit to mark.
    QTest::newRow("no free character")
        << QStringList { "Ab", "Ba", "ab", "!?" } << QStringList { "&Ab", "&Ba", "ab", "!?" };
    // The ampersand in the text is doubled so that it shows as itself. The key R is marked before
    // it: "R&D" becomes "&R&&D".
    QTest::newRow("ampersand is text") << QStringList { "R&D" } << QStringList { "&R&&D" };
    // Translated menus: the letters of their own alphabet count, in either case.
    QTest::newRow("Cyrillic") << QStringList { u"Игра"_qs, u"Настройки"_qs, u"Справка"_qs }
                              << QStringList { u"&Игра"_qs, u"&Настройки"_qs, u"&Справка"_qs };
    QTest::newRow("Cyrillic taken in another case") << QStringList { u"Новая"_qs, u"нет"_qs,
        u"-"_qs, u"ВЫХОД"_qs } << QStringList { u"&Новая"_qs, u"н&ет"_qs, u"-"_qs, u"&ВЫХОД"_qs };
    // Final sigma ς and capital Σ count as one letter, so "Σβ" finds Σ taken by "ςα" and moves on
    // to β.
    QTest::newRow("Greek final sigma is sigma")
        << QStringList { u"ςα"_qs, u"Σβ"_qs } << QStringList { u"&ςα"_qs, u"Σ&β"_qs };
    // Without a language, É and E are different keys, so "Ende" keeps E. "éclair" loses é to
    // "Éteindre", since case does not count, and takes c.
    QTest::newRow("accented letters") << QStringList { u"Éteindre"_qs, u"Ende"_qs,
        u"éclair"_qs } << QStringList { u"&Éteindre"_qs, u"&Ende"_qs, u"é&clair"_qs };
    QTest::newRow("punctuation of any script")
        << QStringList { u"«—»"_qs, u"¿¡"_qs } << QStringList { u"«—»"_qs, u"¿¡"_qs };
}

void TestPlatform::accessKeys()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, marked);
    QCOMPARE(AssignAccessKeys(captions), marked);
}

void TestPlatform::accessKeysPairLettersByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("Turkish i is İ, ı is I")
        << "tr" << QStringList { u"İpucu"_qs, u"ipucu"_qs, u"Işık"_qs, u"ılık"_qs }
        << QStringList { u"&İpucu"_qs, u"i&pucu"_qs, u"&Işık"_qs, u"ı&lık"_qs };
    // An accented Greek letter is the same key as the plain one. "Εικόνες" loses Ε to "Έξοδος" and
    // takes ι; then "ϊα" and "Ιβ" find that letter taken and move on.
    QTest::newRow("Greek accent is one key")
        << "el" << QStringList { u"Έξοδος"_qs, u"Εικόνες"_qs, u"ϊα"_qs, u"Ιβ"_qs }
        << QStringList { u"&Έξοδος"_qs, u"Ε&ικόνες"_qs, u"ϊ&α"_qs, u"Ι&β"_qs };
    QTest::newRow("German umlaut is its own key")
        << "de" << QStringList { u"Über"_qs, u"Uhr"_qs } << QStringList { u"&Über"_qs, u"&Uhr"_qs };
    QTest::newRow("French accent is its own key")
        << "fr" << QStringList { u"Éteindre"_qs, u"Ende"_qs }
        << QStringList { u"&Éteindre"_qs, u"&Ende"_qs };
    // Arabic alef with hamza and alef with madda count as plain alef. "اللعبة" and "آخر" find alef
    // taken by "إلغاء" and move on to their second letter.
    QTest::newRow("Arabic alef with hamza is alef")
        << "ar" << QStringList { u"إلغاء"_qs, u"اللعبة"_qs, u"آخر"_qs }
        << QStringList { u"&إلغاء"_qs, u"ا&للعبة"_qs, u"آ&خر"_qs };
}

void TestPlatform::accessKeysPairLettersByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, marked);
    // The language argument chooses which letters count as one key. The English default from
    // accessKeys is what an empty language gives.
    QCOMPARE(AssignAccessKeys(captions, language), marked);
}

void TestPlatform::accessKeysInParentheses_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("written");
    // The keys are chosen from the English captions in written, as accessKeys chooses them, and
    // appended to the translated caption in capitals as "(&X)".
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("Japanese menu bar")
        << "ja" << QStringList { u"ゲーム"_qs, u"オプション"_qs, u"ヘルプ"_qs }
        << QStringList { u"Game"_qs, u"Options"_qs, u"Help"_qs }
        << QStringList { u"ゲーム(&G)"_qs, u"オプション(&O)"_qs, u"ヘルプ(&H)"_qs };
    // The English menu's keys, separators and the keys its later commands take included.
    QTest::newRow("Chinese game menu")
        << "zh_CN"
        << QStringList { u"新游戏"_qs, u"排行榜"_qs, u"-"_qs, u"提示！"_qs, u"-"_qs, u"退出"_qs,
               u"玩家…"_qs, u"图片和文字"_qs, u"图片集…"_qs }
        << QStringList { u"New"_qs, u"Leads"_qs, u"-"_qs, u"Show!"_qs, u"-"_qs, u"Exit"_qs,
               u"Players…"_qs, u"Pictures and words"_qs, u"Picture sets…"_qs }
        << QStringList { u"新游戏(&N)"_qs, u"排行榜(&L)"_qs, u"-"_qs, u"提示！(&S)"_qs, u"-"_qs,
               u"退出(&E)"_qs, u"玩家(&P)…"_qs, u"图片和文字(&I)"_qs, u"图片集(&C)…"_qs };
    // The key goes before a trailing colon, a full-width colon or an ellipsis, so "名前:" becomes
    // "名前(&N):".
    QTest::newRow("before a colon or an ellipsis")
        << "ja" << QStringList { u"名前:"_qs, u"ゲーム："_qs, u"開く..."_qs }
        << QStringList { u"Name:"_qs, u"Game:"_qs, u"Open..."_qs }
        << QStringList { u"名前(&N):"_qs, u"ゲーム(&G)："_qs, u"開く(&O)..."_qs };
    QTest::newRow("Latin letters in the caption")
        << "ko" << QStringList { u"Tavilo 정보"_qs } << QStringList { u"About Tavilo"_qs }
        << QStringList { u"Tavilo 정보(&A)"_qs };
    // "!?" yields no key, so "いい" stays unmarked. "R&D" gives R, and its own ampersand is doubled
    // in the translated caption.
    QTest::newRow("no key in English, none translated")
        << "ja" << QStringList { u"いい"_qs, u"R&D"_qs } << QStringList { u"!?"_qs, u"R&D"_qs }
        << QStringList { u"いい"_qs, u"R&&D(&R)"_qs };
    QTest::newRow("Korean of Korea")
        << "ko_KR" << QStringList { u"게임"_qs } << QStringList { u"Game"_qs }
        << QStringList { u"게임(&G)"_qs };
    // For German the written captions are ignored, and the translated captions take their own
    // first letters.
    QTest::newRow("other languages keep their own letters")
        << "de" << QStringList { u"Neu"_qs, u"Bestenliste"_qs }
        << QStringList { u"New"_qs, u"Leads"_qs } << QStringList { u"&Neu"_qs, u"&Bestenliste"_qs };
}

// Japanese, Chinese and Korean captions carry the English menu's keys, as the desktops of those
// languages write them: typed as Latin letters, whatever the input method.
void TestPlatform::accessKeysInParentheses()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, written);
    QFETCH(QStringList, marked);
    // The three arguments are the captions, the language and the English captions; the result is
    // compared with the marked list as a whole.
    QCOMPARE(AssignAccessKeys(captions, language, written), marked);
}

void TestPlatform::typedLetterReachesItsCommand_data()
{
    // Each row asks whether typing a letter reaches the command whose key is marked in caption:
    // paired letters match, while accented German and French letters are keys of their own.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("reached");
    QTest::newRow("Turkish i") << "tr" << u"&İpucu!"_qs << u"i"_qs << true;
    QTest::newRow("Turkish İ") << "tr" << u"&İpucu!"_qs << u"İ"_qs << true;
    QTest::newRow("Turkish ı is not İ") << "tr" << u"&İpucu!"_qs << u"ı"_qs << false;
    QTest::newRow("Turkish ı is I") << "tr" << u"&Işık"_qs << u"ı"_qs << true;
    QTest::newRow("Turkish i is not I") << "tr" << u"&Işık"_qs << u"i"_qs << false;
    QTest::newRow("Greek ε") << "el" << u"&Έξοδος"_qs << u"ε"_qs << true;
    QTest::newRow("Greek Ε") << "el" << u"&Έξοδος"_qs << u"Ε"_qs << true;
    QTest::newRow("Greek έ") << "el" << u"&Έξοδος"_qs << u"έ"_qs << true;
    QTest::newRow("Greek ε for Ε") << "el" << u"&Επιλογές"_qs << u"έ"_qs << true;
    QTest::newRow("German u is not Ü") << "de" << u"&Über"_qs << u"u"_qs << false;
    QTest::newRow("German ü") << "de" << u"&Über"_qs << u"ü"_qs << true;
    QTest::newRow("French e is not É") << "fr" << u"&Éteindre"_qs << u"e"_qs << false;
    QTest::newRow("French é") << "fr" << u"&Éteindre"_qs << u"é"_qs << true;
    QTest::newRow("English i") << "" << u"&Info"_qs << u"i"_qs << true;
    QTest::newRow("Arabic alef for alef with hamza") << "ar" << u"&إلغاء"_qs << u"ا"_qs << true;
    QTest::newRow("Arabic alef with madda for alef") << "ar" << u"&اللعبة"_qs << u"آ"_qs << true;
    // A full-width Latin letter, as an input method may type it, matches the Latin key in
    // parentheses; a different letter does not.
    QTest::newRow("Japanese full-width g") << "ja" << u"ゲーム(&G)"_qs << u"ｇ"_qs << true;
    QTest::newRow("Korean full-width N") << "ko" << u"새 게임(&N)"_qs << u"Ｎ"_qs << true;
    QTest::newRow("Chinese full-width x is not N") << "zh_CN" << u"新游戏(&N)"_qs << u"ｘ"_qs
                                                   << false;
}

// The letter as a keyboard of the language types it into an open menu: Qt gives the key event
// the letter's text, and the key its capital.
void TestPlatform::typedLetterReachesItsCommand()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(bool, reached);
    QMenu menu;
    // The matching rule for the language is installed on the menu before its actions are added.
    MatchAccessKeysIn(&menu, language);
    // A second action with a digit key, so the menu holds more than the tested command and a typed
    // letter has to pick the command by its key.
    menu.addAction(u"&0"_qs);
    QAction* command = menu.addAction(caption);
    bool triggered = false;
    connect(command, &QAction::triggered, this, [&triggered] { triggered = true; });
    // The menu is popped up and exposed, since the key press is sent to the shown menu.
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The key code is the unicode value of the capital of the typed character, and the typed text
    // goes with it; for "ｇ" the key is the value of "Ｇ".
    QTest::sendKeyEvent(
        QTest::Press, &menu, Qt::Key(typed.toUpper().front().unicode()), typed, Qt::NoModifier);
    QCOMPARE(triggered, reached);
}

void TestPlatform::pictureNamesMatchWithoutLetterCase_data()
{
    // asked is the path requested, found the path expected back, and files the empty files created
    // inside the temporary folder.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QStringList>("files");
    const QStringList back { QStringLiteral("Gfx/Animals/Space.bmp") };
    QTest::newRow("exact") << "Gfx/Animals/Space.bmp"
                           << "Gfx/Animals/Space.bmp" << back;
    QTest::newRow("file name") << "Gfx/Animals/SPACE.bmp"
                               << "Gfx/Animals/Space.bmp" << back;
    QTest::newRow("every level") << "gfx/ANIMALS/space.BMP"
                                 << "Gfx/Animals/Space.bmp" << back;
    // When no file matches, the path comes back exactly as asked, and the same holds for a missing
    // folder or an empty folder name.
    QTest::newRow("missing file") << "Gfx/Animals/7.bmp"
                                  << "Gfx/Animals/7.bmp" << back;
    QTest::newRow("missing folder") << "Gfx/Plants/Space.bmp"
                                    << "Gfx/Plants/Space.bmp" << back;
    QTest::newRow("empty set name") << "Gfx//space.bmp"
                                    << "Gfx//space.bmp" << back;
    // Several files match without case. The first by name wins: "SPACE.bmp" sorts before
    // "space.bmp" in character order, while "Spaces.bmp" and "SPACE.bm" do not match at all.
    QTest::newRow("several spellings, the first by name")
        << "Gfx/Animals/Space.BMP"
        << "Gfx/Animals/SPACE.bmp"
        << QStringList { "Gfx/Animals/SPACE.bmp", "Gfx/Animals/Spaces.bmp", "Gfx/Animals/SPACE.bm",
               "Gfx/Animals/space.bmp" };
}

void TestPlatform::pictureNamesMatchWithoutLetterCase()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    QFETCH(QStringList, files);
    QTemporaryDir dir;
    // Only Gfx/Animals is made, so the Plants row has a folder level that nothing matches.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Gfx/Animals")));
    for (const QString& name : files) {
        // Empty files are enough: only their names are looked up.
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Both sides go through dir.filePath, so whole paths are compared, including the temporary
    // folder's own part.
    QCOMPARE(FindFileNoCase(dir.filePath(asked)), dir.filePath(found));
}

namespace {

// The 54-byte headers of a 24-bit BMP declaring width x height, followed by pixelBytes zeros.
QByteArray Bmp(qint32 width, qint32 height, int pixelBytes)
{
    // pixelBytes need not fit width and height, so the rows below can declare pictures whose
    // pixels the file does not hold.
    return BmpBytes(width, height, 24, 0, pixelBytes);
}

// A 32-bit BMP whose pixels are read through bit masks (compression BI_BITFIELDS): its rows are
// as plain as uncompressed ones, so the file must hold them all.
QByteArray BitFieldsBmp(qint32 width, qint32 height, int pixelBytes)
{
    // 12 more bytes for three 4-byte masks, placed straight after the 54 bytes of headers. The
    // pixel offset at byte 10 therefore moves to 66.
    QByteArray data = Bmp(width, height, 12 + pixelBytes);
    auto* b = reinterpret_cast<uchar*>(data.data());
    qToLittleEndian<quint32>(54 + 12, b + 10);
    // In the info header, byte 28 holds the bits per pixel and byte 30 the compression.
    qToLittleEndian<quint16>(32, b + 28);
    constexpr quint32 BitFields = 3;
    qToLittleEndian<quint32>(BitFields, b + 30);
    // The red, green and blue masks, in that order, at bytes 54, 58 and 62.
    qToLittleEndian<quint32>(0xFF0000, b + 54);
    qToLittleEndian<quint32>(0x00FF00, b + 58);
    qToLittleEndian<quint32>(0x0000FF, b + 62);
    return data;
}

} // namespace

void TestPlatform::badPictureFilesFailWithTheirName_data()
{
    // reason is text the error must hold besides the file's path. exists false leaves the file
    // unwritten.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("reason");
    // The missing file's error carries the system's text for a file that is not there.
    QTest::newRow("missing") << QByteArray() << false << "No such file or directory";
    QTest::newRow("empty") << QByteArray() << true << "is not a valid bitmap";
    QTest::newRow("not a bitmap") << QByteArray("GIF89a and so on, not a bitmap at all") << true
                                  << "is not a valid bitmap";
    QTest::newRow("truncated header") << Bmp(2, 2, 16).left(20) << true << "is not a valid bitmap";
    // The size alone is enough to refuse a picture, with the size said.
    QTest::newRow("enormous size, cut inside the info header")
        << Bmp(100000, 100000, 16).left(40) << true << "it is 100000 x 100000 pixels";
    // Decoding this would ask for gigabytes; it must be refused from the header.
    QTest::newRow("enormous size") << Bmp(100000, 100000, 16) << true << "is not a valid bitmap";
    QTest::newRow("negative width") << Bmp(-5, 5, 100) << true << "is not a valid bitmap";
    // 64 x 64 at 24 bits needs 64 rows of 192 bytes, 12288 in all; the file holds 10.
    QTest::newRow("pixels cut short") << Bmp(64, 64, 10) << true << "is not a valid bitmap";
    // 4096 x 4096 at 4 bytes a pixel needs 67,108,864 bytes; only 10 follow the masks.
    QTest::newRow("bit-field pixels cut short")
        << BitFieldsBmp(4096, 4096, 10) << true << "is not a valid bitmap";
    // Run-length encoded pixels have no size in the headers, but they cannot start past the end.
    QTest::newRow("encoded pixels past the end") << [] {
        QByteArray data = Bmp(4096, 4096, 64);
        auto* b = reinterpret_cast<uchar*>(data.data());
        // The pixel offset equals the file size, so the encoded pixels would start exactly at the
        // end of the file. The next lines set 8 bits per pixel and compression 1.
        qToLittleEndian<quint32>(quint32(data.size()), b + 10);
        qToLittleEndian<quint16>(8, b + 28);
        constexpr quint32 RunLength8 = 1;
        qToLittleEndian<quint32>(RunLength8, b + 30);
        return data;
    }() << true << "is not a valid bitmap";
    // The headers of encoded pixels declare how many bytes they take: the file must hold them.
    QTest::newRow("encoded pixels cut short") << [] {
        QByteArray data = Bmp(4096, 4096, 1024 + 8);
        auto* b = reinterpret_cast<uchar*>(data.data());
        // The pixels start after 1024 bytes of palette room, and byte 34 declares 100000 bytes of
        // encoded pixels while only 8 follow.
        qToLittleEndian<quint32>(54 + 1024, b + 10);
        qToLittleEndian<quint16>(8, b + 28);
        constexpr quint32 RunLength8 = 1;
        qToLittleEndian<quint32>(RunLength8, b + 30);
        qToLittleEndian<quint32>(100000, b + 34);
        // Four pairs of 0x10 and 0x01: in 8-bit run-length encoding each pair is a run of 16
        // pixels of palette index 1.
        for (int i = 0; i < 8; i += 2) {
            b[54 + 1024 + i] = 0x10;
            b[54 + 1024 + i + 1] = 0x01;
        }
        return data;
    }() << true << "is not a valid bitmap";
    QTest::newRow("no bits per pixel") << [] {
        QByteArray data = Bmp(4, 4, 64);
        // Bits per pixel set to zero, with everything else a valid 4 x 4 picture.
        qToLittleEndian<quint16>(0, reinterpret_cast<uchar*>(data.data()) + 28);
        return data;
    }() << true << "is not a valid bitmap";
}

void TestPlatform::badPictureFilesFailWithTheirName()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("7.bmp"));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Every row must throw EPictureError; a normal return reaches QFAIL.
    try {
        LoadBitmapFile(path);
        QFAIL("a bad picture loaded");
    } catch (const EPictureError& failure) {
        const QString text = QString::fromUtf8(failure.what());
        // The path and the reason are each checked as parts of the error's text, so other wording
        // around them may change.
        QVERIFY2(text.contains(path), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
    }
}

void TestPlatform::goodBitmapLoads()
{
    QTemporaryDir dir;
    QImage picture(3, 2, QImage::Format_RGB888);
    picture.fill(QColor(10, 200, 30));
    QVERIFY(picture.save(dir.filePath(QStringLiteral("Face.bmp")), "BMP"));
    // Saved as "Face.bmp" but loaded as "FACE.BMP", so loading also finds names without letter
    // case.
    const QImage loaded = LoadBitmapFile(dir.filePath(QStringLiteral("FACE.BMP")));
    QCOMPARE(loaded.size(), QSize(3, 2));
    QCOMPARE(loaded.pixelColor(2, 1), QColor(10, 200, 30));

    // Pixels read through bit masks load like any others when the file holds them all.
    QFile masked(dir.filePath(QStringLiteral("Masked.bmp")));
    QVERIFY(masked.open(QIODevice::WriteOnly));
    // 3 x 2 pixels at 4 bytes each is 24 bytes. Rows of 12 bytes are already multiples of 4, so no
    // padding is needed.
    masked.write(BitFieldsBmp(3, 2, 3 * 2 * 4));
    masked.close();
    QCOMPARE(LoadBitmapFile(masked.fileName()).size(), QSize(3, 2));

    // The oldest kind of bitmap, with a 12-byte info header of 16-bit sizes: 3 x 2 at 24 bits,
    // rows of 12 bytes, its top row green.
    QByteArray old(26 + 2 * 12, '\0');
    auto* b = reinterpret_cast<uchar*>(old.data());
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(old.size()), b + 2);
    qToLittleEndian<quint32>(26, b + 10);
    // A header size of 12 marks the core header, whose width and height at bytes 18 and 20 are
    // 16-bit. Planes and bits per pixel follow at 22 and 24.
    qToLittleEndian<quint32>(12, b + 14);
    qToLittleEndian<quint16>(3, b + 18);
    qToLittleEndian<quint16>(2, b + 20);
    qToLittleEndian<quint16>(1, b + 22);
    qToLittleEndian<quint16>(24, b + 24);
    // Rows are stored bottom up, so the second stored row, at 26 + 12, is the top row; byte 1 of
    // each blue-green-red triple is green.
    for (int x = 0; x < 3; ++x)
        b[26 + 12 + 3 * x + 1] = 200;
    QFile core(dir.filePath(QStringLiteral("Core.bmp")));
    QVERIFY(core.open(QIODevice::WriteOnly));
    core.write(old);
    core.close();
    const QImage oldLoaded = LoadBitmapFile(core.fileName());
    QCOMPARE(oldLoaded.size(), QSize(3, 2));
    QCOMPARE(oldLoaded.pixelColor(2, 0), QColor(0, 200, 0));
    // The bottom row was left as zeros and loads black.
    QCOMPARE(oldLoaded.pixelColor(2, 1), QColor(0, 0, 0));
}

void TestPlatform::hideHandlerRunsBeforeTheWindowGoes_data()
{
    // byClose chooses between close() and hide(); both must run FormHide exactly once while the
    // window is still shown.
    QTest::addColumn<bool>("byClose");
    QTest::newRow("hidden") << false;
    QTest::newRow("closed") << true;
}

void TestPlatform::hideHandlerRunsBeforeTheWindowGoes()
{
    // What the handler does (a message, a new game) happens while the window is still there.
    QFETCH(bool, byClose);
    MessageBoxes boxes;
    TWindowServices services { boxes };
    HideRecordingForm form(services);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // close() returns whether the window accepted closing, so the close path also checks that it
    // was not refused.
    if (byClose)
        QVERIFY(form.close());
    else
        form.hide();
    QVERIFY(!form.isVisible());
    QCOMPARE(form.ShownAtHide, QList<bool> { true });
    // Hiding the already hidden window must not run the handler again.
    form.hide();
    QCOMPARE(form.ShownAtHide.size(), 1);
}

void TestPlatform::secondaryWindowMinimisedAloneComesBack()
{
    // A window manager may draw a minimise button on a window that has none. A secondary window
    // that holds the game busy would then be out of reach, so it comes back; minimised together
    // with its owner, it stays with it.
    MessageBoxes boxes;
    TWindowServices services { boxes };
    TForm owner(services, nullptr, TBorderStyle::Single, TPosition::ScreenCenter, false);
    owner.SetClientSize(300, 200);
    // The secondary window is owned by owner and centred on it.
    TForm secondary(
        services, &owner, TBorderStyle::ToolWindowNoIcons, TPosition::OwnerFormCenter, true);
    secondary.SetClientSize(100, 50);
    owner.Show();
    secondary.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&secondary));

    // Minimised on its own, the secondary window must restore itself; QTRY_VERIFY polls while
    // events run until it does.
    secondary.setWindowState(secondary.windowState() | Qt::WindowMinimized);
    QTRY_VERIFY(!secondary.isMinimized());
    QVERIFY(secondary.isVisible());

    // Here the owner is minimised first, then the secondary window, which must stay minimised.
    owner.setWindowState(owner.windowState() | Qt::WindowMinimized);
    secondary.setWindowState(secondary.windowState() | Qt::WindowMinimized);
    // Whatever the window queued in answer has run by now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(secondary.isMinimized());
}

void TestPlatform::contentsAreMadeOnceAtFirstUseOrShowing_data()
{
    QTest::addColumn<bool>("usedFirst");
    QTest::newRow("shown first") << false;
    QTest::newRow("used first") << true;
}

void TestPlatform::contentsAreMadeOnceAtFirstUseOrShowing()
{
    QFETCH(bool, usedFirst);
    MessageBoxes boxes;
    TWindowServices services { boxes };
    // Nothing is built by construction; Builds stays 0 and the form has no label child until first
    // use or showing.
    LaterBuiltForm form(services);
    QStringList done;
    // The callback reads the first label child, so it must run only after the build; it adds
    // "made" exactly once.
    form.WhenContentsBuilt([&] { done << form.findChild<QLabel*>()->text(); });
    QCOMPARE(form.Builds, 0);
    QVERIFY(!form.findChild<QLabel*>());

    if (usedFirst) {
        // Reading Label1 before the form is shown triggers the build, whose label has the form as
        // parent.
        const QLabel* label = form.Label1;
        QVERIFY(label);
        QCOMPARE(label->parent(), &form);
        QCOMPARE(form.Builds, 1);
        QCOMPARE(done, QStringList { QStringLiteral("made") });
    }
    // Show builds the contents if they are not built yet, so both paths end with one build.
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.Builds, 1);
    // true only if the label existed when FormShow ran, so the build came before the show handler.
    QVERIFY(form.BuiltAtShow);
    // Made before the window was shown, the label is shown with it.
    QVERIFY(form.Label1->isVisible());
    QCOMPARE(done, QStringList { QStringLiteral("made") });

    // Once the contents are made, a later request runs at once; nothing is made again.
    form.WhenContentsBuilt([&] { done << QStringLiteral("later"); });
    // The later callback ran during the WhenContentsBuilt call itself, before this line.
    QCOMPARE(done, (QStringList { QStringLiteral("made"), QStringLiteral("later") }));
    form.hide();
    // Hiding and showing again leaves Builds at 1.
    form.Show();
    QCOMPARE(form.Builds, 1);
}

void TestPlatform::bevelEdgesAreTheLinesOfOnePixel_data()
{
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    // The bevels go into the table as ints and are cast back to TBevel in the test.
    QTest::newRow("raised, lowered") << int(TBevel::Raised) << int(TBevel::Lowered);
    QTest::newRow("lowered, lowered") << int(TBevel::Lowered) << int(TBevel::Lowered);
    QTest::newRow("raised, none") << int(TBevel::Raised) << int(TBevel::None);
    QTest::newRow("none, raised") << int(TBevel::None) << int(TBevel::Raised);
}

void TestPlatform::bevelEdgesAreTheLinesOfOnePixel()
{
    // The edges are drawn as a pen of one pixel draws the lines from corner to corner: top and
    // left first in the light or dark colour, then bottom and right over their corners.
    QFETCH(int, outer);
    QFETCH(int, inner);
    // The panel has no parent and is never shown; grab() draws it at its size.
    TBevelPanel panel(nullptr);
    panel.BevelOuter = TBevel(outer);
    panel.BevelInner = TBevel(inner);
    panel.SetColor(QColor(192, 192, 192));
    // 9 x 7 keeps every pixel checkable. With two bevels, the inner ring lies on the 7 x 5
    // rectangle one pixel in.
    panel.resize(9, 7);
    const QImage drawn = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The expected picture is drawn with QPainter: the fill first, then each bevel as a ring of
    // one-pixel lines.
    QImage expected(panel.size(), QImage::Format_RGB32);
    QPainter painter(&expected);
    QRect rect = expected.rect();
    painter.fillRect(rect, QColor(192, 192, 192));
    for (const TBevel bevel : { TBevel(outer), TBevel(inner) }) {
        if (bevel == TBevel::None)
            continue;
        const QColor topLeft = bevel == TBevel::Raised ? clBtnHighlight : clBtnShadow;
        // Raised draws light at top and left and dark at bottom and right; lowered swaps them.
        const QColor bottomRight = bevel == TBevel::Raised ? clBtnShadow : clBtnHighlight;
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        // The bottom and right lines come last, so the bottom-left and top-right corners take the
        // bottom-right colour.
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        // The next bevel is drawn one pixel inside this one; a None bevel is skipped and takes no
        // ring.
        rect.adjust(1, 1, -1, -1);
    }
    // The painter is ended before the image is compared.
    painter.end();
    QCOMPARE(drawn, expected);
}

void TestPlatform::windowsKeepTheirSize_data()
{
    QTest::addColumn<bool>("secondary");
    // A secondary row tests the owned window instead of the main one, in the given state.
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("main window maximised") << false << Qt::WindowMaximized;
    QTest::newRow("main window full screen") << false << Qt::WindowFullScreen;
    QTest::newRow("secondary window maximised") << true << Qt::WindowMaximized;
}

void TestPlatform::windowsKeepTheirSize()
{
    // A maximise button drawn by the platform (Qt's own title bar on Wayland) would move a fixed
    // window into the corner of the screen; the window stays as it was.
    QFETCH(bool, secondary);
    QFETCH(Qt::WindowState, state);
    MessageBoxes boxes;
    TWindowServices services { boxes };
    TForm owner(services, nullptr, TBorderStyle::Single, TPosition::ScreenCenter, false);
    owner.SetClientSize(300, 200);
    TForm other(services, &owner, TBorderStyle::ToolWindow, TPosition::OwnerFormCenter, true);
    other.SetClientSize(100, 50);
    owner.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // form is the window under test; the secondary window is shown only when it is the one tested.
    TForm& form = secondary ? other : owner;
    if (secondary) {
        other.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
    }
    // The geometry before the state change, which the window must get back.
    const QRect before = form.geometry();

    form.setWindowState(state);
    // QTRY polls as events run: the state must fall back to none and the geometry to what it was.
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(form.geometry(), before);
}

void TestPlatform::waylandSessionRunsOnX_data()
{
    // The columns are the Wayland display, the session type, the X display, the player's platform,
    // whether a platform argument was given, and the platform expected, empty for none.
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("xDisplay");
    QTest::addColumn<QByteArray>("playerPlatform");
    QTest::addColumn<bool>("platformArgument");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("GNOME on Wayland")
        << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0") << QByteArray()
        << false << QByteArray("xcb");
    QTest::newRow("Wayland display alone named")
        << QByteArray("wayland-0") << QByteArray() << QByteArray(":0") << QByteArray() << false
        << QByteArray("xcb");
    QTest::newRow("session type alone") << QByteArray() << QByteArray("wayland") << QByteArray(":1")
                                        << QByteArray() << false << QByteArray("xcb");
    // An empty platform set by the player counts as none, so xcb is still chosen.
    QTest::newRow("empty platform is none")
        << QByteArray("wayland-0") << QByteArray() << QByteArray(":0") << QByteArray("") << false
        << QByteArray("xcb");
    // xcb is chosen only when there is an X display, a Wayland display or a Wayland session type,
    // no platform chosen by the player and no platform argument.
    QTest::newRow("no X display") << QByteArray("wayland-0") << QByteArray("wayland")
                                  << QByteArray() << QByteArray() << false << QByteArray();
    QTest::newRow("player's platform")
        << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
        << QByteArray("wayland") << false << QByteArray();
    QTest::newRow("player's argument") << QByteArray("wayland-0") << QByteArray("wayland")
                                       << QByteArray(":0") << QByteArray() << true << QByteArray();
    QTest::newRow("X session") << QByteArray() << QByteArray("x11") << QByteArray(":0")
                               << QByteArray() << false << QByteArray();
}

void TestPlatform::waylandSessionRunsOnX()
{
    // Natively on Wayland nothing can be centred or kept on top; a player's own choice still wins.
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, xDisplay);
    QFETCH(QByteArray, playerPlatform);
    QFETCH(bool, platformArgument);
    QFETCH(QByteArray, chosen);
    // The fields are passed in the order of the columns.
    QCOMPARE(
        ChosenPlatform({ waylandDisplay, sessionType, xDisplay, playerPlatform, platformArgument }),
        chosen);
}

// QTEST_MAIN makes a QApplication, which the tests here need for the windows, menus and boxes they
// show.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
