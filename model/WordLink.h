// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// One neighbour of a word and how often it stood in that position. A text has two
// links for every distinct pairing, so a link is kept to 12 bytes: the neighbour is
// named by its number (CWordEntry::Position), not a pointer, and there is no virtual
// destructor, which would add a pointer to each.
class CWordLink {
public:
    explicit CWordLink(std::uint32_t entry) : m_nEntry(entry) {}

    // The neighbour's number in the context of the entry that holds the link
    // (CWordEntry::Target resolves it).
    std::uint32_t m_nEntry;
    std::int32_t m_nCount = 0;
    union {
        // In a predecessor link that the word table made: where the mirror link, this
        // pairing's successor link in the target's list, stands.
        std::uint32_t m_nMirror = 0;
        // In a successor link: the first text of the table that the pairing occurred in,
        // which, the texts being read in order, is the lowest that has it. A predecessor
        // link finds it through its mirror.
        std::uint32_t m_nFirstText;
    };
};
