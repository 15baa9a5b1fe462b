// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Provenance.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "explore/Corpus.h"
#include "explore/DrawExploration.h"
#include "support/ReferenceModel.h"
#include "support/SeveralTexts.h"

namespace {

using TextSet = std::vector<std::uint32_t>;

// Which texts each word and each pairing occur in, read plainly from the sequences.
struct NaiveProvenance {
    // A set holds a text once however often the word recurs in it, and keeps the text numbers
    // ascending.
    std::map<std::uint32_t, std::set<std::uint32_t>> words;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::set<std::uint32_t>> pairings;

    explicit NaiveProvenance(const std::vector<CWordSequence>& sequences) {
        for (std::uint32_t t = 0; t < sequences.size(); ++t) {
            const CWordSequence& sequence = sequences[t];
            for (std::size_t i = 0; i < sequence.Size(); ++i) {
                words[sequence[i]].insert(t);
                // A text's last word has no follower, so no pairing reaches into the next text.
                if (i + 1 < sequence.Size()) {
                    pairings[{sequence[i], sequence[i + 1]}].insert(t);
                }
            }
        }
    }
};

// The set's ascending order carries over, so comparing with TextsOf also requires its texts in
// ascending order without repeats.
TextSet Sorted(const std::set<std::uint32_t>& texts) {
    return {texts.begin(), texts.end()};
}

TEST(ProvenanceTest, EveryWordAndPairingIsFoundInTheTextsThatHaveIt) {
    // Empty texts among them, a frequent word beside a rare one, and pairings that
    // never occur.
    for (std::uint32_t run = 0; run < 6; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // The number of texts grows with the run, from 3 to 3 + 5 * 7 = 38.
        const Texts texts = GeneratedTexts(run, 3 + static_cast<int>(run) * 7, 12, 60);
        CWordTable table;
        std::vector<CWordSequence> sequences;
        AddTexts(table, texts, false, &sequences);
        const CProvenance provenance(sequences, table.Entries().size());
        const NaiveProvenance naive(sequences);
        const auto entries = static_cast<std::uint32_t>(table.Entries().size());
        for (std::uint32_t a = 0; a < entries; ++a) {
            // at() throws for a word the plain reading never saw, so an entry in the table that
            // occurs in no text also fails.
            EXPECT_EQ(provenance.TextsOf(a), Sorted(naive.words.at(a))) << a;
            for (std::uint32_t b = 0; b < entries; ++b) {
                // find is used because operator[] would add an empty set for each pairing asked
                // about.
                const auto found = naive.pairings.find({a, b});
                EXPECT_EQ(provenance.TextsOf(CPairing{a, b}),
                          found != naive.pairings.end() ? Sorted(found->second) : TextSet{})
                    << a << " " << b;
            }
        }
        std::size_t words = 0;
        for (const CWordSequence& sequence : sequences) {
            words += sequence.Size();
        }
        // The size depends on words, entries and texts, not on how many pairings there are: 10
        // words, 4 entries and 3 texts give 4 * (10 + 5 + 4) = 76 bytes.
        EXPECT_EQ(provenance.Bytes(), 4 * (words + entries + 1 + sequences.size() + 1));
    }
}

// The companion's way to a folder of texts, one corpus read text by text; each text's
// first word pairs with nothing before it.
TEST(ProvenanceTest, SeventyThousandTinyTextsMakeOneModelAsTheyDoTextByText) {
    constexpr int kTexts = 70'000;
    const Texts texts = GeneratedTexts(35, kTexts, 400, 4);
    CCorpus corpus(CReadOptions{}, "0");
    for (std::size_t t = 0; t < texts.size(); ++t) {
        // The constructor has already opened text 0 under its name, so BeginText is called from
        // the second text on; calling it for the first would leave an extra empty text in front.
        if (t > 0) {
            corpus.BeginText(std::to_string(t));
        }
        for (const std::string& word : texts[t]) {
            corpus.AddWord(word, nullptr);
        }
    }
    ASSERT_EQ(corpus.Words().TextCount(), kTexts);
    EXPECT_EQ(FirstTextsFault(corpus.Words(), texts), "");
    const ReferenceModel reference(texts);
    const CProvenance& provenance = corpus.Provenance();
    const CWordTable& words = corpus.Words();
    std::size_t checked = 0;
    // Goes through the pairings that occur, not every pair of words as the test above does, which
    // keeps the work in bounds for this vocabulary.
    for (const auto& [pairing, in] : reference.texts) {
        const auto previous = static_cast<std::uint32_t>(words.PositionOf(pairing.first));
        const auto next = static_cast<std::uint32_t>(words.PositionOf(pairing.second));
        EXPECT_EQ(provenance.TextsOf(CPairing{previous, next}), TextSet(in.begin(), in.end()))
            << pairing.first << " " << pairing.second;
        ++checked;
    }
    // Shows that the loop really compared something, since an empty reference would pass unseen.
    EXPECT_GT(checked, 1000u);
}

TEST(ProvenanceTest, TextsPastTheEighthShareOneColourApartFromTheEight) {
    const std::set<COLORREF> eight = {TextColour(0), TextColour(1), TextColour(2), TextColour(3),
                                      TextColour(4), TextColour(5), TextColour(6), TextColour(7)};
    // A set drops repeats, so a size of 8 means the first eight colours all differ.
    EXPECT_EQ(eight.size(), 8u);
    EXPECT_EQ(eight.count(TextColour(8)), 0u);
    // Runs from just past the shared colour's first text to MAX_TEXTS - 1, the highest number when
    // texts count from 0.
    for (const int text : {9, 40, 65'535, CWordTable::MAX_TEXTS - 1}) {
        EXPECT_EQ(TextColour(text), TextColour(8)) << text;
    }
}

}  // namespace
