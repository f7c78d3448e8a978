/*
 * Marks in each caption the first letter or digit that no earlier caption has taken as its access
 * key, after doubling ampersands so they show literally; a "-" separator passes through unmarked.
 */
#include "accesskeys.h"

// Std
#include <set>

QStringList AssignAccessKeys(const QStringList& captions)
{
    QStringList marked;
    std::set<char16_t> taken;
    for (const QString& caption : captions) {
        QString text = caption;
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        if (caption == QLatin1String("-")) {
            marked.append(text);
            continue;
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t key = text.at(i).toUpper().unicode();
            // Keys are compared as capitals, so "a" and "A" compete for one key; a caption with no
            // free letter or digit stays unmarked.
            const bool eligible = (key >= u'A' && key <= u'Z') || (key >= u'0' && key <= u'9');
            if (eligible && taken.insert(key).second) {
                text.insert(i, QLatin1Char('&'));
                break;
            }
        }
        marked.append(text);
    }
    return marked;
}
