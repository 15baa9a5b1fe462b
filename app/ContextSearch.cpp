// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ContextSearch.h"

#include <span>
#include <string>

#include "explore/Exploration.h"
#include "loader/ReadWords.h"
#include "loader/UnicodeWords.h"
#include "loader/WordBytes.h"

std::vector<CMatch> SearchShownText(const CExploration& shown, std::span<const CWordSequence> texts,
                                    std::string_view query) {
    // Without the length test a lone "/" would pass as both opening and closing slash, and the
    // substr length would wrap below zero.
    if (query.size() >= 2 && query.front() == '/' && query.back() == '/') {
        try {
            return FindPattern(shown.Words(), texts,
                               CWordPattern::Regex(query.substr(1, query.size() - 2)));
        } catch (const CPatternError& error) {
            throw CPatternError(std::string("Not a regular expression: ") + error.what());
        }
    }
    if (query.find_first_of("*?") != std::string_view::npos) {
        // The pattern is folded by the shown text's own word rule, since it is compared with words
        // already folded that way.
        std::string folded(query);
        if (shown.Rule() == EWordRule::Unicode) {
            folded = UnicodeWordFromUtf8(folded);
        } else {
            MakeLower(folded);
        }
        return FindPattern(shown.Words(), texts, CWordPattern::Wildcard(folded));
    }
    const std::vector<std::string> phrase = WordsOf(query, shown.Rule());
    // A query of nothing but punctuation or spaces can leave no word.
    if (phrase.empty()) {
        throw CPatternError(
            "No word to search for: type a word, a phrase, a wildcard such as "
            "lov* or ?ing, or a /regular expression/.");
    }
    return FindPhrase(shown.Words(), texts, phrase);
}
