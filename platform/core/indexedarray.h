#pragma once

// Std
#include <array>
#include <cstddef>

// A fixed array indexed from First to Last, so the rules read with the numbers the game uses:
// cells 1 to 36, places 1 to 10 of the leaders table.
template <class T, int First, int Last> struct IndexedArray
{
    static_assert(Last >= First);
    static constexpr int Low = First;
    static constexpr int High = Last;
    static constexpr std::size_t Count = std::size_t(Last - First + 1);

    std::array<T, Count> Items {};

    constexpr T& operator[](int i) { return Items[std::size_t(i - First)]; }
    constexpr const T& operator[](int i) const { return Items[std::size_t(i - First)]; }
    constexpr void Fill(const T& value) { Items.fill(value); }
    constexpr auto begin() { return Items.begin(); }
    constexpr auto end() { return Items.end(); }
    constexpr auto begin() const { return Items.begin(); }
    constexpr auto end() const { return Items.end(); }
    friend constexpr bool operator==(const IndexedArray&, const IndexedArray&) = default;
};
