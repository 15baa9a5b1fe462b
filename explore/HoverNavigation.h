// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "explore/LineTable.h"

// A step of the hover from the keyboard.
enum class CHoverStep { Left, Right, Up, Down, Home, End };

// A word of the lines, with the line it stands on.
struct CHoverTarget {
    CPlacedWord* word = nullptr;
    int line = -1;
};

// Where a step takes the hover from `from` on line `line`, among the words at least
// partly inside the picture: the word drawn beside it to the left or right; the word
// on the nearest line above or below, among lines that have such words, whose
// horizontal centre lies nearest to that of `from` (the earlier in reading order of
// two as near); the line's first or last such word in reading order. A step past the end of the
// line, the lines or the picture stays on `from`. With nothing hovered (`from` null) every step
// goes to the first such word of the top line. Nothing when no word is inside the picture.
std::optional<CHoverTarget> StepHover(const CLineTable& lines, CPlacedWord* from, int line,
                                      CHoverStep step);
