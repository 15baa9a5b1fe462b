// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Where item position begins among items laid back to back, given where each ends.
inline std::uint32_t BeginOf(const std::vector<std::uint32_t>& ends, std::size_t position) {
    return position == 0 ? 0 : ends[position - 1];
}
