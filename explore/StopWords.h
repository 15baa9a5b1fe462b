// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "loader/ReadWords.h"
#include "model/WordTable.h"

// The words a reader sets aside from the lists of measures (collocates, clusters,
// keyness), by entry position. None by default. They change no count: a list leaves
// out its rows for them, and nothing else does (the reshuffle, the pages and the
// probabilities never see them).
class CStopWords {
public:
    // The text's own most frequent words, by default the first 50 by count, equal
    // counts in first-seen order.
    static constexpr std::size_t AUTOMATIC = 50;

    CStopWords() = default;
    // The words of list, one a line, each cut and folded by rule as a text's words
    // are (a line may give several, or none); those not in words are no entry to
    // set aside and are dropped.
    static CStopWords FromList(const CWordTable& words, std::string_view list, EWordRule rule);
    static CStopWords MostFrequent(const CWordTable& words, std::size_t count = AUTOMATIC);

    bool Contains(std::uint32_t entry) const { return entry < m_stop.size() && m_stop[entry]; }
    bool Empty() const { return m_nCount == 0; }
    std::size_t Size() const { return m_nCount; }

private:
    void Add(std::uint32_t entry, std::size_t entries);

    std::vector<bool> m_stop;  // by entry position
    std::size_t m_nCount = 0;
};
