/*
 * Backs the system port with Qt and the C runtime: event pumping, blocking pauses, wall-clock
 * readings, opening a target with the desktop, and an immediate process exit.
 */
#include "services.h"

// own
#include "filestamp.h"

// Qt
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QThread>
#include <QUrl>

// Std
#include <cstdio>
#include <cstdlib>

void TSystem::ProcessMessages() { QCoreApplication::processEvents(); }

void TSystem::Sleep(int milliseconds)
{
    // A zero or negative pause returns at once, so the cast never sees a negative value.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

std::int64_t TSystem::FileTimeNs() { return RealTimeNs(); }

std::uint32_t TSystem::UtcTimeOfDayMs()
{
    return static_cast<std::uint32_t>(
        QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
}

void TSystem::Halt(int exitCode)
{
    // _Exit skips the stream flushing that exit would do, so buffered output is written here
    // first.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void TSystem::ShellOpen(const QString& target) { QDesktopServices::openUrl(QUrl(target)); }
