#pragma once

// Std
#include <array>
#include <cstddef>

// The flat colours of the test picture set that "drawsets --test-set" writes, so an end-to-end
// test can tell from a single pixel of a screenshot which face, or the back, a tile shows.
// Every channel is 0, 128 or 255, and black, white and mid grey are left out because windows
// are full of them.
namespace TestColours {

struct Rgb
{
    int Red;
    int Green;
    int Blue;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr int FaceCount = 18;

// Faces[0] is face 1.
inline constexpr std::array<Rgb, FaceCount> Faces { {
    { 255, 0, 0 },
    { 0, 255, 0 },
    { 0, 0, 255 },
    { 255, 255, 0 },
    { 0, 255, 255 },
    { 255, 0, 255 },
    { 128, 0, 0 },
    { 0, 128, 0 },
    { 0, 0, 128 },
    { 128, 128, 0 },
    { 0, 128, 128 },
    { 128, 0, 128 },
    { 255, 128, 0 },
    { 255, 0, 128 },
    { 128, 255, 0 },
    { 0, 255, 128 },
    { 128, 0, 255 },
    { 0, 128, 255 },
} };

inline constexpr Rgb Back { 255, 128, 255 };

// The colour of face 1 to 18.
constexpr Rgb Face(int face) { return Faces[std::size_t(face - 1)]; }

// Screenshots may be scaled or colour-managed a little, so every two colours must stay far
// apart: at least 127, half the range, in some channel.
constexpr bool WellSeparated()
{
    std::array<Rgb, FaceCount + 1> all {};
    for (std::size_t i = 0; i < Faces.size(); ++i)
        all[i] = Faces[i];
    all[FaceCount] = Back;
    const auto gap = [](int a, int b) { return a > b ? a - b : b - a; };
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Rgb& a = all[i];
            const Rgb& b = all[j];
            if (gap(a.Red, b.Red) < 127 && gap(a.Green, b.Green) < 127 && gap(a.Blue, b.Blue) < 127)
                return false;
        }
    }
    return true;
}
static_assert(WellSeparated());

} // namespace TestColours
