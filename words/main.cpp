// SPDX-License-Identifier: GPL-3.0-or-later
// pelmarshuffle-words: the word model of a text on the command line.

#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "words/WordsProgram.h"

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return WordsMain(args, std::cout, std::cerr, ::isatty(STDERR_FILENO) != 0);
}
