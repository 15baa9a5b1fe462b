// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "model/HugePageAllocator.h"

// How often each pairing of two words occurred, the words given by their positions
// in the word table, and in which order the pairings first occurred. One flat hash
// table: counting a pairing touches one slot, where the links of a pairing touch one
// list on each side. Multiply-shift hashing with a random odd multiplier, so that no
// text can choose pairings that crowd the table.
class CPairCounts {
public:
    struct Pairing {
        std::uint32_t previous = 0;
        std::uint32_t next = 0;
        std::uint32_t count = 0;   // 0 marks a free slot
        std::uint32_t serial = 0;  // how many distinct pairings came before this one
    };

    // Pairings; in the table, mostly free slots.
    using Slots = std::vector<Pairing, CHugePageAllocator<Pairing>>;

    CPairCounts();

    // Counts the pairing one call late: its slot is fetched from memory now and
    // counted on the next call, so that the wait overlaps the caller's work between.
    void Count(std::uint32_t previous, std::uint32_t next);

    // Every pairing counted, in the order of its first occurrence; the counts are
    // handed over, and start again from none.
    Slots InFirstSeenOrder();

private:
    void CountNow(std::uint32_t previous, std::uint32_t next);
    std::size_t HomeOf(std::uint32_t previous, std::uint32_t next) const {
        const std::uint64_t key = (std::uint64_t{previous} << 32) | next;
        return static_cast<std::size_t>((key * m_nMultiplier) >> m_nShift);
    }
    std::size_t SlotOf(std::uint32_t previous, std::uint32_t next) const;
    void Grow();

    Slots m_slots;  // a power of two in size, at most half full
    std::uint32_t m_nPairings = 0;
    std::uint64_t m_nMultiplier;
    int m_nShift = 64;
    bool m_bPending = false;  // whether m_pending waits to be counted
    Pairing m_pending;
};
