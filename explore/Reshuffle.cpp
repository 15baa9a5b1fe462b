// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Reshuffle.h"

#include <cstdint>

#include "explore/PlacedWord.h"
#include "model/WordEntry.h"

namespace {
// How much wider drawn is than what neighbour shows now, measuring neighbour's entry
// first where neither is measured yet.
std::int64_t WidthChange(const CPlacedWord& neighbour, CWordEntry& drawn) {
    const int shown = neighbour.m_pEntry->GetWidth();
    return std::int64_t{drawn.GetWidth()} - shown;
}

// Moves first and every word after it, following next, by dx.
void Slide(CPlacedWord* first, CPlacedWord* CPlacedWord::*next, std::int64_t dx) {
    for (CPlacedWord* word = first; word != nullptr; word = word->*next) {
        word->m_x = SaturatedInt(word->m_x + dx);
    }
}
}  // namespace

void Reshuffle(CPlacedWord* word, CRandom& random) {
    if (word == nullptr || word->m_pEntry == nullptr) {
        return;
    }
    // The left block ends where it ended, so it moves by the change in width.
    if (CPlacedWord* left = word->m_pLeft; left != nullptr) {
        if (CWordEntry* drawn = word->m_pEntry->PickNeighbour(LINK_PRED, random)) {
            Slide(left, &CPlacedWord::m_pLeft, -WidthChange(*left, *drawn));
            left->m_pEntry = drawn;
        }
    }
    // The right neighbour starts where it started; what follows it moves.
    if (CPlacedWord* right = word->m_pRight; right != nullptr) {
        if (CWordEntry* drawn = word->m_pEntry->PickNeighbour(LINK_SUCC, random)) {
            Slide(right->m_pRight, &CPlacedWord::m_pRight, WidthChange(*right, *drawn));
            right->m_pEntry = drawn;
        }
    }
}
