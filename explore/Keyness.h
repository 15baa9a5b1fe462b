// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "explore/StopWords.h"
#include "model/WordSequence.h"
#include "model/WordTable.h"

// What sets one text, or every text added to the first, apart from the rest of its
// model. For each word, a is its count
// in the target, b in the rest, c1 and c2 the two totals;
//     E1 = c1(a+b)/(c1+c2),  E2 = c2(a+b)/(c1+c2),  G² = 2(a·ln(a/E1) + b·ln(b/E2)),
// terms of 0 left out, negative where a/c1 < b/c2: a word the target uses less.
struct CKeyword {
    std::uint32_t entry;   // by position in the table
    std::uint32_t target;  // a
    std::uint32_t rest;    // b
    double ll;             // signed G²
};

// The target that is every text but the first, set against the first.
inline constexpr std::size_t ADDED_TEXTS = static_cast<std::size_t>(-1);

// Every word of words but the stop words, the text of index target among texts (or, for
// ADDED_TEXTS, every text but the first) against the others, by G² descending, equal
// ones by the word's bytes.
std::vector<CKeyword> Keyness(const CWordTable& words, std::span<const CWordSequence> texts,
                              std::size_t target, const CStopWords& stop = {});
