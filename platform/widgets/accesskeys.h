#pragma once

// Qt
#include <QStringList>

// Std
#include <initializer_list>

class QWidget;

// The key a character of a caption answers to in language ("" for English, else "tr", "pt_BR"
// and so on): the character in capitals, as the language pairs its letters. Turkish pairs i with
// İ and ı with I; Greek reads a letter with or without its accent as one key (ε, Ε, έ, Έ), Arabic
// an alef with or without its hamza or madda (ا, أ, إ, آ). Arabic and Hebrew letters, which
// have no capitals, are keys of their own, as the desktops of those languages mark them.
// Japanese, Chinese and Korean read a full-width Latin letter as the letter (ｇ as G).
QChar AccessKeyOf(QChar c, const QString& language);

// Whether language writes in a script the keyboard does not type letter by letter (Japanese,
// Chinese, Korean): its captions then keep the English captions' keys, written as those
// languages' desktops write them, a Latin capital in parentheses after the caption: "ゲーム(&G)".
bool KeysInParentheses(const QString& language);

// Marks an access key in each caption of one menu, in menu order: the first character that is
// a digit or a letter of the caption's own alphabet (A to Z in English, Cyrillic or Greek
// letters in a translated menu) not yet taken, as the same key of language, by an earlier
// caption of the same menu. Separators ("-") take none; a caption with no free character gets no
// key. Ampersands already in a caption are kept as literal text.
// Where KeysInParentheses(language), each caption takes instead the key its English caption in
// written (one for each caption) gets by that rule, in parentheses before a closing colon or
// ellipsis: "プレイヤー(&P)…".
QStringList AssignAccessKeys(
    const QStringList& captions, const QString& language = {}, const QStringList& written = {});

// AssignAccessKeys over the captions texts, each as written in the program (marked for
// translation in context, or "-") and shown translated for language.
QStringList MarkedCaptions(
    const char* context, std::initializer_list<const char*> texts, const QString& language);

// Lets a menu or a menu bar take its access keys as language pairs its letters. Qt matches a
// typed letter by its capital alone, so "&İpucu" would answer only to a typed İ and "&Έξοδος"
// only to an accented capital.
void MatchAccessKeysIn(QWidget* menu, const QString& language);
