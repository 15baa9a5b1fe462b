// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstddef>
#include <cstdint>

#include "model/WordTable.h"

// Bytes the heap holds for the program right now, large blocks mapped on their own
// included.
inline std::int64_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

// What a built word table holds, reported as benchmark counters beside the process's
// peak resident memory.
struct TableFigures {
    std::size_t distinct = 0;
    std::size_t pairs = 0;
    std::int64_t heldBytes = 0;

    // heapBefore: HeapInUse() from before the table was made.
    static TableFigures Of(const CWordTable& table, std::int64_t heapBefore) {
        TableFigures figures{table.Entries().size(), 0, HeapInUse() - heapBefore};
        for (const auto& entry : table.Entries()) {
            figures.pairs += entry->Links(LINK_SUCC).size();
        }
        return figures;
    }

    void Report(benchmark::State& state) const {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["distinct"] = static_cast<double>(distinct);
        state.counters["pairs"] = static_cast<double>(pairs);
        state.counters["held_MiB"] = static_cast<double>(heldBytes) / (1 << 20);
        if (pairs > 0) {
            state.counters["held_B_per_pair"] =
                static_cast<double>(heldBytes) / static_cast<double>(pairs);
        }
        state.counters["peak_RSS_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    }
};
