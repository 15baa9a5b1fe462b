// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "model/Random.h"
#include "model/WordTable.h"

// Where a walk through words starts: the entry of from, else the text's first word.
// Raises CWordsError, naming the text as source, when from does not occur or the
// text has no words.
const CWordEntry& WalkStart(const CWordTable& words, const std::optional<std::string>& from,
                            const std::string& source);

// Prints start, then successors drawn one after the other with PickNeighbour, each
// from the word before it, until length words are out or a draw chooses none: single
// spaces between the words, a newline after them.
void WriteWalk(std::ostream& out, const CWordEntry& start, std::uint64_t length, CRandom& random);
