#pragma once

// Qt
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

// Std
#include <cstdio>
#include <cstdlib>

// Stops the run as a finding when a property of the code under test does not hold; libFuzzer
// saves the input that caused it.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// A private folder for the whole run, in memory where the system offers it, made the working
// folder so every input's files land there and nothing wears the disk.
inline QString FuzzWorkFolder()
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/tavilo-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/tavilo-fuzz-XXXXXX"));
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
        std::fprintf(stderr, "cannot create a working folder for the fuzzer\n");
        std::abort();
    }
    return folder.path();
}
