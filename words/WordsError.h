// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

// A failure the companion reports and ends on: what() is one plain sentence naming
// the cause, without the program's name.
class CWordsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
