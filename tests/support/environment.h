#pragma once

// Qt
#include <QProcessEnvironment>
#include <QString>

// An environment written as a test row writes it: "LANG=ru_RU.UTF-8 LANGUAGE=de".
inline QProcessEnvironment EnvironmentOf(const QString& variables)
{
    QProcessEnvironment environment;
    for (const QString& variable : variables.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    return environment;
}
