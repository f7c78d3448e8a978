#pragma once

// Qt
#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The language of the program's texts. The texts are written in English; a translation into
// another language is compiled into the program, named as its file is: "de", "pt_BR".

// The languages the program has a translation into.
QStringList TranslatedLanguages();

// The translation the player's environment asks for, by the rule of desktop programs: the
// colon-separated list in LANGUAGE first, then the messages locale (the first of LC_ALL,
// LC_MESSAGES and LANG that is set); LANGUAGE counts only when that locale is neither C nor
// POSIX. The first entry that is English, or has a translation among translated, decides; a
// translation of the same language serves another country's variant ("de_AT" reads "de",
// "pt_PT" reads "pt_BR"). An empty result means English, the texts as written.
QString ChooseLanguage(
    const QProcessEnvironment& environment, const QStringList& translated = TranslatedLanguages());

// Puts the program's translation into language, and Qt's own (the buttons of its message boxes)
// where it is installed, else the few of Qt's texts the program carries for a language the
// system has none of, in force for the running application; for English (""), the forms of its
// plurals. Returns whether the program's translation was found.
bool InstallTranslations(const QString& language);

// The direction language is written in: right to left for Arabic and Hebrew, left to right for
// English ("") and the other languages. The program's windows run in it.
Qt::LayoutDirection LayoutDirectionOf(const QString& language);

// InstallTranslations(ChooseLanguage(environment)), returning the language in force ("" for
// English). Called once, right after the application object is made.
QString InstallPlayersLanguage(
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
