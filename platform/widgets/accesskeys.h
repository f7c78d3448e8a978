#pragma once

// Qt
#include <QStringList>

// Marks an access key in each caption of one menu, in menu order: the first character that is
// a digit or a letter of the caption's own alphabet (A to Z in English, Cyrillic or Greek
// letters in a translated menu) not yet taken, in either case, by an earlier caption of the same
// menu. Separators ("-") take none; a caption with no free character gets no key. Ampersands
// already in a caption are kept as literal text.
QStringList AssignAccessKeys(const QStringList& captions);
