// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// One word followed by another, each named by its entry's position in the word table.
struct CPairing {
    std::uint32_t previous = 0;
    std::uint32_t next = 0;
    bool operator==(const CPairing&) const = default;
};
