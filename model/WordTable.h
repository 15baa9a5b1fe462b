#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/KeyedHash.h"
#include "model/PairCounts.h"
#include "model/PositionIndex.h"
#include "model/WordEntry.h"

// The vocabulary of a text: one entry per distinct word, in first-seen order, each
// linked to the words that stood before and after it. Owns its entries; a pointer to
// an entry stays valid until the table is cleared or destroyed.
class CWordTable {
public:
    CWordTable() = default;
    virtual ~CWordTable();
    CWordTable(const CWordTable&) = delete;
    CWordTable& operator=(const CWordTable&) = delete;

    // Counts one occurrence of text and links it to the occurrence added before it.
    // window goes to a newly made entry. Never returns null. Raises CTooManyWords,
    // and changes nothing, when g_nTotalWords cannot count one more.
    CWordEntry* AddOccurrence(std::string text, CWnd* window);

    // Runs fill(), which adds occurrences, and makes the links of their pairings in
    // bulk when it returns or raises: the same links, in the same order and with the
    // same counts, as adding one by one makes, at a fraction of the cost for a long
    // text. Until then those links are missing. Not nested.
    template <class Fill>
    void AddInBulk(Fill fill);

    // The entry whose text equals text byte for byte, or null.
    CWordEntry* FindEntry(std::string_view text) const;

    // Deletes every entry and resets g_nTotalWords.
    void Clear();

    const std::vector<std::unique_ptr<CWordEntry>>& Entries() const { return m_entries; }
    CWordEntry* Last() const { return m_pLast; }

private:
    // The position in m_entries of the entry whose text is text, or CPositionIndex::npos.
    std::size_t Find(std::uint32_t hash, std::string_view text) const;
    // Makes the links of the pairings counted since AddInBulk began.
    void LinkPairings();

    std::uint32_t HashOf(std::string_view text) const {
        return static_cast<std::uint32_t>(m_hash(text) >> 32);
    }

    std::vector<std::unique_ptr<CWordEntry>> m_entries;
    CKeyedHash m_hash;       // keyed afresh for every table
    CPositionIndex m_index;  // m_entries by text
    CWordEntry* m_pLast = nullptr;
    std::size_t m_nLast = 0;  // m_pLast's position
    // While AddInBulk runs: the pairings to link, and the first entry it added.
    std::unique_ptr<CPairCounts> m_pPairings;
    std::size_t m_nBulkFrom = 0;
};

template <class Fill>
void CWordTable::AddInBulk(Fill fill) {
    m_pPairings = std::make_unique<CPairCounts>();
    m_nBulkFrom = m_entries.size();
    try {
        fill();
    } catch (...) {
        LinkPairings();
        throw;
    }
    LinkPairings();
}
