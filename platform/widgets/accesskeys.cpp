#include "accesskeys.h"

// Qt
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

// Std
#include <set>

namespace {

QString BaseLanguage(const QString& language) { return language.section(QLatin1Char('_'), 0, 0); }

// The character after the caption's single ampersand, as Qt reads a mnemonic.
QChar Mnemonic(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1);
        ++i;
    }
    return {};
}

// The captions, each with the key of its English caption as marked, in parentheses: before the
// colon of a label and the ellipsis of a command that asks more, as "名前(&N):" and "開く(&O)…".
QStringList KeysOfWritten(const QStringList& captions, const QStringList& markedWritten)
{
    static const QString closing = QStringLiteral(":\uFF1A\u2026.");
    QStringList marked;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QString text = captions.at(i);
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        const QChar key = Mnemonic(markedWritten.at(i));
        if (!key.isNull()) {
            qsizetype at = text.size();
            while (at > 0 && closing.contains(text.at(at - 1)))
                --at;
            text.insert(at, QStringLiteral("(&") + key.toUpper() + QLatin1Char(')'));
        }
        marked.append(text);
    }
    return marked;
}

class TAccessKeyMatcher : public QObject
{
public:
    TAccessKeyMatcher(QWidget* menu, const QString& language)
        : QObject(menu)
        , m_language(language)
    { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().size() != 1 || !key->text().front().isLetter())
            return false;
        const QChar typed = key->text().front();
        const QChar wanted = AccessKeyOf(typed, m_language);
        for (const QAction* action : static_cast<QWidget*>(watched)->actions()) {
            const QChar mnemonic = Mnemonic(action->text());
            if (mnemonic.isNull() || AccessKeyOf(mnemonic, m_language) != wanted)
                continue;
            if (mnemonic.toUpper() == typed.toUpper())
                return false;
            // Typed again as the caption writes its letter, which Qt's own match then finds.
            QKeyEvent same(QEvent::KeyPress, key->key(), key->modifiers(), QString(mnemonic),
                key->isAutoRepeat(), ushort(key->count()));
            QCoreApplication::sendEvent(watched, &same);
            return true;
        }
        // A letter the language keeps apart from the caption's, which Qt would take for it (a
        // Turkish i for I), reaches no command.
        for (const QAction* action : static_cast<QWidget*>(watched)->actions()) {
            const QChar mnemonic = Mnemonic(action->text());
            if (!mnemonic.isNull() && mnemonic.toUpper() == typed.toUpper())
                return true;
        }
        return false;
    }

private:
    QString m_language;
};

} // namespace

QChar AccessKeyOf(QChar c, const QString& language)
{
    const QString base = BaseLanguage(language);
    if (base == QLatin1String("tr") || base == QLatin1String("az")) {
        if (c == QLatin1Char('i'))
            return QChar(0x0130);
        if (c == QChar(0x0131))
            return QLatin1Char('I');
    }
    // Greek reads a letter with or without its accent as one key, Arabic an alef with or
    // without its hamza or madda, which its keyboard types with Shift.
    if (base == QLatin1String("el") || base == QLatin1String("ar")) {
        while (c.decompositionTag() == QChar::Canonical)
            c = c.decomposition().front();
    }
    // An input method left in its full-width mode types the Latin letters as wide forms.
    if (KeysInParentheses(language) && c.decompositionTag() == QChar::Wide)
        c = c.decomposition().front();
    return c.toUpper();
}

bool KeysInParentheses(const QString& language)
{
    const QString base = BaseLanguage(language);
    return base == QLatin1String("ja") || base == QLatin1String("zh")
        || base == QLatin1String("ko");
}

QStringList AssignAccessKeys(
    const QStringList& captions, const QString& language, const QStringList& written)
{
    if (KeysInParentheses(language) && written.size() == captions.size())
        return KeysOfWritten(captions, AssignAccessKeys(written));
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
            if (eligible && taken.insert(AccessKeyOf(c, language).unicode()).second) {
                text.insert(i, QLatin1Char('&'));
                break;
            }
        }
        marked.append(text);
    }
    return marked;
}

QStringList MarkedCaptions(
    const char* context, std::initializer_list<const char*> texts, const QString& language)
{
    QStringList written;
    QStringList shown;
    for (const char* text : texts) {
        written.append(QString::fromUtf8(text));
        shown.append(written.back() == QLatin1String("-")
                ? written.back()
                : QCoreApplication::translate(context, text));
    }
    return AssignAccessKeys(shown, language, written);
}

void MatchAccessKeysIn(QWidget* menu, const QString& language)
{
    menu->installEventFilter(new TAccessKeyMatcher(menu, language));
}
