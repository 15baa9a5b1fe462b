// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "explore/PhraseSearch.h"

class CExploration;

// Every match in the shown text of what a reader typed into the contexts' search, told
// by its form: an ICU /regular expression/ between slashes, a wildcard with * (any
// letters) or ? (one), else a phrase of one or more words, cut and folded as the text's
// words are. In text order. Raises CPatternError saying why for a pattern that is none
// or a phrase without a word.
std::vector<CMatch> SearchShownText(const CExploration& shown, std::string_view query);
