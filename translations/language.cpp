// own
#include "language.h"

// Qt
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Std
#include <optional>

namespace {

// The language and the territory of a POSIX locale name or a LANGUAGE entry,
// "language[_territory][.codeset][@modifier]": "pt_BR.UTF-8" gives "pt" and "BR".
struct TLocaleName
{
    QString Language;
    QString Territory;
};

TLocaleName ParseLocaleName(QStringView name)
{
    for (const QChar end : { QLatin1Char('@'), QLatin1Char('.') }) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0)
            name = name.left(at);
    }
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return { name.toString(), QString() };
    return { name.left(underscore).toString(), name.mid(underscore + 1).toString() };
}

// The C locale (also as "C.UTF-8") and POSIX: programs speak their own texts there.
bool IsCLocale(const QString& name)
{
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX")
        || name.startsWith(QLatin1String("C."));
}

QString Variable(const QProcessEnvironment& environment, const char* name)
{
    return environment.value(QLatin1String(name));
}

// The locale that decides the language of messages: an empty variable counts as unset.
QString MessagesLocale(const QProcessEnvironment& environment)
{
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString value = Variable(environment, name);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

// For one wanted language: English (""), the name of its translation, or none.
std::optional<QString> TranslationFor(const TLocaleName& wanted, const QStringList& translated)
{
    if (wanted.Language == QLatin1String("en"))
        return QString();
    const QString full = wanted.Language + QLatin1Char('_') + wanted.Territory;
    if (!wanted.Territory.isEmpty() && translated.contains(full))
        return full;
    if (translated.contains(wanted.Language))
        return wanted.Language;
    for (const QString& language : translated) {
        if (ParseLocaleName(language).Language == wanted.Language)
            return language;
    }
    return std::nullopt;
}

QTranslator* LoadedTranslator(const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) {
        // Qt refuses a translation that holds no text; there is nothing to put in force then.
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

} // namespace

QStringList TranslatedLanguages()
{
    return { QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("it"),
        QStringLiteral("pt_BR"), QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("cs"),
        QStringLiteral("ru"), QStringLiteral("uk"), QStringLiteral("el"), QStringLiteral("tr"),
        QStringLiteral("ja"), QStringLiteral("zh_CN"), QStringLiteral("ko"), QStringLiteral("ar"),
        QStringLiteral("he") };
}

QString ChooseLanguage(const QProcessEnvironment& environment, const QStringList& translated)
{
    const QString locale = MessagesLocale(environment);
    if (IsCLocale(locale))
        return QString();
    QStringList wanted = Variable(environment, "LANGUAGE").split(QLatin1Char(':'));
    wanted.append(locale);
    for (const QString& entry : wanted) {
        if (IsCLocale(entry))
            continue;
        if (const auto language = TranslationFor(ParseLocaleName(entry), translated))
            return *language;
    }
    return QString();
}

bool InstallTranslations(const QString& language)
{
    // English is the texts as written, but for the forms of their plurals.
    if (language.isEmpty())
        return LoadedTranslator(QStringLiteral("tavilo_en"), QStringLiteral(":/i18n")) != nullptr;
    // Qt's texts are the system's; for a language it has none of, the few the game shows (its
    // message boxes' buttons) come with the program.
    const QString qtTexts = QStringLiteral("qtbase_") + language;
    if (LoadedTranslator(qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) == nullptr)
        LoadedTranslator(qtTexts, QStringLiteral(":/i18n"));
    return LoadedTranslator(QStringLiteral("tavilo_") + language, QStringLiteral(":/i18n"))
        != nullptr;
}

Qt::LayoutDirection LayoutDirectionOf(const QString& language)
{
    if (language.isEmpty())
        return Qt::LeftToRight;
    return QLocale(language).textDirection();
}

QString InstallPlayersLanguage(const QProcessEnvironment& environment)
{
    const QString language = ChooseLanguage(environment);
    return InstallTranslations(language) ? language : QString();
}
