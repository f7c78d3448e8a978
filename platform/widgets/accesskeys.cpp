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
            const QChar c = text.at(i);
            const bool eligible = c.isLetter() || c.isDigit();
            if (eligible && taken.insert(c.toUpper().unicode()).second) {
                text.insert(i, QLatin1Char('&'));
                break;
            }
        }
        marked.append(text);
    }
    return marked;
}
