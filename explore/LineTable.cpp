// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/LineTable.h"

#include <cstdint>

void CLineTable::Place(CWordEntry* entry, CPlacedWord*& last, int line) {
    if (line >= LINE_COUNT) {
        return;
    }
    auto word = std::make_unique<CPlacedWord>(entry);
    word->m_pLeft = last;
    if (last != nullptr) {
        last->m_pRight = word.get();
    }
    last = m_lines[line].emplace_back(std::move(word)).get();
}

void CLineTable::Layout() {
    for (int i = 0; i < LINE_COUNT; ++i) {
        LayoutLine(i);
    }
}

void CLineTable::LayoutLine(int line) {
    if (m_lines[line].empty()) {
        return;
    }
    CPlacedWord* word = m_lines[line].front().get();
    word->m_x = 0;
    word->m_y = LINE_HEIGHT * (line + 1);
    for (CPlacedWord* next = word->m_pRight; next != nullptr; word = next, next = next->m_pRight) {
        next->m_x = SaturatedInt(std::int64_t{word->GetRect().right} + WORD_GAP);
        next->m_y = LINE_HEIGHT * (line + 1);
    }
}

void CLineTable::Clear() {
    for (Line& line : m_lines) {
        line.clear();
    }
}
