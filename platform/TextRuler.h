// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Where the characters of a text too long to lay out whole stand, so that a part of it
// is drawn without going over all that comes before: marks a few kilobytes apart, each
// at the first byte of a character with the advance of all the text before it, from
// the text's start (byte 0, advance 0) to its end (its size, its whole advance).
// Advances are in 64ths of a pixel. A text laid out whole has no marks.
class CTextRuler {
public:
    struct Mark {
        std::size_t byte;
        std::int64_t advance;
    };

    // Marks go in from the text's start, each past the one before.
    void Add(Mark mark) { m_marks.push_back(mark); }
    bool empty() const { return m_marks.empty(); }

    // The last mark at or before advance; the text's start where there is none.
    Mark Before(std::int64_t advance) const {
        const auto after = std::upper_bound(
            m_marks.begin(), m_marks.end(), advance,
            [](std::int64_t value, const Mark& mark) { return value < mark.advance; });
        return after == m_marks.begin() ? Mark{0, 0} : *(after - 1);
    }
    // The whole text's advance; 0 without marks.
    std::int64_t Advance() const { return m_marks.empty() ? 0 : m_marks.back().advance; }

private:
    std::vector<Mark> m_marks;
};
