// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Whether the UTF-8 text reads from right to left: its first strong character, by its
// Unicode bidirectional class, is right-to-left (Hebrew, Arabic and the like). A text
// without a strong character reads from left to right.
bool ReadsRightToLeft(std::string_view utf8);
