// own
#include "leadersfile.h"

// Qt
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

// Std
#include <algorithm>

namespace {

constexpr int NameSize = 1 + LeaderName::Capacity;
constexpr int PointsOffset = 112;

int NameOffset(int place) { return NameSize * (place - 1); }

int PointsOffsetOf(int place) { return PointsOffset + 4 * (place - 1); }

std::uint8_t ClampedLength(unsigned length)
{
    return std::uint8_t(std::min<unsigned>(length, LeaderName::Capacity));
}

// The failure as the player reads it: what could not be done to the file, and the system's reason.
[[noreturn]] void Fail(const char* action, const QString& reason)
{
    throw EInOutError(QStringLiteral("Cannot %1 file \"%2\". %3")
                          .arg(QLatin1String(action), QLatin1String(LeadsFileName), reason)
                          .toStdString());
}

// Reads the file's first LeadersFileSize bytes into rec; true when all of them could be read.
bool ReadLeadersFile(TLeadersRecord& rec)
{
    // Opened for writing too, although only a read follows: a table that could not be saved
    // after the game must count as unreadable now, so it is recreated or the failure shown.
    // Unbuffered, so nothing past the table is read.
    QFile file(LeadsFileName);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return false;
    std::array<char, LeadersFileSize> image {};
    qint64 got = 0;
    while (got < LeadersFileSize) {
        const qint64 n = file.read(image.data() + got, LeadersFileSize - got);
        if (n <= 0)
            break;
        got += n;
    }
    OverlayBytes(rec, QByteArrayView(image.data(), got));
    return got == LeadersFileSize;
}

// Replaces the file with image; started() runs once the file is open for writing.
template <class Started>
void WriteLeadersFile(const std::array<char, LeadersFileSize>& image, Started started)
{
    // The temporary file below would replace a write-protected file through a writable folder;
    // trying the file itself first makes the protection hold and reports it as the system does.
    if (QFileInfo::exists(LeadsFileName)) {
        QFile existing(LeadsFileName);
        if (!existing.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            Fail("create", existing.errorString());
    }

    // The new table goes to a temporary file that replaces the old one only when complete, so a
    // full disk cannot destroy it; where the folder allows no temporary file, in place is the
    // only way left. QSaveFile gives the temporary file the old file's permissions.
    QSaveFile file(LeadsFileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fail("create", file.errorString());
    started();
    qint64 written = 0;
    while (written < LeadersFileSize) {
        const qint64 n = file.write(image.data() + written, LeadersFileSize - written);
        if (n <= 0)
            Fail("write", file.errorString()); // the QSaveFile removes its temporary file
        written += n;
    }
    if (!file.commit())
        Fail("write", file.errorString());
}

} // namespace

QByteArray LeaderName::Text() const { return QByteArray(Chars.data(), ClampedLength(Length)); }

LeaderName LeaderName::FromBytes(QByteArrayView bytes)
{
    LeaderName name;
    name.Length = ClampedLength(unsigned(std::min<qsizetype>(bytes.size(), Capacity)));
    std::copy_n(bytes.data(), name.Length, name.Chars.begin());
    return name;
}

bool operator==(const LeaderName& a, const LeaderName& b) { return a.Text() == b.Text(); }

TLeadersRecord DefaultLeaders()
{
    TLeadersRecord rec;
    rec.LeaderNames.Fill(LeaderName::FromBytes("none"));
    rec.LeaderPoints.Fill(0);
    return rec;
}

std::array<char, LeadersFileSize> RecordToBytes(const TLeadersRecord& rec)
{
    std::array<char, LeadersFileSize> image {};
    for (int place = 1; place <= 10; ++place) {
        const QByteArray text = rec.LeaderNames[place].Text();
        char* name = image.data() + NameOffset(place);
        name[0] = char(text.size());
        std::copy(text.begin(), text.end(), name + 1);

        const auto points = std::uint32_t(rec.LeaderPoints[place]);
        for (int i = 0; i < 4; ++i)
            image[std::size_t(PointsOffsetOf(place) + i)] = char((points >> (8 * i)) & 0xFF);
    }
    return image;
}

void OverlayBytes(TLeadersRecord& rec, QByteArrayView bytes)
{
    const int size = int(std::min<qsizetype>(bytes.size(), LeadersFileSize));
    const auto byteAt = [&bytes](int offset) { return static_cast<unsigned char>(bytes[offset]); };
    for (int place = 1; place <= 10; ++place) {
        LeaderName& name = rec.LeaderNames[place];
        const int nameOffset = NameOffset(place);
        if (nameOffset < size)
            name.Length = ClampedLength(byteAt(nameOffset));
        for (int i = 0; i < LeaderName::Capacity && nameOffset + 1 + i < size; ++i)
            name.Chars[std::size_t(i)] = char(byteAt(nameOffset + 1 + i));

        auto points = std::uint32_t(rec.LeaderPoints[place]);
        for (int i = 0; i < 4 && PointsOffsetOf(place) + i < size; ++i) {
            points &= ~(std::uint32_t(0xFF) << (8 * i));
            points |= std::uint32_t(byteAt(PointsOffsetOf(place) + i)) << (8 * i);
        }
        rec.LeaderPoints[place] = std::int32_t(points);
    }
}

void LoadLeaders(TLeadersRecord& rec)
{
    if (ReadLeadersFile(rec))
        return;
    WriteLeadersFile(RecordToBytes(DefaultLeaders()), [&rec] { rec = DefaultLeaders(); });
}

void SaveLeaders(const TLeadersRecord& rec)
{
    WriteLeadersFile(RecordToBytes(rec), [] {});
}

void DeleteLeaders()
{
    // Where the folder decides about deleting (POSIX), only opening the file for writing shows
    // whether the player may change it.
    QFile file(LeadsFileName);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return;
    file.close();
    file.remove();
}

void InsertLeader(TLeadersRecord& rec, QByteArrayView newName, std::int32_t newPoints)
{
    LoadLeaders(rec);
    if (rec.LeaderPoints[10] > newPoints)
        return;

    // Stops at place 10 at the latest, whose points are known to be <= newPoints.
    int place = 1;
    while (rec.LeaderPoints[place] > newPoints)
        ++place;

    for (int from = 9; from >= place; --from) {
        LeaderName moved = rec.LeaderNames[from];
        moved.Length = ClampedLength(moved.Length);
        rec.LeaderNames[from + 1] = moved;
        rec.LeaderPoints[from + 1] = rec.LeaderPoints[from];
    }
    rec.LeaderNames[place] = LeaderName::FromBytes(newName);
    rec.LeaderPoints[place] = newPoints;
    SaveLeaders(rec);
}
