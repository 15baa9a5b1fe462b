// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"

class CDC;
class CWordEntry;

// A word shown on a line: where it stands, which entry it shows, and its neighbours
// on the same line. Owns none of them.
class CPlacedWord {
public:
    explicit CPlacedWord(CWordEntry* entry) : m_pEntry(entry) {}
    virtual ~CPlacedWord() = default;
    CPlacedWord(const CPlacedWord&) = delete;
    CPlacedWord& operator=(const CPlacedWord&) = delete;

    // The word's text cell: from the top of its font (the baseline less the ascent),
    // as wide and as high as the measured text. All 0 without an entry. Measures the
    // entry where that has not been done.
    CRect GetRect() const;

    // True when the word has an entry and point lies in its rectangle.
    bool HitTest(CPoint point) const;

    // Draws the entry's text on dc in its own size and face, in dc's text colour, over
    // what is there, with its baseline on m_y. Leaves dc's font, alignment and
    // background mode as they were; a word without an entry draws nothing.
    void Draw(CDC& dc) const;

    int m_x = 0;  // left edge
    int m_y = 0;  // baseline
    CWordEntry* m_pEntry;
    CPlacedWord* m_pLeft = nullptr;
    CPlacedWord* m_pRight = nullptr;
};
