// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "explore/Pairing.h"
#include "platform/Geometry.h"

class CDC;
class CWordEntry;

// A word shown on a line: where it stands, which entry it shows, and its neighbours
// on the same line, in reading order and on screen. Owns none of them.
//
// A line reads from left to right, or from right to left when its first word does.
// m_x counts from the line's start edge: it is the word's left edge, or on a line from
// right to left the distance of its right edge from the picture's right edge. On screen
// the words follow the line's direction but where a run of them reads the other way, as
// the Unicode bidirectional algorithm orders them; m_pShownBefore and m_pShownAfter
// link them in that order. GetRect and the neighbours on screen give where a word is
// drawn either way.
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

    // The neighbour drawn to the word's left or right, or null.
    CPlacedWord* LeftOnScreen() const { return m_bRightToLeft ? m_pShownAfter : m_pShownBefore; }
    CPlacedWord* RightOnScreen() const { return m_bRightToLeft ? m_pShownBefore : m_pShownAfter; }

    // Draws the entry's text on dc in its own size and face, in dc's text colour, over
    // what is there, with its baseline on m_y. Leaves dc's font, alignment and
    // background mode as they were; a word without an entry draws nothing.
    void Draw(CDC& dc) const;

    // The left edge; on a right-to-left line, the right edge's distance from the
    // picture's right edge.
    int m_x = 0;
    int m_y = 0;  // baseline
    CWordEntry* m_pEntry;
    CPlacedWord* m_pLeft = nullptr;   // the word before, in reading order
    CPlacedWord* m_pRight = nullptr;  // the word after
    // The words drawn beside it towards the line's start edge and towards its end, set
    // by the line's layout.
    CPlacedWord* m_pShownBefore = nullptr;
    CPlacedWord* m_pShownAfter = nullptr;
    bool m_bRightToLeft = false;  // its line reads from right to left
    // The text whose colour the word is drawn in: 0, the first text's black and grey,
    // unless the reshuffle drew it from a pairing that only an added text has.
    int m_nText = 0;
    // The pairing the reshuffle drew it from, as entry positions; none for a word as
    // its page has it.
    std::optional<CPairing> m_drawnFrom;

private:
    // The left edge in the picture; on a right-to-left line, measures the entry's width
    // where that has not been done.
    int LeftEdge() const;
};
