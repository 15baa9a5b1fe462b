// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WordSequence.h"

// Searches and re-encodes a packed array of word numbers, all stored at one shared byte width. The
// scan for every occurrence picks a loop compiled for the current width, while the search for the
// next one reads through operator[]. Widening changes the width of the whole array at once, so an
// index always maps to a byte offset by one multiplication.
template <std::size_t Width>
void CWordSequence::FindEach(std::uint32_t entry, std::vector<std::uint32_t>& found) const {
    const std::size_t words = m_bytes.size() / Width;
    for (std::size_t i = 0; i < words; ++i) {
        if (Read(&m_bytes[i * Width], Width) == entry) {
            found.push_back(static_cast<std::uint32_t>(i));
        }
    }
}

void CWordSequence::Widen(std::uint32_t entry) {
    std::size_t width = m_nWidth;
    // The width is tested first, since shifting a 32-bit value by 32 is undefined. From width 1,
    // entry 70000 leaves 273 after 8 bits, 1 after 16 and 0 after 24, so it gets 3 bytes.
    while (width < sizeof(std::uint32_t) && entry >> (8 * width) != 0) {
        ++width;
    }
    // Counted before the resize, because Size() divides the byte count by the old width.
    const std::size_t words = Size();
    m_bytes.resize(words * width);
    for (std::size_t i = words; i-- > 0;) {
        // Read whole before writing, as the new bytes can overlap the old. Reading goes by
        // m_nWidth, which must therefore stay old until the loop ends.
        const std::uint32_t word = (*this)[i];
        for (std::size_t b = 0; b < width; ++b) {
            m_bytes[i * width + b] = static_cast<std::uint8_t>(word >> (8 * b));
        }
    }
    m_nWidth = width;
    m_nLargest = width == sizeof(std::uint32_t) ? 0xFFFFFFFFu : (1u << (8 * width)) - 1;
}

std::vector<std::uint32_t> CWordSequence::Occurrences(std::uint32_t entry) const {
    std::vector<std::uint32_t> found;
    switch (m_nWidth) {
        case 1:
            FindEach<1>(entry, found);
            break;
        case 2:
            FindEach<2>(entry, found);
            break;
        case 3:
            FindEach<3>(entry, found);
            break;
        default:
            FindEach<4>(entry, found);
            break;
    }
    return found;
}

std::optional<std::size_t> CWordSequence::NextOccurrence(std::uint32_t entry, std::size_t position,
                                                         bool forward) const {
    const std::size_t n = Size();
    if (n == 0) {
        return std::nullopt;
    }
    // Any position is accepted, wrapped into the text; the empty case had to leave before this
    // division.
    position %= n;
    for (std::size_t step = 1; step <= n; ++step) {
        // Adding n first keeps the unsigned subtraction from going below zero: from 0 in 5 words,
        // one step back is 4.
        const std::size_t i = forward ? (position + step) % n : (position + n - step) % n;
        if ((*this)[i] == entry) {
            return i;
        }
    }
    return std::nullopt;
}

// The pointers hold only as long as the sequences stay where they are.
std::vector<const CWordSequence*> PointersTo(std::span<const CWordSequence> sequences) {
    std::vector<const CWordSequence*> pointers;
    pointers.reserve(sequences.size());
    for (const CWordSequence& sequence : sequences) {
        pointers.push_back(&sequence);
    }
    return pointers;
}
