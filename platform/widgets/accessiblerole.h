#pragma once

// Qt
#include <QAccessible>
#include <QVariant>
#include <QWidget>

// Std
#include <optional>

// The role a plain widget plays for screen readers (a preview panel read as a grouping, a
// picture as a graphic), given by the window that makes the widget, as it makes it. The
// program's accessible factory serves the widget in that role; a widget given none is served
// as Qt serves it.
inline constexpr char AccessibleRoleProperty[] = "tavilo_accessibleRole";

inline void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(AccessibleRoleProperty, int(role));
}

inline std::optional<QAccessible::Role> GivenAccessibleRole(const QWidget* widget)
{
    const QVariant role = widget->property(AccessibleRoleProperty);
    if (!role.isValid())
        return std::nullopt;
    return QAccessible::Role(role.toInt());
}
