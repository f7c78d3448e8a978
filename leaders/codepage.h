#pragma once

// Qt
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QLocale>
#include <QProcessEnvironment>
#include <QString>

// Leader names are stored as raw bytes in the Windows 8-bit (ANSI) code page of the player's
// locale, so a table written on one machine reads the same on another of that language. These
// functions turn such bytes into text for display and a typed name back into bytes.
// Supported pages: 1250, 1251, 1252, 1253, 1254 and 1257; any other number is treated as 1252.

// The ANSI code page Windows uses for the language (and script) of the locale; 1252 for any
// locale without one of the supported pages.
int AnsiCodePageFor(const QLocale& locale);

// The character locale of a POSIX environment: the first of LC_ALL, LC_CTYPE and LANG that is
// set, the C locale when none is. The language of the program's texts (LANGUAGE, LC_MESSAGES)
// plays no part, so a player's names keep their code page whatever language the game speaks.
// The modifiers "@latin" and "@cyrillic" choose the script ("sr_RS@latin" is Serbian in Latin).
QLocale CharacterLocale(const QProcessEnvironment& environment);

// AnsiCodePageFor(CharacterLocale()) of the running program's environment.
int AnsiCodePage();

// The text of a stored name. Bytes 0x00-0x7F are ASCII; a byte the code page leaves undefined
// becomes the character of the same number (0x81 -> U+0081), as Windows decodes it.
QString DecodeName(QByteArrayView bytes, int codePage);

// Whether c has a byte of its own in the code page. Control characters below U+0020 and
// characters the page cannot represent are refused, so a typed name always survives a reload.
bool CanEncode(QChar c, int codePage);

// The bytes of text in the code page, one per character. Every character must pass CanEncode;
// one that does not becomes '?'.
QByteArray EncodeName(const QString& text, int codePage);

namespace CodePageDetail {
// The characters of bytes 0x80-0xFF of a supported code page (128 entries, 0 where the page
// leaves the byte undefined), or nullptr for any other number. Generated into codepagetables.cpp.
const char16_t* UpperHalf(int codePage);
}
