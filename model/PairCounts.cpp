// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PairCounts.h"

#include <bit>
#include <random>
#include <utility>

CPairCounts::CPairCounts() {
    std::random_device device;
    m_nMultiplier = ((std::uint64_t{device()} << 32) | device()) | 1;
}

void CPairCounts::Count(std::uint32_t previous, std::uint32_t next) {
    if (m_bPending) {
        CountNow(m_pending.previous, m_pending.next);
    }
    if (!m_slots.empty()) {
        __builtin_prefetch(&m_slots[HomeOf(previous, next)]);
    }
    m_pending = {previous, next};
    m_bPending = true;
}

void CPairCounts::CountNow(std::uint32_t previous, std::uint32_t next) {
    if (2 * (std::size_t{m_nPairings} + 1) > m_slots.size()) {
        Grow();
    }
    Pairing& slot = m_slots[SlotOf(previous, next)];
    if (slot.count == 0) {
        slot = {previous, next, 0, m_nPairings++};
    }
    ++slot.count;
}

CPairCounts::Slots CPairCounts::InFirstSeenOrder() {
    if (std::exchange(m_bPending, false)) {
        CountNow(m_pending.previous, m_pending.next);
    }
    // Each pairing moves to the slot its serial names, following the cycles in place.
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        while (m_slots[i].count != 0 && m_slots[i].serial != i) {
            std::swap(m_slots[i], m_slots[m_slots[i].serial]);
        }
    }
    m_slots.resize(m_nPairings);
    m_nPairings = 0;
    return std::exchange(m_slots, {});
}

// The slot that holds the pairing, or the free slot where it belongs.
std::size_t CPairCounts::SlotOf(std::uint32_t previous, std::uint32_t next) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = HomeOf(previous, next);
    while (m_slots[i].count != 0 && (m_slots[i].previous != previous || m_slots[i].next != next)) {
        i = (i + 1) & mask;
    }
    return i;
}

void CPairCounts::Grow() {
    // Made first, so that running out of memory leaves every pairing where it was.
    Slots larger(m_slots.empty() ? 1024 : 2 * m_slots.size());
    const Slots old = std::exchange(m_slots, std::move(larger));
    m_nShift = 64 - std::countr_zero(m_slots.size());
    for (const Pairing& slot : old) {
        if (slot.count != 0) {
            m_slots[SlotOf(slot.previous, slot.next)] = slot;
        }
    }
}
