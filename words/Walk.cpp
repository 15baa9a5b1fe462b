// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/Walk.h"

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

void WriteWalk(std::ostream& out, const CWordEntry& start, std::uint64_t length, CRandom& random) {
    out << start.Text();
    const CWordEntry* word = &start;
    for (std::uint64_t printed = 1; printed < length; ++printed) {
        word = word->PickNeighbour(LINK_SUCC, random);
        if (word == nullptr) {
            break;
        }
        out << ' ' << word->Text();
    }
    out << '\n';
}
