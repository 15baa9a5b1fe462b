// SPDX-License-Identifier: GPL-3.0-or-later
// Phrases, wildcards and regular expressions against plain scans, and each sort.
#include "explore/PhraseSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "explore/Contexts.h"
#include "support/MeasureModel.h"
#include "support/ModelGlobals.h"

namespace {

using Place = std::tuple<std::size_t, std::size_t, std::size_t>;

// Reduces matches to text, position and length in the order given, so comparing with a reference
// list checks the order as well as the places.
std::vector<Place> Places(const std::vector<CMatch>& matches) {
    std::vector<Place> places;
    for (const CMatch& match : matches) {
        places.emplace_back(match.text, match.position, match.length);
    }
    return places;
}

// Every place where the words of phrase stand one after the other in one text.
std::vector<Place> ReferencePhrase(const Texts& texts, const std::vector<std::string>& phrase) {
    std::vector<Place> places;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        // The length is added to p, not taken from the text's size: with unsigned numbers, a
        // three-word phrase in an empty text would otherwise give a huge bound and read past the
        // end.
        for (std::size_t p = 0; p + phrase.size() <= texts[t].size(); ++p) {
            if (std::equal(phrase.begin(), phrase.end(), texts[t].begin() + static_cast<long>(p))) {
                places.emplace_back(t, p, phrase.size());
            }
        }
    }
    return places;
}

// Every word that regex matches whole.
std::vector<Place> ReferenceRegex(const Texts& texts, const std::regex& regex) {
    std::vector<Place> places;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        for (std::size_t p = 0; p < texts[t].size(); ++p) {
            // regex_match has to use up the whole word, where regex_search would accept a part of
            // it.
            if (std::regex_match(texts[t][p], regex)) {
                places.emplace_back(t, p, 1);
            }
        }
    }
    return places;
}

class PhraseSearchTest : public ModelTest {};

TEST_F(PhraseSearchTest, PhrasesAreFoundWithinOneTextOnly) {
    // A text of three words and an empty one stand between the longer ones, so text numbers and
    // boundaries are tested along with the phrases.
    const MeasureModel model(ZipfTexts({2000, 3, 0, 900}, 30));
    const auto& first = model.texts[0];
    for (std::size_t length = 1; length <= 3; ++length) {
        // 1997 + 3 = 2000, so the longest phrase from there ends on the first text's last word.
        for (const std::size_t from : {0u, 10u, 1997u}) {
            const std::vector<std::string> phrase(first.begin() + static_cast<long>(from),
                                                  first.begin() + static_cast<long>(from + length));
            EXPECT_EQ(Places(FindPhrase(*model.words, model.sequences, phrase)),
                      ReferencePhrase(model.texts, phrase));
        }
    }
    // The last word of one text and the first of the next make no phrase.
    const MeasureModel cut({{"x", "y"}, {"z", "x"}, {"y", "q"}});
    EXPECT_EQ(Places(FindPhrase(*cut.words, cut.sequences, std::vector<std::string>{"y", "z"})),
              std::vector<Place>{});
    // The second text ends in x and the third begins with y, yet the only match is the pair inside
    // the first text.
    EXPECT_EQ(Places(FindPhrase(*cut.words, cut.sequences, std::vector<std::string>{"x", "y"})),
              (std::vector<Place>{{0, 0, 2}}));
    // A word that occurs in no text gives an empty result, not an error.
    EXPECT_EQ(Places(FindPhrase(*cut.words, cut.sequences, std::vector<std::string>{"x", "no"})),
              std::vector<Place>{});
}

TEST_F(PhraseSearchTest, WildcardsAndRegularExpressionsMatchWholeWords) {
    const MeasureModel model(ZipfTexts({3000, 200}, 400));
    const std::pair<std::string, std::string> patterns[] = {
        // wildcard, the same as a regular expression
        {"a*", "a.*"}, {"?b*", ".b.*"}, {"*e", ".*e"},
        {"??", ".."},  {"*", ".*"},     {"*a*e*", ".*a.*e.*"},
    };
    for (const auto& [wildcard, regex] : patterns) {
        SCOPED_TRACE(wildcard);
        const auto expected = ReferenceRegex(model.texts, std::regex(regex));
        // Keeps the comparison from passing on two empty or nearly empty lists.
        EXPECT_GT(expected.size(), 10u);
        EXPECT_EQ(
            Places(FindPattern(*model.words, model.sequences, CWordPattern::Wildcard(wildcard))),
            expected);
        EXPECT_EQ(Places(FindPattern(*model.words, model.sequences, CWordPattern::Regex(regex))),
                  expected);
    }
    // Whole-word matching must hold for both branches. If the start were tied only to the first
    // and the end only to the second, a longer word ending in zz would match.
    EXPECT_EQ(Places(FindPattern(*model.words, model.sequences, CWordPattern::Regex("[a-c]+|zz"))),
              ReferenceRegex(model.texts, std::regex("[a-c]+|zz")));
}

TEST_F(PhraseSearchTest, AWildcardCountsCodePointsAndTakesEverythingElseLiterally) {
    const MeasureModel model({{"ñing", "xing", "ing", "lové", "love", "lov", "a.c", "abc", "a+"}});
    const auto found = [&](const CWordPattern& pattern) {
        std::vector<std::string> words;
        for (const CMatch& match : FindPattern(*model.words, model.sequences, pattern)) {
            // A match holds a position, so the word is read back through the sequence; the results
            // therefore come in text order, and the expected lists below depend on that.
            words.push_back(model.Word(model.sequences[0][match.position]));
        }
        return words;
    };
    // The accented letter takes two bytes in UTF-8 but counts as one character for the question
    // mark. The bare ing is left out, since the mark must stand for exactly one.
    EXPECT_EQ(found(CWordPattern::Wildcard("?ing")), (std::vector<std::string>{"ñing", "xing"}));
    EXPECT_EQ(found(CWordPattern::Wildcard("lov?")), (std::vector<std::string>{"lové", "love"}));
    // Unlike the question mark, the star may stand for nothing, so lov itself matches.
    EXPECT_EQ(found(CWordPattern::Wildcard("lov*")),
              (std::vector<std::string>{"lové", "love", "lov"}));
    EXPECT_EQ(found(CWordPattern::Wildcard("a.c")), std::vector<std::string>{"a.c"});
    EXPECT_EQ(found(CWordPattern::Wildcard("a+")), std::vector<std::string>{"a+"});
    // As a regular expression the same pattern also finds abc, since the dot there takes any
    // character.
    EXPECT_EQ(found(CWordPattern::Regex("a.c")), (std::vector<std::string>{"a.c", "abc"}));
    // Anchored: a part of a word is no match.
    EXPECT_EQ(found(CWordPattern::Regex("in")), std::vector<std::string>{});
    // A bad pattern is refused when it is built, before any search: here an open group, and below
    // a star with nothing to repeat.
    EXPECT_THROW(CWordPattern::Regex("lov(e"), CPatternError);
    EXPECT_THROW(CWordPattern::Regex("*x"), CPatternError);
}

TEST_F(PhraseSearchTest, EachSortOrdersByTheWordThatManyPlacesAwayThenByPlace) {
    const MeasureModel model(ZipfTexts({1500, 2, 600}, 25));
    // The commonest pair of the first text, and its first word alone.
    std::map<std::vector<std::string>, int> pairs;
    // Written as p + 1 < size so that the last word, which has no follower, starts no pair.
    for (std::size_t p = 0; p + 1 < model.texts[0].size(); ++p) {
        ++pairs[{model.texts[0][p], model.texts[0][p + 1]}];
    }
    const std::vector<std::string> pair =
        std::max_element(pairs.begin(), pairs.end(), [](auto& x, auto& y) {
            return x.second < y.second;
        })->first;
    // The pair's first word occurs at least as often as the pair, so both phrases have enough
    // matches to sort.
    const std::vector<std::string> phrase = {pair[0]};
    const std::pair<EMatchSort, int> sorts[] = {{EMatchSort::L1, -1}, {EMatchSort::L2, -2},
                                                {EMatchSort::L3, -3}, {EMatchSort::R1, 1},
                                                {EMatchSort::R2, 2},  {EMatchSort::R3, 3}};
    for (const auto& words : {phrase, pair}) {
        for (const auto& [sort, offset] : sorts) {
            SCOPED_TRACE(offset);
            std::vector<CMatch> matches = FindPhrase(*model.words, model.sequences, words);
            ASSERT_GT(matches.size(), 10u);
            // The word that far from the phrase's first word (left) or last (right).
            const auto key = [&](const CMatch& m) {
                // Signed, because a left offset can go below 0. A match at 5 of length 2 looks at
                // 5 + 1 + 1 = 7 for R1 and at 5 - 1 = 4 for L1.
                const long at = static_cast<long>(m.position) +
                                (offset > 0 ? static_cast<long>(m.length) - 1 : 0) + offset;
                const auto& text = model.texts[m.text];
                // Where the offset leaves the text the key is an empty string, which sorts before
                // every word. Text and position follow it, so equal words keep text order and no
                // two keys are the same.
                return std::tuple(at >= 0 && at < static_cast<long>(text.size())
                                      ? text[static_cast<std::size_t>(at)]
                                      : std::string(),
                                  m.text, m.position);
            };
            std::vector<std::tuple<std::string, std::size_t, std::size_t>> expected;
            for (const CMatch& m : matches) {
                expected.push_back(key(m));
            }
            std::sort(expected.begin(), expected.end());
            SortMatches(*model.words, model.sequences, matches, sort);
            std::vector<std::tuple<std::string, std::size_t, std::size_t>> got;
            for (const CMatch& m : matches) {
                got.push_back(key(m));
            }
            EXPECT_EQ(got, expected);
            // Sorting by position after each other sort must bring back the order of the plain
            // scan, which also shows that no match was lost or doubled.
            SortMatches(*model.words, model.sequences, matches, EMatchSort::Position);
            EXPECT_EQ(Places(matches), ReferencePhrase(model.texts, words));
        }
    }
}

TEST_F(PhraseSearchTest, APhraseInContextIsBracketedWhole) {
    const MeasureModel model({{"one", "two", "three", "four", "five"}});
    // The last three arguments are the position, the words of context on each side and the phrase
    // length: from 1, one word around, three in brackets.
    EXPECT_EQ(ContextText(ContextAt(*model.words, model.sequences[0], 1, 1, 3)),
              "page 1, line 1: one [two three four] five");
    // Eight words of context are asked for but only three stand before the phrase and none after,
    // so the context stops at the text's ends.
    EXPECT_EQ(ContextText(ContextAt(*model.words, model.sequences[0], 3, 8, 2)),
              "page 1, line 1: one two three [four five]");
}

}  // namespace
