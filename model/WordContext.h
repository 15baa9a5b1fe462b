// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory_resource>

class CSurfaceSource;

// What the entries of one word table share: the occurrences the table counted, the
// denominator of every size and share, the surface its words are measured on, and
// where their links' memory comes from.
struct CWordContext {
    std::int32_t m_nTotalWords = 0;
    CSurfaceSource* m_pMeasureWnd = nullptr;  // not owned
    // Not owned; must outlive the entries, and stay the same while any has links.
    std::pmr::memory_resource* m_pLinkMemory = std::pmr::get_default_resource();
    // The text being added: each pairing counted is marked with this bit.
    std::uint32_t m_nTextBit = 1;

    // Adds one to m_nTotalWords, or raises CTooManyWords and leaves it as it is when
    // it holds the largest std::int32_t already. Every occurrence is counted here.
    void CountOneWord();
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
