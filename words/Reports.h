#pragma once

#include <ostream>

#include "model/WordTable.h"

// The probability rows, one a line, as the window program's list shows them.
void WriteRows(std::ostream& out, const CWordTable& words);

// A header "word<TAB>count<TAB>share", then word, count and share in percent ("%.6f")
// of each entry in first-seen order.
void WriteTsv(std::ostream& out, const CWordTable& words);

// "occurrences N", "distinct N" and "pairs N": word occurrences, entries, and the
// distinct successor links of all entries.
void WriteSummary(std::ostream& out, const CWordTable& words);
