// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "platform/DC.h"

// What the view says in place of a text that has no words, line by line. offerUnicode
// adds how to see the text's letters beyond A to Z as words.
std::vector<std::string_view> NoWordsNotice(bool offerUnicode);

// Draws the notice in dc's text colour, each line centred in client and the lines
// together in its middle. Leaves dc's font as it was.
void DrawNoWordsNotice(CDC& dc, const CRect& client, bool offerUnicode);
