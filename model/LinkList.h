// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <span>
#include <vector>

#include "model/PositionIndex.h"
#include "model/WordLink.h"

// The neighbours of a word in order of first appearance. A lookup by target walks a
// short list, which beats hashing, and looks a long one up in a position index. The
// index is brought up to date by the lookups themselves, so a list that is only ever
// appended to (as the word table does with successors) never pays for one.
class CLinkList {
public:
    // The links' memory comes from memory, which must outlive the list.
    explicit CLinkList(std::pmr::memory_resource* memory) : m_links(memory) {}

    // The position of the link to target; a new link, with count 0, is appended
    // when there is none.
    std::size_t FindOrAdd(CWordEntry* target);

    // Appends a link to target, which the list must not hold yet; returns its position.
    std::size_t Append(CWordEntry* target) {
        m_links.emplace_back(target);
        return m_links.size() - 1;
    }

    // Makes room for this many more links at once.
    void Reserve(std::size_t more) { m_links.reserve(m_links.size() + more); }

    // Whether the link at position exists and leads to target.
    bool Holds(std::size_t position, const CWordEntry* target) const {
        return position < m_links.size() && m_links[position].m_pEntry == target;
    }

    CWordLink& operator[](std::size_t position) { return m_links[position]; }
    std::span<const CWordLink> Links() const { return m_links; }

private:
    static constexpr std::size_t kIndexFrom = 16;

    std::pmr::vector<CWordLink> m_links;
    // The first m_pIndex->Size() links, by target; made for long lists only.
    std::unique_ptr<CPositionIndex> m_pIndex;
};
