// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/PositionIndex.h"
#include "model/ReadWatch.h"
#include "model/WordSequence.h"

// The neighbours of every sequence of n consecutive words (n is 2 or 3) in a table's
// texts: the words that stood just before each and just after each, with how often,
// in order of first appearance, as a word's links are. Counted from the texts' word
// sequences (entry positions); no sequence and no neighbour crosses from one text into
// the next.
class CSequenceContexts {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // A neighbour: its entry position and how often it stood there.
    struct Neighbour {
        std::uint32_t entry = 0;
        std::uint32_t count = 0;
    };

    // Counts the sequences of n words in texts, in that order. watch hears the words
    // counted so far; a stop requested through it raises CReadCancelled.
    CSequenceContexts(int n, std::span<const CWordSequence* const> texts, CReadWatch watch = {});

    int Length() const;
    // The distinct sequences counted.
    std::size_t Size() const;
    // What the counts hold on the heap.
    std::size_t HeldBytes() const;

    // The number of sequence (Length() entry positions), or npos when it never occurred.
    std::size_t Find(std::span<const std::uint32_t> sequence) const;
    // How often the sequence numbered found had a neighbour in list k (LINK_PRED or
    // LINK_SUCC): 0 when it never had one on that side.
    std::uint32_t LinkTotal(std::size_t found, int k) const;
    // The neighbour in list k of the sequence numbered found that a draw (0 to 32767)
    // chooses, weighted by count exactly as CWordEntry::NeighbourForDraw weighs a
    // word's links; none when the draw falls past the end of the list.
    std::optional<std::uint32_t> NeighbourForDraw(std::size_t found, int k, int draw) const;

    // The neighbours in list k of the sequence numbered found, in order of first
    // appearance.
    std::span<const Neighbour> Neighbours(std::size_t found, int k) const;

    // The neighbour in list k that draw chooses after words (entry positions in text
    // order), from the longest context that had one there: for a predecessor the
    // sequences words begin with, for a successor those they end with, of
    // contexts.size() + 1 words down to 2, contexts[i] counting those of i + 2. None
    // at all when no such sequence had one, so that the caller falls back to the word
    // alone; an empty neighbour when the draw falls past the end of the list chosen.
    static std::optional<std::optional<std::uint32_t>> NeighbourAfter(
        std::span<const CSequenceContexts> contexts, std::span<const std::uint32_t> words, int k,
        int draw);

private:
    // One side's lists back to back, sequence by sequence: those of sequence s stand
    // from offsets[s] to offsets[s + 1].
    struct Lists {
        std::vector<std::uint32_t> offsets;
        std::vector<Neighbour> neighbours;
    };

    std::uint32_t HashOf(const std::uint32_t* sequence) const;
    // The number of the sequence that starts at words, counted anew when it is new.
    std::uint32_t NumberOf(const std::uint32_t* words);

    int m_nLength;
    // Random odd multipliers, one per word of a sequence.
    std::uint64_t m_nMultipliers[3];
    // Every sequence's entry positions, Length() a sequence, in the order numbered.
    std::vector<std::uint32_t> m_sequences;
    CPositionIndex m_index;  // sequence numbers by their words
    Lists m_lists[2];        // by LINK_PRED and LINK_SUCC
};
