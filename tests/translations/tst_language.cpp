// own
#include "language.h"
#include "environment.h"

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
};

void TestLanguage::chosenByEnvironment_data()
{
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("language");

    // An empty language is English, the texts as written.
    QTest::newRow("nothing set") << ""
                                 << "";
    QTest::newRow("LANG") << "LANG=de_DE.UTF-8"
                          << "de";
    QTest::newRow("English") << "LANG=en_US.UTF-8"
                             << "";
    QTest::newRow("C") << "LANG=C"
                       << "";
    QTest::newRow("C.UTF-8") << "LANG=C.UTF-8"
                             << "";
    QTest::newRow("POSIX") << "LANG=POSIX"
                           << "";
    QTest::newRow("LC_MESSAGES beats LANG") << "LC_MESSAGES=fr_FR.UTF-8 LANG=it_IT.UTF-8"
                                            << "fr";
    QTest::newRow("LC_ALL beats LC_MESSAGES")
        << "LC_ALL=es_ES.UTF-8 LC_MESSAGES=fr_FR.UTF-8 LANG=it_IT.UTF-8"
        << "es";
    QTest::newRow("empty LC_ALL is unset") << "LC_ALL= LC_MESSAGES=nl_NL.UTF-8"
                                           << "nl";
    QTest::newRow("LC_CTYPE is no language") << "LC_CTYPE=ru_RU.UTF-8 LANG=en_US.UTF-8"
                                             << "";
    QTest::newRow("LC_MESSAGES C") << "LC_MESSAGES=C LANG=ru_RU.UTF-8"
                                   << "";
    // LANGUAGE comes first, but only when the messages locale is a real one.
    QTest::newRow("LANGUAGE beats LANG") << "LANGUAGE=ru LANG=en_US.UTF-8"
                                         << "ru";
    QTest::newRow("LANGUAGE under C") << "LANGUAGE=ru LANG=C"
                                      << "";
    QTest::newRow("LANGUAGE under C.UTF-8") << "LANGUAGE=ru LC_ALL=C.UTF-8 LANG=de_DE"
                                            << "";
    QTest::newRow("LANGUAGE without a locale") << "LANGUAGE=ru"
                                               << "";
    QTest::newRow("LANGUAGE list") << "LANGUAGE=sv:pl_PL:de LANG=fr_FR.UTF-8"
                                   << "pl";
    QTest::newRow("LANGUAGE without a translation") << "LANGUAGE=sv:fi LANG=cs_CZ.UTF-8"
                                                    << "cs";
    QTest::newRow("English in LANGUAGE") << "LANGUAGE=en_GB:de LANG=ru_RU.UTF-8"
                                         << "";
    QTest::newRow("empty LANGUAGE entries") << "LANGUAGE=::uk LANG=de_DE.UTF-8"
                                            << "uk";
    QTest::newRow("no translation at all") << "LANG=ja_JP.UTF-8"
                                           << "";
    QTest::newRow("another territory") << "LANG=de_AT.ISO-8859-15@euro"
                                       << "de";
    QTest::newRow("Brazilian") << "LANG=pt_BR.UTF-8"
                               << "pt_BR";
    QTest::newRow("Portuguese of Portugal") << "LANG=pt_PT.UTF-8"
                                            << "pt_BR";
    QTest::newRow("Portuguese in LANGUAGE") << "LANGUAGE=pt LANG=es_ES.UTF-8"
                                            << "pt_BR";
    QTest::newRow("Greek") << "LANG=el_GR.UTF-8"
                           << "el";
    QTest::newRow("Turkish") << "LANG=tr_TR.UTF-8"
                             << "tr";
}

void TestLanguage::chosenByEnvironment()
{
    QFETCH(QString, variables);
    QFETCH(QString, language);
    QCOMPARE(ChooseLanguage(EnvironmentOf(variables)), language);
}

void TestLanguage::everyTranslationIsBuiltIn()
{
    // English carries the forms of its plurals.
    const QStringList languages = TranslatedLanguages() << QStringLiteral("en");
    for (const QString& language : languages) {
        QTranslator translator;
        QVERIFY2(
            translator.load(QStringLiteral(":/i18n/tavilo_") + language), qPrintable(language));
        QCOMPARE(QLocale(translator.language()), QLocale(language));
    }
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
