/*
 * Decides whether a name may become a set's folder name, returning the first reason it may not, in
 * the player's language. The checks run in a fixed order, so a name failing several gets the
 * earliest message; an empty result means the name passes.
 */
#include "setnames.h"

// own
#include "setfolders.h"

// Qt
#include <QCoreApplication>
#include <QFile>

// Std
#include <algorithm>

namespace {

bool IsControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// A letter, digit, punctuation mark or symbol: something that shows in a list, unlike spaces,
// zero-width characters and marks without a base.
bool IsVisible(QChar c)
{
    // Each half of a pair beyond the first plane counts as visible, without looking at which
    // character the pair forms.
    if (c.isSurrogate())
        return true; // beyond the first plane: emoji and rare letters
    switch (c.category()) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return false;
    default:
        // Categories not listed above are visible unless isSpace still reports a space.
        return !c.isSpace();
    }
}

} // namespace

QString NameRefusal(const QString& name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("SetMaker", "a set needs a name");
    if (!IsListedSetName(name))
        return QCoreApplication::translate(
            "SetMaker", "a name beginning with \".\" is hidden from the game's list of sets");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QCoreApplication::translate("SetMaker", "a folder name cannot hold \"/\" or \"\\\"");
    if (std::any_of(name.begin(), name.end(), IsControl))
        return QCoreApplication::translate(
            "SetMaker", "a folder name cannot hold control characters");
    if (std::any_of(name.begin(), name.end(), ChangesWritingDirection))
        return QCoreApplication::translate("SetMaker",
            "a set's name cannot hold characters that change the direction of "
            "writing; letters of any script are welcome");
    if (std::none_of(name.begin(), name.end(), IsVisible))
        return QCoreApplication::translate("SetMaker",
            "a set's name needs a visible character, or Options shows an "
            "empty entry");
    // The limit is measured in bytes of the file-system encoding, so a name of fewer than 255
    // characters can still be refused when its characters take several bytes each.
    const qsizetype bytes = QFile::encodeName(name).size();
    if (bytes > MaxSetNameBytes)
        return QCoreApplication::translate(
            "SetMaker", "the name is %1 bytes long; a folder name holds at most %2")
            .arg(bytes)
            .arg(MaxSetNameBytes);
    return {};
}
