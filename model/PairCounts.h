// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "model/IndexRoom.h"
#include "model/MappedAllocator.h"

// How often each pairing of two words occurred, the words given by their positions
// in the word table, and in which order the pairings first occurred. The pairings lie
// in one array in that order, twelve bytes each, and a hash index of four-byte
// numbers finds them: counting a pairing touches one slot and one pairing, where the
// links of a pairing touch one list on each side, and the order needs no sorting.
// Multiply-shift hashing with a random odd multiplier, so that no text can choose
// pairings that crowd the index.
class CPairCounts {
public:
    struct Pairing {
        std::uint32_t previous = 0;
        std::uint32_t next = 0;
        std::uint32_t count = 0;
    };
    using Pairings = std::vector<Pairing, CHugePageAllocator<Pairing>>;
    using Slots = std::vector<std::uint32_t, CHugePageAllocator<std::uint32_t>>;

    CPairCounts();

    // Counts the pairing 2 × kLag calls late: its slot is fetched from memory now, the
    // pairing the slot names kLag calls later, and it is counted kLag calls after
    // that, so that the waits of several pairings overlap each other and the caller's
    // work between. Pairings are counted in the order given.
    void Count(std::uint32_t previous, std::uint32_t next);

    // Every pairing counted, in the order of its first occurrence; the counts are
    // handed over, and start again from none. The index goes at once: only the
    // pairings themselves are held from here on.
    Pairings InFirstSeenOrder();

private:
    static constexpr std::uint32_t kFree = 0;  // a slot holds 1 + a pairing's number
    static constexpr std::size_t kLag = 4;
    static constexpr std::size_t kRing = 2 * kLag;

    void CountNow(std::uint32_t previous, std::uint32_t next);
    std::size_t HomeOf(std::uint32_t previous, std::uint32_t next) const {
        const std::uint64_t key = (std::uint64_t{previous} << 32) | next;
        return static_cast<std::size_t>((key * m_nMultiplier) >> m_nShift);
    }
    // The slot that names the pairing, or the free slot where it belongs.
    std::size_t SlotOf(std::uint32_t previous, std::uint32_t next) const;
    void Grow();

    Pairings m_pairings;  // in first-seen order
    Slots m_slots;        // a power of two in size, within its IndexRoom
    std::uint64_t m_nMultiplier;
    int m_nShift = 64;
    // The pairings handed to Count and not counted yet: that of call c at c modulo
    // their number.
    struct Pending {
        std::uint32_t previous = 0;
        std::uint32_t next = 0;
    };
    Pending m_pending[kRing];
    std::uint64_t m_nCalls = 0;
};
