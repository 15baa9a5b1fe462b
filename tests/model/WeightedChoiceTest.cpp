// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/Random.h"
#include "model/WordEntry.h"
#include "support/GeneratedText.h"
#include "support/ModelGlobals.h"

namespace {

// Checks how a random draw is turned into one neighbour of a word, weighted by how often each
// neighbour was counted. The generator is tested first on its own, for its exact sequence and its
// range. The fixture then builds entries with chosen link counts and puts every possible draw
// through NeighbourForDraw, so shares are compared exactly and not statistically. The last tests
// cover PickNeighbour, which takes its draw from a generator, and require that it moves that
// generator on by one draw per call.
TEST(RandomTest, FirstDrawsFromSeedOne) {
    CRandom random;
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) {
        draws.push_back(random.Next());
    }
    EXPECT_THAT(draws, ::testing::ElementsAre(41, 18467, 6334, 26500, 19169, 15724, 11478, 29358));
}

// The seed is fixed, so the result is the same on each run. With 32768 possible values, 1 << 20
// draws average 32 for each, enough to meet both ends.
TEST(RandomTest, DrawsStayInRangeAndReachBothEnds) {
    CRandom random;
    int lowest = CRandom::MAX_DRAW;
    int highest = 0;
    for (int i = 0; i < 1 << 20; ++i) {
        const int draw = random.Next();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, CRandom::MAX_DRAW);
        lowest = std::min(lowest, draw);
        highest = std::max(highest, draw);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, CRandom::MAX_DRAW);
}

// An entry whose successor list holds the given targets with the given counts.
class WeightedChoiceTest : public ModelTest {
protected:
    // Links are made in the order given, and a count of n is reached by n calls of AddLink on the
    // same target. That order matters to the tests, because shares are laid out along the draws
    // from the first link to the last.
    CWordEntry& EntryWithSuccessors(const std::vector<std::pair<std::string, int>>& links) {
        CWordEntry& entry = Make("word");
        for (const auto& [text, count] : links) {
            CWordEntry& target = Make(text);
            for (int i = 0; i < count; ++i) {
                entry.AddLink(&target, LINK_SUCC);
            }
        }
        return entry;
    }

    // Each call makes a new entry, even for a text used before in the same test. Entries are held
    // by pointer, so the references handed out stay valid while m_entries grows.
    CWordEntry& Make(const std::string& text) {
        return *m_entries.emplace_back(std::make_unique<CWordEntry>(text, nullptr, m_context));
    }

    // How many of the 32768 draws choose each target; "" counts the draws that choose none.
    static std::map<std::string, int> Shares(const CWordEntry& entry) {
        std::map<std::string, int> shares;
        for (int draw = 0; draw <= CRandom::MAX_DRAW; ++draw) {
            const CWordEntry* chosen = entry.NeighbourForDraw(LINK_SUCC, draw);
            ++shares[chosen != nullptr ? chosen->GetText() : ""];
        }
        return shares;
    }

    static std::vector<std::pair<std::string, int>> EqualLinks(int n) {
        std::vector<std::pair<std::string, int>> links;
        for (int i = 0; i < n; ++i) {
            links.emplace_back(NumberedWord(i), 1);
        }
        return links;
    }

    // Declared before m_entries so that it is destroyed after them: the entries are built on this
    // context.
    CWordContext m_context;
    std::vector<std::unique_ptr<CWordEntry>> m_entries;
};

// With counts 2, 1 and 1 the running sums are 0.5, 0.75 and 1. A draw is taken as a fraction of
// 32767: 16383 / 32767 is just below 0.5 and gives "cat", 16384 / 32767 is just above it and gives
// "dog". In the same way 24575 is the last draw below 0.75. The shares are therefore 16384, 8192
// and 8192 draws.
TEST_F(WeightedChoiceTest, WorkedExampleDraws) {
    const CWordEntry& entry = EntryWithSuccessors({{"cat", 2}, {"dog", 1}, {"end", 1}});
    const std::vector<std::pair<int, std::string>> cases{
        {0, "cat"},     {41, "cat"},    {16383, "cat"}, {16384, "dog"},
        {24575, "dog"}, {24576, "end"}, {32767, "end"},
    };
    for (const auto& [draw, expected] : cases) {
        const CWordEntry* chosen = entry.NeighbourForDraw(LINK_SUCC, draw);
        ASSERT_NE(chosen, nullptr) << draw;
        EXPECT_EQ(chosen->Text(), expected) << "draw " << draw;
    }
    EXPECT_EQ(Shares(entry),
              (std::map<std::string, int>{{"cat", 16384}, {"dog", 8192}, {"end", 8192}}));
}

// The draw 41 lies in the range 0 to 16383 of "cat", and 18467 in the range 16384 to 24575 of
// "dog".
TEST_F(WeightedChoiceTest, FirstCallsOfARunDrawFortyOneThenEighteenFourSixtySeven) {
    const CWordEntry& entry = EntryWithSuccessors({{"cat", 2}, {"dog", 1}, {"end", 1}});
    CRandom run;
    EXPECT_EQ(entry.PickNeighbour(LINK_SUCC, run)->Text(), "cat");
    EXPECT_EQ(entry.PickNeighbour(LINK_SUCC, run)->Text(), "dog");
}

TEST_F(WeightedChoiceTest, EqualLinksShareTheDrawsAndTiesGoToTheEarlierLink) {
    // The draw that lands exactly on a running sum chooses the link whose share ends there.
    EXPECT_EQ(Shares(EntryWithSuccessors(EqualLinks(3))),
              (std::map<std::string, int>{{"w0", 10923}, {"w1", 10922}, {"w2", 10923}}));

    // A tenth of the range is 3276.7 draws, so whole shares alternate between 3276 and 3277.
    // Reading "" with at() makes the test fail if no draw missed.
    const std::map<std::string, int> ten = Shares(EntryWithSuccessors(EqualLinks(10)));
    EXPECT_EQ(ten.at(""), 1) << "the draw 32767 falls past a sum of 0.9999999999999999";
    EXPECT_EQ(EntryWithSuccessors(EqualLinks(10)).NeighbourForDraw(LINK_SUCC, CRandom::MAX_DRAW),
              nullptr);
    for (int i = 0; i < 10; ++i) {
        const int share = ten.at(NumberedWord(i));
        EXPECT_TRUE(share == 3276 || share == 3277) << i << ": " << share;
    }
}

// Adding 1.0 / n up n times in floating point ends just below 1 for the listed n and reaches 1 for
// the others. The top draw stands for exactly 1, so it passes the end of the list in the first
// case and takes the last link in the second. The draw before it, 32766 / 32767, lies much further
// below 1 than the rounding error, so it finds a link.
TEST_F(WeightedChoiceTest, OnlyTheTopDrawCanMissAndOnlyForListsWhoseSumEndsBelowOne) {
    const std::set<int> endsBelowOne{6,  7,  10, 13, 14, 15, 19, 22, 23, 24, 26,
                                     27, 28, 29, 30, 31, 33, 37, 38, 44, 46};
    for (int n = 1; n < 50; ++n) {
        const CWordEntry& entry = EntryWithSuccessors(EqualLinks(n));
        const CWordEntry* top = entry.NeighbourForDraw(LINK_SUCC, CRandom::MAX_DRAW);
        if (endsBelowOne.contains(n)) {
            EXPECT_EQ(top, nullptr) << "n = " << n;
        } else {
            ASSERT_NE(top, nullptr) << "n = " << n;
            EXPECT_EQ(top->Text(), NumberedWord(n - 1)) << "n = " << n;
        }
        ASSERT_NE(entry.NeighbourForDraw(LINK_SUCC, CRandom::MAX_DRAW - 1), nullptr) << "n = " << n;
        EXPECT_EQ(entry.NeighbourForDraw(LINK_SUCC, 0)->Text(), "w0");
    }
}

// Two counts on the same target make one link with a share of 2 / 2, exactly 1, so even the top
// draw finds it.
TEST_F(WeightedChoiceTest, OneLinkIsAlwaysChosenEvenALinkToItself) {
    CWordEntry& entry = Make("very");
    entry.AddLink(&entry, LINK_PRED);
    entry.AddLink(&entry, LINK_PRED);
    for (int draw = 0; draw <= CRandom::MAX_DRAW; ++draw) {
        ASSERT_EQ(entry.NeighbourForDraw(LINK_PRED, draw), &entry) << draw;
    }
}

// The entry has successors but no predecessors, so the first call has nothing to choose and must
// still use up a draw. The second generator is advanced by hand once per call; the two agree on
// their next draw only if both have moved equally far.
TEST_F(WeightedChoiceTest, EveryCallTakesExactlyOneDrawEvenFromAnEmptyList) {
    const CWordEntry& entry = EntryWithSuccessors({{"cat", 1}});
    CRandom run;
    CRandom expected;
    EXPECT_EQ(entry.PickNeighbour(LINK_PRED, run), nullptr);
    expected.Next();
    EXPECT_NE(entry.PickNeighbour(LINK_SUCC, run), nullptr);
    expected.Next();
    EXPECT_EQ(run.Next(), expected.Next());
}

TEST_F(WeightedChoiceTest, WithoutAGeneratorTheProcessSequenceIsUsed) {
    const CWordEntry& entry = EntryWithSuccessors({{"cat", 1}});
    // A copy taken before the call, so that it can be stepped separately and then compared with
    // the process-wide generator.
    CRandom expected = ProcessRandom();
    EXPECT_EQ(entry.PickNeighbour(LINK_PRED), nullptr);
    expected.Next();
    EXPECT_EQ(ProcessRandom().Next(), expected.Next());
}

}  // namespace
