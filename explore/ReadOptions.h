// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "loader/ReadWords.h"

// The longest context, in words, that neighbours are drawn from.
inline constexpr int MAX_CONTEXT_WORDS = 3;

// How a text is read into a corpus: the word rule, the encoding, the longest context
// counted and whether Project Gutenberg's wrapping is read. The same for every text of
// one corpus.
struct CReadOptions {
    EWordRule rule = EWordRule::Bytes;
    // With Unicode letters, one of KNOWN_ENCODINGS; empty: the text's head tells it.
    std::string encoding;
    // Contexts of 1 to MAX_CONTEXT_WORDS words that neighbours are drawn from.
    int context = 1;
    // The whole file, Project Gutenberg's header and licence too; else a text with its
    // start mark is read between its marks (loader/GutenbergText.h).
    bool whole = false;

    bool operator==(const CReadOptions&) const = default;
};
