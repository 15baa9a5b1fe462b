// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "explore/LineTable.h"

// The words shown on line `line`, left to right, separated by single spaces.
std::string ShownLineText(const CLineTable& lines, int line);

// Every line's shown words, each line ended by a newline.
std::string ShownText(const CLineTable& lines);
