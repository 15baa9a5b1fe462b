// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "explore/Pairing.h"
#include "model/WordSequence.h"

// Which texts a word or a pairing occurs in, found from the texts' word sequences
// through an index of every entry's occurrences: for each entry, where it stands in
// all the texts read one after another, in order. The index takes four bytes a word
// and four an entry, and a query reads only the occurrences of the rarer word.
class CProvenance {
public:
    // The index of sequences, whose words are positions below entries; the sequences
    // must outlive it and stay as they are.
    CProvenance(std::span<const CWordSequence> sequences, std::size_t entries);

    // The texts, by number in ascending order, that entry occurs in.
    std::vector<std::uint32_t> TextsOf(std::uint32_t entry) const;
    // The texts in which pairing.previous stands directly before pairing.next.
    std::vector<std::uint32_t> TextsOf(CPairing pairing) const;

    // What the index holds, in bytes.
    std::size_t Bytes() const;

private:
    // Where entry's occurrences stand in m_occurrences.
    std::span<const std::uint32_t> Occurrences(std::uint32_t entry) const;
    // The text that the word at occurrence, counted over all texts, stands in, given
    // that it is text or a later one.
    std::uint32_t TextFrom(std::uint32_t text, std::uint32_t occurrence) const;
    // The texts, in ascending order, of the occurrences (ascending) for which
    // holds(text, place in that text) is true.
    template <class Holds>
    std::vector<std::uint32_t> TextsWhere(std::span<const std::uint32_t> occurrences,
                                          Holds holds) const;

    std::span<const CWordSequence> m_sequences;
    // Each text's first word, counted over all texts, and then their words' count.
    std::vector<std::uint32_t> m_textStarts;
    // Entry e's occurrences are m_occurrences[m_entryStarts[e], m_entryStarts[e + 1]).
    std::vector<std::uint32_t> m_entryStarts;
    std::vector<std::uint32_t> m_occurrences;
};

template <class Holds>
std::vector<std::uint32_t> CProvenance::TextsWhere(std::span<const std::uint32_t> occurrences,
                                                   Holds holds) const {
    std::vector<std::uint32_t> texts;
    std::uint32_t text = 0;
    for (auto at = occurrences.begin(); at != occurrences.end();) {
        text = TextFrom(text, *at);
        if (holds(text, *at - m_textStarts[text])) {
            texts.push_back(text);
            // The text is named: its other occurrences need not be looked at.
            at = std::lower_bound(at, occurrences.end(), m_textStarts[text + 1]);
        } else {
            ++at;
        }
    }
    return texts;
}
