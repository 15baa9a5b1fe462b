// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "explore/StopWords.h"
#include "model/WordSequence.h"
#include "model/WordTable.h"

// The words that keep company with a node word n, and how much more than chance.
//
// P is the set of positions within span words left or right of an occurrence of n in
// the same text (a window never crosses from one text into the next); an occurrence of
// n is in P where it falls in another occurrence's window, and a position in two
// windows is counted once. W = |P|, N the model's occurrences, f(c) a word's count. For
// each word c, a = the positions in P holding c, and
//     E = W·f(c)/N,  MI = log2(a/E),  T = (a − E)/√a,
//     G² = 2·Σ O·ln(O/E') over the cells [in P, not in P] × [c, not c]
//          (a, W − a, f(c) − a, N − W − f(c) + a; each E' = row total · column total / N;
//          cells of 0 left out).

inline constexpr int MIN_SPAN = 1;
inline constexpr int MAX_SPAN = 10;
inline constexpr int DEFAULT_SPAN = 5;
inline constexpr std::uint32_t DEFAULT_MINIMUM = 2;

// What collocates are listed by, descending.
enum class ECollocateMeasure { MI, T, LogLikelihood, Count };

struct CCollocate {
    std::uint32_t entry;     // c, by position in the table
    std::uint32_t together;  // a
    std::uint32_t count;     // f(c)
    double expected;         // E
    double mi;
    double t;
    double ll;  // G²
};

// The collocates of node (an entry position) in texts, the words of words, span from
// MIN_SPAN to MAX_SPAN: every word with a of at least minimum, but for stop words, by
// measure descending, equal ones by a descending, then by the word's bytes.
std::vector<CCollocate> Collocates(const CWordTable& words, std::span<const CWordSequence> texts,
                                   std::uint32_t node, int span = DEFAULT_SPAN,
                                   std::uint32_t minimum = DEFAULT_MINIMUM,
                                   ECollocateMeasure measure = ECollocateMeasure::LogLikelihood,
                                   const CStopWords& stop = {});

// G² of the two-by-two table of observed counts o11, o12 (first row), o21, o22, the
// expected from its row and column totals; cells of 0 left out.
double LogLikelihood(double o11, double o12, double o21, double o22);
