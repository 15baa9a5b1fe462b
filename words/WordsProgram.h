// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "words/Options.h"

// Does what options ask: loads the texts into one model and prints it as rows, TSV,
// pairs, summary or walk on out, or prints the help or the version. A walk draws from
// a generator started from its seed, else from the process's generator. Nothing
// reaches out before the texts have loaded and the walk's start is known, so a
// failure (raised as for LoadTexts and WalkStart) leaves out empty. A text that has
// no words only by the byte rule gets a one-line hint on err.
void RunWords(const CWordsOptions& options, std::ostream& out, std::ostream& err,
              std::ostream* terminal);

// The whole program over the arguments after its name: the result goes to out, a
// progress line to err when errIsTerminal, and a failure to err as one line
// "pelmarshuffle-words: <cause>". Returns the exit status, 0, or 2 after a failure.
int WordsMain(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
              bool errIsTerminal);
