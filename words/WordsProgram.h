#pragma once

#include <ostream>

#include "words/Options.h"

// Does what options ask: loads the text and prints it as rows, TSV, summary or walk
// on out, or prints the help or the version. A walk draws from the process's
// generator. Nothing reaches out before the text has loaded and the walk's start is
// known, so a failure (raised as for LoadWords and WalkStart) leaves out empty.
void RunWords(const CWordsOptions& options, std::ostream& out, std::ostream* terminal);
