// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/StopWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MeasureModel.h"
#include "support/ModelGlobals.h"

namespace {

// Checks which entries of a word table CStopWords picks, once from a written list and once by
// frequency. Each test builds a MeasureModel from words, takes the stop words from its table, and
// asks Contains with the entry number that Entry gives for a word. A list thus speaks of entries
// and not of spellings, so a word without an entry cannot be in it.
class StopWordsTest : public ModelTest {};

TEST_F(StopWordsTest, AListIsFoldedByTheRuleAndWordsNotInTheTextAreDropped) {
    const MeasureModel model({{"the", "cat", "don't", "été", "sat"}});
    const CStopWords none;
    EXPECT_TRUE(none.Empty());
    EXPECT_FALSE(none.Contains(model.Entry("the")));

    // The blank line, the spaces and the CR count for nothing, and zebra has no entry, so 3 of the
    // 4 words stay.
    const auto stop =
        CStopWords::FromList(*model.words, "THE\n\n  Cat  \r\nzebra\ndon't\n", EWordRule::Bytes);
    EXPECT_EQ(stop.Size(), 3u);
    EXPECT_TRUE(stop.Contains(model.Entry("the")));
    EXPECT_TRUE(stop.Contains(model.Entry("cat")));
    EXPECT_TRUE(stop.Contains(model.Entry("don't")));
    EXPECT_FALSE(stop.Contains(model.Entry("sat")));
    // Under Unicode letters "ÉTÉ" folds to the text's "été"; the byte rule cuts it apart.
    EXPECT_TRUE(
        CStopWords::FromList(*model.words, "ÉTÉ", EWordRule::Unicode).Contains(model.Entry("été")));
    EXPECT_TRUE(CStopWords::FromList(*model.words, "ÉTÉ", EWordRule::Bytes).Empty());
}

TEST_F(StopWordsTest, AutomaticTakesTheMostFrequentWithTiesInFirstSeenOrder) {
    // Counts: c 3, then a, b and d 2 each, e 1.
    const MeasureModel model({{"a", "b", "c", "c", "d", "a", "b", "c", "d", "e"}});
    // c comes first with 3; a, b and d tie at 2 for the two places left, and d, seen last of them,
    // loses.
    const auto top = CStopWords::MostFrequent(*model.words, 3);
    EXPECT_EQ(top.Size(), 3u);
    for (const char* word : {"c", "a", "b"}) {
        EXPECT_TRUE(top.Contains(model.Entry(word))) << word;
    }
    EXPECT_FALSE(top.Contains(model.Entry("d")));
    // Fewer words than asked for: every one of them.
    EXPECT_EQ(CStopWords::MostFrequent(*model.words).Size(), 5u);

    const MeasureModel large(ZipfTexts({20000}, 500));
    const auto fifty = CStopWords::MostFrequent(*large.words);
    EXPECT_EQ(fifty.Size(), CStopWords::AUTOMATIC);
    std::uint32_t leastKept = UINT32_MAX;
    std::uint32_t mostLeft = 0;
    for (std::uint32_t entry = 0; entry < large.words->Entries().size(); ++entry) {
        const std::uint32_t count = large.words->Entries()[entry]->Count();
        (fifty.Contains(entry) ? leastKept : mostLeft) =
            fifty.Contains(entry) ? std::min(leastKept, count) : std::max(mostLeft, count);
    }
    // Equal counts may fall on both sides of the cut, so the two may be equal.
    EXPECT_GE(leastKept, mostLeft);
}

}  // namespace
