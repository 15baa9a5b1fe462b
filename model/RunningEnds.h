// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/MappedAllocator.h"

// Where each of a run of items laid back to back ends. Mapped once large, as the model's
// other growing arrays are: the room that growing leaves behind goes back to the
// kernel, where the heap would keep it, resident, past the peak of a load.
using CRunningEnds = std::vector<std::uint32_t, CMappedAllocator<std::uint32_t>>;

// Where item position begins.
inline std::uint32_t BeginOf(const CRunningEnds& ends, std::size_t position) {
    return position == 0 ? 0 : ends[position - 1];
}
