// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Provenance.h"

#include <algorithm>
#include <numeric>

// Indexes the occurrences of each entry by a counting sort, then answers which texts hold a word
// or a pairing. A first pass counts the entries, a running sum turns the counts into starts, and a
// second pass files each word's running number. That pass follows the texts' order, so each
// entry's numbers ascend, which TextsWhere needs for skipping ahead and for passing TextFrom a
// text that is never too late.
CProvenance::CProvenance(std::span<const CWordSequence> sequences, std::size_t entries)
    : m_sequences(sequences), m_entryStarts(entries + 1, 0) {
    m_textStarts.reserve(sequences.size() + 1);
    std::uint32_t words = 0;
    for (const CWordSequence& sequence : sequences) {
        m_textStarts.push_back(words);
        words += static_cast<std::uint32_t>(sequence.Size());
        for (const std::uint32_t entry : sequence) {
            // Counted one slot up, so that the sum leaves starts: counts of 2, 0 and 3 become 0,
            // 2, 2, 5.
            ++m_entryStarts[entry + 1];
        }
    }
    m_textStarts.push_back(words);
    std::partial_sum(m_entryStarts.begin(), m_entryStarts.end(), m_entryStarts.begin());
    m_occurrences.resize(words);
    // Each entry's next free place, its start shifted down one: once filled, every
    // entry's slot holds where the next entry's occurrences begin.
    std::vector<std::uint32_t> next(m_entryStarts.begin(), m_entryStarts.end() - 1);
    std::uint32_t occurrence = 0;
    for (const CWordSequence& sequence : sequences) {
        for (const std::uint32_t entry : sequence) {
            m_occurrences[next[entry]++] = occurrence++;
        }
    }
}

std::span<const std::uint32_t> CProvenance::Occurrences(std::uint32_t entry) const {
    return std::span(m_occurrences)
        .subspan(m_entryStarts[entry], m_entryStarts[entry + 1] - m_entryStarts[entry]);
}

std::uint32_t CProvenance::TextFrom(std::uint32_t text, std::uint32_t occurrence) const {
    // The last text starting at or before it: texts without words start where the
    // next one does.
    const auto after =
        std::upper_bound(m_textStarts.begin() + text + 1, m_textStarts.end() - 1, occurrence);
    // With starts 0, 5, 5, 9, occurrence 5 gives text 2, passing over the empty text 1. The
    // closing total is left out of the search, so the result is always a text's number.
    return static_cast<std::uint32_t>(after - m_textStarts.begin() - 1);
}

std::vector<std::uint32_t> CProvenance::TextsOf(std::uint32_t entry) const {
    return TextsWhere(Occurrences(entry), [](std::uint32_t, std::size_t) { return true; });
}

std::vector<std::uint32_t> CProvenance::TextsOf(CPairing pairing) const {
    const std::span<const std::uint32_t> previous = Occurrences(pairing.previous);
    const std::span<const std::uint32_t> next = Occurrences(pairing.next);
    // Whichever word is rarer is looked beside.
    if (previous.size() <= next.size()) {
        return TextsWhere(previous, [&](std::uint32_t text, std::size_t at) {
            // The bound keeps a pairing within one text: the last word of a text is not paired
            // with the first of the next.
            return at + 1 < m_sequences[text].Size() && m_sequences[text][at + 1] == pairing.next;
        });
    }
    return TextsWhere(next, [&](std::uint32_t text, std::size_t at) {
        return at > 0 && m_sequences[text][at - 1] == pairing.previous;
    });
}

std::size_t CProvenance::Bytes() const {
    return (m_textStarts.size() + m_entryStarts.size() + m_occurrences.size()) *
           sizeof(std::uint32_t);
}
