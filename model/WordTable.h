// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/BulkCounts.h"
#include "model/ChunkedStore.h"
#include "model/KeyedHash.h"
#include "model/LinkArena.h"
#include "model/PositionIndex.h"
#include "model/WordEntry.h"

// The vocabulary of a text: one entry per distinct word, in first-seen order, each
// linked to the words that stood before and after it. Owns its entries; a pointer to
// an entry stays valid until the table is cleared or destroyed.
class CWordTable {
public:
    // The texts one table can hold (BeginText). A text's number fits a link's 32 bits
    // far beyond this; the bound is what the texts themselves cost: each keeps a path
    // and a word sequence, some 100 bytes before its first word, so a million texts
    // take a tenth of a gigabyte of bookkeeping alone.
    static constexpr int MAX_TEXTS = 1 << 20;

    CWordTable();
    virtual ~CWordTable();
    CWordTable(const CWordTable&) = delete;
    CWordTable& operator=(const CWordTable&) = delete;

    // Counts one occurrence of text and links it to the occurrence added before it.
    // window goes to a newly made entry: a non-null one measures the table's words
    // from then on. Never returns null. Raises CTooManyWords, and changes nothing,
    // when Total() cannot count one more.
    CWordEntry* AddOccurrence(std::string_view text, CSurfaceSource* window);

    // Counts one more occurrence of the entry at position, which exists, exactly as
    // AddOccurrence of its text does, without looking the text up: for a table built
    // again from a word sequence.
    CWordEntry* AddOccurrenceAt(std::size_t position);

    // The occurrences added from here on are the next text's: the first pairs with
    // none before it, and a pairing first counted from then on first occurred in that
    // text (CWordEntry::LinkFirstText). Raises std::length_error, changing nothing,
    // when the table holds MAX_TEXTS texts already. Not while AddInBulk runs.
    void BeginText();
    // The texts begun so far: 1 for a new or cleared table.
    int TextCount() const { return m_nTexts; }

    // Runs fill(), which adds occurrences, and settles them in bulk when it returns
    // or raises: the same counts and links, in the same order, as adding one by one
    // makes, at a fraction of the cost for a long text. Until then those occurrences
    // have no links yet, and an entry's count leaves out its repeats (Total() is
    // always up to date). Not nested.
    template <class Fill>
    void AddInBulk(Fill fill);

    // The entry whose text equals text byte for byte, or null.
    CWordEntry* FindEntry(std::string_view text) const;
    // Its position in Entries(), or CPositionIndex::npos.
    std::size_t PositionOf(std::string_view text) const { return Find(HashOf(text), text); }
    // The position of Last(), the entry of the occurrence added last.
    std::size_t LastPosition() const { return m_nLast; }

    // Makes this table, which must be new, a copy of other: the same entries and
    // counts, the same links in the same order with the same texts, and the same last
    // occurrence, so that it goes on as other would. Its words are measured afresh.
    void CopyOf(const CWordTable& other);

    // Deletes every entry and resets Total() and TextCount().
    void Clear();

    // The occurrences added since the table was made or cleared: the denominator of
    // every size and share of its words.
    std::int32_t Total() const { return m_context.m_nTotalWords; }
    // Measures the table's words on window from now on.
    void SetMeasureWnd(CSurfaceSource* window) { m_context.m_pMeasureWnd = window; }

    // What the entries share; a table does not move, so this stays where it is.
    CWordContext& Context() { return m_context; }
    const CWordContext& Context() const { return m_context; }

    // The entries by number (CWordEntry::Position), which is first-seen order.
    const CEntries& Entries() const { return m_context.m_entries; }
    CWordEntry* Last() const { return m_pLast; }

private:
    friend class CWordsAhead;

    // AddOccurrence of text, whose hash is hash.
    CWordEntry* AddHashed(std::string_view text, std::uint32_t hash, CSurfaceSource* window);
    // The position in Entries() of the entry whose text is text, or CPositionIndex::npos.
    std::size_t Find(std::uint32_t hash, std::string_view text) const;
    // Links the occurrence, just counted, of the entry at position to the one before,
    // and makes it the last.
    CWordEntry* Occurred(std::size_t position);
    // Makes and adds an entry for text, its first occurrence counted, or, out of
    // memory, nothing.
    CWordEntry& Insert(std::string_view text, CSurfaceSource* window, std::uint32_t hash);
    // Makes the links of the pairings counted since AddInBulk began.
    void LinkPairings();
    // Makes the index of an empty one, from every entry's text.
    void Reindex();
    // Gives every list room for its new links.
    void ReserveLinks(const CPairCounts::Pairings& pairings);
    // LinkPairings for a table that had no entries before: every link is new.
    void LinkFirstPairings(CPairCounts::Pairings pairings);
    // LinkPairings for one that had: a pairing of two older entries may be known.
    void LinkMorePairings(const CPairCounts::Pairings& pairings);

    std::uint32_t HashOf(std::string_view text) const {
        return static_cast<std::uint32_t>(m_hash(text) >> 32);
    }

    // Declared first, so that they go last: the entries refer to both.
    CWordContext m_context;
    std::unique_ptr<CLinkArena> m_pLinks = std::make_unique<CLinkArena>();
    CChunkedStore<CWordEntry> m_entries;  // in the order of Entries()
    CKeyedHash m_hash;                    // keyed afresh for every table
    CPositionIndex m_index;               // Entries() by text
    CWordEntry* m_pLast = nullptr;
    std::size_t m_nLast = 0;  // m_pLast's position
    int m_nTexts = 1;
    // While AddInBulk runs: the occurrences and pairings to count and link, and the
    // first entry it added.
    std::unique_ptr<CBulkCounts> m_pBulk;
    std::size_t m_nBulkFrom = 0;
};

template <class Fill>
void CWordTable::AddInBulk(Fill fill) {
    m_pBulk = std::make_unique<CBulkCounts>(
        m_pLast != nullptr ? std::optional(static_cast<std::uint32_t>(m_nLast)) : std::nullopt);
    m_nBulkFrom = Entries().size();
    try {
        fill();
    } catch (...) {
        LinkPairings();
        throw;
    }
    LinkPairings();
}
