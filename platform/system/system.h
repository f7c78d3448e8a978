#pragma once

// Qt
#include <QString>

// Std
#include <cstdint>

// The separator between folders in the paths the program builds. Qt speaks it on every
// platform, so "Gfx/Animals/" works on Windows and macOS as well.
inline constexpr QChar PathDelim = QLatin1Char('/');

// The folder of the running executable, with a trailing separator.
QString ExeDir();

// Blocks the program's one thread; input that arrives meanwhile stays queued.
void SleepMs(int milliseconds);

// Handles the events that are waiting now, once, so a change is painted before a pause.
void ProcessMessages();

// The current time of day in UTC, in milliseconds since midnight.
std::uint32_t UtcTimeOfDayMs();

// Ends the process at once with the given exit code, with no further clean-up.
[[noreturn]] void Halt(int exitCode);

// Hands a document or address to the desktop's "open" (a "mailto:" address starts the mail
// program). The outcome is not reported.
void ShellOpen(const QString& target);
