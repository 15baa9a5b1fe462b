// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The linear congruential generator of the classic C run-time library:
//   seed = (seed * 214013 + 2531011) mod 2^32,  draw = bits 16 to 30 of seed,
// so draws run from 0 to 32767. From seed 1 the first draws are 41, 18467, 6334.
class CRandom {
public:
    static constexpr int MAX_DRAW = 32767;

    constexpr explicit CRandom(std::uint32_t seed = 1) : m_nSeed(seed) {}

    constexpr int Next() {
        m_nSeed = m_nSeed * 214013u + 2531011u;
        return static_cast<int>((m_nSeed >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t m_nSeed;
};

// The one sequence the program draws from: seed 1 at start, never reseeded.
CRandom& ProcessRandom();
