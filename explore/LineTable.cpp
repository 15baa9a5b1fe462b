// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/LineTable.h"

#include <cstdint>

#include "explore/TextDirection.h"
#include "model/WordEntry.h"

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
    // The first word decides the line's direction; reshuffles keep it.
    const bool rightToLeft = word->m_pEntry != nullptr && ReadsRightToLeft(word->m_pEntry->Text());
    for (const auto& each : m_lines[line]) {
        each->m_bRightToLeft = rightToLeft;
    }
    word->m_x = 0;
    word->m_y = LINE_HEIGHT * (line + 1);
    for (CPlacedWord* next = word->m_pRight; next != nullptr; word = next, next = next->m_pRight) {
        // On a line from right to left the same sum runs from the right edge.
        const CRect rect = word->GetRect();
        next->m_x = SaturatedInt(std::int64_t{word->m_x} + rect.right - rect.left + WORD_GAP);
        next->m_y = LINE_HEIGHT * (line + 1);
    }
}

void CLineTable::Clear() {
    for (Line& line : m_lines) {
        line.clear();
    }
}
