// own
#include "codepage.h"

// Std
#include <algorithm>
#include <initializer_list>

namespace {

// The page used for any locale not matched below, and the table used for any code page number
// UpperHalf does not know.
constexpr int WesternCodePage = 1252;

// UpperHalf gives nullptr for an unknown page, so falling back to the 1252 table means callers
// always get 128 entries to search or index.
const char16_t* UpperHalfOrWestern(int codePage)
{
    const char16_t* table = CodePageDetail::UpperHalf(codePage);
    return table ? table : CodePageDetail::UpperHalf(WesternCodePage);
}

bool IsOneOf(QLocale::Language language, std::initializer_list<QLocale::Language> languages)
{
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

// The byte of c in the page, or -1 when the page has none for it.
int ByteOf(QChar c, int codePage)
{
    const char16_t u = c.unicode();
    if (u < 0x20)
        return -1;
    // Printable ASCII and 0x7F map to themselves. A higher character's byte is 0x80 plus its index
    // in the upper table, so one found at index 5 becomes 0x85. Undefined bytes hold 0, which
    // never matches here because u is at least 0x80.
    if (u < 0x80)
        return u;
    const char16_t* upper = UpperHalfOrWestern(codePage);
    const auto found = std::find(upper, upper + 128, u);
    return found == upper + 128 ? -1 : int(0x80 + (found - upper));
}

} // namespace

int AnsiCodePageFor(const QLocale& locale)
{
    const QLocale::Language language = locale.language();
    const QLocale::Script script = locale.script();
    // Only the script is consulted beyond the language, and only for the languages checked first.
    const bool cyrillic = script == QLocale::CyrillicScript;

    // Languages written in either script follow the script, as Windows does for their locales.
    if (IsOneOf(language, { QLocale::Bosnian, QLocale::Serbian }))
        return cyrillic ? 1251 : 1250;
    if (IsOneOf(language, { QLocale::Azerbaijani, QLocale::Uzbek }))
        return cyrillic ? 1251 : 1254;
    if (language == QLocale::Mongolian)
        return cyrillic ? 1251 : WesternCodePage;

    if (IsOneOf(language,
            { QLocale::Czech, QLocale::Polish, QLocale::Slovak, QLocale::Slovenian,
                QLocale::Hungarian, QLocale::Croatian, QLocale::Romanian, QLocale::Albanian }))
        return 1250;
    if (IsOneOf(language,
            { QLocale::Russian, QLocale::Ukrainian, QLocale::Belarusian, QLocale::Bulgarian,
                QLocale::Macedonian, QLocale::Kazakh, QLocale::Kyrgyz, QLocale::Tatar }))
        return 1251;
    if (language == QLocale::Greek)
        return 1253;
    if (language == QLocale::Turkish)
        return 1254;
    if (IsOneOf(language, { QLocale::Estonian, QLocale::Latvian, QLocale::Lithuanian }))
        return 1257;
    return WesternCodePage;
}

QLocale CharacterLocale(const QProcessEnvironment& environment)
{
    QString name;
    // The first non-empty variable wins, so LC_ALL set to an empty value falls through to
    // LC_CTYPE.
    for (const char* variable : { "LC_ALL", "LC_CTYPE", "LANG" }) {
        name = environment.value(QLatin1String(variable));
        if (!name.isEmpty())
            break;
    }
    // "language_territory.codeset@modifier": Qt reads the first two and passes over the rest,
    // but for these modifiers the script matters.
    const qsizetype at = name.indexOf(QLatin1Char('@'));
    // For "sr_RS.UTF-8@latin", the modifier is "latin", and cutting at '@' and then at '.' leaves
    // "sr_RS" for QLocale.
    const QString modifier = at >= 0 ? name.mid(at + 1) : QString();
    if (at >= 0)
        name.truncate(at);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    // No variable set gives the C locale, whose language is in none of the lists, so
    // AnsiCodePageFor returns 1252.
    if (name.isEmpty())
        return QLocale::c();
    QLocale locale(name);
    if (modifier == QLatin1String("latin") || modifier == QLatin1String("cyrillic")) {
        const QLocale::Script script
            = modifier == QLatin1String("latin") ? QLocale::LatinScript : QLocale::CyrillicScript;
        // QLocale(name) ignores the modifier, so the locale is rebuilt with the same language and
        // territory and the chosen script.
        locale = QLocale(locale.language(), script, locale.territory());
    }
    return locale;
}

int AnsiCodePage()
{
    return AnsiCodePageFor(CharacterLocale(QProcessEnvironment::systemEnvironment()));
}

QString DecodeName(QByteArrayView bytes, int codePage)
{
    const char16_t* upper = UpperHalfOrWestern(codePage);
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        const char16_t u = b < 0x80 ? char16_t(b) : upper[b - 0x80];
        // A 0 table entry marks an undefined byte, which decodes to the character of the same
        // number, so 0x81 gives U+0081.
        text.append(QChar(u != 0 ? u : char16_t(b)));
    }
    return text;
}

bool CanEncode(QChar c, int codePage) { return ByteOf(c, codePage) >= 0; }

QByteArray EncodeName(const QString& text, int codePage)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int b = ByteOf(c, codePage);
        Q_ASSERT_X(b >= 0, "EncodeName", "a character the code page cannot hold");
        // When Q_ASSERT_X is compiled out, a character ByteOf cannot place is written as '?',
        // keeping one byte per character.
        bytes.append(char(b >= 0 ? b : '?'));
    }
    return bytes;
}
