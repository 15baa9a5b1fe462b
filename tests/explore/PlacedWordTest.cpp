// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/PlacedWord.h"

#include <gtest/gtest.h>

#include <limits>

#include "explore/LineTable.h"
#include "model/WordEntry.h"
#include "support/FakeWindow.h"
#include "support/ModelGlobals.h"

namespace {

// Checks a placed word against a fake window whose text sizes the tests choose, so that every
// expected pixel follows by arithmetic. A word takes its size from its entry and its place from
// m_x and m_y, where m_y is the baseline and not the top. Most tests set the place by hand and
// then read the rectangle, probe points against it or look at what Draw did to the surface. The
// last one lets CLineTable compute the positions instead.
class PlacedWordTest : public ModelTest {};

TEST_F(PlacedWordTest, RectangleIsTheTextCellAroundTheBaseline) {
    CFakeWindow window;
    window.SetExtent("cat", {30, 15});
    window.SetAscent(13, 11);
    CWordContext context;
    CWordEntry entry("cat", &window, context);
    CPlacedWord word(&entry);
    word.m_x = 10;
    word.m_y = 20;
    // The top is the baseline less the ascent, 20 - 11 = 9; the extent of 30 by 15 then gives
    // right 40 and bottom 24.
    EXPECT_EQ(word.GetRect(), (CRect{10, 9, 40, 24}));
    EXPECT_EQ(window.extentCalls, 1);
    EXPECT_EQ(window.ascentCalls, 1);
    word.GetRect();
    EXPECT_EQ(window.extentCalls + window.ascentCalls, 2) << "measured once";
}

TEST_F(PlacedWordTest, HitTestTakesTheLeftAndTopEdgesButNotTheRightAndBottom) {
    CFakeWindow window;
    // No ascent is set here, so the fake's own value of 12 puts the top at 20 - 12 = 8.
    window.SetExtent("cat", {30, 15});
    CWordContext context;
    CWordEntry entry("cat", &window, context);
    CPlacedWord word(&entry);
    word.m_x = 10;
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
    // A position alone must not produce a rectangle: without an entry there is no size to go with
    // it.
    word.m_x = 5;
    EXPECT_EQ(word.GetRect(), CRect{});
}

TEST_F(PlacedWordTest, AnEmptyRectangleHoldsNoPoint) {
    CFakeWindow window;
    // With no width, left equals right, so no x can be at or past the left edge and still before
    // the right one.
    window.SetExtent("gap", {0, 15});
    CWordContext context;
    CWordEntry entry("gap", &window, context);
    const CPlacedWord word(&entry);
    EXPECT_FALSE(word.HitTest({0, 0}));
}

TEST_F(PlacedWordTest, DrawPutsTheBaselineOnMYInTheWordsOwnFontAndRestoresTheSurface) {
    CFakeWindow window;
    window.SetAscent(13, 11);
    CWordContext context;
    CWordEntry entry("cat", &window, context);  // seen once: 10 points, 13 pixels
    CPlacedWord word(&entry);
    word.m_x = -4;
    word.m_y = 20;
    const std::unique_ptr<CDC> dc = window.GetDC();
    // Values unlike the surface's initial ones, so that a Draw which reset them instead of
    // restoring them would be noticed.
    dc->SetTextColor(RGB(200, 200, 200));
    dc->SetTextAlign(24);

    word.Draw(*dc);
    ASSERT_EQ(window.drawn.size(), 1u);
    const CFakeWindow::DrawnText& drawn = window.drawn[0];
    EXPECT_EQ(drawn.text, "cat");
    // The text's top is 20 - 11 = 9, and the negative x is passed on unclamped.
    EXPECT_EQ(drawn.topLeft, (CPoint{-4, 9}));
    EXPECT_EQ(drawn.pixelHeight, 13);
    EXPECT_EQ(drawn.face, "Arial");
    EXPECT_EQ(drawn.colour, RGB(200, 200, 200));
    EXPECT_TRUE(window.filled.empty()) << "drawn over what is there";
    EXPECT_EQ(dc->GetTextAlign(), 24u);
    EXPECT_EQ(dc->GetBkMode(), OPAQUE);
    EXPECT_FALSE(dc->GetCurrentFont().IsCreated());
}

TEST_F(PlacedWordTest, AWordWithoutAnEntryDrawsNothingAndChangesNothing) {
    CFakeWindow window;
    const std::unique_ptr<CDC> dc = window.GetDC();
    dc->SetBkMode(TRANSPARENT);
    CPlacedWord(nullptr).Draw(*dc);
    EXPECT_TRUE(window.drawn.empty());
    EXPECT_EQ(dc->GetBkMode(), TRANSPARENT);
    EXPECT_EQ(dc->GetTextAlign(), 0u);
}

TEST_F(PlacedWordTest, ALineWiderThanTheIntRangeLaysOutWithoutOverflow) {
    const int huge = std::numeric_limits<int>::max();
    CFakeWindow window;
    window.SetExtent("giant", {huge, 15});
    CWordContext context;
    CWordEntry giant("giant", &window, context);
    CLineTable lines;
    CPlacedWord* last = nullptr;
    for (int i = 0; i < 3; ++i) {
        lines.Place(&giant, last, 0);
    }
    lines.Layout();
    // The first word already ends at the int maximum, so adding the gap has to stop there instead
    // of wrapping to a negative x.
    EXPECT_EQ(lines[0][1]->m_x, huge);
    EXPECT_EQ(lines[0][2]->m_x, huge);
    // The right edge stops at the same limit, which leaves a rectangle of no width.
    EXPECT_EQ(lines[0][2]->GetRect(), (CRect{huge, 8, huge, 23}));
}

}  // namespace
