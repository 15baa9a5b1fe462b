#include "model/ProbabilityRows.h"

#include <algorithm>
#include <cstdio>

double SharePercent(std::uint32_t count, std::int32_t total) {
    return static_cast<double>(std::int64_t{count} * 100) / static_cast<double>(total);
}

std::string ProbabilityRow(const CWordEntry& entry) {
    char share[32];
    std::snprintf(share, sizeof share, "%.4f - ", SharePercent(entry.Count(), g_nTotalWords));
    return share + entry.Text() + "  (" + std::to_string(entry.Count()) + ")";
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
