// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

// A text whose words cannot all be counted: one more would take its table's count past
// the largest std::int32_t.
class CTooManyWords : public std::length_error {
public:
    CTooManyWords() : std::length_error("The text has more than 2,147,483,647 words.") {}
};
