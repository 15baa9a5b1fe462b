// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The text's words in order, each as the position of its entry in the word table:
// four bytes a word, from which pages, finding and contexts are read without the file.
class CWordSequence {
public:
    void Add(std::uint32_t entry) { m_words.push_back(entry); }
    // Makes room for this many words at once: a sequence that grows past it copies its
    // words, the old and the new room held together.
    void Reserve(std::size_t words) { m_words.reserve(words); }
    void Clear() { m_words = std::vector<std::uint32_t>(); }

    std::size_t Size() const { return m_words.size(); }
    std::uint32_t operator[](std::size_t position) const { return m_words[position]; }
    std::span<const std::uint32_t> Words() const { return m_words; }
    // The memory the sequence takes: four bytes a word. What growing leaves spare
    // beyond them is never written, so in a long text, which has a mapping of its
    // own, no memory backs it; shrinking it would copy the words, at the peak of a load.
    std::size_t HeldBytes() const { return m_words.size() * sizeof(std::uint32_t); }

    // Where entry stands, in text order.
    std::vector<std::uint32_t> Occurrences(std::uint32_t entry) const;
    // The first occurrence of entry after position (before it, when forward is
    // false), going round past the text's end; position itself comes last. None when
    // entry does not occur.
    std::optional<std::size_t> NextOccurrence(std::uint32_t entry, std::size_t position,
                                              bool forward) const;

private:
    std::vector<std::uint32_t> m_words;
};

// Pointers to each of sequences, in order, as a list of texts is handed on.
std::vector<const CWordSequence*> PointersTo(std::span<const CWordSequence> sequences);
