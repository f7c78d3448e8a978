#pragma once

// own
#include "setmaker.h"

// Qt
#include <QByteArray>

// A disk that refuses a set as a full or read-only disk, or a folder closed to the player, does:
// with a Failure (a system error number) it fails every folder it is to make, or, when
// FailingWrite is given, the write of that file (1 the first) after putting half its bytes on
// the disk, as a disk that fills up in the middle of a file does. All else goes to the system's
// disk.
class FaultyDisk : public ISetDisk
{
public:
    int Failure = 0;
    int FailingWrite = 0;

    int MakeFolder(int at, const QByteArray& name, unsigned mode) override
    {
        if (Failure != 0 && FailingWrite == 0)
            return Failure;
        return SystemSetDisk().MakeFolder(at, name, mode);
    }

    int Write(int file, const QByteArray& bytes) override
    {
        if (Failure == 0 || ++m_writes != FailingWrite)
            return SystemSetDisk().Write(file, bytes);
        SystemSetDisk().Write(file, bytes.left(bytes.size() / 2));
        return Failure;
    }

private:
    int m_writes = 0;
};
