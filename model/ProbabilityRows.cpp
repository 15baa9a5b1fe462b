// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ProbabilityRows.h"

#include <algorithm>
#include <charconv>

double SharePercent(std::uint32_t count, std::int32_t total) {
    return static_cast<double>(std::int64_t{count} * 100) / static_cast<double>(total);
}

std::string ProbabilityRow(const CWordEntry& entry) {
    // As printf's "%.4f" in the C locale, whatever locale the program runs in: a point
    // for the decimal separator, never a comma.
    char share[32];
    const auto [end, error] =
        std::to_chars(share, share + sizeof share, SharePercent(entry.Count(), entry.TableTotal()),
                      std::chars_format::fixed, 4);
    return std::string(share, error == std::errc() ? end : share) + " - " + entry.GetText() +
           "  (" + std::to_string(entry.Count()) + ")";
}

std::vector<std::string> ProbabilityRows(const CWordTable& words) {
    std::vector<std::string> rows;
    rows.reserve(words.Entries().size());
    for (const auto& entry : words.Entries()) {
        rows.push_back(ProbabilityRow(*entry));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}
