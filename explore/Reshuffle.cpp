// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Reshuffle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "explore/PlacedWord.h"
#include "model/WordEntry.h"

namespace {
// A neighbour drawn, and the first text its pairing with the word occurred in.
struct CDrawn {
    CWordEntry* entry;
    std::uint32_t firstText;
};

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

// Whether other stands on screen beyond word, following next.
bool Beyond(const CPlacedWord& word, const CPlacedWord& other, CPlacedWord* CPlacedWord::*next) {
    for (const CPlacedWord* beyond = word.*next; beyond != nullptr; beyond = beyond->*next) {
        if (beyond == &other) {
            return true;
        }
    }
    return false;
}

// Makes room for neighbour to grow by dx, keeping every gap on its line and the hovered
// word where it is: the words beyond neighbour on screen, away from the hovered word,
// slide. Standing after the hovered word from the line's start edge, neighbour keeps its
// m_x; standing before it, neighbour keeps its end and slides too.
void MakeRoom(CPlacedWord& neighbour, bool afterHovered, std::int64_t dx) {
    if (afterHovered) {
        Slide(neighbour.m_pShownAfter, &CPlacedWord::m_pShownAfter, dx);
    } else {
        Slide(&neighbour, &CPlacedWord::m_pShownBefore, -dx);
    }
}

// Entry positions of a few words, held in place: a tick allocates nothing.
struct CShownWords {
    std::array<std::uint32_t, 3> words{};
    std::size_t count = 0;
    std::span<const std::uint32_t> Words() const { return std::span(words).first(count); }
};

// The word and the words shown after it (for a predecessor) or before it (for a
// successor), in text order, as many as the longest context holds.
CShownWords ShownSequence(const CPlacedWord& word, int k, std::size_t longest) {
    CShownWords shown;
    for (const CPlacedWord* next = &word; next != nullptr && next->m_pEntry != nullptr &&
                                          shown.count < std::min(longest, shown.words.size());
         next = k == LINK_PRED ? next->m_pRight : next->m_pLeft) {
        shown.words[shown.count++] = next->m_pEntry->Position();
    }
    if (k == LINK_SUCC) {
        std::reverse(shown.words.begin(), shown.words.begin() + static_cast<long>(shown.count));
    }
    return shown;
}

// Draws a neighbour in list k from the longest context that had one there, else from
// the word's own links; none when the draw falls past the end of the list it chose.
std::optional<CDrawn> DrawFromModel(const CPlacedWord& word, int k, int draw,
                                    const CReshuffleModel& model) {
    if (!model.contexts.empty()) {
        if (const std::optional<std::optional<std::uint32_t>> drawn =
                CSequenceContexts::NeighbourAfter(
                    model.contexts, ShownSequence(word, k, model.contexts.size() + 1).Words(), k,
                    draw)) {
            if (!*drawn) {
                return std::nullopt;
            }
            CWordEntry* entry = model.words.Entries()[**drawn];
            return CDrawn{entry, model.words.TextCount() > 1
                                     ? word.m_pEntry->FirstTextWith(k, entry).value_or(0)
                                     : 0U};
        }
    }
    const std::optional<std::size_t> link = word.m_pEntry->LinkForDraw(k, draw);
    if (!link) {
        return std::nullopt;
    }
    return CDrawn{word.m_pEntry->Target(word.m_pEntry->Links(k)[*link]),
                  model.words.TextCount() > 1 ? word.m_pEntry->LinkFirstText(k, *link) : 0U};
}

std::optional<CDrawn> Draw(const CPlacedWord& word, int k, CRandom& random,
                           const CReshuffleModel* model) {
    const int draw = random.Next();
    if (model != nullptr) {
        return DrawFromModel(word, k, draw, *model);
    }
    CWordEntry* entry = word.m_pEntry->NeighbourForDraw(k, draw);
    return entry != nullptr ? std::optional(CDrawn{entry, 0U}) : std::nullopt;
}
}  // namespace

void Reshuffle(CPlacedWord* word, CRandom& random, const CReshuffleModel* model) {
    if (word == nullptr || word->m_pEntry == nullptr) {
        return;
    }
    // On screen the word before stands before the hovered word from the line's start
    // edge, and the word after after it, but where a run reads against the line.
    if (CPlacedWord* left = word->m_pLeft; left != nullptr) {
        if (const std::optional<CDrawn> drawn = Draw(*word, LINK_PRED, random, model)) {
            MakeRoom(*left, Beyond(*word, *left, &CPlacedWord::m_pShownAfter),
                     WidthChange(*left, *drawn->entry));
            left->m_pEntry = drawn->entry;
            left->m_nText = static_cast<int>(drawn->firstText);
            left->m_drawnFrom = CPairing{drawn->entry->Position(), word->m_pEntry->Position()};
        }
    }
    if (CPlacedWord* right = word->m_pRight; right != nullptr) {
        if (const std::optional<CDrawn> drawn = Draw(*word, LINK_SUCC, random, model)) {
            MakeRoom(*right, !Beyond(*word, *right, &CPlacedWord::m_pShownBefore),
                     WidthChange(*right, *drawn->entry));
            right->m_pEntry = drawn->entry;
            right->m_nText = static_cast<int>(drawn->firstText);
            right->m_drawnFrom = CPairing{word->m_pEntry->Position(), drawn->entry->Position()};
        }
    }
}
