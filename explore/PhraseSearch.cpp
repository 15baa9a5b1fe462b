// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/PhraseSearch.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdio>
#include <tuple>

// Finds phrases and patterns in the texts and orders what was found. A wildcard is rewritten as a
// regular expression, so both kinds of pattern are compiled by Regex. MatchingEntries then tests
// each table entry once, and FindPattern reads the texts against those flags instead of running
// the expression at each occurrence. FindPhrase compares entry positions and needs no expression.
// SortMatches looks up neighbouring words, so it must get the words and texts that the matches
// were found in.
CWordPattern CWordPattern::Wildcard(std::string_view pattern) {
    // Every other character stands for itself, however ICU would read it.
    std::string regex;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(pattern.size());) {
        UChar32 c = 0;
        U8_NEXT(pattern.data(), i, static_cast<std::int32_t>(pattern.size()), c);
        if (c == '*') {
            regex += ".*";
        } else if (c == '?') {
            regex += '.';
        } else {
            // Escaping by code point keeps a character such as '.' from acting as an operator: it
            // becomes \x{2E}. The longest form, \x{10FFFF}, takes 10 characters and the closing
            // null. Malformed UTF-8 gives a negative c and is searched for as U+FFFD, which ICU's
            // fromUTF8 also puts in a word's text.
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "\\x{%X}",
                          static_cast<unsigned>(c < 0 ? 0xFFFD : c));
            regex += escaped;
        }
    }
    return Regex(regex);
}

CWordPattern CWordPattern::Regex(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    std::shared_ptr<const icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(icu::StringPiece(
                                       pattern.data(), static_cast<std::int32_t>(pattern.size()))),
                                   0, where, status));
    if (U_FAILURE(status)) {
        throw CPatternError(u_errorName(status));
    }
    return CWordPattern(std::move(compiled));
}

std::vector<bool> CWordPattern::MatchingEntries(const CWordTable& words) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(m_pPattern->matcher(status));
    std::vector<bool> matching(words.Entries().size(), false);
    // The status is tested before each word, so a matcher that could not be made is not used, and
    // a failed match ends the loop. The check below then raises instead of returning flags filled
    // in part.
    for (std::size_t entry = 0; entry < matching.size() && U_SUCCESS(status); ++entry) {
        const std::string_view text = words.Entries()[entry]->Text();
        const icu::UnicodeString word = icu::UnicodeString::fromUTF8(
            icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
        // The matcher refers to word without copying it, so word must live until matches has
        // returned.
        matcher->reset(word);
        matching[entry] = matcher->matches(status);
    }
    if (U_FAILURE(status)) {
        throw CPatternError(u_errorName(status));
    }
    return matching;
}

std::vector<CMatch> FindPhrase(const CWordTable& words, std::span<const CWordSequence> texts,
                               std::span<const std::string> phrase) {
    std::vector<std::uint32_t> entries;
    for (const std::string& word : phrase) {
        const std::size_t entry = words.PositionOf(word);
        if (entry == CPositionIndex::npos) {
            // A word the table lacks stands in no text, so the whole phrase has no match.
            return {};
        }
        entries.push_back(static_cast<std::uint32_t>(entry));
    }
    std::vector<CMatch> matches;
    if (entries.empty()) {
        return matches;
    }
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const CWordSequence& text = texts[t];
        // Only places where the first word stands are tried, so i starts at 1. Matches may
        // overlap: "a a" in "a a a" is found at 0 and at 1.
        for (const std::uint32_t position : text.Occurrences(entries.front())) {
            std::size_t i = 1;
            while (i < entries.size() && position + i < text.Size() &&
                   text[position + i] == entries[i]) {
                ++i;
            }
            if (i == entries.size()) {
                matches.push_back({t, position, entries.size()});
            }
        }
    }
    return matches;
}

std::vector<CMatch> FindPattern(const CWordTable& words, std::span<const CWordSequence> texts,
                                const CWordPattern& pattern) {
    const std::vector<bool> matching = pattern.MatchingEntries(words);
    std::vector<CMatch> matches;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        std::size_t position = 0;
        for (const std::uint32_t entry : texts[t]) {
            if (matching[entry]) {
                matches.push_back({t, position, 1});
            }
            ++position;
        }
    }
    return matches;
}

void SortMatches(const CWordTable& words, std::span<const CWordSequence> texts,
                 std::vector<CMatch>& matches, EMatchSort sort) {
    const auto inOrder = [](const CMatch& x, const CMatch& y) {
        return std::tie(x.text, x.position) < std::tie(y.text, y.position);
    };
    if (sort == EMatchSort::Position) {
        std::sort(matches.begin(), matches.end(), inOrder);
        return;
    }
    const int index = static_cast<int>(sort);
    // Relies on the enumerators' order, L1 to L3 being 1 to 3 and R1 to R3 being 4 to 6: L2 gives
    // 2 places, and R2 gives 5 - 3 = 2.
    const bool left = index <= static_cast<int>(EMatchSort::L3);
    const auto places =
        static_cast<std::size_t>(left ? index - static_cast<int>(EMatchSort::Position)
                                      : index - static_cast<int>(EMatchSort::L3));
    // The word the match is sorted by, or none.
    const auto key = [&](const CMatch& match) -> std::string_view {
        const CWordSequence& text = texts[match.text];
        if (left) {
            // The comparison comes first because the unsigned subtraction would wrap near the
            // text's start.
            return match.position >= places ? words.Entries()[text[match.position - places]]->Text()
                                            : std::string_view();
        }
        // Counted from the match's last word: a match of 2 words at position 4 ends at 5, so R1
        // looks at 6.
        const std::size_t at = match.position + match.length - 1 + places;
        return at < text.Size() ? words.Entries()[text[at]]->Text() : std::string_view();
    };
    std::sort(matches.begin(), matches.end(), [&](const CMatch& x, const CMatch& y) {
        const std::string_view keyX = key(x);
        const std::string_view keyY = key(y);
        return keyX != keyY ? keyX < keyY : inOrder(x, y);
    });
}
