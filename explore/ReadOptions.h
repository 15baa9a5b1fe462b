// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "loader/ReadWords.h"

// The longest context, in words, that neighbours are drawn from.
inline constexpr int MAX_CONTEXT_WORDS = 3;

// How a text is read into a corpus: the word rule, the encoding and the longest
// context counted. The same for every text of one corpus.
struct CReadOptions {
    EWordRule rule = EWordRule::Bytes;
    // With Unicode letters, one of KNOWN_ENCODINGS; empty: the text's head tells it.
    std::string encoding;
    // Contexts of 1 to MAX_CONTEXT_WORDS words that neighbours are drawn from.
    int context = 1;

    bool operator==(const CReadOptions&) const = default;
};
