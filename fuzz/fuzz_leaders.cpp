// Any bytes as "Leads.dat": the table is loaded as the game starts, then a result is entered
// and saved as at the end of a game. The bytes past the file's 152, which the game never reads,
// choose the result: four bytes of points (little-endian), then the name, of any length.

// own
#include "fuzzsupport.h"
#include "leadersfile.h"

// Std
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void WriteFile(const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(LeadsFileName, "wb");
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(size == 0 || std::fwrite(data, 1, size, file) == size);
    FUZZ_CHECK(std::fclose(file) == 0);
}

std::vector<char> ReadFile()
{
    std::vector<char> bytes;
    std::FILE* file = std::fopen(LeadsFileName, "rb");
    FUZZ_CHECK(file != nullptr);
    char buffer[512];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(file);
    return bytes;
}

std::vector<char> Image(const TLeadersRecord& rec)
{
    const auto image = RecordToBytes(rec);
    return { image.begin(), image.end() };
}

// A record whose every field differs from what any file gives, so a field the load forgets
// shows.
TLeadersRecord Scribbled()
{
    TLeadersRecord rec;
    for (int place = 1; place <= 10; ++place) {
        rec.LeaderNames[place] = LeaderName::FromBytes("scribbled!");
        rec.LeaderPoints[place] = -12345 - place;
    }
    return rec;
}

// Whether result is table with (name, points) entered: some row holds the new result (its name cut
// to ten bytes), every row above it more points and the row it took as many or fewer, and taking
// it out leaves the table's first nine rows in their order.
bool IsEntered(const TLeadersRecord& result, const TLeadersRecord& table, QByteArrayView name,
    std::int32_t points)
{
    const QByteArray entered = name.first(std::min<qsizetype>(name.size(), 10)).toByteArray();
    for (int place = 1; place <= 10; ++place) {
        if (result.LeaderPoints[place] != points || result.LeaderNames[place].Text() != entered)
            continue;
        bool fits = table.LeaderPoints[place] <= points;
        for (int above = 1; above < place; ++above)
            fits = fits && table.LeaderPoints[above] > points;
        for (int row = 1, from = 1; row <= 10 && fits; ++row) {
            if (row == place)
                continue;
            fits = result.LeaderPoints[row] == table.LeaderPoints[from]
                && result.LeaderNames[row] == table.LeaderNames[from];
            ++from;
        }
        if (fits)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString folder = FuzzWorkFolder();
    WriteFile(data, size);
    const auto* chars = reinterpret_cast<const char*>(data);

    // Start-up: a whole table is read as it stands and never written; anything shorter is
    // replaced with the default table.
    TLeadersRecord rec = Scribbled();
    LoadLeaders(rec);
    if (size >= std::size_t(LeadersFileSize)) {
        TLeadersRecord expected = Scribbled();
        OverlayBytes(expected, QByteArrayView(chars, LeadersFileSize));
        FUZZ_CHECK(rec == expected);
        FUZZ_CHECK(ReadFile() == std::vector<char>(chars, chars + size));
    } else {
        FUZZ_CHECK(rec == DefaultLeaders());
        FUZZ_CHECK(ReadFile() == Image(DefaultLeaders()));
    }

    // What a loaded table writes back reads as the same table.
    TLeadersRecord reread = Scribbled();
    OverlayBytes(reread, QByteArrayView(Image(rec).data(), LeadersFileSize));
    FUZZ_CHECK(reread == rec);
    for (int place = 1; place <= 10; ++place)
        FUZZ_CHECK(rec.LeaderNames[place].Text().size() <= LeaderName::Capacity);

    // The end of a game: the result enters unless the 10th place has more points, and the file
    // is then exactly the new table.
    std::int32_t points = 0;
    QByteArrayView name;
    if (size > std::size_t(LeadersFileSize)) {
        const std::size_t extra = size - LeadersFileSize;
        std::uint32_t raw = 0;
        for (std::size_t i = 0; i < 4 && i < extra; ++i)
            raw |= std::uint32_t(data[LeadersFileSize + i]) << (8 * i);
        points = std::int32_t(raw);
        if (extra > 4)
            name = QByteArrayView(chars + LeadersFileSize + 4, qsizetype(extra - 4));
    }
    const std::vector<char> before = ReadFile();
    const TLeadersRecord table = rec;
    TLeadersRecord inserted = Scribbled();
    InsertLeader(inserted, name, points);
    if (table.LeaderPoints[10] > points) {
        FUZZ_CHECK(inserted == table);
        FUZZ_CHECK(ReadFile() == before);
    } else {
        FUZZ_CHECK(IsEntered(inserted, table, name, points));
        FUZZ_CHECK(ReadFile() == Image(inserted));
    }
    return 0;
}
