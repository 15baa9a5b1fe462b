// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/LinkList.h"
#include "model/MappedAllocator.h"
#include "model/RunningEnds.h"
#include "platform/TextRuler.h"

class CSurfaceSource;
class CWordEntry;

// Entries by number, mapped once large as CRunningEnds are.
using CEntries = std::vector<CWordEntry*, CMappedAllocator<CWordEntry*>>;

// A word's extent, ascent and overhang in pixels, as measured; -1 until then.
struct CWordMetrics {
    std::int32_t cx = -1;
    std::int32_t cy = -1;
    std::int32_t ascent = -1;
    std::int32_t overhang = -1;
};

// What the entries of one word table share: the occurrences the table counted, the
// denominator of every size and share, the surface its words are measured on and
// what it measured, where their links' memory comes from, and the entries themselves
// and their texts by number.
struct CWordContext {
    std::int32_t m_nTotalWords = 0;
    CSurfaceSource* m_pMeasureWnd = nullptr;  // not owned
    // Not owned; must outlive the entries, and stay the same while any has links.
    std::pmr::memory_resource* m_pLinkMemory = std::pmr::get_default_resource();
    // The indexes of the entries' long link lists.
    CLinkIndexes m_linkIndexes;
    // The text being added: a pairing first counted now first occurred in it.
    std::uint32_t m_nText = 0;
    // Every entry made in this context, in the order made: an entry's number
    // (CWordEntry::Position) is where it stands here. Not owned.
    CEntries m_entries;
    // Every entry's text, back to back in entry order, where m_textEnds says: the only
    // copy, and dense, so that looking a word up touches no entry. Four-byte ends halve
    // what a lookup reads; AddEntry refuses the text that would pass them.
    std::basic_string<char, std::char_traits<char>, CMappedAllocator<char>> m_texts;
    CRunningEnds m_textEnds;
    // The metrics of the entries measured so far, by number: only words shown are
    // measured, a few among hundreds of thousands of entries.
    std::unordered_map<std::uint32_t, CWordMetrics> m_metrics;
    // The rulers of the measured entries too long to lay out whole, by number.
    std::unordered_map<std::uint32_t, CTextRuler> m_rulers;
    // Whether CWordEntry::AddLink has made a successor link here, which has no mirror
    // to find it by.
    bool m_bSuccessorLinkedByHand = false;

    // Adds one to m_nTotalWords, or raises CTooManyWords and leaves it as it is when
    // it holds the largest std::int32_t already. Every occurrence is counted here.
    void CountOneWord();
    // Counts the first occurrence of entry, a new one whose text is text, as
    // CountOneWord does, and gives it the next number; out of memory or words, or when
    // the texts would pass 4 GiB (std::length_error), nothing changes.
    std::uint32_t AddEntry(CWordEntry* entry, std::string_view text);
    // Takes back the number, text and metrics of the last entry, which is going: the
    // next entry made takes them.
    void RemoveLastEntry();

    // The text of the entry numbered position. Adding an entry may move every text,
    // so a view of one holds only until then.
    std::string_view TextAt(std::size_t position) const {
        const std::uint32_t begin = BeginOf(m_textEnds, position);
        return std::string_view(m_texts).substr(begin, m_textEnds[position] - begin);
    }
};

// The process-wide names for the shown text's model, read-only: the occurrences its
// table counted, and the surface its words are measured on. They read the context
// that ShowWordContext named last (the explorer view names its text's), and 0 and
// null while none is named. Nothing in the program reads them; each table keeps its own.
struct CTotalWordsAdapter {
    operator std::int32_t() const;
};
struct CMeasureWndAdapter {
    operator CSurfaceSource*() const;
};
inline constexpr CTotalWordsAdapter g_nTotalWords{};
inline constexpr CMeasureWndAdapter g_pMeasureWnd{};

// Names the context of the shown text. User-interface thread only.
void ShowWordContext(const CWordContext* context);
// Names none, when context is the one named.
void HideWordContext(const CWordContext* context);
