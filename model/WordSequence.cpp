// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WordSequence.h"

std::vector<std::uint32_t> CWordSequence::Occurrences(std::uint32_t entry) const {
    std::vector<std::uint32_t> found;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_words[i] == entry) {
            found.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return found;
}

std::optional<std::size_t> CWordSequence::NextOccurrence(std::uint32_t entry, std::size_t position,
                                                         bool forward) const {
    const std::size_t n = m_words.size();
    if (n == 0) {
        return std::nullopt;
    }
    position %= n;
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t i = forward ? (position + step) % n : (position + n - step) % n;
        if (m_words[i] == entry) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<const CWordSequence*> PointersTo(std::span<const CWordSequence> sequences) {
    std::vector<const CWordSequence*> pointers;
    pointers.reserve(sequences.size());
    for (const CWordSequence& sequence : sequences) {
        pointers.push_back(&sequence);
    }
    return pointers;
}
