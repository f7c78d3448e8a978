// own
#include "aboutbox.h"
#include "board.h"
#include "boardaccessibility.h"
#include "facenames.h"
#include "language.h"
#include "leaderstable.h"
#include "leaderswindow.h"
#include "mainwindow.h"
#include "nameentry.h"
#include "optionswindow.h"
#include "programfixture.h"
#include "system.h"
#include "windowcontrols.h"

// Qt
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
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

QProcessEnvironment Environment(const QString& variables)
{
    QProcessEnvironment environment;
    for (const QString& variable : variables.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    return environment;
}

void RemoveTranslations()
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QString Plain(QString text)
{
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

int TextWidth(const QWidget* widget, const QString& text)
{
    int widest = 0;
    for (const QString& line : Plain(text).split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// A button's text within its own rectangle, with a few pixels for its frame.
void CheckButton(const QAbstractButton* button)
{
    constexpr int frame = 3;
    QVERIFY2(TextWidth(button, button->text()) <= button->width() - 2 * frame,
        qPrintable(button->text()));
    QVERIFY2(
        button->fontMetrics().height() <= button->height() - 2 * frame, qPrintable(button->text()));
}

// A label that sizes itself, within the room up to right and bottom in its parent.
void CheckLabel(QLabel* label, int right, int bottom)
{
    label->adjustSize();
    QVERIFY2(label->geometry().right() < right,
        qPrintable(QStringLiteral("%1: %2 > %3")
                       .arg(label->text())
                       .arg(label->geometry().right())
                       .arg(right - 1)));
    QVERIFY2(label->geometry().bottom() < bottom, qPrintable(label->text()));
}

// The families that draw text in label's font, as Qt lays it out with its fallbacks.
std::set<QString> DrawingFamilies(const QLabel& label, const QString& text)
{
    QTextLayout layout(text, label.font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::set<QString> families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families.insert(run.rawFont().familyName());
    return families;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowsShowTheLanguage_data();
    void windowsShowTheLanguage();
    void everyTextFitsItsRoom_data();
    void everyTextFitsItsRoom();
    void scoreIsDrawnInOneFont_data();
    void scoreIsDrawnInOneFont();
    void facesAreNamedInTheLanguage_data();
    void facesAreNamedInTheLanguage();

private:
    void StartIn(const QString& variables);

    std::unique_ptr<ProgramFixture> m_program;
};

void TestTranslations::init() { m_program = std::make_unique<ProgramFixture>(); }

void TestTranslations::cleanup()
{
    const QStringList unexpected = m_program->Finish();
    m_program.reset();
    RemoveTranslations();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

void TestTranslations::StartIn(const QString& variables)
{
    RemoveTranslations();
    m_program->Language = ChooseLanguage(Environment(variables));
    QVERIFY(InstallTranslations(m_program->Language));
    m_program->Start();
}

void TestTranslations::windowsShowTheLanguage_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QStringList>("menuBar");
    QTest::addColumn<QStringList>("gameMenu");
    QTest::addColumn<Texts>("texts");

    QTest::newRow("English") << "LANG=en_US.UTF-8"
                             << QStringList { u"&Game"_qs, u"&Options"_qs, u"&Help"_qs }
                             << QStringList { u"&New"_qs, u"&Leads"_qs, u"&Show!"_qs, u"&Exit"_qs }
                             << Texts { u"Points"_qs, u"Options"_qs, u"Stones"_qs, u"Delay"_qs,
                                    u"About"_qs, u"Clear"_qs, u"Input your name"_qs,
                                    u"Are you shure?"_qs };
    QTest::newRow("C") << "LANG=C" << QStringList { u"&Game"_qs, u"&Options"_qs, u"&Help"_qs }
                       << QStringList { u"&New"_qs, u"&Leads"_qs, u"&Show!"_qs, u"&Exit"_qs }
                       << Texts { u"Points"_qs, u"Options"_qs, u"Stones"_qs, u"Delay"_qs,
                              u"About"_qs, u"Clear"_qs, u"Input your name"_qs,
                              u"Are you shure?"_qs };
    QTest::newRow("de") << "LANG=de_DE.UTF-8"
                        << QStringList { u"&Spiel"_qs, u"&Optionen"_qs, u"&Hilfe"_qs }
                        << QStringList { u"&Neu"_qs, u"&Bestenliste"_qs, u"&Tipp!"_qs,
                               u"B&eenden"_qs }
                        << Texts { u"Punkte"_qs, u"Optionen"_qs, u"Bilder"_qs, u"Pause"_qs,
                               u"Über"_qs, u"Löschen"_qs, u"Gib deinen Namen ein"_qs,
                               u"Bestenliste wirklich löschen?"_qs };
    QTest::newRow("fr") << "LANG=fr_FR.UTF-8"
                        << QStringList { u"&Partie"_qs, u"&Options"_qs, u"&Aide"_qs }
                        << QStringList { u"&Nouvelle"_qs, u"&Meilleurs scores"_qs, u"&Indice !"_qs,
                               u"&Quitter"_qs }
                        << Texts { u"Points"_qs, u"Options"_qs, u"Images"_qs, u"Délai"_qs,
                               u"À propos"_qs, u"Effacer"_qs, u"Entre ton nom"_qs,
                               u"Effacer vraiment les meilleurs scores ?"_qs };
    QTest::newRow("es") << "LANG=es_ES.UTF-8"
                        << QStringList { u"&Juego"_qs, u"&Opciones"_qs, u"&Ayuda"_qs }
                        << QStringList { u"&Nueva"_qs, u"&Récords"_qs, u"¡&Pista!"_qs,
                               u"&Salir"_qs }
                        << Texts { u"Puntos"_qs, u"Opciones"_qs, u"Imágenes"_qs, u"Pausa"_qs,
                               u"Acerca de"_qs, u"Borrar"_qs, u"Escribe tu nombre"_qs,
                               u"¿Seguro que quieres borrar los récords?"_qs };
    QTest::newRow("it") << "LANG=it_IT.UTF-8"
                        << QStringList { u"&Partita"_qs, u"&Opzioni"_qs, u"&Aiuto"_qs }
                        << QStringList { u"&Nuova"_qs, u"&Classifica"_qs, u"&Indizio!"_qs,
                               u"&Esci"_qs }
                        << Texts { u"Punti"_qs, u"Opzioni"_qs, u"Immagini"_qs, u"Pausa"_qs,
                               u"Informazioni"_qs, u"Azzera"_qs, u"Scrivi il tuo nome"_qs,
                               u"Vuoi davvero azzerare la classifica?"_qs };
    QTest::newRow("pt_BR") << "LANG=pt_BR.UTF-8"
                           << QStringList { u"&Jogo"_qs, u"&Opções"_qs, u"&Ajuda"_qs }
                           << QStringList { u"&Novo"_qs, u"&Recordes"_qs, u"&Dica!"_qs,
                                  u"&Sair"_qs }
                           << Texts { u"Pontos"_qs, u"Opções"_qs, u"Figuras"_qs, u"Pausa"_qs,
                                  u"Sobre"_qs, u"Apagar"_qs, u"Digite seu nome"_qs,
                                  u"Tem certeza de que quer apagar os recordes?"_qs };
    QTest::newRow("nl") << "LANG=nl_NL.UTF-8"
                        << QStringList { u"&Spel"_qs, u"&Opties"_qs, u"&Help"_qs }
                        << QStringList { u"&Nieuw"_qs, u"&Topscores"_qs, u"&Hint!"_qs,
                               u"&Afsluiten"_qs }
                        << Texts { u"Punten"_qs, u"Opties"_qs, u"Plaatjes"_qs, u"Pauze"_qs,
                               u"Over"_qs, u"Wissen"_qs, u"Typ je naam"_qs,
                               u"Weet je zeker dat je de topscores wilt wissen?"_qs };
    QTest::newRow("pl") << "LANG=pl_PL.UTF-8"
                        << QStringList { u"&Gra"_qs, u"&Opcje"_qs, u"&Pomoc"_qs }
                        << QStringList { u"&Nowa"_qs, u"N&ajlepsze wyniki"_qs, u"&Podpowiedź!"_qs,
                               u"&Zakończ"_qs }
                        << Texts { u"Punkty"_qs, u"Opcje"_qs, u"Obrazki"_qs, u"Czas"_qs,
                               u"O programie"_qs, u"Wyczyść"_qs, u"Wpisz swoje imię"_qs,
                               u"Na pewno wyczyścić listę najlepszych?"_qs };
    QTest::newRow("cs") << "LANG=cs_CZ.UTF-8"
                        << QStringList { u"&Hra"_qs, u"&Možnosti"_qs, u"&Nápověda"_qs }
                        << QStringList { u"&Nová"_qs, u"N&ejlepší"_qs, u"&Tip!"_qs, u"&Konec"_qs }
                        << Texts { u"Body"_qs, u"Možnosti"_qs, u"Obrázky"_qs, u"Pauza"_qs,
                               u"O programu"_qs, u"Vymazat"_qs, u"Napiš své jméno"_qs,
                               u"Opravdu vymazat tabulku nejlepších?"_qs };
    QTest::newRow("ru") << "LANG=ru_RU.UTF-8"
                        << QStringList { u"&Игра"_qs, u"&Настройки"_qs, u"&Справка"_qs }
                        << QStringList { u"&Новая"_qs, u"&Рекорды"_qs, u"&Подсказка!"_qs,
                               u"&Выход"_qs }
                        << Texts { u"Очки"_qs, u"Настройки"_qs, u"Картинки"_qs, u"Пауза"_qs,
                               u"О программе"_qs, u"Очистить"_qs, u"Введи своё имя"_qs,
                               u"Точно очистить таблицу рекордов?"_qs };
    QTest::newRow("uk") << "LANG=uk_UA.UTF-8"
                        << QStringList { u"&Гра"_qs, u"&Налаштування"_qs, u"&Довідка"_qs }
                        << QStringList { u"&Нова"_qs, u"&Рекорди"_qs, u"&Підказка!"_qs,
                               u"&Вихід"_qs }
                        << Texts { u"Бали"_qs, u"Налаштування"_qs, u"Малюнки"_qs, u"Пауза"_qs,
                               u"Про програму"_qs, u"Очистити"_qs, u"Введи своє ім’я"_qs,
                               u"Точно очистити таблицю рекордів?"_qs };
    QTest::newRow("el") << "LANG=el_GR.UTF-8"
                        << QStringList { u"&Παιχνίδι"_qs, u"&Επιλογές"_qs, u"&Βοήθεια"_qs }
                        << QStringList { u"&Νέο"_qs, u"&Ρεκόρ"_qs, u"&Υπόδειξη!"_qs, u"&Έξοδος"_qs }
                        << Texts { u"Σκορ"_qs, u"Επιλογές"_qs, u"Εικόνες"_qs, u"Παύση"_qs,
                               u"Σχετικά"_qs, u"Σβήσιμο"_qs, u"Γράψε το όνομά σου"_qs,
                               u"Σίγουρα να σβηστούν τα ρεκόρ;"_qs };
    QTest::newRow("tr") << "LANG=tr_TR.UTF-8"
                        << QStringList { u"&Oyun"_qs, u"&Seçenekler"_qs, u"&Yardım"_qs }
                        << QStringList { u"&Yeni"_qs, u"&Rekorlar"_qs, u"&İpucu!"_qs, u"&Çıkış"_qs }
                        << Texts { u"Puan"_qs, u"Seçenekler"_qs, u"Resimler"_qs, u"Süre"_qs,
                               u"Hakkında"_qs, u"Temizle"_qs, u"Adını yaz"_qs,
                               u"Rekorlar gerçekten silinsin mi?"_qs };
}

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
    for (const QAction* action : ControlOf<QMenuBar>(main, "menuBar")->actions())
        bar << action->text();
    QCOMPARE(bar, menuBar);
    QStringList game;
    // The game's own commands, which keep their keys in every language; the commands added take
    // keys they leave free.
    for (const QAction* action : ControlOf<QMenu>(main, "gameMenu")->actions()) {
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
        QVERIFY2(caption.contains(QLatin1Char('&')), qPrintable(caption));
        const QString key = caption.mid(caption.indexOf(QLatin1Char('&')) + 1, 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(caption));
        keys << key;
    }
    // The function keys stay whatever the language.
    QCOMPARE(ControlOf<QAction>(main, "newCommand")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(ControlOf<QAction>(main, "exitCommand")->shortcut(), QKeySequence(Qt::Key_F10));
    QCOMPARE(ControlOf<QLabel>(main, "pointsLabel")->text(), texts[0]);
    // Set names are folder names, the same in every language; French sets a no-break space
    // before the colon.
    QCOMPARE(main.Caption(),
        variables.contains(QLatin1String("fr_")) ? u"Tavilo\u00A0: Animals"_qs
                                                 : u"Tavilo: Animals"_qs);

    QCOMPARE(program.OptionsWindow->Caption(), texts[1]);
    QCOMPARE(ControlOf<QGroupBox>(*program.OptionsWindow, "setGroup")->title(), texts[2]);
    QCOMPARE(ControlOf<QLabel>(*program.OptionsWindow, "delayCaption")->text(), texts[3]);
    QCOMPARE(program.AboutBox->Caption(), texts[4]);
    QCOMPARE(ControlOf<QToolButton>(*program.LeadersWindow, "SpeedButton1")->text(), texts[5]);
    QCOMPARE(program.NameEntry->Caption(), texts[6]);

    m_program->Boxes->Answers << MsgResult::No;
    program.LeadersWindow->Show();
    ControlOf<QToolButton>(*program.LeadersWindow, "SpeedButton1")->click();
    QCOMPARE(m_program->Boxes->Shown.size(), 1);
    QCOMPARE(m_program->Boxes->Shown[0].Text, texts[7]);
    QCOMPARE(m_program->Boxes->Shown[0].Caption, QStringLiteral("Tavilo"));
}

void TestTranslations::everyTextFitsItsRoom_data()
{
    QTest::addColumn<QString>("variables");
    QTest::newRow("English") << "LANG=en_US.UTF-8";
    for (const QString& language : TranslatedLanguages())
        QTest::newRow(qPrintable(language))
            << QStringLiteral("LANGUAGE=%1 LANG=en_US.UTF-8").arg(language);
}

void TestTranslations::everyTextFitsItsRoom()
{
    QFETCH(QString, variables);
    StartIn(variables);
    Program& program = *m_program->Running;

    // The main window: the menu bar keeps one row, and "Points" ends before the score begins.
    TMainWindow& main = *program.MainWindow;
    const QList<QAction*> bar = ControlOf<QMenuBar>(main, "menuBar")->actions();
    for (QAction* action : bar) {
        const QRect place = ControlOf<QMenuBar>(main, "menuBar")->actionGeometry(action);
        QVERIFY2(
            place.top() == ControlOf<QMenuBar>(main, "menuBar")->actionGeometry(bar.first()).top()
                && place.right() < ControlOf<QMenuBar>(main, "menuBar")->width(),
            qPrintable(action->text()));
    }
    CheckLabel(ControlOf<QLabel>(main, "pointsLabel"), ControlOf<QLabel>(main, "scoreLabel")->x(),
        main.Board().height() - 2);

    // The leaders window: the headings up to the next column and the window's edge.
    TLeadersWindow& leaders = *program.LeadersWindow;
    leaders.Show();
    CheckLabel(ControlOf<TLeadersTable>(leaders, "Panel1")->Heading(1),
        ControlOf<TLeadersTable>(leaders, "Panel1")->Heading(2)->x(),
        ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(0, 1)->y());
    CheckLabel(ControlOf<TLeadersTable>(leaders, "Panel1")->Heading(2),
        ControlOf<TLeadersTable>(leaders, "Panel1")->width(),
        ControlOf<TLeadersTable>(leaders, "Panel1")->Cell(0, 2)->y());
    CheckButton(ControlOf<QToolButton>(leaders, "SpeedButton1"));
    CheckButton(ControlOf<QToolButton>(leaders, "SpeedButton2"));
    leaders.hide();

    // The name entry's caption across its title bar.
    TNameEntry& entry = *program.NameEntry;
    QVERIFY2(TextWidth(&entry, entry.Caption()) < entry.width(), qPrintable(entry.Caption()));

    // Options: "Delay" a space before the delay itself, the group's title along its frame, the
    // preview's "ERROR" inside its bevels.
    TOptionsWindow& options = *program.OptionsWindow;
    QVERIFY2(
        TextWidth(&options, options.Caption()) < options.width(), qPrintable(options.Caption()));
    const int space = ControlOf<QLabel>(options, "delayCaption")
                          ->fontMetrics()
                          .horizontalAdvance(QLatin1Char(' '));
    CheckLabel(ControlOf<QLabel>(options, "delayCaption"),
        ControlOf<QLabel>(options, "delayValue")->x() - space,
        ControlOf<TRxSlider>(options, "delaySlider")->y());
    QVERIFY2(TextWidth(ControlOf<QGroupBox>(options, "setGroup"),
                 ControlOf<QGroupBox>(options, "setGroup")->title())
            < ControlOf<TBevelPanel>(options, "previewPanel")->x() - 8,
        qPrintable(ControlOf<QGroupBox>(options, "setGroup")->title()));
    const QString error = QCoreApplication::translate("Options", "ERROR");
    const int bevels = 2 * ControlOf<TBevelPanel>(options, "previewPanel")->BorderWidth();
    QVERIFY2(TextWidth(ControlOf<TBevelPanel>(options, "previewPanel"), error)
            <= ControlOf<TBevelPanel>(options, "previewPanel")->width() - bevels,
        qPrintable(error));
    ControlOf<QLabel>(options, "delayValue")->setText(TOptionsWindow::DelayText(2000));
    CheckLabel(ControlOf<QLabel>(options, "delayValue"), options.width(),
        ControlOf<TRxSlider>(options, "delaySlider")->y());
    CheckButton(ControlOf<QPushButton>(options, "okButton"));

    // About: the two lines within the group box, above the mail address.
    TAboutBox& about = *program.AboutBox;
    QVERIFY2(TextWidth(&about, about.Caption()) < about.width(), qPrintable(about.Caption()));
    about.EnsureContents();
    CheckLabel(about.findChild<QLabel*>(QStringLiteral("versionLabel")),
        about.findChild<QWidget*>(QStringLiteral("frame"))->width() - 2,
        about.findChild<QLabel*>(QStringLiteral("mailLink"))->y());
    CheckButton(about.findChild<QPushButton*>(QStringLiteral("okButton")));
}

void TestTranslations::scoreIsDrawnInOneFont_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<bool>("comic");
    QTest::newRow("English") << "LANG=en_US.UTF-8" << true;
    QTest::newRow("German") << "LANG=de_DE.UTF-8" << true;
    QTest::newRow("Polish") << "LANG=pl_PL.UTF-8" << true;
    QTest::newRow("Russian") << "LANG=ru_RU.UTF-8" << false;
    QTest::newRow("Ukrainian") << "LANG=uk_UA.UTF-8" << false;
    QTest::newRow("Greek") << "LANG=el_GR.UTF-8" << false;
}

// "Points" and the score beside it in one family, the comic one where it has the caption's
// letters; a script it lacks would otherwise mix a fallback's letters with its digits.
void TestTranslations::scoreIsDrawnInOneFont()
{
    QFETCH(QString, variables);
    QFETCH(bool, comic);
    StartIn(variables);
    TMainWindow& main = *m_program->Running->MainWindow;
    std::set<QString> families = DrawingFamilies(
        *ControlOf<QLabel>(main, "pointsLabel"), ControlOf<QLabel>(main, "pointsLabel")->text());
    families.merge(
        DrawingFamilies(*ControlOf<QLabel>(main, "scoreLabel"), QStringLiteral("0123456789")));
    QCOMPARE(families.size(), std::size_t(1));
    QCOMPARE(*families.begin() == QLatin1String("Comic Neue"), comic);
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
}

// A screen reader names the faces of the bundled sets in the language of the other texts.
void TestTranslations::facesAreNamedInTheLanguage()
{
    QFETCH(QString, variables);
    QFETCH(QString, cat);
    StartIn(variables);
    const GameState& game = m_program->Running->Game;
    int cell = 1;
    while (game.Faces[cell] != 1)
        ++cell;
    TMainWindow& main = *m_program->Running->MainWindow;
    QTest::mouseClick(&main.Board(), Qt::LeftButton, {}, TBoard::PictureRect(cell).center());
    const QString name = main.BoardAccessibility().TileName(cell);
    QVERIFY2(name.endsWith(QStringLiteral(", ") + cat), qPrintable(name));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
