// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/BulkCounts.h"

#include <system_error>
#include <utility>

// Counts positions in batches: a full batch is swapped over to a worker thread, started for the
// first one, while the caller fills the next. One batch at most waits, so a caller that outruns
// the worker blocks. The counts are touched by the worker alone while it runs and by the caller
// only without one, so they need no lock; the mutex guards the waiting batch, the flags and the
// error.
CBulkCounts::CBulkCounts(std::optional<std::uint32_t> previous) : m_previous(previous) {
    m_batch.reserve(kBatch);
}

CBulkCounts::~CBulkCounts() {
    Stop();
}

void CBulkCounts::HandOver() {
    if (!m_thread.joinable() && !m_bStop) {
        try {
            m_thread = std::thread([this] { Work(); });
        } catch (const std::system_error&) {
            m_bStop = true;  // no thread to be had: the caller counts from here on
        }
    }
    if (!m_thread.joinable()) {
        CountOrFail(m_batch);
        m_batch.clear();
        return;
    }
    std::unique_lock lock(m_mutex);
    // The error ends the wait too: a worker that failed has returned and will not take the batch
    // still waiting.
    m_changed.wait(lock, [this] { return !m_bHanded || m_error != nullptr; });
    if (m_error != nullptr) {
        std::rethrow_exception(std::exchange(m_error, nullptr));
    }
    m_handed.swap(m_batch);
    m_bHanded = true;
    m_changed.notify_all();
    lock.unlock();
    // The buffer received in the swap is empty the first two times, later one already counted,
    // whose old positions must go.
    m_batch.clear();
    m_batch.reserve(kBatch);
}

void CBulkCounts::Work() {
    std::vector<std::uint32_t> batch;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_bHanded || m_bStop; });
        // A waiting batch goes before a stop, so stopping alone drops nothing handed over.
        if (!m_bHanded) {
            return;
        }
        batch.swap(m_handed);
        m_bHanded = false;
        // Set under the same lock that clears m_bHanded, so Finish cannot see both false while a
        // batch is being counted.
        m_bBusy = true;
        m_changed.notify_all();
        lock.unlock();
        std::exception_ptr error;
        try {
            CountOrFail(batch);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        m_bBusy = false;
        m_changed.notify_all();
        if (error != nullptr) {
            // What follows a failed batch is not counted.
            m_error = error;
            return;
        }
    }
}

void CBulkCounts::CountBatch(const std::vector<std::uint32_t>& batch) {
    for (const std::uint32_t position : batch) {
        if (position >= m_occurrences.size()) {
            // Room still doubles; only the counts themselves are written.
            m_occurrences.resize(position + 1);
        }
        ++m_occurrences[position];
        if (m_previous) {
            m_pairings.Count(*m_previous, position);
        }
        // Kept from batch to batch, so a pairing across their border counts too. With no previous
        // position, 4, 7, 4 gives the pairings (4, 7) and (7, 4).
        m_previous = position;
    }
}

void CBulkCounts::CountOrFail(const std::vector<std::uint32_t>& batch) {
    if (m_bFailed) {
        return;
    }
    try {
        CountBatch(batch);
    } catch (...) {
        m_bFailed = true;
        throw;
    }
}

void CBulkCounts::Stop() {
    if (m_thread.joinable()) {
        {
            const std::lock_guard lock(m_mutex);
            // Set under the mutex, or the worker could miss the wake-up between testing the flag
            // and sleeping.
            m_bStop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    m_bStop = true;
}

CBulkCounts::Counts CBulkCounts::Finish() {
    if (m_thread.joinable()) {
        // The last batch is counted here, once the thread is done with the one before.
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return (!m_bHanded && !m_bBusy) || m_error != nullptr; });
        lock.unlock();
        Stop();
    }
    m_bStop = true;
    Counts counts;
    counts.error = std::exchange(m_error, nullptr);
    try {
        // After a failure on the worker this returns at once, so the error taken above is not
        // replaced.
        CountOrFail(m_batch);
    } catch (...) {
        counts.error = std::current_exception();
    }
    m_batch.clear();
    counts.occurrences = std::move(m_occurrences);
    counts.pairings = m_pairings.InFirstSeenOrder();
    return counts;
}
