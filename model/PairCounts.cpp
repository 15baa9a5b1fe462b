// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PairCounts.h"

#include <algorithm>
#include <bit>
#include <random>
#include <utility>

CPairCounts::CPairCounts() {
    std::random_device device;
    m_nMultiplier = ((std::uint64_t{device()} << 32) | device()) | 1;
}

void CPairCounts::Count(std::uint32_t previous, std::uint32_t next) {
    const std::uint64_t call = m_nCalls++;
    Pending& pending = m_pending[call % kRing];
    if (call >= kRing) {
        CountNow(pending.previous, pending.next);
    }
    if (!m_slots.empty()) {
        if (call >= kLag) {
            // Its home slot was fetched kLag calls ago; mostly it names the pairing.
            const Pending& fetched = m_pending[(call - kLag) % kRing];
            const std::uint32_t slot = m_slots[HomeOf(fetched.previous, fetched.next)];
            if (slot != kFree) {
                __builtin_prefetch(&m_pairings[slot - 1]);
            }
        }
        __builtin_prefetch(&m_slots[HomeOf(previous, next)]);
    }
    pending = {previous, next};
}

void CPairCounts::CountNow(std::uint32_t previous, std::uint32_t next) {
    if (m_pairings.size() + 1 > IndexRoom(m_slots.size())) {
        Grow();
    }
    std::uint32_t& slot = m_slots[SlotOf(previous, next)];
    if (slot == kFree) {
        m_pairings.push_back({previous, next, 0});
        slot = static_cast<std::uint32_t>(m_pairings.size());
    }
    ++m_pairings[slot - 1].count;
}

CPairCounts::Pairings CPairCounts::InFirstSeenOrder() {
    for (std::uint64_t call = m_nCalls < kRing ? 0 : m_nCalls - kRing; call < m_nCalls; ++call) {
        CountNow(m_pending[call % kRing].previous, m_pending[call % kRing].next);
    }
    m_nCalls = 0;
    m_slots = Slots();
    return std::exchange(m_pairings, {});
}

std::size_t CPairCounts::SlotOf(std::uint32_t previous, std::uint32_t next) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = HomeOf(previous, next);
    while (m_slots[i] != kFree) {
        const Pairing& pairing = m_pairings[m_slots[i] - 1];
        if (pairing.previous == previous && pairing.next == next) {
            break;
        }
        i = (i + 1) & mask;
    }
    return i;
}

void CPairCounts::Grow() {
    // The index is made again from the pairings alone, so the old one goes first and
    // the two are never held together. Out of memory, every pairing stays where it
    // was, and the next pairing counted makes the index again.
    m_slots = Slots();
    std::size_t size = 1024;
    while (m_pairings.size() + 1 > IndexRoom(size)) {
        size *= 2;
    }
    m_pairings.reserve(IndexRoom(size));
    m_slots.assign(size, kFree);
    m_nShift = 64 - std::countr_zero(m_slots.size());
    for (std::size_t number = 0; number < m_pairings.size(); ++number) {
        std::uint32_t& slot = m_slots[SlotOf(m_pairings[number].previous, m_pairings[number].next)];
        slot = static_cast<std::uint32_t>(number + 1);
    }
}
