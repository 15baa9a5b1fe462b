// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/WordEntry.h"
#include "model/WordTable.h"

// A count's share of total in percent. The hundredfold is taken in 64 bits, so a count
// too large for it in 32 bits still gets its true share.
double SharePercent(std::uint32_t count, std::int32_t total);

// The row that lists entry: its share of its table's occurrences formatted by "%.4f - " in the C
// locale, its text, then its count formatted by "  (%d)", as in "3.0000 - the  (12)".
std::string ProbabilityRow(const CWordEntry& entry);

// One row per entry, ordered by the rows' bytes, so "10.0000 ..." comes before
// "9.0000 ...". Every list of word probabilities shows exactly these rows.
std::vector<std::string> ProbabilityRows(const CWordTable& words);
