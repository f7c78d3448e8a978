#pragma once

// Qt
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>

// Std
#include <csignal>
#include <functional>
#include <vector>

// POSIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs work that a hostile file could hang or inflate in a child process under a bound, so a
// regression fails the test instead of hanging it or taking the machine's memory: the child is
// killed once the time is up, and what it cost is measured by the kernel.
struct BoundedRun
{
    bool Finished = false; // false: still running when the time was up, and killed
    int ExitCode = -1;     // when it exited
    int Signal = 0;        // when a signal ended it
    double CpuSeconds = 0;
    qint64 PeakBytes = 0; // the most memory it held at once
    QByteArray Err;       // its standard error, for a program

    // Within the bounds every hostile file must keep to.
    static constexpr double MostSeconds = 5;
    static constexpr qint64 MostBytes = qint64(512) * 1024 * 1024;
    bool WithinBounds() const
    {
        return Finished && Signal == 0 && CpuSeconds <= MostSeconds && PeakBytes <= MostBytes;
    }
    QByteArray Describe() const
    {
        return (Finished ? "exit " + QByteArray::number(ExitCode) : QByteArray("killed at the bound"))
            + (Signal != 0 ? " by signal " + QByteArray::number(Signal) : QByteArray()) + ", "
            + QByteArray::number(CpuSeconds, 'f', 2) + " s CPU, "
            + QByteArray::number(PeakBytes / (1024 * 1024)) + " MB peak; " + Err;
    }
};

namespace BoundedRunDetail {

// Waits for pid for at most seconds of wall time, which is far more than the CPU bound, so that a
// machine under load does not fail a test; a child that blocks is killed then.
inline BoundedRun Wait(pid_t pid, int seconds)
{
    BoundedRun run;
    int status = 0;
    struct rusage usage = {};
    const qint64 steps = qint64(seconds) * 100;
    pid_t done = 0;
    for (qint64 step = 0; step < steps && done == 0; ++step) {
        done = ::wait4(pid, &status, WNOHANG, &usage);
        if (done == 0)
            QThread::msleep(10);
    }
    if (done == 0) {
        ::kill(pid, SIGKILL);
        ::wait4(pid, &status, 0, &usage);
    } else {
        run.Finished = true;
    }
    if (WIFEXITED(status))
        run.ExitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status) && run.Finished)
        run.Signal = WTERMSIG(status);
    run.CpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.PeakBytes = qint64(usage.ru_maxrss) * 1024;
    return run;
}

} // namespace BoundedRunDetail

// In a forked copy of a test: the test framework's handlers, which would print the copy's
// stack with a debugger when it ends, give way to the system's.
inline void ForkedChildSignals()
{
    for (const int signal : { SIGTERM, SIGINT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL })
        std::signal(signal, SIG_DFL);
}

// Runs action in a forked copy of this process; its result is the exit code (0 for as wanted).
inline BoundedRun RunForked(const std::function<int()>& action, int wallSeconds = 20)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ForkedChildSignals();
        ::_exit(action());
    }
    if (pid < 0)
        return {};
    return BoundedRunDetail::Wait(pid, wallSeconds);
}

// Runs program with arguments, its standard input from /dev/null; extra environment variables
// as "NAME=value".
inline BoundedRun RunProgram(const QString& program, const QStringList& arguments,
    const QStringList& environment = {}, int wallSeconds = 60)
{
    QTemporaryFile err;
    if (!err.open())
        return {};
    std::vector<QByteArray> bytes;
    bytes.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> env;
    for (const QString& e : environment)
        env.push_back(e.toLocal8Bit());
    const int errFd = err.handle();
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (QByteArray& e : env)
            ::putenv(e.data());
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (pid < 0)
        return {};
    BoundedRun run = BoundedRunDetail::Wait(pid, wallSeconds);
    err.seek(0);
    run.Err = err.readAll();
    return run;
}
