// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "model/Random.h"

// The position in items that a draw (0 to 32767) chooses, each item weighted by
// countOf(item) out of total: the first whose running share reaches draw / 32767;
// none when the draw falls past the end. Every operation rounds to double once (the
// model is built without contraction), so the running sums, and the ties, come out
// the same on every machine and for every list that draws this way.
template <class Item, class CountOf>
std::optional<std::size_t> PositionForDraw(std::span<const Item> items, double total, int draw,
                                           CountOf countOf) {
    // The double nearest to 1/32767: the largest draw scales to exactly 1.0.
    constexpr double kDrawScale = 1.0 / CRandom::MAX_DRAW;
    const double r = draw * kDrawScale;
    double sum = 0.0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        sum += static_cast<double>(countOf(items[i])) / total;
        if (r <= sum) {
            return i;
        }
    }
    return std::nullopt;
}
