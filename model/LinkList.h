// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <unordered_map>

#include "model/PositionIndex.h"
#include "model/WordLink.h"

class CLinkList;

// The position indexes of the long lists that have one, by list.
using CLinkIndexes = std::unordered_map<const CLinkList*, CPositionIndex>;

// The neighbours of a word in order of first appearance. A lookup by target walks a
// short list, which beats hashing, and looks a long one up in a position index. The
// index is brought up to date by the lookups themselves, so a list that is only ever
// appended to (as the word table does with successors) never pays for one.
// A text has two lists for every distinct word, so a list keeps neither a pointer to
// its memory resource nor one to its index: the entry that owns it hands both in, the
// same every time, and only the few long lists that are looked up have an index.
class CLinkList {
public:
    CLinkList() = default;
    CLinkList(const CLinkList&) = delete;
    CLinkList& operator=(const CLinkList&) = delete;

    // Gives the links back to memory, and drops the list's index; the list is empty
    // afterwards.
    void Release(std::pmr::memory_resource& memory, CLinkIndexes& indexes);

    // The position of the link to target; a new link, with count 0, is appended
    // when there is none.
    std::size_t FindOrAdd(std::uint32_t target, std::pmr::memory_resource& memory,
                          CLinkIndexes& indexes);

    // Appends a link to target, which the list must not hold yet; returns its position.
    std::size_t Append(std::uint32_t target, std::pmr::memory_resource& memory);

    // Makes room for this many more links at once.
    void Reserve(std::size_t more, std::pmr::memory_resource& memory) {
        if (m_nSize + more > m_nCapacity) {
            Reallocate(m_nSize + more, memory);
        }
    }

    // Makes the list, which must be empty and hold no memory, the links from first to
    // last, which the caller made in memory of the resource the list is given. That
    // resource must give nothing back a list at a time (CLinkArena): the room of many
    // lists may be one allocation.
    void Adopt(CWordLink* first, CWordLink* last) {
        m_pLinks = first;
        m_nSize = m_nCapacity = static_cast<std::uint32_t>(last - first);
    }

    // Whether the link at position exists and leads to target.
    bool Holds(std::size_t position, std::uint32_t target) const {
        return position < m_nSize && m_pLinks[position].m_nEntry == target;
    }

    CWordLink& operator[](std::size_t position) { return m_pLinks[position]; }
    std::span<const CWordLink> Links() const { return {m_pLinks, m_nSize}; }

private:
    static constexpr std::size_t kIndexFrom = 16;

    void Reallocate(std::size_t capacity, std::pmr::memory_resource& memory);

    CWordLink* m_pLinks = nullptr;
    std::uint32_t m_nSize = 0;
    std::uint32_t m_nCapacity = 0;
};
