// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Whether the UTF-8 text reads from right to left: its first strong character, by its
// Unicode bidirectional class, is right-to-left (Hebrew, Arabic and the like). A text
// without a strong character reads from left to right.
bool ReadsRightToLeft(std::string_view utf8);

// The order on screen of a line of UTF-8 words that reads from left to right, or from
// right to left, by the Unicode bidirectional algorithm with each word one unit: the
// words' indices from the line's start edge (its left, or its right for a line from
// right to left). So a run of words against the line's direction keeps its own reading
// order, and a word without a strong character goes with the words around it.
std::vector<std::size_t> OrderOnLine(std::span<const std::string_view> words, bool rightToLeft);
