#pragma once

// own
#include "filestamp.h"
#include "gameports.h"

// Qt
#include <QCoreApplication>
#include <QList>
#include <QStringList>

// Std
#include <functional>

// Raised by TestSystem::Halt: the real one never returns.
struct ProgramHalted
{
    int ExitCode;
};

// The operating system for a window test: waiting window messages are handled as the real
// program handles them, but a pause takes no time, the clock is the test's, and nothing leaves
// the process.
class TestSystem : public ISystem
{
public:
    // The time of day the program reads, in milliseconds since midnight: every deal is
    // shuffled from it.
    std::uint32_t Clock = 12 * 60 * 60 * 1000;
    // Every pause asked for, in milliseconds.
    QList<int> Pauses;
    // What happens during the coming pauses, one each in order: the player's input posted here
    // waits in the queue until the pause is over, as it does while the real program sleeps.
    QList<std::function<void()>> DuringPauses;
    // Every exit code Halt was called with, and every document handed to the desktop.
    QList<int> Halts;
    QStringList Opened;

    void ProcessMessages() override { QCoreApplication::processEvents(); }
    void Sleep(int milliseconds) override
    {
        Pauses.append(milliseconds);
        if (!DuringPauses.isEmpty())
            DuringPauses.takeFirst()();
    }
    std::uint32_t UtcTimeOfDayMs() override { return Clock; }
    void Halt(int exitCode) override
    {
        Halts.append(exitCode);
        throw ProgramHalted { exitCode };
    }
    void ShellOpen(const QString& target) override { Opened.append(target); }
    // Files are stamped by the real clock, which the test's pictures on disk are written by.
    std::int64_t FileTimeNs() override { return RealTimeNs(); }
};
