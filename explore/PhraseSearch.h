// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/regex.h>

#include "model/WordSequence.h"
#include "model/WordTable.h"

// A pattern that is not one, with ICU's reason.
class CPatternError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A pattern over single words, matched against the whole of a word's text.
class CWordPattern {
public:
    // * any run of characters, ? any one; a character is a code point, not a byte.
    static CWordPattern Wildcard(std::string_view pattern);
    // An ICU regular expression, anchored at both ends of the word. Raises CPatternError.
    static CWordPattern Regex(std::string_view pattern);

    // By entry position: whether the entry's text matches.
    std::vector<bool> MatchingEntries(const CWordTable& words) const;

private:
    explicit CWordPattern(std::shared_ptr<const icu::RegexPattern> pattern)
        : m_pPattern(std::move(pattern)) {}

    std::shared_ptr<const icu::RegexPattern> m_pPattern;
};

// Where something searched for stands: its first word's position in a text, and the
// words it takes.
struct CMatch {
    std::size_t text;
    std::size_t position;
    std::size_t length;
};

// Every occurrence of the words of phrase (folded as the text's words are), one after
// the other within one text, in text order.
std::vector<CMatch> FindPhrase(const CWordTable& words, std::span<const CWordSequence> texts,
                               std::span<const std::string> phrase);
// Every word that matches pattern, in text order.
std::vector<CMatch> FindPattern(const CWordTable& words, std::span<const CWordSequence> texts,
                                const CWordPattern& pattern);

// How matches are ordered: in text order, or by the word one to three places left of
// the match (L1 to L3) or right of it (R1 to R3), by that word's bytes (none, at a
// text's edge, first), then in text order.
enum class EMatchSort { Position, L1, L2, L3, R1, R2, R3 };

void SortMatches(const CWordTable& words, std::span<const CWordSequence> texts,
                 std::vector<CMatch>& matches, EMatchSort sort);
