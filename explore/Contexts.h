// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/WordSequence.h"
#include "model/WordTable.h"

// One occurrence in its context: up to width words either side of it, each side
// joined by single spaces, and where it stands (page and line from 1). The occurrence
// may be a phrase, its words joined by single spaces.
struct CContextLine {
    std::string before;
    std::string word;
    std::string after;
    int page;
    int line;
};

inline constexpr std::size_t CONTEXT_WIDTH = 8;

// The context of the length words from position.
CContextLine ContextAt(const CWordTable& words, const CWordSequence& sequence, std::size_t position,
                       std::size_t width = CONTEXT_WIDTH, std::size_t length = 1);

// "page 3, line 7: before [word] after"; the companion's lines and the window's
// export.
std::string ContextText(const CContextLine& context);

// True when the word at position stands directly before the entry at next.
inline bool PairStandsAt(const CWordSequence& sequence, std::size_t position, std::uint32_t next) {
    return position + 1 < sequence.Size() && sequence[position + 1] == next;
}

// A neighbour and how often it stood there.
struct CNeighbourCount {
    const CWordEntry* entry;
    std::int32_t count;
};
// The neighbours of list k (LINK_PRED or LINK_SUCC), largest count first, equal
// counts in the order they first stood there.
std::vector<CNeighbourCount> NeighboursByCount(const CWordEntry& entry, int k);
