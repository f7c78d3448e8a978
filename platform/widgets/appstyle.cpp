/*
 * Installs a proxy over the default style whose two toolbar-extension icons are lazy: each holds
 * the base style and the icon kind, and asks for the real icon only on its first paint, pixmap or
 * size query. Also filters font family names against the installed fonts and picks a family by
 * language.
 */
#include "appstyle.h"

// Qt
#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>

// Std
#include <optional>

namespace {

// An icon that asks the base style for the real one only when it is drawn or measured.
class DeferredIconEngine final : public QIconEngine
{
public:
    DeferredIconEngine(QStyle* base, QStyle::StandardPixmap which)
        : m_base(base)
        , m_which(which)
    { }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIconEngine(m_base, m_which); }
    QString key() const override { return QStringLiteral("TaviloDeferredIconEngine"); }

private:
    // Fetched on first use and reused by every later paint or size query; a clone starts empty and
    // asks the base style again.
    QIcon& Icon()
    {
        if (!m_icon)
            m_icon = m_base->standardIcon(m_which);
        return *m_icon;
    }

    QStyle* m_base;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

class AppStyle final : public QProxyStyle
{
public:
    QIcon standardIcon(
        StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // Only these two icons are deferred; every other request goes to the base style through
        // the proxy.
        if (which == SP_ToolBarHorizontalExtensionButton
            || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredIconEngine(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void InstallAppStyle() { QApplication::setStyle(new AppStyle); }

QStringList InstalledFamilies(const QStringList& families)
{
    // Listed on the first call and kept from then on, so a family installed later is never found.
    static const QStringList Installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : families) {
        if (Installed.contains(family, Qt::CaseInsensitive))
            found << family;
    }
    return found;
}

QStringList LanguageFamilies(const QString& language)
{
    // Only the part before the underscore counts: "zh_TW" and "zh_CN" pick the same family.
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    QString family;
    if (base == QLatin1String("ja"))
        family = QStringLiteral("Noto Sans CJK JP");
    else if (base == QLatin1String("ko"))
        family = QStringLiteral("Noto Sans CJK KR");
    else if (base == QLatin1String("zh"))
        family = QStringLiteral("Noto Sans CJK SC");
    return family.isEmpty() ? QStringList() : InstalledFamilies({ family });
}
