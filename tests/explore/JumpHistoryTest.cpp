// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "explore/JumpHistory.h"

namespace {

// Drives a jump history with small page numbers, handing Back and Forward the page shown at that
// moment. Back returns the page a jump was made from, and a later run makes more jumps than the
// history holds.
TEST(JumpHistoryTest, BackAndForwardRetraceTheJumpsAndANewJumpDropsWhatLayForward) {
    CJumpHistory history;
    EXPECT_EQ(history.Back(0), std::nullopt);
    history.Jumped(0, 5);
    history.Jumped(5, 5);  // no jump at all
    history.Jumped(6, 2);  // a step from 5 to 6 came between
    EXPECT_EQ(history.Back(2), 6);
    EXPECT_EQ(history.Back(6), 0) << "the page shown before the step is not kept";
    EXPECT_FALSE(history.CanGoBack());
    // Forward returns 6, the page shown when Back was called, not 5, where the first jump landed.
    EXPECT_EQ(history.Forward(0), 6);
    EXPECT_EQ(history.Forward(6), 2);
    EXPECT_EQ(history.Forward(2), std::nullopt);

    EXPECT_EQ(history.Back(2), 6);
    history.Jumped(6, 9);
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_EQ(history.Back(9), 6);
    EXPECT_EQ(history.Back(6), 0);

    history.Clear();
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_FALSE(history.CanGoForward());
}

TEST(JumpHistoryTest, KeepsTheNewestJumpsOnly) {
    CJumpHistory history;
    const int jumps = static_cast<int>(CJumpHistory::MAX_JUMPS) + 5;
    for (int page = 0; page < jumps; ++page) {
        history.Jumped(page, page + 1);
    }
    int back = 0;
    int shown = jumps;
    // Stops at page 5, since the five oldest of MAX_JUMPS + 5 jumps are gone.
    while (const auto page = history.Back(shown)) {
        EXPECT_EQ(*page, shown - 1);
        shown = *page;
        ++back;
    }
    EXPECT_EQ(back, static_cast<int>(CJumpHistory::MAX_JUMPS));
}

}  // namespace
