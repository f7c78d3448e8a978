#pragma once

// own
#include "boundedrun.h"
#include "leadersfile.h"

// Qt
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMetaType>
#include <QTemporaryDir>
#include <QTest>

// Std
#include <algorithm>

// POSIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

Q_DECLARE_METATYPE(TLeadersRecord)

// Shows a record in a failed QCOMPARE: each place as its name's bytes in hex and its points.
inline char* toString(const TLeadersRecord& rec)
{
    QByteArray text;
    for (int place = 1; place <= 10; ++place)
        text += QByteArray::number(place) + ":" + rec.LeaderNames[place].Text().toHex(' ') + "="
            + QByteArray::number(rec.LeaderPoints[place]) + (place < 10 ? "; " : "");
    return qstrdup(text.constData());
}

// A record with these names (raw bytes) and points for places 1, 2, ...
inline TLeadersRecord Table(const QList<QByteArray>& names, const QList<std::int32_t>& points)
{
    TLeadersRecord rec;
    for (int place = 1; place <= 10 && place <= names.size(); ++place)
        rec.LeaderNames[place] = LeaderName::FromBytes(names[place - 1]);
    for (int place = 1; place <= 10 && place <= points.size(); ++place)
        rec.LeaderPoints[place] = points[place - 1];
    return rec;
}

// A full table unlike the default one, with bytes outside ASCII and a zero byte in its names.
inline TLeadersRecord SampleLeaders()
{
    return Table({ "Ann", QByteArray("\xC0\xE9\x00z", 4), "Bob", "0123456789", "", "x", "Zo\xFF",
                     "Eve", "Max", "Li" },
        { 900, 800, 700, 600, 500, 400, 300, 200, 100, -5 });
}

inline QByteArray Image(const TLeadersRecord& rec)
{
    const auto bytes = RecordToBytes(rec);
    return QByteArray(bytes.data(), bytes.size());
}

inline bool WriteLeadsFile(const QByteArray& content)
{
    QFile file(LeadsFileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(content) == content.size();
}

// The file's whole content, or a null array when it cannot be read.
inline QByteArray ReadLeadsFile()
{
    QFile file(LeadsFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A modification time long past: whether a test's own writes happened is then beyond doubt.
inline QDateTime LongAgo() { return QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC); }

inline bool BackdateLeadsFile()
{
    QFile file(LeadsFileName);
    return file.open(QIODevice::ReadOnly)
        && file.setFileTime(LongAgo(), QFileDevice::FileModificationTime);
}

inline QDateTime LeadsFileTime() { return QFileInfo(LeadsFileName).lastModified().toUTC(); }

// The names in the current folder, to see that no temporary file was left behind.
inline QStringList FolderEntries()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Makes a fresh temporary folder the current directory, the way the program finds its file,
// and returns to the previous one when destroyed.
class CurrentTempDir
{
public:
    CurrentTempDir()
        : previous(QDir::currentPath())
    {
        entered = dir.isValid() && QDir::setCurrent(dir.path());
    }
    ~CurrentTempDir() { QDir::setCurrent(previous); }
    CurrentTempDir(const CurrentTempDir&) = delete;
    CurrentTempDir& operator=(const CurrentTempDir&) = delete;

    bool IsEntered() const { return entered; }
    QString Path() const { return dir.path(); }

private:
    QString previous;
    QTemporaryDir dir;
    bool entered = false;
};

// Another copy of the game whose save stalls for the given seconds: it holds the lock, reads the
// table, and only then writes it with its own result "Stalled", 7000 points, at place 1, as a
// copy of the game saves (the new table beside the old one, renamed over it, the lock given up).
// Returns once the copy holds the lock.
inline pid_t StartStalledCopy(unsigned seconds)
{
    int ready[2] = { -1, -1 };
    if (::pipe(ready) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ForkedChildSignals();
        const int lock = ::open(".Leads.dat.lock", O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0)
            ::_exit(2);
        TLeadersRecord rec;
        OverlayBytes(rec, ReadLeadsFile());
        if (::write(ready[1], "r", 1) != 1)
            ::_exit(3);
        ::sleep(seconds);
        rec.LeaderNames[1] = LeaderName::FromBytes("Stalled");
        rec.LeaderPoints[1] = 7000;
        QFile next(QStringLiteral("Leads.dat.next"));
        const QByteArray image = Image(rec);
        if (!next.open(QIODevice::WriteOnly) || next.write(image) != image.size())
            ::_exit(4);
        next.close();
        if (::rename("Leads.dat.next", LeadsFileName) != 0 || ::unlink(".Leads.dat.lock") != 0)
            ::_exit(5);
        ::_exit(0);
    }
    ::close(ready[1]);
    char signal = 0;
    const bool held = pid > 0 && ::read(ready[0], &signal, 1) == 1;
    ::close(ready[0]);
    return held ? pid : -1;
}
