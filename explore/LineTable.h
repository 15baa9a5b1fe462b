// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "explore/PlacedWord.h"

inline constexpr int LINE_COUNT = 22;
inline constexpr int WORDS_PER_LINE = 20;
inline constexpr int LINE_HEIGHT = 20;  // baseline to baseline
inline constexpr int WORD_GAP = 5;      // end of one word's extent to the start of the next

// The shown lines, top to bottom, each from its first word to its last in reading
// order. Owns the placed words; list order and the neighbour links agree.
class CLineTable {
public:
    using Line = std::vector<std::unique_ptr<CPlacedWord>>;

    const Line& operator[](int line) const { return m_lines[line]; }

    // Appends a word showing entry to line `line`, after last, and makes it last.
    // Nothing is placed from line LINE_COUNT on.
    void Place(CWordEntry* entry, CPlacedWord*& last, int line);

    // Gives every word its place, on baseline 20 * (i + 1) for line i: a line reads
    // from left to right, or from right to left when its first word does, and its words
    // stand in the order the Unicode bidirectional algorithm gives them, each a gap
    // after the rectangle of the one before, from x = 0 at the line's start edge (the
    // picture's right edge for a line from right to left). Measures every word that has
    // one after it on screen.
    void Layout();
    // The same for line `line` alone.
    void LayoutLine(int line);

    // Deletes every placed word; entries are not touched.
    void Clear();

private:
    std::array<Line, LINE_COUNT> m_lines;
};
