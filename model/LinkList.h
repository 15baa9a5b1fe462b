#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "model/PositionIndex.h"
#include "model/WordLink.h"

// The neighbours of a word in order of first appearance, found by target without
// walking the list: short lists are walked, which beats hashing, and from
// kIndexFrom links on a position index finds a target in about one probe.
class CLinkList {
public:
    // The link to target; a new one, with count 0, is appended when there is none.
    // The reference stays valid until the next link is appended.
    CWordLink& FindOrAdd(CWordEntry* target);

    std::span<const CWordLink> Links() const { return m_links; }

private:
    static constexpr std::size_t kIndexFrom = 8;

    void Index(std::size_t position);

    std::vector<CWordLink> m_links;
    CPositionIndex m_index;  // empty below kIndexFrom links
};
