// own
#include "environment.h"
#include "language.h"

// Qt
#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

// The language of the program's texts follows the player's environment as other desktop
// programs do, and every language offered is really built in.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void chosenByEnvironment_data();
    void chosenByEnvironment();
    void everyTranslationIsBuiltIn();
    void qtButtonsSpeakTheLanguage_data();
    void qtButtonsSpeakTheLanguage();
    void directionOfTheLanguage_data();
    void directionOfTheLanguage();
};

// Each row gives the environment in the form EnvironmentOf parses (space-separated NAME=value
// pairs, so no value may hold a space) and the language code ChooseLanguage must return.
void TestLanguage::chosenByEnvironment_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("language");

    // An empty language is English, the texts as written.
    QTest::newRow("nothing set") << ""
                                 << "";
    // Territory and encoding are dropped, so "de_DE.UTF-8" gives the bare "de".
    QTest::newRow("LANG") << "LANG=de_DE.UTF-8"
                          << "de";
    // English gives the empty language rather than "en", since the texts are already written in
    // it.
    QTest::newRow("English") << "LANG=en_US.UTF-8"
                             << "";
    // The C, C.UTF-8 and POSIX locales name no language, so each gives English.
    QTest::newRow("C") << "LANG=C"
                       << "";
    QTest::newRow("C.UTF-8") << "LANG=C.UTF-8"
                             << "";
    QTest::newRow("POSIX") << "LANG=POSIX"
                           << "";
    // The precedence runs LC_ALL, then LC_MESSAGES, then LANG: the first one set decides.
    QTest::newRow("LC_MESSAGES beats LANG") << "LC_MESSAGES=fr_FR.UTF-8 LANG=it_IT.UTF-8"
                                            << "fr";
    QTest::newRow("LC_ALL beats LC_MESSAGES")
        << "LC_ALL=es_ES.UTF-8 LC_MESSAGES=fr_FR.UTF-8 LANG=it_IT.UTF-8"
        << "es";
    // An empty LC_ALL is passed over as if unset, so LC_MESSAGES decides here.
    QTest::newRow("empty LC_ALL is unset") << "LC_ALL= LC_MESSAGES=nl_NL.UTF-8"
                                           << "nl";
    // Only the messages categories count: a Russian LC_CTYPE leaves the English of LANG in force.
    QTest::newRow("LC_CTYPE is no language") << "LC_CTYPE=ru_RU.UTF-8 LANG=en_US.UTF-8"
                                             << "";
    // LC_MESSAGES=C wins over LANG and yields English, even though LANG's Russian has a
    // translation.
    QTest::newRow("LC_MESSAGES C") << "LC_MESSAGES=C LANG=ru_RU.UTF-8"
                                   << "";
    // LANGUAGE comes first, but only when the messages locale is a real one.
    QTest::newRow("LANGUAGE beats LANG") << "LANGUAGE=ru LANG=en_US.UTF-8"
                                         << "ru";
    // LANGUAGE is ignored whenever the deciding locale is C or C.UTF-8, or when no locale is set
    // at all.
    QTest::newRow("LANGUAGE under C") << "LANGUAGE=ru LANG=C"
                                      << "";
    QTest::newRow("LANGUAGE under C.UTF-8") << "LANGUAGE=ru LC_ALL=C.UTF-8 LANG=de_DE"
                                            << "";
    QTest::newRow("LANGUAGE without a locale") << "LANGUAGE=ru"
                                               << "";
    // LANGUAGE is a colon-separated list read in order, and the first entry with a translation
    // wins: "sv" has none, so "pl_PL" gives "pl".
    QTest::newRow("LANGUAGE list") << "LANGUAGE=sv:pl_PL:de LANG=fr_FR.UTF-8"
                                   << "pl";
    // When no LANGUAGE entry has a translation, the locale decides.
    QTest::newRow("LANGUAGE without a translation") << "LANGUAGE=sv:fi LANG=cs_CZ.UTF-8"
                                                    << "cs";
    // English listed first ends the search as English, before "de" is reached.
    QTest::newRow("English in LANGUAGE") << "LANGUAGE=en_GB:de LANG=ru_RU.UTF-8"
                                         << "";
    // Empty entries between colons are skipped.
    QTest::newRow("empty LANGUAGE entries") << "LANGUAGE=::uk LANG=de_DE.UTF-8"
                                            << "uk";
    QTest::newRow("no translation at all") << "LANG=fi_FI.UTF-8"
                                           << "";
    // A territory, an encoding and a modifier are all stripped: "de_AT.ISO-8859-15@euro" gives
    // "de".
    QTest::newRow("another territory") << "LANG=de_AT.ISO-8859-15@euro"
                                       << "de";
    QTest::newRow("Brazilian") << "LANG=pt_BR.UTF-8"
                               << "pt_BR";
    // Portugal's Portuguese, and a bare "pt", take the Brazilian translation too.
    QTest::newRow("Portuguese of Portugal") << "LANG=pt_PT.UTF-8"
                                            << "pt_BR";
    QTest::newRow("Portuguese in LANGUAGE") << "LANGUAGE=pt LANG=es_ES.UTF-8"
                                            << "pt_BR";
    QTest::newRow("Greek") << "LANG=el_GR.UTF-8"
                           << "el";
    QTest::newRow("Turkish") << "LANG=tr_TR.UTF-8"
                             << "tr";
    QTest::newRow("Japanese") << "LANG=ja_JP.UTF-8"
                              << "ja";
    // Chinese keeps its territory in the code, "zh_CN", unlike most languages here.
    QTest::newRow("Chinese") << "LANG=zh_CN.UTF-8"
                             << "zh_CN";
    QTest::newRow("Korean") << "LANGUAGE=ko LANG=en_US.UTF-8"
                            << "ko";
    QTest::newRow("Arabic of any country") << "LANG=ar_MA.UTF-8"
                                           << "ar";
    QTest::newRow("Hebrew") << "LANG=he_IL.UTF-8"
                            << "he";
}

void TestLanguage::chosenByEnvironment()
{
    QFETCH(QString, variables);
    QFETCH(QString, language);
    // The row's variables are the whole environment handed to ChooseLanguage, so the environment
    // this test runs under cannot sway the result.
    QCOMPARE(ChooseLanguage(EnvironmentOf(variables)), language);
}

void TestLanguage::everyTranslationIsBuiltIn()
{
    // English carries the forms of its plurals.
    const QStringList languages = TranslatedLanguages() << QStringLiteral("en");
    for (const QString& language : languages) {
        QTranslator translator;
        // Each language is loaded from the resource ":/i18n/tavilo_<language>"; the failure
        // message names the language that did not load.
        QVERIFY2(
            translator.load(QStringLiteral(":/i18n/tavilo_") + language), qPrintable(language));
        // Comparing as QLocale rather than as strings checks that the file declares the language
        // it is named for.
        QCOMPARE(QLocale(translator.language()), QLocale(language));
    }
}

// Rows give a language and the four labels Qt's own translation must produce for Yes, No, OK and
// Cancel, with their ampersand mnemonics.
void TestLanguage::qtButtonsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("buttons");
    // Yes, No, OK and Cancel as a message box labels its buttons, by Qt's own translations.
    QTest::newRow("de") << "de"
                        << QStringList { u"&Ja"_qs, u"&Nein"_qs, u"OK"_qs, u"Abbrechen"_qs };
    QTest::newRow("fr") << "fr" << QStringList { u"&Oui"_qs, u"&Non"_qs, u"OK"_qs, u"Annuler"_qs };
    QTest::newRow("es") << "es"
                        << QStringList { u"&Sí"_qs, u"&No"_qs, u"Aceptar"_qs, u"Cancelar"_qs };
    QTest::newRow("it") << "it" << QStringList { u"&Sì"_qs, u"&No"_qs, u"OK"_qs, u"Annulla"_qs };
    QTest::newRow("pt_BR") << "pt_BR"
                           << QStringList { u"&Sim"_qs, u"&Não"_qs, u"OK"_qs, u"Cancelar"_qs };
    QTest::newRow("nl") << "nl" << QStringList { u"&Ja"_qs, u"&Nee"_qs, u"OK"_qs, u"Annuleren"_qs };
    QTest::newRow("pl") << "pl" << QStringList { u"&Tak"_qs, u"&Nie"_qs, u"OK"_qs, u"Anuluj"_qs };
    QTest::newRow("cs") << "cs" << QStringList { u"&Ano"_qs, u"&Ne"_qs, u"OK"_qs, u"Zrušit"_qs };
    QTest::newRow("ru") << "ru" << QStringList { u"&Да"_qs, u"&Нет"_qs, u"OK"_qs, u"Отмена"_qs };
    QTest::newRow("uk") << "uk" << QStringList { u"Т&ак"_qs, u"&Ні"_qs, u"OK"_qs, u"Скасувати"_qs };
    // Debian has no Qt translation into Greek: the program carries these.
    QTest::newRow("el") << "el"
                        << QStringList { u"&Ναι"_qs, u"Ό&χι"_qs, u"Εντάξει"_qs, u"Ακύρωση"_qs };
    QTest::newRow("tr") << "tr"
                        << QStringList { u"&Evet"_qs, u"&Hayır"_qs, u"Tamam"_qs, u"İptal"_qs };
    // Japanese, Chinese and Korean put the mnemonic letter in parentheses after the word, as the
    // expected strings spell it.
    QTest::newRow("ja") << "ja"
                        << QStringList { u"はい(&Y)"_qs, u"いいえ(&N)"_qs, u"OK"_qs,
                               u"キャンセル"_qs };
    QTest::newRow("zh_CN") << "zh_CN"
                           << QStringList { u"是(&Y)"_qs, u"否(&N)"_qs, u"确定"_qs, u"取消"_qs };
    QTest::newRow("ko") << "ko"
                        << QStringList { u"예(&Y)"_qs, u"아니요(&N)"_qs, u"확인"_qs, u"취소"_qs };
    QTest::newRow("ar") << "ar" << QStringList { u"&نعم"_qs, u"&لا"_qs, u"حسنًا"_qs, u"ألغِ"_qs };
    QTest::newRow("he") << "he" << QStringList { u"&כן"_qs, u"&לא"_qs, u"אישור"_qs, u"ביטול"_qs };
}

void TestLanguage::qtButtonsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, buttons);
    // Every row must be a language the program offers, or the row tests nothing the player can
    // reach.
    QVERIFY(TranslatedLanguages().contains(language));
    QVERIFY(InstallTranslations(language));
    QStringList shown;
    // The context "QPlatformTheme" is where Qt looks up its standard button labels, so this reads
    // them as a message box would show them.
    for (const char* text : { "&Yes", "&No", "OK", "Cancel" })
        shown << QCoreApplication::translate("QPlatformTheme", text);
    // Every translator that is a child of the application object is removed and deleted before the
    // comparison. QCOMPARE returns at once on failure, and cleaning up first means the next row
    // starts with no translation left installed either way.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QCOMPARE(shown, buttons);
}

// The rows are English, as the empty language, and each translated language; only Arabic and
// Hebrew are expected to run right to left.
void TestLanguage::directionOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("English") << "" << false;
    for (const QString& language : TranslatedLanguages()) {
        const bool rightToLeft = language == QLatin1String("ar") || language == QLatin1String("he");
        // The language code doubles as the row's name, so a failing row names its language.
        QTest::newRow(qPrintable(language)) << language << rightToLeft;
    }
}

// Arabic and Hebrew run right to left, every other language of the program left to right.
void TestLanguage::directionOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    QCOMPARE(LayoutDirectionOf(language), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// A QCoreApplication without any GUI is enough, since translators install on the core application.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
