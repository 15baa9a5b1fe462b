// SPDX-License-Identifier: GPL-3.0-or-later
// The word sequence against a plain array of the same positions, as its words widen.
#include "model/WordSequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Positions up to largest, many of them repeated, as a text's words are.
std::vector<std::uint32_t> Positions(std::uint32_t largest, std::size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::uint32_t> any(0, largest);
    std::uniform_int_distribution<std::uint32_t> few(0, 9);
    std::vector<std::uint32_t> positions(count);
    for (std::size_t i = 0; i < count; ++i) {
        positions[i] = i % 3 == 0 ? any(generator) : few(generator);
    }
    return positions;
}

TEST(WordSequenceTest, EveryWordReadsBackAsItsWordsWidenPastEachByte) {
    // Each stretch brings a position that one more byte holds; the words before it
    // are rewritten, and must read back as they were.
    struct Stretch {
        std::uint32_t largest;
        std::size_t bytesAWord;
    };
    const Stretch stretches[] = {
        {0xFF, 1}, {0xFFFF, 2}, {0xFFFFFF, 3}, {0xFFFFFFFF, 4}, {0xFFFF, 4}};
    CWordSequence sequence;
    std::vector<std::uint32_t> expected;
    unsigned seed = 1;
    for (const Stretch& stretch : stretches) {
        SCOPED_TRACE("up to " + std::to_string(stretch.largest));
        std::vector<std::uint32_t> positions = Positions(stretch.largest, 1000, seed++);
        positions.push_back(stretch.largest);
        for (const std::uint32_t position : positions) {
            sequence.Add(position);
            expected.push_back(position);
        }
        ASSERT_EQ(sequence.Size(), expected.size());
        EXPECT_EQ(sequence.HeldBytes(), expected.size() * stretch.bytesAWord);
        EXPECT_EQ(std::vector<std::uint32_t>(sequence.begin(), sequence.end()), expected);
        for (std::size_t i = 0; i < expected.size(); i += 97) {
            EXPECT_EQ(sequence[i], expected[i]) << "word " << i;
        }
    }
}

TEST(WordSequenceTest, TheFirstPositionOfEachWidthWidensTheWordsAndAllReadBack) {
    // The largest position each width holds, then the first that needs a byte more,
    // each appended after words that must read back unchanged as they widen.
    struct Step {
        std::uint32_t position;
        std::size_t bytesAWord;
    };
    const Step steps[] = {{0, 1},          {0xFF, 1},      {0x100, 2},    {0xFF, 2},
                          {0xFFFF, 2},     {0x10000, 3},   {0xFFFFFF, 3}, {0x1000000, 4},
                          {0xFFFFFFFF, 4}, {0x1000000, 4}, {7, 4}};
    CWordSequence sequence;
    std::vector<std::uint32_t> expected;
    for (const Step& step : steps) {
        SCOPED_TRACE("after " + std::to_string(step.position));
        sequence.Add(step.position);
        expected.push_back(step.position);
        ASSERT_EQ(sequence.Size(), expected.size());
        EXPECT_EQ(sequence.HeldBytes(), expected.size() * step.bytesAWord);
        EXPECT_EQ(std::vector<std::uint32_t>(sequence.begin(), sequence.end()), expected);
    }
}

TEST(WordSequenceTest, OccurrencesAndTheNextOneAreFoundAtEveryWidth) {
    for (const std::uint32_t largest : {0xFFu, 0xFFFFu, 0xFFFFFFu, 0xFFFFFFFFu}) {
        SCOPED_TRACE("up to " + std::to_string(largest));
        const std::vector<std::uint32_t> positions = Positions(largest, 3000, largest % 7);
        CWordSequence sequence;
        for (const std::uint32_t position : positions) {
            sequence.Add(position);
        }
        for (const std::uint32_t entry : {positions[0], positions[3], 5u, largest}) {
            std::vector<std::uint32_t> found;
            for (std::size_t i = 0; i < positions.size(); ++i) {
                if (positions[i] == entry) {
                    found.push_back(static_cast<std::uint32_t>(i));
                }
            }
            EXPECT_EQ(sequence.Occurrences(entry), found) << "entry " << entry;
            if (found.empty()) {
                EXPECT_EQ(sequence.NextOccurrence(entry, 0, true), std::nullopt);
                continue;
            }
            // From the last occurrence, forward goes round to the first, and from the
            // first, backward goes round to the last.
            EXPECT_EQ(sequence.NextOccurrence(entry, found.back(), true), found.front());
            EXPECT_EQ(sequence.NextOccurrence(entry, found.front(), false), found.back());
        }
    }
}

TEST(WordSequenceTest, ACopyAndAClearedSequenceStandApart) {
    CWordSequence sequence;
    for (const std::uint32_t position : {3u, 70'000u, 3u}) {
        sequence.Add(position);
    }
    const CWordSequence copy = sequence;
    sequence.Clear();
    EXPECT_EQ(sequence.Size(), 0u);
    EXPECT_EQ(sequence.HeldBytes(), 0u);
    sequence.Add(1);
    EXPECT_EQ(sequence.HeldBytes(), 1u);
    EXPECT_EQ(std::vector<std::uint32_t>(copy.begin(), copy.end()),
              (std::vector<std::uint32_t>{3, 70'000, 3}));
}

}  // namespace
