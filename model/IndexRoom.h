// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// How many keys an open-addressing index of size slots (a power of two, at least 8)
// holds before it grows: five eighths of them. Fuller, the probes past a key's home
// slot cost more than the room saved; emptier, an index whose keys just passed half a
// power of two would double, at a quarter full, at the peak of a large text's load.
constexpr std::size_t IndexRoom(std::size_t size) {
    return size / 8 * 5;
}
