// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/HoverNavigation.h"

#include <cstdint>
#include <cstdlib>

#include "explore/DrawExploration.h"

namespace {
// At least partly inside the picture: a word a reshuffle slid beyond an edge shows
// nothing of being hovered.
bool Visible(const CPlacedWord* word) {
    const CRect rect = word->GetRect();
    return rect.right > 0 && rect.left < PICTURE_WIDTH;
}

// The first visible word from `word` on along `next` (m_pLeft or m_pRight), or null.
CPlacedWord* VisibleFrom(CPlacedWord* word, CPlacedWord* CPlacedWord::*next) {
    while (word != nullptr && !Visible(word)) {
        word = word->*next;
    }
    return word;
}

CPlacedWord* FirstVisible(const CLineTable::Line& line) {
    return line.empty() ? nullptr : VisibleFrom(line.front().get(), &CPlacedWord::m_pRight);
}

CPlacedWord* LastVisible(const CLineTable::Line& line) {
    return line.empty() ? nullptr : VisibleFrom(line.back().get(), &CPlacedWord::m_pLeft);
}

// Twice the horizontal centre, which stays whole.
std::int64_t DoubleCentre(const CPlacedWord& word) {
    const CRect rect = word.GetRect();
    return std::int64_t{rect.left} + rect.right;
}

// The nearest line from `line` in direction `delta` that has visible words, or -1.
int LineWithWords(const CLineTable& lines, int line, int delta) {
    for (int i = line + delta; i >= 0 && i < LINE_COUNT; i += delta) {
        if (FirstVisible(lines[i]) != nullptr) {
            return i;
        }
    }
    return -1;
}

CPlacedWord* NearestByCentre(const CLineTable::Line& line, const CPlacedWord& from) {
    const std::int64_t centre = DoubleCentre(from);
    CPlacedWord* nearest = nullptr;
    std::int64_t best = 0;
    for (const auto& word : line) {
        if (!Visible(word.get())) {
            continue;
        }
        const std::int64_t distance = std::llabs(DoubleCentre(*word) - centre);
        if (nearest == nullptr || distance < best) {
            nearest = word.get();
            best = distance;
        }
    }
    return nearest;
}
}  // namespace

std::optional<CHoverTarget> StepHover(const CLineTable& lines, CPlacedWord* from, int line,
                                      CHoverStep step) {
    if (from == nullptr) {
        const int top = LineWithWords(lines, -1, 1);
        if (top == -1) {
            return std::nullopt;
        }
        return CHoverTarget{FirstVisible(lines[top]), top};
    }
    // A step that finds no visible word stays where it is.
    const auto to = [&](CPlacedWord* word) {
        return CHoverTarget{word != nullptr ? word : from, line};
    };
    switch (step) {
        case CHoverStep::Left:
        case CHoverStep::Right: {
            CPlacedWord* beside =
                step == CHoverStep::Left ? from->LeftOnScreen() : from->RightOnScreen();
            return to(beside != nullptr && Visible(beside) ? beside : nullptr);
        }
        case CHoverStep::Home:
            return to(FirstVisible(lines[line]));
        case CHoverStep::End:
            return to(LastVisible(lines[line]));
        case CHoverStep::Up:
        case CHoverStep::Down: {
            const int next = LineWithWords(lines, line, step == CHoverStep::Up ? -1 : 1);
            if (next == -1) {
                return CHoverTarget{from, line};
            }
            return CHoverTarget{NearestByCentre(lines[next], *from), next};
        }
    }
    return std::nullopt;
}
