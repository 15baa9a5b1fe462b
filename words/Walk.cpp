// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/Walk.h"

#include <optional>
#include <vector>

#include "words/WordsError.h"

const CWordEntry& WalkStart(const CWordTable& words, const std::optional<std::string>& from,
                            const std::string& source) {
    if (from) {
        const CWordEntry* entry = words.FindEntry(*from);
        if (entry == nullptr) {
            throw CWordsError("the word '" + *from + "' does not occur in " + source);
        }
        return *entry;
    }
    if (words.Entries().empty()) {
        throw CWordsError(source + " holds no words to walk");
    }
    // Entries stand in first-seen order, so the front one is the text's first word. The reference
    // points into words, which must outlive it.
    return *words.Entries().front();
}

void WriteWalk(std::ostream& out, const CWordTable& words, const CWordEntry& start,
               std::uint64_t length, CRandom& random, std::span<const CSequenceContexts> contexts) {
    out << start.Text();
    // The walk's last words, as many as the longest context, by entry position.
    std::vector<std::uint32_t> last = {start.Position()};
    const CWordEntry* word = &start;
    // Counts from 1 because start is already out: length 3 makes at most two draws, and 0 or 1
    // prints start alone.
    for (std::uint64_t printed = 1; printed < length; ++printed) {
        const int draw = random.Next();
        if (const std::optional<std::optional<std::uint32_t>> next =
                CSequenceContexts::NeighbourAfter(contexts, last, LINK_SUCC, draw)) {
            // The outer optional tells whether a context decided, the inner whether it chose a
            // word. An empty inner one ends the walk, without falling back to the last word's own
            // successors.
            word = *next ? words.Entries()[**next] : nullptr;
        } else {
            word = word->NeighbourForDraw(LINK_SUCC, draw);
        }
        if (word == nullptr) {
            break;
        }
        out << ' ' << word->Text();
        last.push_back(word->Position());
        // Contexts of 2 and 3 words keep three words here; without contexts only the latest stays.
        if (last.size() > contexts.size() + 1) {
            last.erase(last.begin());
        }
    }
    out << '\n';
}
