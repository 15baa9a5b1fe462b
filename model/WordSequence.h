// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "model/MappedAllocator.h"

// The text's words in order, each as the position of its entry in the word table,
// from which pages, finding and contexts are read without the file. A text has many
// more words than distinct pairings, so every word takes only as many bytes as the
// largest position so far needs, low byte first: two for a text of fewer than 65,536
// distinct words, three for one of fewer than 16.7 million.
class CWordSequence {
public:
    // The words in order, read one after another.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::uint32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::uint32_t;

        Iterator() = default;
        Iterator(const CWordSequence* sequence, std::size_t position)
            : m_pSequence(sequence), m_nPosition(position) {}
        std::uint32_t operator*() const { return (*m_pSequence)[m_nPosition]; }
        Iterator& operator++() {
            ++m_nPosition;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++m_nPosition;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_nPosition == other.m_nPosition; }

    private:
        const CWordSequence* m_pSequence = nullptr;
        std::size_t m_nPosition = 0;
    };

    void Add(std::uint32_t entry) {
        if (entry > m_nLargest) {
            Widen(entry);
        }
        for (std::size_t i = 0; i < m_nWidth; ++i) {
            m_bytes.push_back(static_cast<std::uint8_t>(entry >> (8 * i)));
        }
    }
    // Makes room for this many words at once, at the widest: a sequence that grows
    // past it copies its words, the old and the new room held together. Room never
    // written takes no memory.
    void Reserve(std::size_t words) { m_bytes.reserve(words * sizeof(std::uint32_t)); }
    void Clear() { *this = CWordSequence(); }

    std::size_t Size() const { return m_bytes.size() / m_nWidth; }
    std::uint32_t operator[](std::size_t position) const {
        return Read(m_bytes.data() + position * m_nWidth, m_nWidth);
    }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Size()}; }
    // The bytes the words take. What growing leaves spare beyond them is never
    // written, so in a long text, which has a mapping of its own, no memory backs it;
    // shrinking it would copy the words, at the peak of a load.
    std::size_t HeldBytes() const { return m_bytes.size(); }

    // Where entry stands, in text order.
    std::vector<std::uint32_t> Occurrences(std::uint32_t entry) const;
    // The first occurrence of entry after position (before it, when forward is
    // false), going round past the text's end; position itself comes last. None when
    // entry does not occur.
    std::optional<std::size_t> NextOccurrence(std::uint32_t entry, std::size_t position,
                                              bool forward) const;

private:
    // The word of width bytes at bytes.
    static std::uint32_t Read(const std::uint8_t* bytes, std::size_t width) {
        std::uint32_t entry = 0;
        for (std::size_t i = 0; i < width; ++i) {
            entry |= std::uint32_t{bytes[i]} << (8 * i);
        }
        return entry;
    }
    // Appends where entry stands to found, the words being Width bytes wide: a width
    // known when compiled makes the loop a plain scan.
    template <std::size_t Width>
    void FindEach(std::uint32_t entry, std::vector<std::uint32_t>& found) const;
    // Rewrites every word as wide as entry needs, in place from the last word back:
    // a word's new bytes begin where its old ones did or after, past every word before.
    void Widen(std::uint32_t entry);

    std::vector<std::uint8_t, CMappedAllocator<std::uint8_t>> m_bytes;
    std::size_t m_nWidth = 1;         // bytes a word
    std::uint32_t m_nLargest = 0xFF;  // the largest position that width holds
};

// Pointers to each of sequences, in order, as a list of texts is handed on.
std::vector<const CWordSequence*> PointersTo(std::span<const CWordSequence> sequences);
