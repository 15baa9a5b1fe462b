// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "explore/ReadOptions.h"

// What the options that both programs take for how a text is read asked for:
// --unicode, --encoding NAME, --context N and --whole. They are read here alone, so
// that both programs accept the same values and say the same of a wrong one.
struct CReadOptionArgs {
    // As the options gave it, the defaults elsewhere. --encoding turns Unicode letters
    // on: only they read a text through an encoding.
    CReadOptions options;
    // Whether --context was given: a program may have a default of its own.
    bool contextGiven = false;
};

// A shared option without its value, or with one it cannot take. what() is one plain
// sentence, without the program's name.
class CReadOptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the shared option at args[at] into given, if it is one, from "--name",
// "--name VALUE" or "--name=VALUE", and moves at onto the last argument it took.
// False, with nothing read, when args[at] is none; raises CReadOptionError when its
// value is missing or wrong.
bool ReadSharedOption(std::span<const std::string_view> args, std::size_t& at,
                      CReadOptionArgs& given);

// A usage text's description of --encoding NAME, the known encodings named and more
// after them: filled into lines of at most 80 columns, the first going on from column
// `column` and the others indented to it, each ended by a newline.
std::string EncodingUsage(std::size_t column, std::string_view more = {});
