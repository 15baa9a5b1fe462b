// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PairCounts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace {

// Enough distinct pairings that the table grows many times, past the size at which
// it is allocated on huge pages, each counted as often as a plain map counts it.
TEST(PairCountsTest, CountsEveryPairingAndKeepsFirstSeenOrderThroughGrowth) {
    // From fewer calls than are ever waiting to be counted, to many more.
    for (const std::size_t distinct : {0u, 1u, 2u, 3u, 5u, 100'000u}) {
        SCOPED_TRACE(distinct);
        std::mt19937 generator(11);
        std::uniform_int_distribution<std::uint32_t> pick(0, static_cast<std::uint32_t>(distinct));
        std::vector<std::pair<std::uint32_t, std::uint32_t>> order;
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> expected;
        CPairCounts counts;
        for (std::size_t i = 0; i < 3 * distinct; ++i) {
            // Few previous words and many next ones, as in a text.
            const std::pair<std::uint32_t, std::uint32_t> pairing{pick(generator) % 64,
                                                                  pick(generator)};
            if (expected[pairing]++ == 0) {
                order.push_back(pairing);
            }
            counts.Count(pairing.first, pairing.second);
        }
        const CPairCounts::Pairings pairings = counts.InFirstSeenOrder();
        ASSERT_EQ(pairings.size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            ASSERT_EQ(std::make_pair(pairings[i].previous, pairings[i].next), order[i]) << i;
            ASSERT_EQ(pairings[i].count, expected[order[i]]) << i;
        }
        EXPECT_TRUE(counts.InFirstSeenOrder().empty()) << "handed over";
    }
}

}  // namespace
