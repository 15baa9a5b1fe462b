// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SequenceContexts.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

#include "model/PairCounts.h"
#include "model/WeightedDraw.h"
#include "model/WordEntry.h"

namespace {
// Words counted between two reports to the watch, and two looks at its stop.
constexpr std::uint64_t kReportEvery = 1 << 16;

// The stop is looked at first, so a cancelled count raises CReadCancelled without another progress
// call. An empty stop token never asks to stop, and an empty progress function is not called.
void Report(const CReadWatch& watch, std::uint64_t counted) {
    if (watch.stop.stop_requested()) {
        throw CReadCancelled();
    }
    if (watch.progress) {
        watch.progress(counted);
    }
}
}  // namespace

// Works in two passes: the texts are walked once to number the sequences and count their
// neighbours, then each side's pairings are laid out as lists by a counting sort. An exception in
// either pass leaves no object behind.
CSequenceContexts::CSequenceContexts(int n, std::span<const CWordSequence* const> texts,
                                     CReadWatch watch)
    : m_nLength(n) {
    if (n < 2 || n > 3) {
        throw std::invalid_argument("A context is a sequence of 2 or 3 words.");
    }
    std::random_device device;
    for (std::uint64_t& multiplier : m_nMultipliers) {
        multiplier = ((std::uint64_t{device()} << 32) | device()) | 1;
    }
    const auto length = static_cast<std::size_t>(n);
    // The neighbours are counted as pairings of a sequence's number and an entry
    // position, in text order: each sequence's own pairings come out in the order of
    // their first appearance, and a stable sort by number gathers them.
    CPairCounts pairings[2];
    std::uint64_t counted = 0;
    std::uint64_t nextReport = kReportEvery;
    for (const CWordSequence* text : texts) {
        const CWordSequence& words = *text;
        // The length test comes first because the sizes are unsigned: a text shorter than n would
        // wrap round to a huge number of starts. Five words with n = 3 give 3 starts, 0 to 2.
        const std::size_t starts = words.Size() < length ? 0 : words.Size() - length + 1;
        for (std::size_t i = 0; i < starts; ++i) {
            // With n = 2 the third place stays 0 and is never read, as NumberOf and HashOf stop at
            // m_nLength.
            std::uint32_t sequence[3] = {};
            for (std::size_t j = 0; j < length; ++j) {
                sequence[j] = words[i + j];
            }
            const std::uint32_t number = NumberOf(sequence);
            // The first sequence of a text has no word before it and the last has none after. In
            // five words with n = 3, start 2 ends at word 4, and 2 + 3 < 5 fails.
            if (i > 0) {
                pairings[LINK_PRED].Count(number, words[i - 1]);
            }
            if (i + length < words.Size()) {
                pairings[LINK_SUCC].Count(number, words[i + length]);
            }
            if (++counted == nextReport) {
                Report(watch, counted);
                nextReport += kReportEvery;
            }
        }
        counted += words.Size() - starts;
    }
    m_sequences.shrink_to_fit();
    for (int k : {LINK_PRED, LINK_SUCC}) {
        // Must wait until the texts are done: this call also counts the last pairings, which Count
        // still holds back.
        const CPairCounts::Pairings found = pairings[k].InFirstSeenOrder();
        Lists& lists = m_lists[k];
        lists.offsets.assign(Size() + 1, 0);
        // Each tally goes one place past its sequence's number, so that the running sum below
        // turns tallies into beginnings. Three sequences with 2, 0 and 3 neighbours give 0, 2, 0,
        // 3 and then 0, 2, 2, 5.
        for (const CPairCounts::Pairing& pairing : found) {
            ++lists.offsets[pairing.previous + 1];
        }
        std::partial_sum(lists.offsets.begin(), lists.offsets.end(), lists.offsets.begin());
        // Where each sequence's next neighbour goes. It is a copy, because the offsets themselves
        // must stay at the beginnings.
        std::vector<std::uint32_t> next(lists.offsets.begin(), lists.offsets.end() - 1);
        lists.neighbours.resize(found.size());
        for (const CPairCounts::Pairing& pairing : found) {
            lists.neighbours[next[pairing.previous]++] = {pairing.next, pairing.count};
        }
    }
    // Reports the full count, however short the texts. A stop requested by now still raises,
    // although the counting is complete.
    Report(watch, counted);
}

int CSequenceContexts::Length() const {
    return m_nLength;
}

std::size_t CSequenceContexts::Size() const {
    return m_sequences.size() / static_cast<std::size_t>(m_nLength);
}

std::size_t CSequenceContexts::HeldBytes() const {
    std::size_t bytes = m_sequences.capacity() * sizeof(std::uint32_t) + m_index.HeldBytes();
    for (const Lists& lists : m_lists) {
        bytes += lists.offsets.capacity() * sizeof(std::uint32_t) +
                 lists.neighbours.capacity() * sizeof(Neighbour);
    }
    return bytes;
}

// Each place in the sequence has its own multiplier, so the same words in another order generally
// hash differently. The sum wraps modulo 2^64, and its upper half is kept because those bits
// depend on more of the input than the low ones. The multipliers must not change once a sequence
// is indexed, or Find would miss it.
std::uint32_t CSequenceContexts::HashOf(const std::uint32_t* sequence) const {
    std::uint64_t sum = 0;
    for (int i = 0; i < m_nLength; ++i) {
        sum += sequence[i] * m_nMultipliers[i];
    }
    return static_cast<std::uint32_t>(sum >> 32);
}

std::uint32_t CSequenceContexts::NumberOf(const std::uint32_t* words) {
    const std::uint32_t hash = HashOf(words);
    const auto length = static_cast<std::size_t>(m_nLength);
    // Equal hashes do not prove equal sequences, so the words are compared too. With three words a
    // sequence, number 5 begins at 15.
    const std::size_t found = m_index.Find(hash, [&](std::size_t number) {
        return std::equal(words, words + length, m_sequences.begin() + number * length);
    });
    if (found != CPositionIndex::npos) {
        return static_cast<std::uint32_t>(found);
    }
    // Read before the words are appended, since Size() follows from m_sequences and would then be
    // one too high.
    const std::size_t number = Size();
    m_sequences.insert(m_sequences.end(), words, words + length);
    m_index.Insert(hash, number);
    return static_cast<std::uint32_t>(number);
}

std::size_t CSequenceContexts::Find(std::span<const std::uint32_t> sequence) const {
    if (sequence.size() != static_cast<std::size_t>(m_nLength)) {
        return npos;
    }
    return m_index.Find(HashOf(sequence.data()), [&](std::size_t number) {
        return std::equal(sequence.begin(), sequence.end(),
                          m_sequences.begin() + number * sequence.size());
    });
}

// found must be a number below Size(), never npos. With offsets 0, 2, 2, 5, sequence 1 has an
// empty list and sequence 2 has the three neighbours from 2 on.
std::span<const CSequenceContexts::Neighbour> CSequenceContexts::Neighbours(std::size_t found,
                                                                            int k) const {
    const Lists& lists = m_lists[k];
    return std::span(lists.neighbours)
        .subspan(lists.offsets[found], lists.offsets[found + 1] - lists.offsets[found]);
}

// Summed afresh at each call, so its cost grows with the length of the list.
std::uint32_t CSequenceContexts::LinkTotal(std::size_t found, int k) const {
    std::uint32_t total = 0;
    for (const Neighbour& neighbour : Neighbours(found, k)) {
        total += neighbour.count;
    }
    return total;
}

std::optional<std::uint32_t> CSequenceContexts::NeighbourForDraw(std::size_t found, int k,
                                                                 int draw) const {
    const std::span<const Neighbour> neighbours = Neighbours(found, k);
    const std::optional<std::size_t> position =
        PositionForDraw(neighbours, static_cast<double>(LinkTotal(found, k)), draw,
                        [](const Neighbour& neighbour) { return neighbour.count; });
    return position ? std::optional(neighbours[*position].entry) : std::nullopt;
}

std::optional<std::optional<std::uint32_t>> CSequenceContexts::NeighbourAfter(
    std::span<const CSequenceContexts> contexts, std::span<const std::uint32_t> words, int k,
    int draw) {
    // Begins with the longest length that both the contexts and the words allow: two contexts and
    // five words start at 3, then try 2. With no contexts or fewer than two words the loop does
    // not run.
    for (std::size_t n = std::min(contexts.size() + 1, words.size()); n >= 2; --n) {
        const CSequenceContexts& context = contexts[n - 2];
        const std::size_t found = context.Find(k == LINK_PRED ? words.first(n) : words.last(n));
        // A sequence can be known and still have no neighbour on this side, for instance when it
        // only ever ended a text; the next shorter one is then tried.
        if (found != npos && context.LinkTotal(found, k) > 0) {
            // An empty result is returned inside a filled outer optional, so a draw past the end
            // does not look like a missing context.
            return context.NeighbourForDraw(found, k, draw);
        }
    }
    return std::nullopt;
}
