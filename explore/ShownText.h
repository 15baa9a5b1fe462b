// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

#include "explore/LineTable.h"

// The words shown on line `line` in reading order, separated by single spaces. A word of
// more than maxWordBytes is cut before the character that would pass them, and "…" ends it.
std::string ShownLineText(const CLineTable& lines, int line,
                          std::size_t maxWordBytes = std::string::npos);

// The shown words of every line that has any, each line ended by a newline.
std::string ShownText(const CLineTable& lines);
