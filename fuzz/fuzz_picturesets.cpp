// Any bytes as the entries of the "Gfx" folder, as the Options window lists its picture sets:
// names with any bytes (invalid UTF-8 included) up to the system's longest, as folders, files,
// links to folders and write-protected folders. Entries are separated by a 0 byte, which no
// name can hold; the first byte of each chooses its kind, the rest is its name.

// own
#include "filesearch.h"
#include "fuzzsupport.h"
#include "pictures.h"

// Qt
#include <QFile>
#include <QFileInfo>
#include <QStringList>

// Std
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

// POSIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Kind { Folder, File, LinkToFolder, ProtectedFolder };

struct Made
{
    std::string Name;
    Kind What;
};

constexpr std::size_t MaxEntries = 64;

bool Make(const std::string& path, Kind kind)
{
    switch (kind) {
    case Kind::Folder:
        return ::mkdir(path.c_str(), 0755) == 0;
    case Kind::File: {
        const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        return fd >= 0 && ::close(fd) == 0;
    }
    case Kind::LinkToFolder:
        return ::symlink(".", path.c_str()) == 0;
    case Kind::ProtectedFolder:
        return ::mkdir(path.c_str(), 0555) == 0;
    }
    return false;
}

std::uint32_t ExpectedAttr(Kind kind)
{
    switch (kind) {
    case Kind::Folder:
        return FILE_ATTRIBUTE_DIRECTORY;
    case Kind::File:
        return FILE_ATTRIBUTE_NORMAL;
    case Kind::LinkToFolder:
        return FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    case Kind::ProtectedFolder:
        return FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY;
    }
    return 0;
}

bool IsValidUtf8(const std::string& bytes)
{
    const QString decoded = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    return decoded.toUtf8() == QByteArray(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString work = FuzzWorkFolder();
    const std::string gfx = QFile::encodeName(work).toStdString() + "/Gfx";
    FUZZ_CHECK(::mkdir(gfx.c_str(), 0755) == 0);

    std::vector<Made> made;
    const auto* chars = reinterpret_cast<const char*>(data);
    std::size_t start = 0;
    while (start < size && made.size() < MaxEntries) {
        const auto end
            = static_cast<std::size_t>(std::find(chars + start, chars + size, '\0') - chars);
        if (end > start) {
            const auto kind = Kind(std::uint8_t(chars[start]) % 4);
            const std::string name(chars + start + 1, end - start - 1);
            // A name the system cannot hold ("", ".", "..", one too long, a repeat) is simply
            // not made; one with "/" would name an entry of another folder.
            if (name.find('/') == std::string::npos && Make(gfx + "/" + name, kind))
                made.push_back({ name, kind });
        }
        start = end + 1;
    }

    TSearchRec rec;
    QStringList listed;
    std::vector<std::uint32_t> attrs;
    if (FindFirst(QFile::decodeName(gfx.c_str()) + QStringLiteral("/*.*"), rec)) {
        do {
            FUZZ_CHECK(!rec.Name.isEmpty());
            listed.push_back(rec.Name);
            attrs.push_back(rec.Attr);
        } while (FindNext(rec));
    }
    FindClose(rec);
    FUZZ_CHECK(!FindNext(rec));

    // Every entry once, with its kind, and "." and ".." first.
    FUZZ_CHECK(listed.size() == qsizetype(made.size()) + 2);
    FUZZ_CHECK(listed.value(0) == QLatin1String("."));
    FUZZ_CHECK(listed.value(1) == QLatin1String(".."));
    for (qsizetype i = 1; i < listed.size(); ++i)
        FUZZ_CHECK(!ListedBefore(listed[i], listed[i - 1]));
    for (const Made& entry : made) {
        const QString shown = QFile::decodeName(QByteArray::fromStdString(entry.Name));
        const qsizetype at = listed.indexOf(shown);
        FUZZ_CHECK(at >= 2);
        // Names that decode alike are listed alike; any of them carries a kind that was made.
        bool kindMade = false;
        for (const Made& other : made) {
            if (QFile::decodeName(QByteArray::fromStdString(other.Name)) == shown)
                kindMade = kindMade || attrs[std::size_t(at)] == ExpectedAttr(other.What);
        }
        FUZZ_CHECK(kindMade);
        // A name that is valid text leads back to its entry, whatever the letter case asked.
        if (IsValidUtf8(entry.Name)) {
            FUZZ_CHECK(QFile::encodeName(shown).toStdString() == entry.Name);
            QString asked = shown;
            for (QChar& c : asked) {
                if (c.unicode() < 128)
                    c = c.isLower() ? c.toUpper() : c.toLower();
            }
            const QString found = FindFileNoCase(QFile::decodeName(gfx.c_str()) + '/' + asked);
            FUZZ_CHECK(QFileInfo(found).exists() || QFileInfo(found).isSymLink());
        }
    }

    for (const Made& entry : made) {
        const std::string path = gfx + "/" + entry.Name;
        FUZZ_CHECK(::unlink(path.c_str()) == 0 || (errno == EISDIR && ::rmdir(path.c_str()) == 0));
    }
    FUZZ_CHECK(::rmdir(gfx.c_str()) == 0);
    return 0;
}
