// own
#include "aboutbox.h"
#include "accesskeys.h"
#include "board.h"
#include "boardaccessibility.h"
#include "facenames.h"
#include "language.h"
#include "leaderstable.h"
#include "leaderswindow.h"
#include "mainwindow.h"
#include "mirroring.h"
#include "nameentry.h"
#include "optionswindow.h"
#include "picturesetswindow.h"
#include "playerswindow.h"
#include "programfixture.h"
#include "rxslider.h"
#include "scoreboard.h"
#include "system.h"
#include "windowcontrols.h"

// Qt
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <QTranslator>

// Std
#include <memory>
#include <set>

// The windows in each language the program speaks: they show its texts, English and the C
// locale exactly the texts as they always were, and every text fits the room the fixed layout
// gives it, since a window never grows and a text is never cut.

namespace {

// Points, Options' caption, its group box, "Delay", About's caption, "Clear", the name entry's
// caption and the question before the table is cleared.
using Texts = QStringList;

// Builds an environment that holds only the variables a test row names, from a space-separated
// list of NAME=value pairs. For example, "LANGUAGE=de LANG=en_US.UTF-8" gives LANGUAGE=de and
// LANG=en_US.UTF-8. ChooseLanguage therefore never sees the variables of the shell that runs the
// tests.
QProcessEnvironment Environment(const QString& variables)
{
    QProcessEnvironment environment;
    // SkipEmptyParts keeps doubled or trailing spaces from adding empty entries.
    for (const QString& variable : variables.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The name is everything before the first '=' and the value is everything after it, so a
        // value may itself contain '='.
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    return environment;
}

// Uninstalls and deletes every QTranslator that is a child of the application object, including
// the one StartIn creates for Qt's own texts. Without this, one row's language would still be in
// force for the next row.
void RemoveTranslations()
{
    // findChildren searches recursively and returns its own list, so deleting the translators
    // cannot disturb the loop.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        // The translator is taken out of the application's list before it is destroyed, so the
        // application keeps no pointer to a deleted translator.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Gives the text as it is drawn: single ampersands, which only mark access keys, are dropped and a
// doubled one is kept as one. For example, "Tom && &Jerry" becomes "Tom & Jerry".
QString Plain(QString text)
{
    // Each "&&" is parked as a control character first, so the removal of single ampersands leaves
    // it alone; afterwards it is turned back into one '&'.
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Measures the drawn text in the widget's font and returns the width of its widest line in pixels.
// An empty text gives 0.
int TextWidth(const QWidget* widget, const QString& text)
{
    int widest = 0;
    // Each line is measured separately because a label breaks its text at '\n'. For "Line one\nA
    // longer line two", the result is the width of the second line.
    for (const QString& line : Plain(text).split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// Where widget lies as in a left-to-right window: its place in a right-to-left one mirrored back
// within its parent, so one room check serves both directions.
QRect Logical(const QWidget* widget)
{
    const QRect placed = widget->geometry();
    if (!widget->isRightToLeft())
        return placed;
    // The widget must have a parent when it is right to left. In a parent 300 wide, a child at x
    // 250 that is 40 wide lies logically at 300 - 250 - 40 = 10, the same distance from the
    // starting edge.
    const int width = widget->parentWidget()->width();
    return { width - placed.x() - placed.width(), placed.y(), placed.width(), placed.height() };
}

// A button's text within its own rectangle, with a few pixels for its frame.
void CheckButton(const QAbstractButton* button)
{
    // The text may use the button's width less this margin on both sides; a button 81 wide leaves
    // 75 pixels for its text.
    constexpr int frame = 3;
    QVERIFY2(TextWidth(button, button->text()) <= button->width() - 2 * frame,
        qPrintable(button->text()));
    // One line of the button's font must also fit its height less both margins; a button 25 high
    // allows lines up to 19 pixels.
    QVERIFY2(
        button->fontMetrics().height() <= button->height() - 2 * frame, qPrintable(button->text()));
}

// A label that sizes itself, within the room up to right and bottom in its parent, both counted
// as in a left-to-right window.
void CheckLabel(QLabel* label, int right, int bottom)
{
    // The label is sized to its text before its place is read, so a text set just before the call
    // is the one that gets checked.
    FitToContents(label);
    const QRect placed = Logical(label);
    // right and bottom are exclusive, because QRect::right() is the last pixel column. The failure
    // message shows the label's last column against the last column it may use.
    QVERIFY2(placed.left() >= 0 && placed.right() < right,
        qPrintable(
            QStringLiteral("%1: %2 > %3").arg(label->text()).arg(placed.right()).arg(right - 1)));
    QVERIFY2(placed.bottom() < bottom, qPrintable(label->text()));
}

// The families that draw text in label's font, as Qt lays it out with its fallbacks.
std::set<QString> DrawingFamilies(const QLabel& label, const QString& text)
{
    // Lays the text out as a single line in the label's font. Qt splits the text into glyph runs,
    // one for each font it uses, including any fallback font for characters the label's font
    // lacks.
    QTextLayout layout(text, label.font());
    layout.beginLayout();
    // A line must be created between beginLayout and endLayout, or the layout has no glyph runs to
    // report.
    layout.createLine();
    layout.endLayout();
    std::set<QString> families;
    // Runs that share a family collapse into one set entry, so the set's size is the number of
    // distinct families used.
    for (const QGlyphRun& run : layout.glyphRuns())
        families.insert(run.rawFont().familyName());
    return families;
}

// The character a caption's single ampersand marks, or none.
QChar KeyOf(const QString& caption)
{
    // Returns the character after the first ampersand that is not doubled. For example, "B&eenden"
    // gives 'e' and "ゲーム(&G)" gives 'G'. A caption with no such ampersand, or one whose last
    // character is a single '&', gives a null QChar.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (caption.at(i + 1) != QLatin1Char('&'))
                return caption.at(i + 1);
            // Together with the loop's own increment, this skips both characters of "&&", so "Save
            // && E&xit" yields 'x' rather than '&'.
            ++i;
        }
    }
    return {};
}

} // namespace

// Each private slot is a test; a slot with a matching _data slot runs once for each row that slot
// adds. Qt Test calls init before every run and cleanup after it, so each row starts a fresh
// program in its own language.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowsShowTheLanguage_data();
    void windowsShowTheLanguage();
    void everyCommandHasItsOwnKey_data();
    void everyCommandHasItsOwnKey();
    void everyTextFitsItsRoom_data();
    void everyTextFitsItsRoom();
    void scoreIsDrawnInOneFont_data();
    void scoreIsDrawnInOneFont();
    void facesAreNamedInTheLanguage_data();
    void facesAreNamedInTheLanguage();
    void bundledSetsAreNamedInTheLanguage_data();
    void bundledSetsAreNamedInTheLanguage();
    void windowsRunInTheLanguagesDirection_data();
    void windowsRunInTheLanguagesDirection();
    void fixedControlsMirror_data();
    void fixedControlsMirror();
    void boardReadsFromItsStartingEdge_data();
    void boardReadsFromItsStartingEdge();
    void arrowsMoveAsTheyPoint_data();
    void arrowsMoveAsTheyPoint();
    void scoreboardReadsFromItsStartingEdge_data();
    void scoreboardReadsFromItsStartingEdge();

private:
    // Starts the program in the environment's language; with qtTexts, Qt's own translation into
    // that language is put in force before the program's.
    void StartIn(const QString& variables, const QString& qtTexts = QString());

    // Created in init and destroyed in cleanup. StartIn sets its Language before Start, and the
    // tests read the started program through Running and the recorded message boxes through Boxes.
    std::unique_ptr<ProgramFixture> m_program;
};

// A new fixture for each test row, so no window or game state carries over from a previous
// language.
void TestTranslations::init() { m_program = std::make_unique<ProgramFixture>(); }

void TestTranslations::cleanup()
{
    // The fixture's unexpected messages are collected before it is destroyed, since its report is
    // gone after reset.
    const QStringList unexpected = m_program->Finish();
    m_program.reset();
    RemoveTranslations();
    // This check comes last. A failing QVERIFY returns from cleanup, and the fixture and
    // translators must already be torn down by then.
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

// The order matters: old translators go first, then Qt's own translation if the row asks for one,
// then the program's language is chosen and its translations installed. Start comes last so the
// windows are built with every translation already in force.
void TestTranslations::StartIn(const QString& variables, const QString& qtTexts)
{
    RemoveTranslations();
    if (!qtTexts.isEmpty()) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // Loads Qt's base translation for the given language, for example "qtbase_ar", from Qt's
        // installed translations folder. The row fails if that file cannot be loaded.
        QVERIFY(translator->load(QStringLiteral("qtbase_") + qtTexts,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(translator);
    }
    // The choice is kept in the fixture so a test can look up the language that was picked, as
    // everyCommandHasItsOwnKey does.
    m_program->Language = ChooseLanguage(Environment(variables));
    // The row fails if the program's translation for the chosen language cannot be installed.
    QVERIFY(InstallTranslations(m_program->Language));
    m_program->Start();
}

// Each row gives the environment, the exact menu-bar titles, the game menu's four own commands
// with their ampersands, and nine texts. The ninth text is the start set's name, which the main
// window's caption shows.
void TestTranslations::windowsShowTheLanguage_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QStringList>("menuBar");
    QTest::addColumn<QStringList>("gameMenu");
    QTest::addColumn<Texts>("texts");

    // English and the C locale share the same rows: both must show the untranslated texts exactly.
    QTest::newRow("English") << "LANG=en_US.UTF-8"
                             << QStringList { u"&Game"_qs, u"&Options"_qs, u"&Help"_qs }
                             << QStringList { u"&New"_qs, u"&Leads"_qs, u"&Show!"_qs, u"&Exit"_qs }
                             << Texts { u"Points"_qs, u"Options"_qs, u"Stones"_qs, u"Delay"_qs,
                                    u"About"_qs, u"Clear"_qs, u"Input your name"_qs,
                                    u"Are you shure?"_qs, u"Animals"_qs };
    // LANG=C names no language, so this row expects the same English texts as the en_US row.
    QTest::newRow("C") << "LANG=C" << QStringList { u"&Game"_qs, u"&Options"_qs, u"&Help"_qs }
                       << QStringList { u"&New"_qs, u"&Leads"_qs, u"&Show!"_qs, u"&Exit"_qs }
                       << Texts { u"Points"_qs, u"Options"_qs, u"Stones"_qs, u"Delay"_qs,
                              u"About"_qs, u"Clear"_qs, u"Input your name"_qs, u"Are you shure?"_qs,
                              u"Animals"_qs };
    // In German, "Beenden" takes 'e' rather than its first letter, as "B&eenden" shows.
    QTest::newRow("de") << "LANG=de_DE.UTF-8"
                        << QStringList { u"&Spiel"_qs, u"&Optionen"_qs, u"&Hilfe"_qs }
                        << QStringList { u"&Neu"_qs, u"&Bestenliste"_qs, u"&Tipp!"_qs,
                               u"B&eenden"_qs }
                        << Texts { u"Punkte"_qs, u"Optionen"_qs, u"Bilder"_qs, u"Pause"_qs,
                               u"Über"_qs, u"Löschen"_qs, u"Gib deinen Namen ein"_qs,
                               u"Bestenliste wirklich löschen?"_qs, u"Tiere"_qs };
    QTest::newRow("fr") << "LANG=fr_FR.UTF-8"
                        << QStringList { u"&Partie"_qs, u"&Options"_qs, u"&Aide"_qs }
                        << QStringList { u"&Nouvelle"_qs, u"&Meilleurs scores"_qs, u"&Indice !"_qs,
                               u"&Quitter"_qs }
                        << Texts { u"Points"_qs, u"Options"_qs, u"Images"_qs, u"Délai"_qs,
                               u"À propos"_qs, u"Effacer"_qs, u"Entre ton nom"_qs,
                               u"Effacer vraiment les meilleurs scores ?"_qs, u"Animaux"_qs };
    QTest::newRow("es") << "LANG=es_ES.UTF-8"
                        << QStringList { u"&Juego"_qs, u"&Opciones"_qs, u"&Ayuda"_qs }
                        << QStringList { u"&Nueva"_qs, u"&Récords"_qs, u"¡&Pista!"_qs,
                               u"&Salir"_qs }
                        << Texts { u"Puntos"_qs, u"Opciones"_qs, u"Imágenes"_qs, u"Pausa"_qs,
                               u"Acerca de"_qs, u"Borrar"_qs, u"Escribe tu nombre"_qs,
                               u"¿Seguro que quieres borrar los récords?"_qs, u"Animales"_qs };
    QTest::newRow("it") << "LANG=it_IT.UTF-8"
                        << QStringList { u"&Partita"_qs, u"&Opzioni"_qs, u"&Aiuto"_qs }
                        << QStringList { u"&Nuova"_qs, u"&Classifica"_qs, u"&Indizio!"_qs,
                               u"&Esci"_qs }
                        << Texts { u"Punti"_qs, u"Opzioni"_qs, u"Immagini"_qs, u"Pausa"_qs,
                               u"Informazioni"_qs, u"Azzera"_qs, u"Scrivi il tuo nome"_qs,
                               u"Vuoi davvero azzerare la classifica?"_qs, u"Animali"_qs };
    QTest::newRow("pt_BR") << "LANG=pt_BR.UTF-8"
                           << QStringList { u"&Jogo"_qs, u"&Opções"_qs, u"&Ajuda"_qs }
                           << QStringList { u"&Novo"_qs, u"&Recordes"_qs, u"&Dica!"_qs,
                                  u"&Sair"_qs }
                           << Texts { u"Pontos"_qs, u"Opções"_qs, u"Figuras"_qs, u"Pausa"_qs,
                                  u"Sobre"_qs, u"Apagar"_qs, u"Digite seu nome"_qs,
                                  u"Tem certeza de que quer apagar os recordes?"_qs,
                                  u"Animais"_qs };
    QTest::newRow("nl") << "LANG=nl_NL.UTF-8"
                        << QStringList { u"&Spel"_qs, u"&Opties"_qs, u"&Help"_qs }
                        << QStringList { u"&Nieuw"_qs, u"&Topscores"_qs, u"&Hint!"_qs,
                               u"&Afsluiten"_qs }
                        << Texts { u"Punten"_qs, u"Opties"_qs, u"Plaatjes"_qs, u"Pauze"_qs,
                               u"Over"_qs, u"Wissen"_qs, u"Typ je naam"_qs,
                               u"Weet je zeker dat je de topscores wilt wissen?"_qs, u"Dieren"_qs };
    QTest::newRow("pl") << "LANG=pl_PL.UTF-8"
                        << QStringList { u"&Gra"_qs, u"&Opcje"_qs, u"&Pomoc"_qs }
                        << QStringList { u"&Nowa"_qs, u"N&ajlepsze wyniki"_qs, u"&Podpowiedź!"_qs,
                               u"&Zakończ"_qs }
                        << Texts { u"Punkty"_qs, u"Opcje"_qs, u"Obrazki"_qs, u"Czas"_qs,
                               u"O programie"_qs, u"Wyczyść"_qs, u"Wpisz swoje imię"_qs,
                               u"Na pewno wyczyścić tabelę najlepszych wyników?"_qs,
                               u"Zwierzęta"_qs };
    QTest::newRow("cs") << "LANG=cs_CZ.UTF-8"
                        << QStringList { u"&Hra"_qs, u"&Možnosti"_qs, u"&Nápověda"_qs }
                        << QStringList { u"&Nová"_qs, u"N&ejlepší"_qs, u"&Tip!"_qs, u"&Konec"_qs }
                        << Texts { u"Body"_qs, u"Možnosti"_qs, u"Obrázky"_qs, u"Pauza"_qs,
                               u"O programu"_qs, u"Vymazat"_qs, u"Napiš své jméno"_qs,
                               u"Opravdu vymazat tabulku nejlepších výsledků?"_qs, u"Zvířata"_qs };
    QTest::newRow("ru") << "LANG=ru_RU.UTF-8"
                        << QStringList { u"&Игра"_qs, u"&Настройки"_qs, u"&Справка"_qs }
                        << QStringList { u"&Новая"_qs, u"&Рекорды"_qs, u"&Подсказка!"_qs,
                               u"&Выход"_qs }
                        << Texts { u"Очки"_qs, u"Настройки"_qs, u"Картинки"_qs, u"Пауза"_qs,
                               u"О программе"_qs, u"Очистить"_qs, u"Введи своё имя"_qs,
                               u"Точно очистить таблицу рекордов?"_qs, u"Животные"_qs };
    QTest::newRow("uk") << "LANG=uk_UA.UTF-8"
                        << QStringList { u"&Гра"_qs, u"&Налаштування"_qs, u"&Довідка"_qs }
                        << QStringList { u"&Нова"_qs, u"&Рекорди"_qs, u"&Підказка!"_qs,
                               u"&Вихід"_qs }
                        << Texts { u"Бали"_qs, u"Налаштування"_qs, u"Малюнки"_qs, u"Пауза"_qs,
                               u"Про програму"_qs, u"Очистити"_qs, u"Введи своє ім’я"_qs,
                               u"Точно очистити таблицю рекордів?"_qs, u"Тварини"_qs };
    QTest::newRow("el") << "LANG=el_GR.UTF-8"
                        << QStringList { u"&Παιχνίδι"_qs, u"&Επιλογές"_qs, u"&Βοήθεια"_qs }
                        << QStringList { u"&Νέο"_qs, u"&Ρεκόρ"_qs, u"&Υπόδειξη!"_qs, u"&Έξοδος"_qs }
                        << Texts { u"Σκορ"_qs, u"Επιλογές"_qs, u"Εικόνες"_qs, u"Παύση"_qs,
                               u"Σχετικά"_qs, u"Σβήσιμο"_qs, u"Γράψε το όνομά σου"_qs,
                               u"Σίγουρα να σβηστούν τα ρεκόρ;"_qs, u"Ζώα"_qs };
    QTest::newRow("tr") << "LANG=tr_TR.UTF-8"
                        << QStringList { u"&Oyun"_qs, u"&Seçenekler"_qs, u"&Yardım"_qs }
                        << QStringList { u"&Yeni"_qs, u"&Rekorlar"_qs, u"&İpucu!"_qs, u"&Çıkış"_qs }
                        << Texts { u"Puan"_qs, u"Seçenekler"_qs, u"Resimler"_qs, u"Süre"_qs,
                               u"Hakkında"_qs, u"Temizle"_qs, u"Adını yaz"_qs,
                               u"Rekorlar gerçekten silinsin mi?"_qs, u"Hayvanlar"_qs };
    QTest::newRow("ja") << "LANG=ja_JP.UTF-8"
                        << QStringList { u"ゲーム(&G)"_qs, u"オプション(&O)"_qs, u"ヘルプ(&H)"_qs }
                        << QStringList { u"新しいゲーム(&N)"_qs, u"ハイスコア(&L)"_qs,
                               u"ヒント！(&S)"_qs, u"終了(&E)"_qs }
                        << Texts { u"得点"_qs, u"オプション"_qs, u"絵柄セット"_qs, u"表示時間"_qs,
                               u"バージョン情報"_qs, u"消去"_qs, u"名前を入力してください"_qs,
                               u"ハイスコアを本当に消去しますか？"_qs, u"動物"_qs };
    QTest::newRow("zh_CN") << "LANG=zh_CN.UTF-8"
                           << QStringList { u"游戏(&G)"_qs, u"选项(&O)"_qs, u"帮助(&H)"_qs }
                           << QStringList { u"新游戏(&N)"_qs, u"排行榜(&L)"_qs, u"提示！(&S)"_qs,
                                  u"退出(&E)"_qs }
                           << Texts { u"得分"_qs, u"选项"_qs, u"图片集"_qs, u"停留时间"_qs,
                                  u"关于"_qs, u"清空"_qs, u"请输入你的名字"_qs,
                                  u"确定要清空排行榜吗？"_qs, u"动物"_qs };
    QTest::newRow("ko") << "LANG=ko_KR.UTF-8"
                        << QStringList { u"게임(&G)"_qs, u"옵션(&O)"_qs, u"도움말(&H)"_qs }
                        << QStringList { u"새 게임(&N)"_qs, u"순위표(&L)"_qs, u"힌트!(&S)"_qs,
                               u"끝내기(&E)"_qs }
                        << Texts { u"점수"_qs, u"옵션"_qs, u"그림 세트"_qs, u"표시 시간"_qs,
                               u"정보"_qs, u"지우기"_qs, u"이름을 입력하세요"_qs,
                               u"순위표를 정말 지울까요?"_qs, u"동물"_qs };
    // Arabic and Hebrew mark their own letters; an alef with its hamza takes the alef's key.
    QTest::newRow("ar") << "LANG=ar_EG.UTF-8"
                        << QStringList { u"&اللعبة"_qs, u"&خيارات"_qs, u"&مساعدة"_qs }
                        << QStringList { u"&لعبة جديدة"_qs, u"&أفضل النتائج"_qs, u"&تلميح!"_qs,
                               u"&خروج"_qs }
                        << Texts { u"النقاط"_qs, u"الخيارات"_qs, u"مجموعة الصور"_qs, u"المهلة"_qs,
                               u"حول"_qs, u"مسح"_qs, u"اكتب اسمك"_qs,
                               u"هل تريد حقًا مسح أفضل النتائج؟"_qs, u"الحيوانات"_qs };
    QTest::newRow("he") << "LANG=he_IL.UTF-8"
                        << QStringList { u"&משחק"_qs, u"&אפשרויות"_qs, u"&עזרה"_qs }
                        << QStringList { u"&חדש"_qs, u"&טבלת השיאים"_qs, u"&רמז!"_qs, u"&יציאה"_qs }
                        << Texts { u"נקודות"_qs, u"אפשרויות"_qs, u"ערכת תמונות"_qs, u"השהיה"_qs,
                               u"אודות"_qs, u"ניקוי"_qs, u"נא להקליד את שמך"_qs,
                               u"למחוק באמת את טבלת השיאים?"_qs, u"חיות"_qs };
}

// Checks the menus, several window texts and the clear-table question in the row's language. It
// also checks that the three added game commands take access keys unused by the four own ones.
void TestTranslations::windowsShowTheLanguage()
{
    QFETCH(QString, variables);
    QFETCH(QStringList, menuBar);
    QFETCH(QStringList, gameMenu);
    QFETCH(Texts, texts);
    StartIn(variables);
    Program& program = *m_program->Running;
    TMainWindow& main = *program.MainWindow;

    QStringList bar;
    // The titles keep their ampersands, so the comparison also checks each title's access key.
    for (const QAction* action : ControlOf<QMenuBar>(main, "menuBar")->actions())
        bar << action->text();
    QCOMPARE(bar, menuBar);
    QStringList game;
    // The game's own commands, which keep their keys in every language; the commands added take
    // keys they leave free.
    for (const QAction* action : ControlOf<QMenu>(main, "gameMenu")->actions()) {
        // Separators and the three added commands are left out, so only the four own commands are
        // compared with the row's gameMenu list.
        if (!action->isSeparator() && action != ControlOf<QAction>(main, "playersCommand")
            && action != ControlOf<QAction>(main, "wordsCommand")
            && action != ControlOf<QAction>(main, "pictureSetsCommand"))
            game << action->text();
    }
    QCOMPARE(game, gameMenu);
    QStringList keys;
    for (const QString& own : std::as_const(game))
        keys << own.mid(own.indexOf(QLatin1Char('&')) + 1, 1).toLower();
    for (const QAction* added :
        { ControlOf<QAction>(main, "playersCommand"), ControlOf<QAction>(main, "wordsCommand"),
            ControlOf<QAction>(main, "pictureSetsCommand") }) {
        const QString caption = added->text();
        // Each added command must have an ampersand, and its key must differ from every own
        // command's key and from each added command already checked.
        QVERIFY2(caption.contains(QLatin1Char('&')), qPrintable(caption));
        const QString key = caption.mid(caption.indexOf(QLatin1Char('&')) + 1, 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(caption));
        // The key is recorded, so later added commands must avoid it too.
        keys << key;
    }
    // The function keys stay whatever the language.
    QCOMPARE(ControlOf<QAction>(main, "newCommand")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(ControlOf<QAction>(main, "exitCommand")->shortcut(), QKeySequence(Qt::Key_F10));
    QCOMPARE(ControlOf<QLabel>(main, "pointsLabel")->text(), texts[0]);
    // The start set's name in the language; French sets a no-break space before the colon,
    // Japanese and Chinese write a full-width one.
    QCOMPARE(
        main.Caption(), QCoreApplication::translate("TMainWindow", "Tavilo: %1").arg(texts[8]));
    // Arabic and Hebrew open it with a right-to-left mark, so that the title reads from the right.
    QString prefix = u"Tavilo: "_qs;
    // The translate() comparison above accepts whatever the catalogue holds; these prefixes spell
    // out the expected characters. The default is "Tavilo: ", and for Arabic and Hebrew the same
    // text is preceded by U+200F.
    if (variables.contains(QLatin1String("ar_")) || variables.contains(QLatin1String("he_")))
        prefix = u"\u200FTavilo: "_qs;
    // This if/else-if chain is separate from the Arabic and Hebrew test above. Rows for those two
    // languages match neither branch and keep the prefix with the right-to-left mark.
    if (variables.contains(QLatin1String("fr_")))
        prefix = u"Tavilo\u00A0: "_qs;
    else if (variables.contains(QLatin1String("ja_")) || variables.contains(QLatin1String("zh_")))
        prefix = u"Tavilo："_qs;
    // startsWith, because the set's name follows the prefix.
    QVERIFY2(main.Caption().startsWith(prefix), qPrintable(main.Caption()));

    // The texts are checked in their list order: Options' caption, then the group box title, then
    // the "Delay" caption.
    QCOMPARE(program.OptionsWindow->Caption(), texts[1]);
    QCOMPARE(ControlOf<QGroupBox>(*program.OptionsWindow, "setGroup")->title(), texts[2]);
    QCOMPARE(ControlOf<QLabel>(*program.OptionsWindow, "delayCaption")->text(), texts[3]);
    QCOMPARE(program.AboutBox->Caption(), texts[4]);
    // SpeedButton1 is the leaders window's clear button; its text must be the row's "Clear".
    QCOMPARE(ControlOf<QToolButton>(*program.LeadersWindow, "SpeedButton1")->text(), texts[5]);
    QCOMPARE(program.NameEntry->Caption(), texts[6]);

    // A No answer is queued first, so the question box the click raises gets that answer from the
    // fixture instead of waiting for one.
    m_program->Boxes->Answers << MsgResult::No;
    program.LeadersWindow->Show();
    ControlOf<QToolButton>(*program.LeadersWindow, "SpeedButton1")->click();
    // Exactly one box must appear. Its text is the translated question, and its caption stays the
    // program's name in every language.
    QCOMPARE(m_program->Boxes->Shown.size(), 1);
    QCOMPARE(m_program->Boxes->Shown[0].Text, texts[7]);
    QCOMPARE(m_program->Boxes->Shown[0].Caption, QStringLiteral("Tavilo"));
}

// One English row, plus one row for each translated language. Each translated row sets LANGUAGE
// and keeps LANG on the English locale, so the rows differ only in LANGUAGE.
void TestTranslations::everyCommandHasItsOwnKey_data()
{
    QTest::addColumn<QString>("variables");
    QTest::newRow("English") << "LANG=en_US.UTF-8";
    for (const QString& language : TranslatedLanguages())
        QTest::newRow(qPrintable(language))
            << QStringLiteral("LANGUAGE=%1 LANG=en_US.UTF-8").arg(language);
}

// In every language each menu's commands and each window's controls are reached by keys of
// their own. Where the language takes the English keys in parentheses (Japanese, Chinese,
// Korean), each keeps the key the English caption has, typed as a Latin letter or digit.
void TestTranslations::everyCommandHasItsOwnKey()
{
    // Access keys need only be unique within one menu or one window, so the captions are checked
    // group by group.
    QFETCH(QString, variables);
    StartIn(variables);
    Program& program = *m_program->Running;
    const QString& language = m_program->Language;
    TMainWindow& main = *program.MainWindow;

    // Each group: the captions with the key each has in English.
    using Group = QList<std::pair<QString, QChar>>;
    // Groups, in order: the menu bar, the game menu, the help menu, the picture-sets window and
    // the players window.
    QList<Group> groups;
    Group bar;
    const QList<QAction*> titles = ControlOf<QMenuBar>(main, "menuBar")->actions();
    // Exactly three titles are expected, because the loop below pairs them by index with "GOH".
    QCOMPARE(titles.size(), 3);
    for (int i = 0; i < 3; ++i)
        bar.append({ titles[i]->text(), QLatin1String("GOH").at(i) });
    groups.append(bar);
    Group game;
    // Each game command is paired with the letter its English caption marks; the parenthesised
    // languages must repeat that letter.
    const std::pair<QAction*, char> commands[] { { ControlOf<QAction>(main, "newCommand"), 'N' },
        { ControlOf<QAction>(main, "leadsCommand"), 'L' },
        { ControlOf<QAction>(main, "hintCommand"), 'S' },
        { ControlOf<QAction>(main, "exitCommand"), 'E' },
        { ControlOf<QAction>(main, "playersCommand"), 'P' },
        { ControlOf<QAction>(main, "wordsCommand"), 'I' },
        { ControlOf<QAction>(main, "pictureSetsCommand"), 'C' } };
    for (const auto& [command, key] : commands)
        game.append({ command->text(), QLatin1Char(key) });
    groups.append(game);
    // The help menu's first command forms a group of its own; value(0) yields a null action if the
    // menu is empty.
    groups.append(Group {
        { ControlOf<QMenu>(main, "helpMenu")->actions().value(0)->text(), QLatin1Char('A') } });
    TPictureSetsWindow& sets = *program.PictureSetsWindow;
    groups.append(Group { { ControlOf<QLabel>(sets, "listCaption")->text(), QLatin1Char('Y') },
        { ControlOf<QPushButton>(sets, "newButton")->text(), QLatin1Char('N') },
        { ControlOf<QPushButton>(sets, "renameButton")->text(), QLatin1Char('R') },
        { ControlOf<QPushButton>(sets, "removeButton")->text(), QLatin1Char('E') },
        { ControlOf<QPushButton>(sets, "openFolderButton")->text(), QLatin1Char('O') },
        { ControlOf<QPushButton>(sets, "closeButton")->text(), QLatin1Char('C') },
        { ControlOf<QPushButton>(sets, "cancelButton")->text(), QLatin1Char('A') } });
    // EnsureContents is called before the labels are searched for. Only labels with a buddy carry
    // an access key, and the window must have five of them.
    program.PlayersWindow->EnsureContents();
    Group players;
    for (const QLabel* label : program.PlayersWindow->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr)
            players.append({ label->text(), QChar() });
    }
    QCOMPARE(players.size(), 5);
    groups.append(players);

    // Japanese, Chinese and Korean captions put the English key in parentheses after the
    // translated text, so they get the extra checks below.
    const bool parenthesised = QStringList { u"ja"_qs, u"zh_CN"_qs, u"ko"_qs }.contains(language);
    for (const Group& group : std::as_const(groups)) {
        // A key counts as taken by its AccessKeyOf form for the language, so two letters that
        // AccessKeyOf maps to the same key clash. insert returns false in second when the key is
        // already in the set.
        std::set<char16_t> taken;
        for (const auto& [caption, english] : group) {
            const QChar key = KeyOf(caption);
            QVERIFY2(!key.isNull(), qPrintable(caption));
            QVERIFY2(
                taken.insert(AccessKeyOf(key, language).unicode()).second, qPrintable(caption));
            if (!parenthesised)
                continue;
            // A parenthesised key must be an ASCII letter or digit, so it can be typed without
            // switching keyboard layout.
            QVERIFY2(key.unicode() < 0x80 && key.isLetterOrNumber(), qPrintable(caption));
            if (english.isNull())
                continue;
            // The key must be the English one and must appear as "(&X)". For example, the game
            // menu's title must contain "(&G)", as "ゲーム(&G)" does.
            QCOMPARE(key, english);
            QVERIFY2(caption.contains(QStringLiteral("(&") + english + QLatin1Char(')')),
                qPrintable(caption));
        }
    }
}

// Same rows as everyCommandHasItsOwnKey: English plus each translated language, chosen through
// LANGUAGE alone.
void TestTranslations::everyTextFitsItsRoom_data()
{
    QTest::addColumn<QString>("variables");
    QTest::newRow("English") << "LANG=en_US.UTF-8";
    for (const QString& language : TranslatedLanguages())
        QTest::newRow(qPrintable(language))
            << QStringLiteral("LANGUAGE=%1 LANG=en_US.UTF-8").arg(language);
}

// Checks that every translated text fits the fixed room its window gives it. Each check compares a
// drawn width or edge with the neighbour or border that limits it, counted as in a left-to-right
// window.
void TestTranslations::everyTextFitsItsRoom()
{
    QFETCH(QString, variables);
    StartIn(variables);
    Program& program = *m_program->Running;

    // The main window: the menu bar keeps one row, and "Points" ends before the score begins.
    TMainWindow& main = *program.MainWindow;
    const QList<QAction*> bar = ControlOf<QMenuBar>(main, "menuBar")->actions();
    for (QAction* action : bar) {
        const QMenuBar* menuBar = ControlOf<QMenuBar>(main, "menuBar");
        const QRect place = menuBar->actionGeometry(action);
        // A title placed lower than the first one means the bar wrapped onto a second row. A title
        // outside the bar's rectangle is cut off.
        QVERIFY2(place.top() == menuBar->actionGeometry(bar.first()).top()
                && menuBar->rect().contains(place),
            qPrintable(action->text()));
    }
    QLabel* pointsLabel = ControlOf<QLabel>(main, "pointsLabel");
    QLabel* scoreLabel = ControlOf<QLabel>(main, "scoreLabel");
    // The points caption must end at least a space's width before the score starts. With the score
    // at x 300 and a space 4 pixels wide, the bound is 297, so the caption may end at column 296
    // at most.
    const int space = pointsLabel->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    // Both labels must also end 2 pixels short of the board's bottom.
    CheckLabel(pointsLabel, Logical(scoreLabel).x() - space + 1, main.Board().height() - 2);
    // A wide five-character score is set first, so the check covers more than the starting score.
    scoreLabel->setText(QStringLiteral("-9999"));
    CheckLabel(scoreLabel, main.Board().width() - 2, main.Board().height() - 2);

    // The leaders window: the headings up to the next column and the window's edge.
    TLeadersWindow& leaders = *program.LeadersWindow;
    leaders.Show();
    TLeadersTable* table = ControlOf<TLeadersTable>(leaders, "Panel1");
    // The first heading must end before the second begins and must stay above the first cell of
    // its column.
    CheckLabel(table->Heading(1), Logical(table->Heading(2)).x(), table->Cell(0, 1)->y());
    // The second heading may run to the table's edge and must stay above the first cell of the
    // third column.
    CheckLabel(table->Heading(2), table->width(), table->Cell(0, 2)->y());
    CheckButton(ControlOf<QToolButton>(leaders, "SpeedButton1"));
    CheckButton(ControlOf<QToolButton>(leaders, "SpeedButton2"));
    leaders.hide();

    // The name entry's caption across its title bar.
    TNameEntry& entry = *program.NameEntry;
    // The caption is measured in the window's own font and must be narrower than the window.
    QVERIFY2(TextWidth(&entry, entry.Caption()) < entry.width(), qPrintable(entry.Caption()));

    // Options: "Delay" a space before the delay itself, the group's title along its frame, the
    // preview's "ERROR" inside its bevels.
    TOptionsWindow& options = *program.OptionsWindow;
    QVERIFY2(
        TextWidth(&options, options.Caption()) < options.width(), qPrintable(options.Caption()));
    QLabel* delayCaption = ControlOf<QLabel>(options, "delayCaption");
    QGroupBox* setGroup = ControlOf<QGroupBox>(options, "setGroup");
    // The same space rule as for "Points": "Delay" must end a space's width before the delay value
    // starts, and above the slider.
    const int delaySpace = delayCaption->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    CheckLabel(delayCaption, Logical(ControlOf<QLabel>(options, "delayValue")).x() - delaySpace,
        ControlOf<TRxSlider>(options, "delaySlider")->y());
    // The group box title must end 8 pixels before the preview panel starts.
    QVERIFY2(TextWidth(setGroup, setGroup->title())
            < Logical(ControlOf<TBevelPanel>(options, "previewPanel")).x() - 8,
        qPrintable(setGroup->title()));
    // The preview's "ERROR" text is looked up in the Options context, measured in the panel's
    // font, and must fit the panel's width less the border on both sides.
    const QString error = QCoreApplication::translate("Options", "ERROR");
    const int bevels = 2 * ControlOf<TBevelPanel>(options, "previewPanel")->BorderWidth();
    QVERIFY2(TextWidth(ControlOf<TBevelPanel>(options, "previewPanel"), error)
            <= ControlOf<TBevelPanel>(options, "previewPanel")->width() - bevels,
        qPrintable(error));
    // DelayText(2000) is set before the check, so the value label is checked with that text in it
    // rather than the starting delay.
    ControlOf<QLabel>(options, "delayValue")->setText(TOptionsWindow::DelayText(2000));
    CheckLabel(ControlOf<QLabel>(options, "delayValue"), options.width(),
        ControlOf<TRxSlider>(options, "delaySlider")->y());
    CheckButton(ControlOf<QPushButton>(options, "okButton"));

    // About: the two lines within the group box, above the mail address.
    TAboutBox& about = *program.AboutBox;
    QVERIFY2(TextWidth(&about, about.Caption()) < about.width(), qPrintable(about.Caption()));
    // EnsureContents is called before the About box's labels and frame are looked up by name.
    about.EnsureContents();
    // The version label must end 2 pixels inside the frame and above the mail link.
    CheckLabel(about.findChild<QLabel*>(QStringLiteral("versionLabel")),
        about.findChild<QWidget*>(QStringLiteral("frame"))->width() - 2,
        about.findChild<QLabel*>(QStringLiteral("mailLink"))->y());
    CheckButton(about.findChild<QPushButton*>(QStringLiteral("okButton")));
}

// comic tells whether the one family must be Comic Neue. A non-empty family also requires that
// exact name; an empty one skips that check.
void TestTranslations::scoreIsDrawnInOneFont_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<bool>("comic");
    QTest::addColumn<QString>("family");
    QTest::newRow("English") << "LANG=en_US.UTF-8" << true << "";
    QTest::newRow("German") << "LANG=de_DE.UTF-8" << true << "";
    QTest::newRow("Polish") << "LANG=pl_PL.UTF-8" << true << "";
    QTest::newRow("Russian") << "LANG=ru_RU.UTF-8" << false << "";
    QTest::newRow("Ukrainian") << "LANG=uk_UA.UTF-8" << false << "";
    QTest::newRow("Greek") << "LANG=el_GR.UTF-8" << false << "";
    // Each in its own region's forms, whichever the system would fall back to first.
    QTest::newRow("Japanese") << "LANG=ja_JP.UTF-8" << false << "Noto Sans CJK JP";
    QTest::newRow("Chinese") << "LANGUAGE=zh_CN LANG=en_US.UTF-8" << false << "Noto Sans CJK SC";
    QTest::newRow("Korean") << "LANG=ko_KR.UTF-8" << false << "Noto Sans CJK KR";
    QTest::newRow("Arabic") << "LANG=ar_EG.UTF-8" << false << "";
    QTest::newRow("Hebrew") << "LANG=he_IL.UTF-8" << false << "";
}

// "Points" and the score beside it in one family, the comic one where it has the caption's
// letters; a script it lacks would otherwise mix a fallback's letters with its digits.
void TestTranslations::scoreIsDrawnInOneFont()
{
    QFETCH(QString, variables);
    QFETCH(bool, comic);
    QFETCH(QString, family);
    StartIn(variables);
    TMainWindow& main = *m_program->Running->MainWindow;
    // Collects the families that draw the points caption, then adds those that draw all ten digits
    // in the score label's font.
    std::set<QString> families = DrawingFamilies(
        *ControlOf<QLabel>(main, "pointsLabel"), ControlOf<QLabel>(main, "pointsLabel")->text());
    // merge moves any family the score uses that the caption did not; a digit drawn in another
    // font makes the set larger.
    families.merge(
        DrawingFamilies(*ControlOf<QLabel>(main, "scoreLabel"), QStringLiteral("0123456789")));
    // Both labels together must use exactly one family.
    QCOMPARE(families.size(), std::size_t(1));
    // The shared family must be Comic Neue exactly in the rows marked comic.
    QCOMPARE(*families.begin() == QLatin1String("Comic Neue"), comic);
    if (!family.isEmpty())
        QCOMPARE(*families.begin(), family);
}

void TestTranslations::facesAreNamedInTheLanguage_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("cat");
    QTest::newRow("English") << "LANG=en_US.UTF-8"
                             << "cat";
    QTest::newRow("German") << "LANG=de_AT.UTF-8"
                            << "Katze";
    QTest::newRow("Russian") << "LANGUAGE=ru LANG=en_US.UTF-8" << u"кошка"_qs;
    QTest::newRow("Brazilian") << "LANG=pt_BR.UTF-8"
                               << "gato";
    QTest::newRow("Korean") << "LANG=ko_KR.UTF-8" << u"고양이"_qs;
    QTest::newRow("Arabic") << "LANG=ar_EG.UTF-8" << u"قطة"_qs;
    QTest::newRow("Hebrew") << "LANG=he_IL.UTF-8" << u"חתול"_qs;
}

// A screen reader names the faces of the bundled sets in the language of the other texts.
void TestTranslations::facesAreNamedInTheLanguage()
{
    QFETCH(QString, variables);
    QFETCH(QString, cat);
    StartIn(variables);
    const GameState& game = m_program->Running->Game;
    // Looks for the first cell, from 1 upward, whose face is 1; the loop relies on the game having
    // dealt face 1 somewhere.
    int cell = 1;
    while (game.Faces[cell] != 1)
        ++cell;
    TMainWindow& main = *m_program->Running->MainWindow;
    // The tile is clicked at the centre of its picture before its accessible name is read.
    QTest::mouseClick(&main.Board(), Qt::LeftButton, {}, main.Board().PictureRect(cell).center());
    const QString name = main.BoardAccessibility().TileName(cell);
    // After the language's own comma: ", " or Arabic "، ".
    QVERIFY2(name.endsWith(QLatin1Char(' ') + cat), qPrintable(name));
}

void TestTranslations::windowsRunInTheLanguagesDirection_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("qtTexts");
    QTest::addColumn<bool>("rightToLeft");
    // qtTexts names a Qt base translation installed before the program's own; an empty string
    // installs none.
    QTest::newRow("English") << "LANG=en_US.UTF-8" << QString() << false;
    QTest::newRow("German") << "LANG=de_DE.UTF-8" << QString() << false;
    QTest::newRow("Arabic") << "LANG=ar_EG.UTF-8" << QString() << true;
    QTest::newRow("Hebrew") << "LANGUAGE=he LANG=en_US.UTF-8" << QString() << true;
    // Qt turns the application right to left whenever a translation of its own says so.
    QTest::newRow("English after Qt's Arabic") << "LANG=en_US.UTF-8"
                                               << "ar" << false;
}

// Every window of the program runs in the direction of its language, whatever else is loaded.
void TestTranslations::windowsRunInTheLanguagesDirection()
{
    QFETCH(QString, variables);
    QFETCH(QString, qtTexts);
    QFETCH(bool, rightToLeft);
    // StartIn installs the Qt translation, if any, before the program chooses its language, so the
    // program's direction is set after Qt's.
    StartIn(variables, qtTexts);
    const Qt::LayoutDirection expected = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    // The application's direction is checked first, then each window and the main menus, since any
    // of them could keep its own setting.
    QCOMPARE(QGuiApplication::layoutDirection(), expected);
    Program& program = *m_program->Running;
    const QList<QWidget*> windows { program.MainWindow,
        ControlOf<QMenuBar>(*program.MainWindow, "menuBar"),
        ControlOf<QMenu>(*program.MainWindow, "gameMenu"), program.OptionsWindow, program.AboutBox,
        program.LeadersWindow, program.NameEntry, program.PlayersWindow,
        program.PictureSetsWindow };
    for (const QWidget* window : windows)
        QVERIFY2(window->layoutDirection() == expected, window->metaObject()->className());
}

void TestTranslations::fixedControlsMirror_data()
{
    QTest::addColumn<QString>("variables");
    QTest::newRow("English") << "LANG=en_US.UTF-8";
    QTest::newRow("Arabic") << "LANG=ar_EG.UTF-8";
    QTest::newRow("Hebrew") << "LANG=he_IL.UTF-8";
}

// The windows that place their controls at fixed points: in English at those points, in a
// right-to-left language mirrored within their parents, texts starting at the right.
void TestTranslations::fixedControlsMirror()
{
    QFETCH(QString, variables);
    StartIn(variables);
    Program& program = *m_program->Running;
    // Only the Arabic and Hebrew rows expect mirrored places.
    const bool mirrored
        = variables.contains(QLatin1String("ar_")) || variables.contains(QLatin1String("he_"));
    // In a mirrored row, a rectangle's x is reflected within the parent's width. For example, in a
    // parent 400 wide, x 240 with width 49 becomes 400 - 240 - 49 = 111.
    const auto mirror = [mirrored](const QWidget* widget, QRect rect) {
        if (mirrored)
            rect.moveLeft(widget->parentWidget()->width() - rect.x() - rect.width());
        return rect;
    };
    const auto placedAt = [&](const QWidget* widget, const QRect& rect) {
        // The whole geometry must match, so size and vertical place are checked as well as x.
        QVERIFY2(widget->geometry() == mirror(widget, rect),
            qPrintable(QStringLiteral("%1 at %2,%3")
                           .arg(widget->metaObject()->className())
                           .arg(widget->x())
                           .arg(widget->y())));
    };
    // A text that sizes itself: the edge it starts at.
    const auto startsAt = [&](const QWidget* widget, int left) {
        // A mirrored text starts at its right edge. Mirroring a one-pixel rectangle at left gives
        // width - left - 1, the column where that edge must lie.
        const int start = mirrored ? widget->geometry().right() : widget->x();
        QCOMPARE(start, mirror(widget, QRect(left, 0, 1, 1)).x());
    };

    TMainWindow& main = *program.MainWindow;
    placedAt(ControlOf<TScoreboard>(main, "scoreboard"), QRect(4, 458, 238, 46));
    startsAt(ControlOf<QLabel>(main, "pointsLabel"), 248);

    TOptionsWindow& options = *program.OptionsWindow;
    placedAt(ControlOf<QGroupBox>(options, "setGroup"), QRect(8, 8, 297, 73));
    placedAt(ControlOf<QComboBox>(options, "setList"), QRect(8, 29, 217, 19));
    placedAt(ControlOf<TBevelPanel>(options, "previewPanel"), QRect(240, 16, 49, 49));
    placedAt(ControlOf<TRxSlider>(options, "delaySlider"), QRect(8, 104, 297, 33));
    placedAt(ControlOf<QPushButton>(options, "okButton"), QRect(224, 144, 81, 25));
    startsAt(ControlOf<QLabel>(options, "delayCaption"), 16);
    // The delay keeps its start as its text changes.
    const int delayStart = mirrored ? ControlOf<QLabel>(options, "delayValue")->geometry().right()
                                    : ControlOf<QLabel>(options, "delayValue")->x();
    ControlOf<TRxSlider>(options, "delaySlider")->SetValue(2000);
    QCOMPARE(mirrored ? ControlOf<QLabel>(options, "delayValue")->geometry().right()
                      : ControlOf<QLabel>(options, "delayValue")->x(),
        delayStart);

    TAboutBox& about = *program.AboutBox;
    placedAt(ControlOf<QGroupBox>(about, "frame"), QRect(3, 3, 278, 118));
    placedAt(ControlOf<QWidget>(about, "icon"), QRect(7, 11, 48, 48));
    placedAt(ControlOf<QPushButton>(about, "okButton"), QRect(208, 128, 75, 25));
    startsAt(ControlOf<QLabel>(about, "versionLabel"), 72);
    startsAt(ControlOf<QLabel>(about, "mailLink"), 72);

    TLeadersWindow& leaders = *program.LeadersWindow;
    // The table, its two buttons, a heading and a cell are checked like the windows above.
    placedAt(ControlOf<TLeadersTable>(leaders, "Panel1"), QRect(0, 0, 201, 233));
    placedAt(ControlOf<QToolButton>(leaders, "SpeedButton1"), QRect(8, 200, 73, 25));
    placedAt(ControlOf<QToolButton>(leaders, "SpeedButton2"), QRect(128, 200, 65, 25));
    startsAt(ControlOf<TLeadersTable>(leaders, "Panel1")->Heading(1), 40);
    startsAt(ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(0, 0), 16);
}

void TestTranslations::boardReadsFromItsStartingEdge_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("English") << "LANG=en_US.UTF-8" << false;
    QTest::newRow("Arabic") << "LANG=ar_EG.UTF-8" << true;
    QTest::newRow("Hebrew") << "LANG=he_IL.UTF-8" << true;
}

// Tile 1 lies where reading starts, the top left or the top right; the mouse, the screen
// reader's rectangles and its order of the tiles follow, and the rows and columns it names
// count from that corner.
void TestTranslations::boardReadsFromItsStartingEdge()
{
    QFETCH(QString, variables);
    QFETCH(bool, rightToLeft);
    StartIn(variables);
    TMainWindow& main = *m_program->Running->MainWindow;
    TBoard& board = main.Board();
    QAccessibleInterface* tiles = QAccessible::queryAccessibleInterface(&board);
    QVERIFY(tiles);
    // Six tiles to a row. Cell 8 lies in row 1, column 1: left = 32 + 72 = 104 and top = 24 + 72 =
    // 96. Right to left, x becomes 500 - 104 - 70 = 326.
    for (int cell = 1; cell <= CellCount; ++cell) {
        const int row = (cell - 1) / 6;
        const int column = (cell - 1) % 6;
        const int left = 32 + 72 * column;
        const QRect expected(rightToLeft ? 500 - left - 70 : left, 24 + 72 * row, 70, 70);
        QCOMPARE(board.TileRect(cell), expected);
        // TileAt must map each tile's centre back to the same cell.
        QCOMPARE(board.TileAt(expected.center()), cell);
        // The accessible children are indexed from 0 in cell order, so child(cell - 1) is that
        // cell's tile.
        QAccessibleInterface* tile = tiles->child(cell - 1);
        // Accessible rectangles are in screen coordinates, so the expected rectangle is moved by
        // mapToGlobal.
        QCOMPARE(tile->rect(), QRect(board.mapToGlobal(expected.topLeft()), expected.size()));
        // Rows and columns count from the starting corner, so cell 2 is "Row 1, column 2" in both
        // directions even though it is drawn on the other side.
        QCOMPARE(tile->text(QAccessible::Description),
            QCoreApplication::translate("TBoardAccessibility", "Row %1, column %2")
                .arg(row + 1)
                .arg(column + 1));
    }
    // The centre of tile 1's picture must map back to tile 1, and clicking there must open tile 1.
    const int cell = board.TileAt(board.PictureRect(1).center());
    QCOMPARE(cell, 1);
    QTest::mouseClick(&board, Qt::LeftButton, {}, board.PictureRect(1).center());
    QCOMPARE(m_program->Running->Game.OpenCell, 1);
}

void TestTranslations::arrowsMoveAsTheyPoint_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Each row gives a key, the framed cell it starts from, and the cell it must end on. Right to
    // left, Left moves from 1 to 2. Right on cell 1, or Left on cell 6, stays put because that
    // tile is at the row's edge.
    QTest::newRow("English Right") << "LANG=en_US.UTF-8" << int(Qt::Key_Right) << 1 << 2;
    QTest::newRow("English Left") << "LANG=en_US.UTF-8" << int(Qt::Key_Left) << 2 << 1;
    QTest::newRow("Arabic Left") << "LANG=ar_EG.UTF-8" << int(Qt::Key_Left) << 1 << 2;
    QTest::newRow("Arabic Right") << "LANG=ar_EG.UTF-8" << int(Qt::Key_Right) << 2 << 1;
    QTest::newRow("Arabic Right at the edge") << "LANG=ar_EG.UTF-8" << int(Qt::Key_Right) << 1 << 1;
    QTest::newRow("Arabic Left at the edge") << "LANG=ar_EG.UTF-8" << int(Qt::Key_Left) << 6 << 6;
    QTest::newRow("Hebrew Left") << "LANG=he_IL.UTF-8" << int(Qt::Key_Left) << 7 << 8;
    QTest::newRow("Hebrew Down") << "LANG=he_IL.UTF-8" << int(Qt::Key_Down) << 1 << 7;
}

// The arrow keys move the keyboard's frame the way they point on the screen.
void TestTranslations::arrowsMoveAsTheyPoint()
{
    QFETCH(QString, variables);
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    // The window must be active before the key clicks, or they would reach no focused widget.
    StartIn(variables);
    TMainWindow& main = *m_program->Running->MainWindow;
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    TBoard& board = main.Board();
    // The first arrow shows the frame on tile 1; Down and the arrow towards tile 2 walk on.
    QTest::keyClick(&main, Qt::Key_Down);
    QCOMPARE(board.FramedCell(), 1);
    // onward is the arrow that points towards tile 2 on screen: Left when the board runs right to
    // left.
    const Qt::Key onward = board.isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
    // (from + 5) / 6 is the 1-based row, and (from - 1) % 6 + 1 the 1-based column. For from 8,
    // that gives row 2 and column 2: one Down reaches 7 and one onward press reaches 8.
    for (int row = 1; row < (from + 5) / 6; ++row)
        QTest::keyClick(&main, Qt::Key_Down);
    for (int column = 1; column < (from - 1) % 6 + 1; ++column)
        QTest::keyClick(&main, onward);
    QCOMPARE(board.FramedCell(), from);
    // Only now is the key under test pressed; the frame must land on to.
    QTest::keyClick(&main, Qt::Key(key));
    QCOMPARE(board.FramedCell(), to);
}

void TestTranslations::scoreboardReadsFromItsStartingEdge_data()
{
    QTest::addColumn<QString>("variables");
    QTest::newRow("English") << "LANG=en_US.UTF-8";
    QTest::newRow("Arabic") << "LANG=ar_EG.UTF-8";
    QTest::newRow("Hebrew") << "LANG=he_IL.UTF-8";
}

// A player's line on the scoreboard: the name where reading starts, the points at the end.
void TestTranslations::scoreboardReadsFromItsStartingEdge()
{
    QFETCH(QString, variables);
    StartIn(variables);
    TScoreboard& board = *ControlOf<TScoreboard>(*m_program->Running->MainWindow, "scoreboard");
    // One player with a name of ten wide letters and 7 points, so the name's ink is far wider than
    // the points'.
    board.ShowPlayers({ { QStringLiteral("Wwwwwwwwww"), 7, false } });
    const QImage drawn = board.grab().toImage();
    // The widths of the first run of ink from the left and from the right: the name's is long,
    // the points' short.
    const auto inked = [&drawn](int x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (qGray(drawn.pixel(x, y)) < 100)
                return true;
        }
        return false;
    };
    // Skips blank columns from start, then counts columns until four blank ones in a row. Gaps of
    // up to three columns, as between letters, stay inside the run. The count includes those four
    // trailing blanks, so a run of 30 inked columns measures 34.
    const auto runFrom = [&](int start, int step) {
        int x = start;
        while (x >= 0 && x < drawn.width() && !inked(x))
            x += step;
        int width = 0;
        for (int gap = 0; x >= 0 && x < drawn.width() && gap < 4; x += step) {
            gap = inked(x) ? 0 : gap + 1;
            ++width;
        }
        return width;
    };
    const int left = runFrom(0, 1);
    const int right = runFrom(drawn.width() - 1, -1);
    // The run on the starting side must be more than twice as wide as the other; if name and
    // points swapped sides, the check fails.
    QVERIFY2(board.isRightToLeft() ? right > 2 * left : left > 2 * right,
        qPrintable(QStringLiteral("ink %1 from the left, %2 from the right").arg(left).arg(right)));
}

void TestTranslations::bundledSetsAreNamedInTheLanguage_data()
{
    // Rows give the environment and the six bundled set names as listed in the row's language.
    QTest::addColumn<QString>("variables");
    // The sets in the order of their folders: Animals, Fruits, Nature, Numbers, Sports, Vehicles.
    QTest::addColumn<QStringList>("sets");
    QTest::newRow("English") << "LANG=en_US.UTF-8"
                             << QStringList { u"Animals"_qs, u"Fruits"_qs, u"Nature"_qs,
                                    u"Numbers"_qs, u"Sports"_qs, u"Vehicles"_qs };
    QTest::newRow("German") << "LANG=de_AT.UTF-8"
                            << QStringList { u"Tiere"_qs, u"Obst"_qs, u"Natur"_qs, u"Zahlen"_qs,
                                   u"Sport"_qs, u"Fahrzeuge"_qs };
    QTest::newRow("Greek") << "LANGUAGE=el LANG=en_US.UTF-8"
                           << QStringList { u"Ζώα"_qs, u"Φρούτα"_qs, u"Φύση"_qs, u"Αριθμοί"_qs,
                                  u"Αθλήματα"_qs, u"Οχήματα"_qs };
    QTest::newRow("Brazilian") << "LANG=pt_BR.UTF-8"
                               << QStringList { u"Animais"_qs, u"Frutas"_qs, u"Natureza"_qs,
                                      u"Números"_qs, u"Esportes"_qs, u"Veículos"_qs };
}

// Options lists the game's own sets by their names in the language, and the caption and a screen
// reader name the chosen one so; the game still knows each set by its folder, and a player's own
// set, even one copied from the game's with its names files, keeps its own name.
void TestTranslations::bundledSetsAreNamedInTheLanguage()
{
    QFETCH(QString, variables);
    QFETCH(QStringList, sets);
    // A temporary data folder holds a copy of the Animals set, name files included, under the
    // folder "My Animals". It is removed when ownSets goes out of scope at the end of the test.
    QTemporaryDir ownSets;
    QVERIFY(QDir().mkpath(ownSets.filePath(QStringLiteral("tavilo/Gfx/My Animals"))));
    const QString copied = ownSets.filePath(QStringLiteral("tavilo/Gfx/My Animals/"));
    const QString bundled = ExeDir() + QStringLiteral("Gfx/Animals/");
    for (const QString& file : QDir(bundled).entryList(QDir::Files))
        QVERIFY(QFile::copy(bundled + file, copied + file));
    // XDG_DATA_HOME points at the temporary folder only while the program starts, so the program
    // finds the copied set among the player's own; the old value is put back afterwards.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(ownSets.path()));
    StartIn(variables);
    qputenv("XDG_DATA_HOME", previous);
    Program& program = *m_program->Running;
    TMainWindow& main = *program.MainWindow;
    TOptionsWindow& options = *program.OptionsWindow;
    const auto caption = [](const QString& set) {
        return QCoreApplication::translate("TMainWindow", "Tavilo: %1").arg(set);
    };
    // The program starts on the first bundled set, so the caption shows its translated name.
    QCOMPARE(main.Caption(), caption(sets[0]));

    ControlOf<QAction>(main, "optionsCommand")->trigger();
    QVERIFY(options.isVisible());
    QStringList listed;
    for (int i = 0; i < ControlOf<QComboBox>(options, "setList")->count(); ++i)
        listed << ControlOf<QComboBox>(options, "setList")->itemText(i);
    // The bundled sets come first in folder order, followed by the player's set under its folder
    // name, not the translated name its copied name files carry.
    QCOMPARE(listed.mid(0, sets.size()), sets);
    QCOMPARE(listed.mid(sets.size()), QStringList { u"My Animals"_qs });
    QCOMPARE(ControlOf<QLabel>(options, "setNameLabel")->text(), sets[0]);

    // Down selects the second set. The caption, the name label and the list's accessible name must
    // all show its translated name.
    QTest::keyClick(ControlOf<QComboBox>(options, "setList"), Qt::Key_Down);
    QCOMPARE(main.Caption(), caption(sets[1]));
    QCOMPARE(ControlOf<QLabel>(options, "setNameLabel")->text(), sets[1]);
    QAccessibleInterface* list
        = QAccessible::queryAccessibleInterface(ControlOf<QComboBox>(options, "setList"));
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), sets[1]);
    // Inside the game, the set is still known by its folder "Fruits/", whatever the language, and
    // its path lies under the program's own folder.
    QCOMPARE(program.Game.SetName, u"Fruits/"_qs);
    QCOMPARE(program.Game.SetDir, ExeDir() + QStringLiteral("Gfx/Fruits/"));

    // End selects the last entry, the player's set. Its path is the copied folder, including the
    // trailing slash.
    QTest::keyClick(ControlOf<QComboBox>(options, "setList"), Qt::Key_End);
    QCOMPARE(main.Caption(), caption(u"My Animals"_qs));
    QCOMPARE(ControlOf<QLabel>(options, "setNameLabel")->text(), u"My Animals"_qs);
    QCOMPARE(program.Game.SetDir, copied);
    // After OK, the caption still names the player's set.
    QTest::mouseClick(ControlOf<QPushButton>(options, "okButton"), Qt::LeftButton);
    QCOMPARE(main.Caption(), caption(u"My Animals"_qs));
}

// QTEST_MAIN creates the application and runs the test class. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
