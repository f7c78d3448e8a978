#include "usersettings.h"

// own
#include "regularfile.h"

// Qt
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

// Std
#include <filesystem>
#include <system_error>

namespace {

// A settings file is a few lines: anything larger is not ours.
constexpr qint64 SettingsLimit = 64 * 1024;

// QSettings reads and writes only files it opens itself by name; the bytes pass through a file
// of our own in a private folder, so QSettings never opens the player's path.
QVariantMap ParseSettings(const QByteArray& bytes)
{
    QVariantMap values;
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return values;
    const QString copy = scratch.filePath(QStringLiteral("settings.conf"));
    QSaveFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return values;
    const QSettings settings(copy, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

QByteArray FormatSettings(const QVariantMap& values, bool* ok)
{
    *ok = false;
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return {};
    const QString copy = scratch.filePath(QStringLiteral("settings.conf"));
    {
        QSettings settings(copy, QSettings::IniFormat);
        for (auto value = values.begin(); value != values.end(); ++value)
            settings.setValue(value.key(), value.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return {};
    }
    QByteArray bytes;
    QString error;
    if (!ReadRegularFile(copy, SettingsLimit, &bytes, &error))
        return {};
    *ok = true;
    return bytes;
}

} // namespace

QString UserSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tavilo/tavilo.conf");
}

QVariantMap ReadUserSettings(const QString& path)
{
    QByteArray bytes;
    QString error;
    if (!ReadRegularFile(path, SettingsLimit, &bytes, &error))
        return {};
    return ParseSettings(bytes);
}

bool StoreUserSettings(const QString& path, const QVariantMap& values)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return false;
    // The keys already stored stay, when the file is ours to read.
    QVariantMap all = info.exists() ? ReadUserSettings(path) : QVariantMap();
    for (auto value = values.begin(); value != values.end(); ++value)
        all.insert(value.key(), value.value());
    bool formatted = false;
    const QByteArray bytes = FormatSettings(all, &formatted);
    if (!formatted || !QDir().mkpath(info.absolutePath()))
        return false;

    // Written whole beside the old file, then renamed over it: a rename replaces whatever the
    // name is by then (even a link made meanwhile) and never writes through it.
    QTemporaryFile next(info.absolutePath() + QStringLiteral("/.tavilo.conf.XXXXXX"));
    if (!next.open() || next.write(bytes) != bytes.size() || !next.flush())
        return false;
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(next.fileName()).toStdString(),
        QFile::encodeName(path).toStdString(), failure);
    if (failure)
        return false;
    next.setAutoRemove(false);
    return true;
}
