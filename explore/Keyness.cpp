// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Keyness.h"

#include <algorithm>
#include <cmath>

// Scores how unevenly the target and the rest use each word. One pass over the target's texts
// counts each entry, and the rest's count is what remains of the table's own count. So words must
// have been counted from these same texts: a smaller count there would wrap the unsigned
// difference.
std::vector<CKeyword> Keyness(const CWordTable& words, std::span<const CWordSequence> texts,
                              std::size_t target, const CStopWords& stop) {
    std::vector<std::uint32_t> inTarget(words.Entries().size(), 0);
    std::uint64_t targetWords = 0;
    for (std::size_t text = 0; text < texts.size(); ++text) {
        if (target == ADDED_TEXTS ? text == 0 : text != target) {
            continue;
        }
        for (const std::uint32_t entry : texts[text]) {
            ++inTarget[entry];
        }
        targetWords += texts[text].Size();
    }
    const auto c1 = static_cast<double>(targetWords);
    const double c2 = static_cast<double>(words.Total()) - c1;
    std::vector<CKeyword> keywords;
    for (std::uint32_t entry = 0; entry < inTarget.size(); ++entry) {
        if (stop.Contains(entry)) {
            continue;
        }
        const std::uint32_t a = inTarget[entry];
        const std::uint32_t b = words.Entries()[entry]->Count() - a;
        const double both = static_cast<double>(a) + b;
        const auto term = [&](double observed, double total) {
            // A count of 0 would give 0 · ln 0, which is not a number. With a = 10 of 100 and b =
            // 10 of 300, the expected counts are 5 and 15, and ll is about 5.75.
            return observed > 0 ? observed * std::log(observed / (total * both / (c1 + c2))) : 0.0;
        };
        // Never below 0 but for rounding, so that an even word is 0, unsigned.
        const double ll = std::max(0.0, 2 * (term(a, c1) + term(b, c2)));
        // Cross-multiplied, so that a total of 0 is not divided by.
        keywords.push_back({entry, a, b, a * c2 < b * c1 && ll > 0 ? -ll : ll});
    }
    std::sort(keywords.begin(), keywords.end(), [&](const CKeyword& x, const CKeyword& y) {
        if (x.ll != y.ll) {
            return x.ll > y.ll;
        }
        return words.Entries()[x.entry]->Text() < words.Entries()[y.entry]->Text();
    });
    return keywords;
}
