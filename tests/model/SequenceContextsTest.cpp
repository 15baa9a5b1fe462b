// SPDX-License-Identifier: GPL-3.0-or-later
// The neighbours of sequences of two and three words, against the plain reference.
#include "model/SequenceContexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include "support/ModelGlobals.h"
#include "support/ReferenceModel.h"
#include "support/SeveralTexts.h"

namespace {

class SequenceContextsTest : public ModelTest {
protected:
    // Counts texts into the table, BeginText between them, and their sequences.
    void Count(const Texts& texts) {
        m_table.Clear();
        m_sequences.clear();
        AddTexts(m_table, texts, true, &m_sequences);
    }

    CWordTable m_table;
    std::vector<CWordSequence> m_sequences;
};

TEST_F(SequenceContextsTest, SmallTextsMatchTheReference) {
    // Repeats within a text and across texts; texts that end where another begins,
    // whose joins must not count; texts too short for a sequence; none at all.
    const Texts cases[] = {
        {},
        {Split("a")},
        {Split("a b")},
        {Split("a b a b a b c")},
        {Split("a b c a b d a b c a b")},
        {Split("a b c"), Split("c a b"), Split("b c a b c")},
        {Split("x y"), {}, Split("y x y x"), Split("x")},
        {Split("a a a a a"), Split("a a b a a")},
    };
    for (const Texts& texts : cases) {
        Count(texts);
        for (int n : {2, 3}) {
            SCOPED_TRACE(std::to_string(texts.size()) + " texts, n = " + std::to_string(n));
            const auto pointers = PointersTo(m_sequences);
            const CSequenceContexts contexts(n, pointers);
            EXPECT_EQ(contexts.Length(), n);
            EXPECT_EQ(FirstContextsFault(contexts, m_table, texts), "");
        }
    }
}

TEST_F(SequenceContextsTest, GeneratedTextsMatchTheReference) {
    for (std::uint32_t run = 0; run < 3; ++run) {
        // Few words, so that most sequences recur with several neighbours.
        const Texts texts = GeneratedTexts(100 + run, 1 + static_cast<int>(run) * 3, 12, 3000);
        Count(texts);
        for (int n : {2, 3}) {
            SCOPED_TRACE("run " + std::to_string(run) + ", n = " + std::to_string(n));
            const auto pointers = PointersTo(m_sequences);
            const CSequenceContexts contexts(n, pointers);
            EXPECT_EQ(FirstContextsFault(contexts, m_table, texts, 25), "");
        }
    }
}

TEST_F(SequenceContextsTest, FindsOnlySequencesOfItsLengthThatOccurred) {
    Count({Split("a b c a b")});
    const auto pointers = PointersTo(m_sequences);
    const CSequenceContexts contexts(2, pointers);
    const std::uint32_t a = 0, b = 1, c = 2;
    EXPECT_EQ(contexts.Find(std::vector{a, b}), 0u);
    EXPECT_EQ(contexts.Find(std::vector{c, a}), 2u);
    EXPECT_EQ(contexts.Find(std::vector{b, a}), CSequenceContexts::npos);
    EXPECT_EQ(contexts.Find(std::vector{a, b, c}), CSequenceContexts::npos);
    EXPECT_EQ(contexts.Find(std::vector{a}), CSequenceContexts::npos);
    // "a b" is last and first: its successor c once, its predecessor c once.
    EXPECT_EQ(contexts.LinkTotal(0, LINK_SUCC), 1u);
    EXPECT_EQ(contexts.LinkTotal(0, LINK_PRED), 1u);
    EXPECT_THROW(CSequenceContexts(1, pointers), std::invalid_argument);
    EXPECT_THROW(CSequenceContexts(4, pointers), std::invalid_argument);
}

TEST_F(SequenceContextsTest, TellsItsProgressAndStopsWhenAsked) {
    constexpr std::size_t kWords = 200'000;
    CWordSequence text;
    for (std::size_t i = 0; i < kWords; ++i) {
        text.Add(static_cast<std::uint32_t>(i % 1000));
    }
    const CWordSequence* texts[] = {&text, &text};
    std::vector<std::uint64_t> told;
    const CSequenceContexts contexts(3, texts,
                                     {[&](std::uint64_t counted) { told.push_back(counted); }, {}});
    ASSERT_GE(told.size(), 6u);
    for (std::size_t i = 1; i < told.size(); ++i) {
        EXPECT_GT(told[i], told[i - 1]);
        EXPECT_LE(told[i] - told[i - 1], 1u << 16);
    }
    EXPECT_EQ(told.back(), 2 * kWords);
    EXPECT_EQ(contexts.Size(), 1000u);

    // Asked to stop at the first report, it stops there.
    std::stop_source stop;
    told.clear();
    const CReadWatch watch{[&](std::uint64_t counted) {
                               told.push_back(counted);
                               stop.request_stop();
                           },
                           stop.get_token()};
    EXPECT_THROW(CSequenceContexts(2, texts, watch), CReadCancelled);
    EXPECT_EQ(told.size(), 1u);

    // Asked before it starts, it tells nothing.
    told.clear();
    EXPECT_THROW(CSequenceContexts(2, texts, watch), CReadCancelled);
    EXPECT_TRUE(told.empty());
}

}  // namespace
