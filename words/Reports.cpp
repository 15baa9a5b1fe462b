#include "words/Reports.h"

#include <cstdio>
#include <string>

#include "model/ProbabilityRows.h"

void WriteRows(std::ostream& out, const CWordTable& words) {
    for (const std::string& row : ProbabilityRows(words)) {
        out << row << '\n';
    }
}

void WriteTsv(std::ostream& out, const CWordTable& words) {
    out << "word\tcount\tshare\n";
    for (const auto& entry : words.Entries()) {
        char share[32];
        std::snprintf(share, sizeof share, "%.6f", SharePercent(entry->Count(), g_nTotalWords));
        out << entry->Text() << '\t' << entry->Count() << '\t' << share << '\n';
    }
}

void WriteSummary(std::ostream& out, const CWordTable& words) {
    std::size_t pairs = 0;
    for (const auto& entry : words.Entries()) {
        pairs += entry->Links(LINK_SUCC).size();
    }
    out << "occurrences " << g_nTotalWords << "\ndistinct " << words.Entries().size() << "\npairs "
        << pairs << '\n';
}
