// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/IndexRoom.h"
#include "model/MappedAllocator.h"

// A hash index of positions in a sequence that its owner keeps in order. Open
// addressing with linear probing in one flat array: no allocation per key, and a
// probe reads the sequence only where 32 bits of the hash already agree. Each slot
// holds those bits beside 1 + the position (0 marks a free slot); the array is a
// power of two in size and holds at most its IndexRoom, and it grows from the stored
// bits alone.
class CPositionIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // The position whose key has this hash and satisfies matches(position), or npos.
    template <class Matches>
    std::size_t Find(std::uint32_t hash, Matches matches) const {
        if (m_slots.empty()) {
            return npos;
        }
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask; m_slots[i] != 0; i = (i + 1) & mask) {
            if (HashOf(m_slots[i]) == hash && matches(PositionOf(m_slots[i]))) {
                return PositionOf(m_slots[i]);
            }
        }
        return npos;
    }

    // Starts fetching, without waiting, the slot where a search for hash begins.
    void Fetch(std::uint32_t hash) const {
        if (!m_slots.empty()) {
            __builtin_prefetch(&m_slots[hash & (m_slots.size() - 1)]);
        }
    }

    // Records a position whose key is not in the index yet. Out of memory, it
    // changes nothing.
    void Insert(std::uint32_t hash, std::size_t position) {
        Reserve(m_nCount + 1);
        Place(hash, position);
        ++m_nCount;
    }

    // Makes room for count positions in all, at once. Out of memory, it changes nothing.
    void Reserve(std::size_t count) {
        std::size_t size = std::max<std::size_t>(16, m_slots.size());
        while (count > IndexRoom(size)) {
            size *= 2;
        }
        if (size > m_slots.size()) {
            Grow(size);
        }
    }

    // How many positions the index holds.
    std::size_t Size() const { return m_nCount; }
    // What the index holds on the heap.
    std::size_t HeldBytes() const { return m_slots.capacity() * sizeof(std::uint64_t); }

    // Empties the index and gives its room back.
    void Clear() {
        m_slots = Slots();
        m_nCount = 0;
    }

private:
    static std::uint32_t HashOf(std::uint64_t slot) {
        return static_cast<std::uint32_t>(slot >> 32);
    }
    static std::size_t PositionOf(std::uint64_t slot) { return (slot & 0xFFFFFFFFu) - 1; }

    void Place(std::uint32_t hash, std::size_t position) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = hash & mask;
        while (m_slots[i] != 0) {
            i = (i + 1) & mask;
        }
        m_slots[i] = (std::uint64_t{hash} << 32) | (position + 1);
    }

    void Grow(std::size_t size) {
        Slots old(size, 0);
        m_slots.swap(old);
        for (const std::uint64_t slot : old) {
            if (slot != 0) {
                Place(HashOf(slot), PositionOf(slot));
            }
        }
    }

    // Touched at random: on huge pages, a lookup seldom waits for a page walk as well.
    using Slots = std::vector<std::uint64_t, CHugePageAllocator<std::uint64_t>>;
    Slots m_slots;
    std::size_t m_nCount = 0;
};
