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
    return *words.Entries().front();
}

void WriteWalk(std::ostream& out, const CWordTable& words, const CWordEntry& start,
               std::uint64_t length, CRandom& random, std::span<const CSequenceContexts> contexts) {
    out << start.Text();
    // The walk's last words, as many as the longest context, by entry position.
    std::vector<std::uint32_t> last = {static_cast<std::uint32_t>(words.PositionOf(start.Text()))};
    const CWordEntry* word = &start;
    for (std::uint64_t printed = 1; printed < length; ++printed) {
        const int draw = random.Next();
        bool drawn = false;
        for (auto context = contexts.rbegin(); context != contexts.rend() && !drawn; ++context) {
            const auto n = static_cast<std::size_t>(context->Length());
            const std::size_t found =
                n <= last.size() ? context->Find(std::span(last).last(n)) : CSequenceContexts::npos;
            if (found != CSequenceContexts::npos && context->LinkTotal(found, LINK_SUCC) > 0) {
                const std::optional<std::uint32_t> next =
                    context->NeighbourForDraw(found, LINK_SUCC, draw);
                word = next ? words.Entries()[*next].get() : nullptr;
                drawn = true;
            }
        }
        if (!drawn) {
            word = word->NeighbourForDraw(LINK_SUCC, draw);
        }
        if (word == nullptr) {
            break;
        }
        out << ' ' << word->Text();
        last.push_back(static_cast<std::uint32_t>(words.PositionOf(word->Text())));
        if (last.size() > contexts.size() + 1) {
            last.erase(last.begin());
        }
    }
    out << '\n';
}
