// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/HoverNavigation.h"

#include <cstdint>
#include <cstdlib>

namespace {
// Twice the horizontal centre, which stays whole.
std::int64_t DoubleCentre(const CPlacedWord& word) {
    const CRect rect = word.GetRect();
    return std::int64_t{rect.left} + rect.right;
}

// The nearest line from `line` in direction `delta` that has words, or -1.
int LineWithWords(const CLineTable& lines, int line, int delta) {
    for (int i = line + delta; i >= 0 && i < LINE_COUNT; i += delta) {
        if (!lines[i].empty()) {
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
        return CHoverTarget{lines[top].front().get(), top};
    }
    switch (step) {
        case CHoverStep::Left:
            return CHoverTarget{from->m_pLeft != nullptr ? from->m_pLeft : from, line};
        case CHoverStep::Right:
            return CHoverTarget{from->m_pRight != nullptr ? from->m_pRight : from, line};
        case CHoverStep::Home:
            return CHoverTarget{lines[line].front().get(), line};
        case CHoverStep::End:
            return CHoverTarget{lines[line].back().get(), line};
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
