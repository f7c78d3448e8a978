/*
 * Thin wrappers over Qt and the C library for the program's folder, pauses, event handling, clock,
 * exit and desktop opening.
 */
#include "system.h"

// Qt
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QThread>
#include <QUrl>

// Std
#include <cstdio>
#include <cstdlib>

QString ExeDir()
{
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(PathDelim))
        dir += PathDelim;
    return dir;
}

void SleepMs(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void ProcessMessages() { QCoreApplication::processEvents(); }

std::uint32_t UtcTimeOfDayMs()
{
    return static_cast<std::uint32_t>(
        QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}

void Halt(int exitCode)
{
    // _Exit skips atexit handlers and static destructors, so all C streams are flushed first or
    // their buffered output would be lost.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void ShellOpen(const QString& target) { QDesktopServices::openUrl(QUrl(target)); }
