// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>

#include <cstdint>
#include <string>
#include <vector>

#include "explore/Provenance.h"
#include "model/WordSequence.h"
#include "model/WordTable.h"
#include "words/Options.h"

// The order of what a report lists: its own, or by count, largest first, with equal
// counts in the report's own order.
enum class EReportOrder { Listed, ByCount };

// The probability rows, one a line: ordered by their bytes as the window program's
// list shows them, or by count with equal counts in first-seen order.
void WriteRows(std::ostream& out, const CWordTable& words, EReportOrder order);

// A header "word<TAB>count<TAB>share", then word, count and share in percent ("%.6f")
// of each entry in first-seen order, or by count. With the provenance of the texts
// words was read from, a last column "texts" lists those each word occurs in, from 1,
// joined by commas.
void WriteTsv(std::ostream& out, const CWordTable& words, EReportOrder order,
              const CProvenance* texts = nullptr);

// A header "word<TAB>next<TAB>count", then each successor link: the entry's word,
// the word that followed it and how often. Entries in first-seen order, each one's
// successors in the order they first followed it; or all pairings by count.
void WritePairs(std::ostream& out, const CWordTable& words, EReportOrder order);

// "occurrences N", "distinct N" and "pairs N": word occurrences, entries, and the
// distinct successor links of all entries.
void WriteSummary(std::ostream& out, const CWordTable& words);

// The words of page (from 1) of the text, one line per line of the window's page.
// Raises CWordsError, naming the text as source, for a page the text does not have.
void WritePage(std::ostream& out, const CWordTable& words, const CWordSequence& sequence,
               std::uint64_t page, const std::string& source);

// Every match in sequence of what options look for (a word, a phrase or a pattern) in
// its context, options.m_nWidth words either side, in text order or by options.m_sort.
// Raises CWordsError, naming the text as source, when nothing matches.
void WriteContexts(std::ostream& out, const CWordTable& words, const CWordSequence& sequence,
                   const CWordsOptions& options, const std::string& source);

// The table of words as CSV, every column, largest count first.
void WriteCsv(std::ostream& out, const CWordTable& words);
