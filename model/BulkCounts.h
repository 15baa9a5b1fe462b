// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "model/MappedAllocator.h"
#include "model/PairCounts.h"

// The counting half of a word table's bulk stretch: how often each entry position
// occurred and each pairing of consecutive positions, the pairings in the order of
// their first occurrence. The table hands positions over in text order; a long
// stretch is counted on a second thread, batch by batch in that same order, while the
// table goes on cutting and looking up words. Where no thread can be had, the caller
// counts.
class CBulkCounts {
public:
    // Grown on the counting thread: from its own heap arena, which keeps what it frees,
    // the room that growing leaves behind would stay with the process to the end.
    using Occurrences = std::vector<std::uint32_t, CHugePageAllocator<std::uint32_t>>;

    struct Counts {
        Occurrences occurrences;         // by position; shorter where none came
        CPairCounts::Pairings pairings;  // in first-seen order
        // What counting raised, if it failed: the counts then end where it failed.
        std::exception_ptr error;
    };

    // previous: the position that the first one handed over follows, if any.
    explicit CBulkCounts(std::optional<std::uint32_t> previous);
    ~CBulkCounts();
    CBulkCounts(const CBulkCounts&) = delete;
    CBulkCounts& operator=(const CBulkCounts&) = delete;

    // Counts one more occurrence of position. May raise what counting raised, once.
    void Add(std::uint32_t position) {
        m_batch.push_back(position);
        if (m_batch.size() == kBatch) {
            HandOver();
        }
    }

    // Everything counted from what was handed over, and what counting raised that
    // Add has not; the counting then ends.
    Counts Finish();

private:
    static constexpr std::size_t kBatch = 16 * 1024;
    // The caller writes its batch and the counting thread its state for every word:
    // on one cache line, each write would take the line from the other core.
    static constexpr std::size_t kCacheLine = 64;

    void HandOver();
    void Work();
    void CountBatch(const std::vector<std::uint32_t>& batch);
    // Counts a batch; after a failure nothing more is counted, so no pairing is made
    // across the gap.
    void CountOrFail(const std::vector<std::uint32_t>& batch);
    void Stop();

    alignas(kCacheLine) std::vector<std::uint32_t> m_batch;  // being filled by the caller
    alignas(kCacheLine) std::optional<std::uint32_t> m_previous;
    Occurrences m_occurrences;
    CPairCounts m_pairings;
    bool m_bFailed = false;

    // Between the caller and the thread.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::uint32_t> m_handed;  // a full batch the thread has not taken yet
    bool m_bHanded = false;
    bool m_bStop = false;
    bool m_bBusy = false;  // whether the thread is counting a batch it took
    std::exception_ptr m_error;
    std::thread m_thread;
};
