// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "explore/KeptLine.h"
#include "platform/Geometry.h"

class CDC;

// Around the kept lines, and between one line's lowest letters and the next one's
// highest.
inline constexpr int JOURNAL_MARGIN = 20;
inline constexpr int JOURNAL_LINE_GAP = 8;

// The size of the picture of lines that DrawJournal makes on dc, measured in dc's fonts.
CSize JournalPictureSize(CDC& dc, const std::vector<CKeptLine>& lines);
// Draws lines on dc as the explorer showed them, the oldest at the top: each line's
// words from the left in reading order, a word gap apart, each in its size and its
// text's colour, on white.
void DrawJournal(CDC& dc, const std::vector<CKeptLine>& lines);
