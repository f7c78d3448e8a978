#pragma once

// Qt
#include <QString>
#include <QVariantMap>

// The player's settings: one INI file in the player's configuration folder
// ($XDG_CONFIG_HOME/tavilo/tavilo.conf on Linux), in QSettings' format.
//
// The file is the player's, but a path can name anything: a FIFO, a link to a device, a file of
// gigabytes, garbage. Whatever it is, reading it never blocks or stops the game: anything but a
// readable regular file of reasonable size reads as no settings. Storing never follows a link or
// writes into anything but a regular file of our own name: the new file is written beside it
// and renamed over it, so a failure leaves the old one whole.

// Where the settings live on this system.
QString UserSettingsPath();

// The settings stored at path, keys as "group/key"; empty when there are none or the file cannot
// be used.
QVariantMap ReadUserSettings(const QString& path);

// Stores values at path, over the keys of the same names and beside every other key the file
// holds. False, changing nothing, when the file is there but is no regular file (a link
// included), or cannot be written.
bool StoreUserSettings(const QString& path, const QVariantMap& values);
