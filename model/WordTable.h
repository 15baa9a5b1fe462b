#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/KeyedHash.h"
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

    // The entry whose text equals text byte for byte, or null.
    CWordEntry* FindEntry(std::string_view text) const;

    // Deletes every entry and resets g_nTotalWords.
    void Clear();

    const std::vector<std::unique_ptr<CWordEntry>>& Entries() const { return m_entries; }
    CWordEntry* Last() const { return m_pLast; }

private:
    CWordEntry* Find(std::uint32_t hash, std::string_view text) const;

    std::uint32_t HashOf(std::string_view text) const {
        return static_cast<std::uint32_t>(m_hash(text) >> 32);
    }

    std::vector<std::unique_ptr<CWordEntry>> m_entries;
    CKeyedHash m_hash;       // keyed afresh for every table
    CPositionIndex m_index;  // m_entries by text
    CWordEntry* m_pLast = nullptr;
};
