// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Collocates.h"

#include <algorithm>
#include <cmath>

namespace {

// Counts in together, by entry, every position of P in sequence: each one within span
// of an occurrence of node other than itself. Returns how many there were.
std::uint64_t CountWindows(const CWordSequence& sequence, std::uint32_t node, std::size_t span,
                           std::vector<std::uint32_t>& together,
                           std::vector<std::uint32_t>& touched) {
    // The window merging below relies on these positions being in ascending order.
    const std::vector<std::uint32_t> at = sequence.Occurrences(node);
    std::uint64_t positions = 0;
    std::size_t next = 0;  // the first position not yet looked at
    for (std::size_t k = 0; k < at.size(); ++k) {
        // Taking off at most at[k] keeps the window from wrapping below the text's start, and next
        // skips what an earlier window counted. With span 2 and node at 5 and 7, the windows cover
        // 3 to 7, then only 8 and 9.
        const std::size_t from =
            std::max<std::size_t>(next, at[k] - std::min<std::size_t>(at[k], span));
        const std::size_t to = std::min(sequence.Size(), std::size_t{at[k]} + span + 1);
        for (std::size_t p = from; p < to; ++p) {
            // An occurrence of node is in P only within another one's window.
            if (p == at[k] && (k == 0 || at[k - 1] + span < p) &&
                (k + 1 == at.size() || at[k + 1] > p + span)) {
                // With span 2, a lone node at 5 counts 3, 4, 6 and 7 but not itself; with another
                // at 7, both 5 and 7 count.
                continue;
            }
            const std::uint32_t entry = sequence[p];
            // An entry is listed when its count leaves 0, so touched holds it once even when
            // several texts share these vectors.
            if (together[entry]++ == 0) {
                touched.push_back(entry);
            }
            ++positions;
        }
        next = std::max(next, to);
    }
    return positions;
}

double Measure(const CCollocate& collocate, ECollocateMeasure measure) {
    switch (measure) {
        case ECollocateMeasure::MI:
            return collocate.mi;
        case ECollocateMeasure::T:
            return collocate.t;
        case ECollocateMeasure::LogLikelihood:
            return collocate.ll;
        case ECollocateMeasure::Count:
            // Count leaves the switch for the return below, where the whole number becomes a
            // double without loss.
            break;
    }
    return collocate.together;
}

}  // namespace

double LogLikelihood(double o11, double o12, double o21, double o22) {
    const double total = o11 + o12 + o21 + o22;
    // An empty cell must skip the logarithm: 0 times log(0) would be NaN and spoil the sum. Four
    // cells of 10 each expect 20 * 20 / 40 = 10, so every term is 0.
    const auto term = [total](double observed, double row, double column) {
        return observed > 0 ? observed * std::log(observed / (row * column / total)) : 0.0;
    };
    const double row1 = o11 + o12;
    const double row2 = o21 + o22;
    const double column1 = o11 + o21;
    const double column2 = o12 + o22;
    return 2 * (term(o11, row1, column1) + term(o12, row1, column2) + term(o21, row2, column1) +
                term(o22, row2, column2));
}

std::vector<CCollocate> Collocates(const CWordTable& words, std::span<const CWordSequence> texts,
                                   std::uint32_t node, int span, std::uint32_t minimum,
                                   ECollocateMeasure measure, const CStopWords& stop) {
    // One slot per table entry, added to over all the texts, so the measures are for the whole
    // model and not for each text.
    std::vector<std::uint32_t> together(words.Entries().size(), 0);
    std::vector<std::uint32_t> touched;
    std::uint64_t positions = 0;
    for (const CWordSequence& sequence : texts) {
        positions +=
            CountWindows(sequence, node, static_cast<std::size_t>(span), together, touched);
    }
    const auto n = static_cast<double>(words.Total());
    const auto w = static_cast<double>(positions);
    std::vector<CCollocate> collocates;
    for (const std::uint32_t entry : touched) {
        const std::uint32_t a = together[entry];
        // This only shortens the list: positions holding stop words or rare words still count in
        // w. Each touched entry has a of at least 1, so the divisions and the logarithm below
        // never meet a zero from a or w.
        if (a < minimum || stop.Contains(entry)) {
            continue;
        }
        const std::uint32_t count = words.Entries()[entry]->Count();
        const double f = count;
        // For w = 100, f = 20 and n = 1000, 2 are expected; a = 8 then gives an MI of log2(4) = 2
        // and a T of 6 / √8, about 2.12.
        const double expected = w * f / n;
        collocates.push_back({entry, a, count, expected, std::log2(a / expected),
                              (a - expected) / std::sqrt(static_cast<double>(a)),
                              LogLikelihood(a, w - a, f - a, n - w - f + a)});
    }
    std::sort(collocates.begin(), collocates.end(), [&](const CCollocate& x, const CCollocate& y) {
        const double mx = Measure(x, measure);
        const double my = Measure(y, measure);
        if (mx != my) {
            return mx > my;
        }
        if (x.together != y.together) {
            return x.together > y.together;
        }
        return words.Entries()[x.entry]->Text() < words.Entries()[y.entry]->Text();
    });
    return collocates;
}
