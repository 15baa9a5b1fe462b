/*
 * Checks how a placed word turns its position and its entry's measurements into a rectangle, and
 * which points count as inside. The fake window supplies the text's extent and ascent, and the
 * entry carries that window to the word. The window also counts its measuring calls, which shows
 * whether a result is reused. A word with no entry and a word of no width cover the empty cases.
 */
#include "loader/PlacedWord.h"

#include <gtest/gtest.h>

#include "model/WordEntry.h"
#include "support/FakeWindow.h"
#include "support/ModelGlobals.h"

namespace {

class PlacedWordTest : public ModelTest {};

TEST_F(PlacedWordTest, RectangleIsTheTextCellAroundTheBaseline) {
    CFakeWindow window;
    window.SetExtent("cat", {30, 15});
    window.SetAscent(13, 11);
    CWordEntry entry("cat", &window);
    CPlacedWord word(&entry);
    word.m_x = 10;
    word.m_y = 20;
    // The left edge is 10 and the right 10 + 30 = 40; the top is 20 - 11 = 9 and the bottom 9 + 15
    // = 24, from the extent's height.
    EXPECT_EQ(word.GetRect(), (CRect{10, 9, 40, 24}));
    EXPECT_EQ(window.extentCalls, 1);
    EXPECT_EQ(window.ascentCalls, 1);
    word.GetRect();
    EXPECT_EQ(window.extentCalls + window.ascentCalls, 2) << "measured once";
}

TEST_F(PlacedWordTest, HitTestTakesTheLeftAndTopEdgesButNotTheRightAndBottom) {
    CFakeWindow window;
    window.SetExtent("cat", {30, 15});
    CWordEntry entry("cat", &window);
    CPlacedWord word(&entry);
    word.m_x = 10;
    // No ascent is set here, so the top of 8 rests on the fake window's own ascent of 12.
    word.m_y = 20;  // rectangle 10, 8, 40, 23
    const std::pair<CPoint, bool> cases[] = {
        {{10, 8}, true},   {{39, 22}, true}, {{25, 15}, true}, {{40, 8}, false},
        {{10, 23}, false}, {{9, 8}, false},  {{10, 7}, false}, {{40, 23}, false},
    };
    for (const auto& [point, hit] : cases) {
        EXPECT_EQ(word.HitTest(point), hit) << point.x << ", " << point.y;
    }
}

TEST_F(PlacedWordTest, AWordWithoutAnEntryHasNoRectangleAndIsNeverHit) {
    CPlacedWord word(nullptr);
    EXPECT_EQ(word.GetRect(), CRect{});
    EXPECT_FALSE(word.HitTest({0, 0}));
    // Moving the word must not give it a rectangle while it has no entry.
    word.m_x = 5;
    EXPECT_EQ(word.GetRect(), CRect{});
}

TEST_F(PlacedWordTest, AnEmptyRectangleHoldsNoPoint) {
    CFakeWindow window;
    // With a width of 0 the left and right edges coincide, so no x is at or past the one and short
    // of the other, whatever the height.
    window.SetExtent("gap", {0, 15});
    CWordEntry entry("gap", &window);
    const CPlacedWord word(&entry);
    EXPECT_FALSE(word.HitTest({0, 0}));
}

}  // namespace
