// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "explore/PhraseSearch.h"
#include "model/WordSequence.h"

class CExploration;

// Every match in texts, the shown text or all of its model's, of what a reader typed
// into the contexts' search, told by its form: an ICU /regular expression/ between
// slashes, a wildcard with * (any letters) or ? (one), else a phrase of one or more
// words, cut and folded as the text's words are. In text order. Raises CPatternError
// saying why for a pattern that is none or a phrase without a word.
std::vector<CMatch> SearchShownText(const CExploration& shown, std::span<const CWordSequence> texts,
                                    std::string_view query);
