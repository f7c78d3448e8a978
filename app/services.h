#pragma once

// own
#include "gameports.h"

// The operating system as the shipped program meets it: real time, real pauses, the real
// process. main.cpp gives it to the Program; tests give a fake.
class TSystem : public ISystem
{
public:
    void ProcessMessages() override;
    // Blocks the program's one thread.
    void Sleep(int milliseconds) override;
    std::uint32_t UtcTimeOfDayMs() override;
    // Flushes the standard streams and ends the process, with no further clean-up.
    [[noreturn]] void Halt(int exitCode) override;
    void ShellOpen(const QString& target) override;
    std::int64_t FileTimeNs() override;
};
