// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/StopWords.h"

#include <algorithm>
#include <numeric>

// Builds sets of stop words as one bit an entry position, with a count kept beside the bits. Both
// factories start from an empty set and pass each position to Add with the table's size, so a set
// belongs to the table it was made from.
void CStopWords::Add(std::uint32_t entry, std::size_t entries) {
    m_stop.resize(entries);
    // A word listed twice counts once, so m_nCount stays the number of set bits.
    if (!m_stop[entry]) {
        m_stop[entry] = true;
        ++m_nCount;
    }
}

CStopWords CStopWords::FromList(const CWordTable& words, std::string_view list, EWordRule rule) {
    CStopWords stop;
    while (!list.empty()) {
        // Without a further newline find gives npos, and the minimum takes the rest of the list as
        // its last line.
        const std::size_t end = std::min(list.find('\n'), list.size());
        for (const std::string& word : WordsOf(list.substr(0, end), rule)) {
            if (const std::size_t entry = words.PositionOf(word); entry != CPositionIndex::npos) {
                stop.Add(static_cast<std::uint32_t>(entry), words.Entries().size());
            }
        }
        // Steps over the newline too; after a last line without one, end + 1 would pass the end.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return stop;
}

CStopWords CStopWords::MostFrequent(const CWordTable& words, std::size_t count) {
    std::vector<std::uint32_t> entries(words.Entries().size());
    std::iota(entries.begin(), entries.end(), 0U);
    const std::size_t kept = std::min(count, entries.size());
    // Equal counts in entry order, which is first-seen order.
    std::partial_sort(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kept),
                      entries.end(), [&](std::uint32_t a, std::uint32_t b) {
                          const std::uint32_t countA = words.Entries()[a]->Count();
                          const std::uint32_t countB = words.Entries()[b]->Count();
                          return countA != countB ? countA > countB : a < b;
                      });
    CStopWords stop;
    for (std::size_t i = 0; i < kept; ++i) {
        stop.Add(entries[i], entries.size());
    }
    return stop;
}
