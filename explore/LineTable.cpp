// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/LineTable.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "explore/TextDirection.h"
#include "model/WordEntry.h"

// Fills the shown lines with placed words and works out where each one stands. Words are appended
// one at a time and linked in reading order through last, which must be null for a line's first
// word. A layout then sets the positions and a second pair of links, in screen order. Both pairs
// are raw pointers to words the lines own, so none may be used after clearing.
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
    const Line& words = m_lines[line];
    if (words.empty()) {
        return;
    }
    // The first word decides the line's direction and the layout its order on screen;
    // reshuffles keep both.
    const CWordEntry* first = words.front()->m_pEntry;
    const bool rightToLeft = first != nullptr && ReadsRightToLeft(first->Text());
    std::vector<std::string_view> texts;
    texts.reserve(words.size());
    for (const auto& word : words) {
        // A word without an entry still adds an empty text, so the indexes from OrderOnLine match
        // those of words.
        texts.push_back(word->m_pEntry != nullptr ? word->m_pEntry->Text() : std::string_view());
    }
    CPlacedWord* before = nullptr;
    for (const std::size_t index : OrderOnLine(texts, rightToLeft)) {
        CPlacedWord* word = words[index].get();
        word->m_bRightToLeft = rightToLeft;
        word->m_pShownBefore = before;
        word->m_pShownAfter = nullptr;
        word->m_y = LINE_HEIGHT * (line + 1);
        if (before == nullptr) {
            word->m_x = 0;
        } else {
            // On a line from right to left the same sum runs from the right edge.
            before->m_pShownAfter = word;
            const CRect rect = before->GetRect();
            // Summed in 64 bits, then clamped to int: a word at 35 that is 40 wide puts the next
            // at 35 + 40 + 5 = 80.
            word->m_x = SaturatedInt(std::int64_t{before->m_x} + rect.right - rect.left + WORD_GAP);
        }
        before = word;
    }
}

void CLineTable::Clear() {
    for (Line& line : m_lines) {
        line.clear();
    }
}
