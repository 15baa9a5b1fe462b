// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ProbabilityRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ModelGlobals.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Pins the text form and the order of the rows that show each word's share of a text. Tests add
// words to one table through Add, then either format a single entry with RowOf or list the whole
// table with ProbabilityRows. The shares depend on the table's running total, so all words must be
// added before a row is read.
class ProbabilityRowsTest : public ModelTest {
protected:
    // Adds count occurrences of word, after the words added before.
    void Add(const std::string& word, int count) {
        for (int i = 0; i < count; ++i) {
            m_words.AddOccurrence(word, nullptr);
        }
    }
    // Precondition: word has been added, since the entry found is dereferenced without a check.
    std::string RowOf(const std::string& word) const {
        return ProbabilityRow(*m_words.FindEntry(word));
    }

    CWordTable m_words;
};

TEST_F(ProbabilityRowsTest, FormatsShareTextAndCount) {
    Add("the", 12);
    Add("don't", 1);
    Add("filler", 387);
    // The total is a round 400 so that the shares are exact: 12 x 100 / 400 = 3 and 1 x 100 / 400
    // = 0.25.
    ASSERT_EQ(m_words.Total(), 400);
    EXPECT_EQ(RowOf("the"), "3.0000 - the  (12)");
    EXPECT_EQ(RowOf("don't"), "0.2500 - don't  (1)");
    EXPECT_EQ(RowOf("filler"), "96.7500 - filler  (387)");
}

TEST_F(ProbabilityRowsTest, RoundsToFourDecimals) {
    Add("a", 1);
    Add("two", 2);
    EXPECT_EQ(RowOf("a"), "33.3333 - a  (1)");
    EXPECT_THAT(RowOf("two"), StartsWith("66.6667 - "));
}

TEST_F(ProbabilityRowsTest, OneWordHoldsTheWholeText) {
    Add("hello", 1);
    EXPECT_THAT(ProbabilityRows(m_words), ElementsAre("100.0000 - hello  (1)"));
}

TEST_F(ProbabilityRowsTest, AnEmptyTableHasNoRows) {
    EXPECT_THAT(ProbabilityRows(m_words), IsEmpty());
}

TEST_F(ProbabilityRowsTest, RowsAreOrderedByTheirBytesNotByShare) {
    // Shares of 10 and 9 percent, and two equal shares ordered by their words.
    Add("nine", 9);
    Add("ten", 10);
    Add("zeta", 1);
    Add("alpha", 1);
    Add("rest", 79);
    // Rows compare as text: '.' sorts before '0', so "1.0000" comes before "10.0000", and "9.0000"
    // comes last although 9 percent is less than 10.
    EXPECT_THAT(ProbabilityRows(m_words),
                ElementsAre("1.0000 - alpha  (1)", "1.0000 - zeta  (1)", "10.0000 - ten  (10)",
                            "79.0000 - rest  (79)", "9.0000 - nine  (9)"));
}

TEST(SharePercentTest, AHundredfoldBeyond32BitsKeepsItsShare) {
    // 30,000,000 x 100 does not fit in 32 bits.
    EXPECT_EQ(SharePercent(30'000'000, 60'000'000), 50.0);
    EXPECT_EQ(SharePercent(2'147'483'647, 2'147'483'647), 100.0);
    EXPECT_EQ(SharePercent(12, 400), 3.0);
}

}  // namespace
