#pragma once

// Std
#include <cstdint>

// The pseudo-random generator of the deal: a 32-bit linear congruential generator, seeded from
// the clock at every deal so a deal can be replayed from its seed.
struct LcgRandom
{
    std::uint32_t State = 0;

    // A uniformly distributed integer from 0 to n - 1; Random(0) gives 0.
    constexpr std::int32_t Random(std::int32_t n)
    {
        State = State * 134775813u + 1u;
        return static_cast<std::int32_t>((std::uint64_t(State) * std::uint32_t(n)) >> 32);
    }

    friend bool operator==(const LcgRandom&, const LcgRandom&) = default;
};
