// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/WordTable.h"

// Adds words to a table a few words after they come. In a large vocabulary each
// lookup waits on memory three times over: for its index slot, for where the entry's
// text lies, and for the text. Here a word is hashed as it comes, and each of those is
// fetched a few words apart, while the words before it are added, so that the waits
// of several lookups overlap. The hints may be stale (a word new when it came may be
// made by a word before it); the lookup itself is AddOccurrence's, so every word is
// added exactly as AddOccurrence adds it, in the order the words came.
class CWordsAhead {
public:
    CWordsAhead(CWordTable& table, CSurfaceSource* window) : m_table(table), m_pWindow(window) {}

    // Takes text, and adds the word taken kWaiting words before it, if any, handing its
    // entry to added(CWordEntry*). When adding raises, the words still waiting are
    // dropped: nothing after a failed word is added.
    template <class Added>
    void Take(std::string_view text, Added& added) {
        if (m_nTaken == m_nAdded && m_table.Entries().size() < kWaitFrom) {
            added(m_table.AddOccurrence(text, m_pWindow));
            return;
        }
        if (m_nTaken - m_nAdded == kWaiting) {
            AddNext(added);
        }
        Waiting& word = At(m_nTaken);
        word.text.assign(text);
        word.hash = m_table.HashOf(text);
        m_table.m_index.Fetch(word.hash);
        if (m_nTaken - m_nAdded >= kStep) {
            FetchTextEnds(At(m_nTaken - kStep));
        }
        if (m_nTaken - m_nAdded >= 2 * kStep) {
            FetchText(At(m_nTaken - 2 * kStep));
        }
        ++m_nTaken;
    }

    // Adds the words still waiting, as Take does.
    template <class Added>
    void Finish(Added& added) {
        while (m_nAdded < m_nTaken) {
            AddNext(added);
        }
    }

private:
    // How many words apart the fetches of one word are made: enough for a fetch to
    // arrive while that many words are added.
    static constexpr std::uint64_t kStep = 4;
    static constexpr std::uint64_t kWaiting = 3 * kStep;
    // A smaller table's lookups mostly hit the cache, and waiting would only cost:
    // until the table holds this many entries, words are added as they come.
    static constexpr std::size_t kWaitFrom = 65536;

    struct Waiting {
        std::string text;
        std::uint32_t hash = 0;
        // The position of the entry whose slot matched the hash, or npos.
        std::size_t position = CPositionIndex::npos;
    };

    Waiting& At(std::uint64_t n) { return m_words[n & (m_words.size() - 1)]; }

    // The word's slot has come: fetch where the text of the entry it names lies, and
    // the entry's own place.
    void FetchTextEnds(Waiting& word) {
        word.position = m_table.m_index.Find(word.hash, [](std::size_t) { return true; });
        if (word.position != CPositionIndex::npos) {
            const std::uint32_t* ends = &m_table.Context().m_textEnds[word.position];
            __builtin_prefetch(ends - (word.position > 0 ? 1 : 0));
            __builtin_prefetch(ends);
            __builtin_prefetch(&m_table.Entries()[word.position]);
        }
    }

    // Where the text lies has come: fetch the text.
    void FetchText(const Waiting& word) {
        if (word.position != CPositionIndex::npos) {
            __builtin_prefetch(m_table.Context().TextAt(word.position).data());
        }
    }

    template <class Added>
    void AddNext(Added& added) {
        const Waiting& word = At(m_nAdded);
        try {
            added(m_table.AddHashed(word.text, word.hash, m_pWindow));
        } catch (...) {
            m_nAdded = m_nTaken;  // nothing after a failed word is added
            throw;
        }
        ++m_nAdded;
    }

    CWordTable& m_table;
    CSurfaceSource* m_pWindow;
    std::array<Waiting, std::bit_ceil(kWaiting)> m_words;  // a ring, indexed by a mask
    std::uint64_t m_nTaken = 0;
    std::uint64_t m_nAdded = 0;  // the words before this one are added
};
