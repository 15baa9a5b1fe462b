// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/Reports.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/ProbabilityRows.h"
#include "support/ModelGlobals.h"
#include "support/TempFile.h"
#include "words/LoadWords.h"
#include "words/Walk.h"
#include "words/WordsError.h"

namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

// "the cat saw the dog the dog saw don't-care cats the end": 12 occurrences of 7
// words; the text stream ends at 0x1A.
constexpr std::string_view kFixture =
    "The cat saw the dog.\r\nThe DOG saw don't-care cats;\r\nthe end\x1a ignored words";

class ReportsTest : public ModelTest {
protected:
    // The base class prepares first, since loading the fixture already builds a model.
    void SetUp() override {
        ModelTest::SetUp();
        Load(kFixture);
    }

    // The temporary file lasts until this function returns, by when the corpus has been read from
    // it. Loading again replaces the corpus, so references into the earlier one must not be used
    // afterwards.
    void Load(std::string_view text) {
        const TempFile file(text);
        m_corpus = LoadTexts(std::vector{file.Path()}, {}, ETextOrder::NotKept, nullptr);
    }
    const CWordTable& Words() const { return m_corpus->Words(); }

    // Calls a report function with a stream, the current words and whatever further arguments that
    // report takes: none for the summary, an order for rows and pairs, an order and a null pointer
    // for the table.
    template <class Write, class... Order>
    std::string Written(Write write, Order... order) {
        std::ostringstream out;
        write(out, Words(), order...);
        return out.str();
    }

    std::unique_ptr<CCorpus> m_corpus;
};

// The rows are in order of their text, not of their numbers: "8.3333" comes after "33.3333"
// because 8 is greater than 3 as a character. A share is the count over 12 occurrences, so 2 gives
// 16.6667.
TEST_F(ReportsTest, RowsAreTheProbabilityRowsOneALine) {
    EXPECT_EQ(Written(WriteRows, EReportOrder::Listed),
              "16.6667 - dog  (2)\n"
              "16.6667 - saw  (2)\n"
              "33.3333 - the  (4)\n"
              "8.3333 - cat  (1)\n"
              "8.3333 - cats  (1)\n"
              "8.3333 - don't-care  (1)\n"
              "8.3333 - end  (1)\n");
}

TEST_F(ReportsTest, TsvListsWordsInFirstSeenOrder) {
    EXPECT_EQ(Written(WriteTsv, EReportOrder::Listed, nullptr),
              "word\tcount\tshare\n"
              "the\t4\t33.333333\n"
              "cat\t1\t8.333333\n"
              "saw\t2\t16.666667\n"
              "dog\t2\t16.666667\n"
              "don't-care\t1\t8.333333\n"
              "cats\t1\t8.333333\n"
              "end\t1\t8.333333\n");
}

// Line breaks and full stops do not part a pair: "dog" at the end of the first line is followed by
// "the" of the next. The last word, "end", has no successor and so no line.
TEST_F(ReportsTest, PairsListEachWordsSuccessorsInFirstSeenOrder) {
    EXPECT_EQ(Written(WritePairs, EReportOrder::Listed),
              "word\tnext\tcount\n"
              "the\tcat\t1\n"
              "the\tdog\t2\n"
              "the\tend\t1\n"
              "cat\tsaw\t1\n"
              "saw\tthe\t1\n"
              "saw\tdon't-care\t1\n"
              "dog\tthe\t1\n"
              "dog\tsaw\t1\n"
              "don't-care\tcats\t1\n"
              "cats\tthe\t1\n");
}

// saw and dog both occur twice; saw comes first here because it is seen first, whereas the listed
// rows put dog before it. Among the pairs only the-dog has a count of 2, so it moves to the top
// and the others keep their order.
TEST_F(ReportsTest, ByCountPutsTheLargestFirstAndKeepsFirstSeenOrderForTies) {
    EXPECT_EQ(Written(WriteRows, EReportOrder::ByCount),
              "33.3333 - the  (4)\n"
              "16.6667 - saw  (2)\n"
              "16.6667 - dog  (2)\n"
              "8.3333 - cat  (1)\n"
              "8.3333 - don't-care  (1)\n"
              "8.3333 - cats  (1)\n"
              "8.3333 - end  (1)\n");
    EXPECT_EQ(Written(WriteTsv, EReportOrder::ByCount, nullptr),
              "word\tcount\tshare\n"
              "the\t4\t33.333333\n"
              "saw\t2\t16.666667\n"
              "dog\t2\t16.666667\n"
              "cat\t1\t8.333333\n"
              "don't-care\t1\t8.333333\n"
              "cats\t1\t8.333333\n"
              "end\t1\t8.333333\n");
    EXPECT_EQ(Written(WritePairs, EReportOrder::ByCount),
              "word\tnext\tcount\n"
              "the\tdog\t2\n"
              "the\tcat\t1\n"
              "the\tend\t1\n"
              "cat\tsaw\t1\n"
              "saw\tthe\t1\n"
              "saw\tdon't-care\t1\n"
              "dog\tthe\t1\n"
              "dog\tsaw\t1\n"
              "don't-care\tcats\t1\n"
              "cats\tthe\t1\n");
}

// Twelve words in a row make eleven neighbouring pairs; the-dog occurs twice, which leaves ten
// distinct ones.
TEST_F(ReportsTest, SummaryCountsDistinctSuccessorPairs) {
    // the-cat, the-dog (twice), the-end, cat-saw, saw-the, saw-don't-care, dog-the,
    // dog-saw, don't-care-cats, cats-the.
    EXPECT_EQ(Written(WriteSummary), "occurrences 12\ndistinct 7\npairs 10\n");
}

TEST_F(ReportsTest, AnEmptyTextHasAHeaderAndZeros) {
    // Separators alone make no word, so the reports have to cope with a total of zero occurrences
    // when they work out shares.
    Load(" ,;\n");
    EXPECT_EQ(Written(WriteRows, EReportOrder::Listed), "");
    EXPECT_EQ(Written(WriteTsv, EReportOrder::Listed, nullptr), "word\tcount\tshare\n");
    EXPECT_EQ(Written(WritePairs, EReportOrder::ByCount), "word\tnext\tcount\n");
    EXPECT_EQ(Written(WriteSummary), "occurrences 0\ndistinct 0\npairs 0\n");
}

// Makes a new generator for each call, so every walk begins with the same draws and does not
// depend on those before it.
std::string Walk(const CWordTable& words, const CWordEntry& start, std::uint64_t length) {
    CRandom random;
    std::ostringstream out;
    WriteWalk(out, words, start, length, random);
    return out.str();
}

TEST_F(ReportsTest, AWalkFollowsTheDrawsAndStopsWhereNoWordFollows) {
    // Draws 41, 18467, 6334, 26500, 19169: the successors of "the" are cat 1, dog 2
    // and end 1, so 41 takes cat and 26500 (r = 0.81) takes end, which nothing follows.
    const CWordEntry& first = WalkStart(Words(), std::nullopt, "'fixture'");
    EXPECT_EQ(first.Text(), "the");
    // The length is an upper limit: the walk ends after five words because nothing follows "end".
    // With a length of 1 the start alone is printed.
    EXPECT_EQ(Walk(Words(), first, 100), "the cat saw the end\n");
    EXPECT_EQ(Walk(Words(), first, 3), "the cat saw\n");
    EXPECT_EQ(Walk(Words(), first, 1), "the\n");
    // From dog (the 1, saw 1): 41 takes the, 18467 (r = 0.56) takes dog.
    EXPECT_EQ(Walk(Words(), WalkStart(Words(), "dog", "'fixture'"), 5), "dog the dog the end\n");
}

TEST_F(ReportsTest, AWalkNeedsAStartInTheText) {
    EXPECT_THAT([&] { WalkStart(Words(), "zebra", "'fixture'"); },
                ThrowsMessage<CWordsError>(StrEq("the word 'zebra' does not occur in 'fixture'")));
    // Without a start word the first word of the text would serve, so an empty text needs a
    // message of its own. The last argument is put into the messages as it stands, quotes
    // included.
    Load("");
    EXPECT_THAT([&] { WalkStart(Words(), std::nullopt, "standard input"); },
                ThrowsMessage<CWordsError>(StrEq("standard input holds no words to walk")));
}

}  // namespace
