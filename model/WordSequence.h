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
    void Clear() { m_words = {}; }
    // Gives back what growing left spare: four bytes a word once the text is read.
    void Compact() { m_words.shrink_to_fit(); }

    std::size_t Size() const { return m_words.size(); }
    std::uint32_t operator[](std::size_t position) const { return m_words[position]; }
    std::span<const std::uint32_t> Words() const { return m_words; }
    // What the sequence holds on the heap.
    std::size_t HeldBytes() const { return m_words.capacity() * sizeof(std::uint32_t); }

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
