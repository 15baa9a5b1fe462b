// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "model/Random.h"
#include "model/SequenceContexts.h"
#include "model/WordTable.h"

// Where a walk through words starts: the entry of from, else the text's first word.
// Raises CWordsError, naming the text as source, when from does not occur or the
// text has no words.
const CWordEntry& WalkStart(const CWordTable& words, const std::optional<std::string>& from,
                            const std::string& source);

// Prints start, an entry of words, then successors drawn one after the other, one draw
// each, until length words are out or a draw chooses none: single spaces between the
// words, a newline after them. Without contexts each is drawn with PickNeighbour from
// the word before it. contexts hold sequences of 2, 3 ... words in that order: each
// next word is drawn from the successors of the walk's last words as the longest of
// those sequences that had a successor, or else from the last word's own.
void WriteWalk(std::ostream& out, const CWordTable& words, const CWordEntry& start,
               std::uint64_t length, CRandom& random,
               std::span<const CSequenceContexts> contexts = {});
