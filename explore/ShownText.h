// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "explore/LineTable.h"

// The words shown on line `line` in reading order, separated by single spaces.
std::string ShownLineText(const CLineTable& lines, int line);

// The shown words of every line that has any, each line ended by a newline.
std::string ShownText(const CLineTable& lines);
