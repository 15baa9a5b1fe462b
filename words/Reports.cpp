// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/Reports.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "explore/Contexts.h"
#include "explore/Pages.h"
#include "explore/PhraseSearch.h"
#include "explore/WordIndex.h"
#include "model/ProbabilityRows.h"
#include "words/WordsError.h"

namespace {

// Sorts items by count, largest first, keeping the order of equal counts.
template <class Item, class Count>
void SortByCount(std::vector<Item>& items, Count count) {
    // The comparison has to be strict: with >=, two equal counts would each come before the other,
    // which std::stable_sort does not allow. Being stable, the sort makes the order in which
    // callers gather their items the order among equal counts.
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return count(a) > count(b); });
}

// Collects pointers, so sorting moves no entry and leaves the table as it is. The result points
// into words and must not outlive it.
std::vector<const CWordEntry*> EntriesInOrder(const CWordTable& words, EReportOrder order) {
    std::vector<const CWordEntry*> entries;
    entries.reserve(words.Entries().size());
    for (const auto& entry : words.Entries()) {
        entries.push_back(entry);
    }
    if (order == EReportOrder::ByCount) {
        SortByCount(entries, [](const CWordEntry* entry) { return entry->Count(); });
    }
    return entries;
}

}  // namespace

void WriteRows(std::ostream& out, const CWordTable& words, EReportOrder order) {
    // ProbabilityRows hands back finished strings already in their listed order. Sorting by count
    // needs the counts themselves, so the other path orders the entries first and then formats
    // each one.
    if (order == EReportOrder::Listed) {
        for (const std::string& row : ProbabilityRows(words)) {
            out << row << '\n';
        }
        return;
    }
    for (const CWordEntry* entry : EntriesInOrder(words, order)) {
        out << ProbabilityRow(*entry) << '\n';
    }
}

void WriteTsv(std::ostream& out, const CWordTable& words, EReportOrder order,
              const CProvenance* texts) {
    // The same null test decides here and in the loop, which keeps the header and the rows to the
    // same columns.
    out << "word\tcount\tshare" << (texts != nullptr ? "\ttexts\n" : "\n");
    for (const CWordEntry* entry : EntriesInOrder(words, order)) {
        char share[32];
        // An empty table never gets here, so no share is worked out from a total of 0.
        std::snprintf(share, sizeof share, "%.6f", SharePercent(entry->Count(), words.Total()));
        out << entry->Text() << '\t' << entry->Count() << '\t' << share;
        if (texts != nullptr) {
            const char* separator = "\t";
            for (const std::uint32_t t : texts->TextsOf(entry->Position())) {
                // std::exchange returns the old separator and leaves a comma for the next round:
                // texts 0 and 2 print as a tab, then "1,3".
                out << std::exchange(separator, ",") << t + 1;
            }
        }
        out << '\n';
    }
}

void WritePairs(std::ostream& out, const CWordTable& words, EReportOrder order) {
    // The entry is kept beside its link because the link's target is looked up through the entry
    // that holds it.
    struct Pair {
        const CWordEntry* word;
        const CWordLink* next;
    };
    std::vector<Pair> pairs;
    for (const auto& entry : words.Entries()) {
        for (const CWordLink& link : entry->Links(LINK_SUCC)) {
            pairs.push_back({entry, &link});
        }
    }
    // Sorts across entries, not within each one: links counted 2 and 5 under one word and 3 under
    // the next come out as 5, 3, 2.
    if (order == EReportOrder::ByCount) {
        SortByCount(pairs, [](const Pair& pair) { return pair.next->m_nCount; });
    }
    out << "word\tnext\tcount\n";
    for (const Pair& pair : pairs) {
        out << pair.word->Text() << '\t' << pair.word->Target(*pair.next)->Text() << '\t'
            << pair.next->m_nCount << '\n';
    }
}

void WriteSummary(std::ostream& out, const CWordTable& words) {
    std::size_t pairs = 0;
    for (const auto& entry : words.Entries()) {
        // Adds the number of links, not their counts, so a pairing that occurs five times adds
        // one.
        pairs += entry->Links(LINK_SUCC).size();
    }
    out << "occurrences " << words.Total() << "\ndistinct " << words.Entries().size() << "\npairs "
        << pairs << '\n';
}

void WritePage(std::ostream& out, const CWordTable& words, const CWordSequence& sequence,
               std::uint64_t page, const std::string& source) {
    const auto pages = static_cast<std::uint64_t>(PageCount(sequence.Size()));
    // Refuses the page before anything is written. page must be at least 1: page - 1 below is
    // unsigned, and this test lets 0 through.
    if (page > pages) {
        throw CWordsError(source + " has " + std::to_string(pages) +
                          (pages == 1 ? " page" : " pages") + ", not " + std::to_string(page));
    }
    const std::size_t first = (page - 1) * WORDS_PER_PAGE;
    // The last page may be short, so its end is cut to the sequence's size.
    const std::size_t end = std::min(sequence.Size(), first + WORDS_PER_PAGE);
    for (std::size_t i = first; i < end; ++i) {
        // The sequence holds indexes into Entries(), so it must have been built with this same
        // table.
        out << words.Entries()[sequence[i]]->Text();
        // A line ends at its last place or at the page's last word, so a short final line still
        // gets its newline and no line ends in a space.
        out << (PagePlaceOf(i).index == WORDS_PER_LINE - 1 || i + 1 == end ? '\n' : ' ');
    }
}

void WriteContexts(std::ostream& out, const CWordTable& words, const CWordSequence& sequence,
                   const CWordsOptions& options, const std::string& source) {
    // The search functions take a span of texts. With just this one in it, a match's position can
    // be used directly as an index into sequence.
    const std::span texts(&sequence, 1);
    const std::string& query = options.m_strWord;
    std::vector<CMatch> matches;
    std::string none;
    switch (options.m_query) {
        case EContextsQuery::Word:
            // A single word is searched for as a phrase of one word.
            matches = FindPhrase(words, texts, std::vector{query});
            none = "the word '" + query + "' does not occur in " + source;
            break;
        case EContextsQuery::Phrase: {
            matches = FindPhrase(words, texts, options.m_phrase);
            std::string phrase;
            for (const std::string& word : options.m_phrase) {
                phrase += (phrase.empty() ? "" : " ") + word;
            }
            none = "the phrase '" + phrase + "' does not occur in " + source;
            break;
        }
        case EContextsQuery::Wildcard:
            matches = FindPattern(words, texts, CWordPattern::Wildcard(query));
            none = "no word of " + source + " matches '" + query + "'";
            break;
        case EContextsQuery::Regex:
            matches = FindPattern(words, texts, CWordPattern::Regex(query));
            none = "no word of " + source + " matches '/" + query + "/'";
            break;
    }
    // Thrown before the first line is written, with the wording prepared by the case above.
    if (matches.empty()) {
        throw CWordsError(none);
    }
    SortMatches(words, texts, matches, options.m_sort);
    for (const CMatch& match : matches) {
        // match.length lets a phrase of several words stand as a whole between its neighbours.
        out << ContextText(
                   ContextAt(words, sequence, match.position, options.m_nWidth, match.length))
            << '\n';
    }
}

void WriteCsv(std::ostream& out, const CWordTable& words) {
    // This report takes no order and sorts nothing itself; the order of its rows is left to
    // CWordIndex and WriteWordCsv.
    constexpr EWordColumn kColumns[] = {EWordColumn::Word, EWordColumn::Count, EWordColumn::Share,
                                        EWordColumn::Before, EWordColumn::After};
    WriteWordCsv(out, CWordIndex(words), kColumns);
}
