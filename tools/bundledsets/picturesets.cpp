// own
#include "picturesets.h"

// Std
#include <algorithm>

// The faces of a set must be told apart at a glance on a 60 pixel tile, so each set avoids
// pictures that share both shape and colour (a green apple next to a pear, rugby next to
// American football).
const std::vector<PictureSet>& PictureSets()
{
    static const std::vector<PictureSet> sets {
        { QStringLiteral("Animals"), QColor(0x23, 0x80, 0x6f), BackPattern::Lattice,
            { {
                { U"\U0001F431", "cat" },
                { U"\U0001F436", "dog" },
                { U"\U0001F981", "lion" },
                { U"\U0001F42F", "tiger" },
                { U"\U0001F98A", "fox" },
                { U"\U0001F43C", "panda" },
                { U"\U0001F428", "koala" },
                { U"\U0001F438", "frog" },
                { U"\U0001F435", "monkey" },
                { U"\U0001F437", "pig" },
                { U"\U0001F42E", "cow" },
                { U"\U0001F430", "rabbit" },
                { U"\U0001F418", "elephant" },
                { U"\U0001F427", "penguin" },
                { U"\U0001F989", "owl" },
                { U"\U0001F422", "turtle" },
                { U"\U0001F419", "octopus" },
                { U"\U0001F434", "horse" },
            } } },
        { QStringLiteral("Fruits"), QColor(0xc8, 0x46, 0x3d), BackPattern::Dots,
            { {
                { U"\U0001F34E", "red apple" },
                { U"\U0001F350", "pear" },
                { U"\U0001F34A", "tangerine" },
                { U"\U0001F34B", "lemon" },
                { U"\U0001F34C", "banana" },
                { U"\U0001F349", "watermelon" },
                { U"\U0001F347", "grapes" },
                { U"\U0001F353", "strawberry" },
                { U"\U0001F352", "cherries" },
                { U"\U0001F351", "peach" },
                { U"\U0001F96D", "mango" },
                { U"\U0001F34D", "pineapple" },
                { U"\U0001F965", "coconut" },
                { U"\U0001F95D", "kiwi" },
                { U"\U0001FAD0", "blueberries" },
                { U"\U0001F348", "melon" },
                { U"\U0001F951", "avocado" },
                { U"\U0001FAD2", "olives" },
            } } },
        { QStringLiteral("Vehicles"), QColor(0x2d, 0x5d, 0xa6), BackPattern::Chevrons,
            { {
                { U"\U0001F697", "car" },
                { U"\U0001F695", "taxi" },
                { U"\U0001F68C", "bus" },
                { U"\U0001F691", "ambulance" },
                { U"\U0001F6F6", "canoe" },
                { U"\U0001F693", "police car" },
                { U"\U0001F69A", "delivery truck" },
                { U"\U0001F69C", "tractor" },
                { U"\U0001F3CD\uFE0F", "motorcycle" },
                { U"\U0001F6B2", "bicycle" },
                { U"\U0001F6F4", "kick scooter" },
                { U"\U0001F682", "locomotive" },
                { U"\U0001F681", "helicopter" },
                { U"\u2708\uFE0F", "aeroplane" },
                { U"\U0001F680", "rocket" },
                { U"\u26F5", "sailing boat" },
                { U"\U0001F6A2", "ship" },
                { U"\U0001F6F8", "flying saucer" },
            } } },
        { QStringLiteral("Sports"), QColor(0x6e, 0x48, 0xa8), BackPattern::Rays,
            { {
                { U"\u26BD", "football" },
                { U"\U0001F3C0", "basketball" },
                { U"\U0001F3C8", "American football" },
                { U"\u26BE", "baseball" },
                { U"\U0001F3BE", "tennis" },
                { U"\U0001F3B1", "pool" },
                { U"\U0001F3D3", "table tennis" },
                { U"\U0001F6F7", "sled" },
                { U"\U0001F94A", "boxing glove" },
                { U"\U0001F3D2", "ice hockey" },
                { U"\u26F3", "golf" },
                { U"\U0001F3B3", "bowling" },
                { U"\u26F8\uFE0F", "ice skate" },
                { U"\U0001F3BF", "skis" },
                { U"\U0001F6F9", "skateboard" },
                { U"\U0001F3C6", "trophy" },
                { U"\U0001F947", "gold medal" },
                { U"\U0001F3AF", "darts" },
            } } },
        { QStringLiteral("Nature"), QColor(0xb5, 0x74, 0x1c), BackPattern::Waves,
            { {
                { U"\u2600\uFE0F", "sun" },
                { U"\U0001F319", "moon" },
                { U"\U0001F308", "rainbow" },
                { U"\U0001F30D", "globe" },
                { U"\u2744\uFE0F", "snowflake" },
                { U"\u26A1", "lightning" },
                { U"\U0001F525", "fire" },
                { U"\U0001F332", "fir tree" },
                { U"\U0001F335", "cactus" },
                { U"\U0001F344", "mushroom" },
                { U"\U0001F341", "maple leaf" },
                { U"\U0001F33B", "sunflower" },
                { U"\U0001F339", "rose" },
                { U"\U0001F337", "tulip" },
                { U"\U0001F30B", "volcano" },
                { U"\U0001F4A7", "droplet" },
                { U"\U0001FAB5", "log" },
                { U"\U0001F340", "four-leaf clover" },
            } } },
        { QStringLiteral("Numbers"), QColor(0xb0, 0x3a, 0x78), BackPattern::Crosses,
            { {
                { nullptr, "one", "one dot" },
                { nullptr, "two", "two dots" },
                { nullptr, "three", "three dots" },
                { nullptr, "four", "four dots" },
                { nullptr, "five", "five dots" },
                { nullptr, "six", "six dots" },
                { nullptr, "seven", "seven dots" },
                { nullptr, "eight", "eight dots" },
                { nullptr, "nine", "nine dots" },
                { nullptr, "ten", "ten dots" },
                { nullptr, "eleven", "eleven dots" },
                { nullptr, "twelve", "twelve dots" },
                { nullptr, "thirteen", "thirteen dots" },
                { nullptr, "fourteen", "fourteen dots" },
                { nullptr, "fifteen", "fifteen dots" },
                { nullptr, "sixteen", "sixteen dots" },
                { nullptr, "seventeen", "seventeen dots" },
                { nullptr, "eighteen", "eighteen dots" },
            } },
            SetArt::Numerals },
    };
    return sets;
}

// Only the numeral set has partner pictures (its dot tiles); every other set has one picture per
// face.
bool HasPartners(const PictureSet& set) { return set.Art == SetArt::Numerals; }

namespace {

// A template, so the same loop serves the English names held in PictureSet faces and the arrays of
// a translation. It gathers FaceCount names and partners as UTF-8 text and leaves the line layout
// to NamesFileText.
template <typename NameOf, typename PartnerOf>
QByteArray NamesFileOf(NameOf nameOf, PartnerOf partnerOf)
{
    QStringList names;
    QStringList partners;
    for (std::size_t face = 0; face < std::size_t(FaceCount); ++face) {
        names << QString::fromUtf8(nameOf(face));
        partners << QString::fromUtf8(partnerOf(face));
    }
    return NamesFileText(names, partners);
}

} // namespace

QByteArray NamesFile(const PictureSet& set)
{
    // The lambdas capture set by reference; they are called only inside NamesFileOf, while set is
    // still alive.
    return NamesFileOf([&](std::size_t i) { return set.Faces[i].Name; },
        [&](std::size_t i) { return set.Faces[i].Partner; });
}

// Finds the set by its English name with a linear search. Its position then indexes the Names of
// the entry for the requested language; for example, "Fruits" is second, so it reads Names[1].
QString TranslatedSetName(const QString& set, const QString& language)
{
    const std::vector<PictureSet>& sets = PictureSets();
    const auto found = std::find_if(
        sets.begin(), sets.end(), [&](const PictureSet& each) { return each.Name == set; });
    // An unknown set gives an empty string, and so do an unknown language and a position at or
    // past BundledSetCount.
    if (found == sets.end())
        return {};
    const auto index = std::size_t(found - sets.begin());
    for (const TranslatedSetNames& names : SetNamesByLanguage()) {
        // The index check keeps a set beyond the translated name arrays from being read out of
        // range.
        if (language == QLatin1String(names.Language) && index < BundledSetCount)
            return QString::fromUtf8(names.Names[index]);
    }
    return {};
}

QByteArray NamesFile(const TranslatedFaceNames& names)
{
    const QString set = TranslatedSetName(QLatin1String(names.Set), QLatin1String(names.Language));
    // The "set=<name>" line is added only when a translated set name exists; otherwise the file
    // begins directly with the face lines.
    const QByteArray setLine = set.isEmpty() ? QByteArray() : "set=" + set.toUtf8() + '\n';
    return setLine
        + NamesFileOf([&](std::size_t i) { return names.Names[i]; },
            [&](std::size_t i) { return names.Partners[i]; });
}
