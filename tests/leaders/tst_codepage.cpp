// own
#include "codepage.h"
#include "environment.h"

// Qt
#include <QTest>

// Which code page a player's names are kept in, and the conversions in and out of it.
class TestCodePage : public QObject
{
    Q_OBJECT

private slots:
    // Rows come from a table that maps each code page to the locales that use it, checked through
    // QLocale and through environment variables.
    void codePageOfLocale_data();
    void codePageOfLocale();
    void codePageOfEnvironment_data();
    void codePageOfEnvironment();
    void singleBytes_data();
    void singleBytes();
    void everyCharacterRoundTrips_data();
    void everyCharacterRoundTrips();
    void refusesWhatThePageCannotHold_data();
    void refusesWhatThePageCannotHold();
    void names();
};

void TestCodePage::codePageOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("codePage");

    // Script variants pick different pages: Serbian in Cyrillic script gets 1251 and Serbian in
    // Latin script gets 1250.
    const QList<std::pair<int, QStringList>> expected {
        { 1250,
            { "cs_CZ", "pl_PL", "sk_SK", "sl_SI", "hu_HU", "hr_HR", "ro_RO", "sq_AL", "bs_Latn_BA",
                "sr_Latn_RS" } },
        { 1251,
            { "ru_RU", "uk_UA", "be_BY", "bg_BG", "mk_MK", "sr_Cyrl_RS", "kk_KZ", "ky_KG", "tt_RU",
                "mn_Cyrl_MN" } },
        { 1253, { "el_GR" } },
        { 1254, { "tr_TR", "az_Latn_AZ", "uz_Latn_UZ" } },
        { 1257, { "et_EE", "lv_LV", "lt_LT" } },
        // A locale whose language has none of the pages keeps the Western one.
        { 1252, { "en_US", "de_DE", "fr_FR", "es_ES", "ja_JP", "ar_EG", "ar_MA", "he_IL", "C" } },
    };
    // Each locale becomes its own row, named after the locale, with its page.
    for (const auto& [codePage, locales] : expected) {
        for (const QString& locale : locales)
            QTest::newRow(qPrintable(locale)) << locale << codePage;
    }
}

void TestCodePage::codePageOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, codePage);
    QCOMPARE(AnsiCodePageFor(QLocale(locale)), codePage);
}

void TestCodePage::codePageOfEnvironment_data()
{
    // Each row gives space-separated NAME=value assignments, which EnvironmentOf turns into the
    // environment that CharacterLocale reads.
    QTest::addColumn<QString>("variables");
    QTest::addColumn<int>("codePage");

    // The language of the texts may differ from the locale; names stay in the locale's page.
    QTest::newRow("LANGUAGE is not the locale") << "LANGUAGE=ru LANG=en_US.UTF-8" << 1252;
    QTest::newRow("LC_MESSAGES is not the locale")
        << "LC_MESSAGES=ru_RU.UTF-8 LANG=en_US.UTF-8" << 1252;
    QTest::newRow("LANG") << "LANG=ru_RU.UTF-8" << 1251;
    QTest::newRow("LANG under LANGUAGE") << "LANGUAGE=de LANG=ru_RU.UTF-8" << 1251;
    // Precedence runs LC_ALL, then LC_CTYPE, then LANG, while LANGUAGE and LC_MESSAGES never
    // decide the page.
    QTest::newRow("LC_CTYPE beats LANG") << "LC_CTYPE=el_GR.UTF-8 LANG=en_US.UTF-8" << 1253;
    QTest::newRow("LC_ALL beats LC_CTYPE")
        << "LC_ALL=pl_PL.UTF-8 LC_CTYPE=ru_RU.UTF-8 LANG=tr_TR.UTF-8" << 1250;
    // An empty LC_ALL falls through to LC_CTYPE instead of meaning C.
    QTest::newRow("empty LC_ALL is unset") << "LC_ALL= LC_CTYPE=tr_TR.UTF-8" << 1254;
    QTest::newRow("nothing set") << "" << 1252;
    QTest::newRow("C") << "LANG=C LANGUAGE=ru" << 1252;
    // C.UTF-8 in LC_ALL wins over the Russian LANG and gives the Western page.
    QTest::newRow("C.UTF-8") << "LC_ALL=C.UTF-8 LANG=ru_RU.UTF-8" << 1252;
    // The codeset and the @euro modifier do not affect the page, but @latin and @cyrillic switch
    // the script and so the page.
    QTest::newRow("codeset and modifier") << "LANG=cs_CZ.ISO-8859-2@euro" << 1250;
    QTest::newRow("Serbian") << "LANG=sr_RS.UTF-8" << 1251;
    QTest::newRow("Serbian in Latin") << "LANG=sr_RS.UTF-8@latin" << 1250;
    QTest::newRow("Uzbek in Cyrillic") << "LANG=uz_UZ.UTF-8@cyrillic" << 1251;
}

void TestCodePage::codePageOfEnvironment()
{
    QFETCH(QString, variables);
    QFETCH(int, codePage);
    QCOMPARE(AnsiCodePageFor(CharacterLocale(EnvironmentOf(variables))), codePage);
}

void TestCodePage::singleBytes_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    QTest::addColumn<bool>("defined");

    // Each row gives the page, the byte, the code point it must decode to, and whether that code
    // point encodes back.
    QTest::newRow("ASCII") << 1251 << 0x41 << 0x0041 << true;
    QTest::newRow("1250 S caron") << 1250 << 0x8A << 0x0160 << true;
    QTest::newRow("1250 a ogonek") << 1250 << 0xB9 << 0x0105 << true;
    QTest::newRow("1251 A") << 1251 << 0xC0 << 0x0410 << true;
    QTest::newRow("1251 yo") << 1251 << 0xB8 << 0x0451 << true;
    QTest::newRow("1252 euro") << 1252 << 0x80 << 0x20AC << true;
    QTest::newRow("1252 e acute") << 1252 << 0xE9 << 0x00E9 << true;
    QTest::newRow("1253 Alpha") << 1253 << 0xC1 << 0x0391 << true;
    QTest::newRow("1254 G breve") << 1254 << 0xD0 << 0x011E << true;
    QTest::newRow("1254 dotless i") << 1254 << 0xFD << 0x0131 << true;
    QTest::newRow("1257 A ogonek") << 1257 << 0xC0 << 0x0104 << true;
    QTest::newRow("1257 O slash") << 1257 << 0xA8 << 0x00D8 << true;
    // Undefined bytes still show as something, the way Windows shows them.
    QTest::newRow("1252 undefined") << 1252 << 0x81 << 0x0081 << false;
    QTest::newRow("1253 undefined") << 1253 << 0xAA << 0x00AA << false;
    // A page outside the handled set decodes as 1252.
    QTest::newRow("other page as 1252") << 437 << 0x80 << 0x20AC << true;
}

void TestCodePage::singleBytes()
{
    QFETCH(int, codePage);
    QFETCH(int, byte);
    QFETCH(int, unicode);
    QFETCH(bool, defined);

    const QChar c { char16_t(unicode) };
    QCOMPARE(DecodeName(QByteArray(1, char(byte)), codePage), QString(c));
    QCOMPARE(CanEncode(c, codePage), defined);
    // Only defined characters are encoded, since CanEncode refuses the others.
    if (defined)
        QCOMPARE(EncodeName(QString(c), codePage), QByteArray(1, char(byte)));
}

void TestCodePage::everyCharacterRoundTrips_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("undefinedBytes");

    // Windows leaves these many bytes of each page without a character.
    QTest::newRow("1250") << 1250 << 5;
    QTest::newRow("1251") << 1251 << 1;
    QTest::newRow("1252") << 1252 << 5;
    QTest::newRow("1253") << 1253 << 17;
    QTest::newRow("1254") << 1254 << 7;
    QTest::newRow("1257") << 1257 << 12;
}

void TestCodePage::everyCharacterRoundTrips()
{
    // A name typed with any character the page offers must come back the same after a reload.
    QFETCH(int, codePage);
    QFETCH(int, undefinedBytes);
    int refused = 0;
    // Control bytes below 0x20 are skipped, and each remaining byte must decode to exactly one
    // character.
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const QString text = DecodeName(QByteArray(1, char(byte)), codePage);
        QCOMPARE(text.size(), 1);
        if (CanEncode(text[0], codePage))
            QCOMPARE(EncodeName(text, codePage), QByteArray(1, char(byte)));
        else
            ++refused;
    }
    // Every byte that is not refused has already round-tripped, so the refused count alone pins
    // the undefined bytes.
    QCOMPARE(refused, undefinedBytes);
}

void TestCodePage::refusesWhatThePageCannotHold_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("unicode");

    // Line feed and NUL are refused even though ASCII holds them, and so is a lone surrogate.
    QTest::newRow("line feed") << 1252 << 0x000A;
    QTest::newRow("NUL") << 1251 << 0x0000;
    QTest::newRow("Cyrillic in 1252") << 1252 << 0x0416;
    QTest::newRow("e acute in 1251") << 1251 << 0x00E9;
    QTest::newRow("dotless i in 1252") << 1252 << 0x0131;
    QTest::newRow("Greek in 1250") << 1250 << 0x03A9;
    QTest::newRow("Hebrew in 1257") << 1257 << 0x05D0;
    QTest::newRow("surrogate half") << 1252 << 0xD83D;
    // Decodes from 0x81, yet 0x81 is no character of the page.
    QTest::newRow("undefined position") << 1252 << 0x0081;
}

void TestCodePage::refusesWhatThePageCannotHold()
{
    QFETCH(int, codePage);
    QFETCH(int, unicode);
    QVERIFY(!CanEncode(QChar(char16_t(unicode)), codePage));
}

void TestCodePage::names()
{
    // Multi-character names encode and decode character by character in the given page.
    QCOMPARE(EncodeName(QStringLiteral(u"Ёлка"), 1251), QByteArray("\xA8\xEB\xEA\xE0"));
    QCOMPARE(DecodeName("\xA8\xEB\xEA\xE0", 1251), QStringLiteral(u"Ёлка"));
    QCOMPARE(EncodeName(QStringLiteral(u"Łódź"), 1250), QByteArray("\xA3\xF3\x64\x9F"));
    QCOMPARE(DecodeName("Ren\xE9", 1252), QStringLiteral(u"René"));
    QCOMPARE(EncodeName(QString(), 1252), QByteArray());
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
