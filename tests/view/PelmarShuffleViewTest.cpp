// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PelmarShuffleView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ModelGlobals.h"
#include "support/TempFile.h"

namespace {

// Calls the view's loading and placing methods directly, without dialogs or key presses, and reads
// the lines, entries and globals they leave behind. Lines hold a placed word for each occurrence,
// while equal words share one entry. LoadText has finished when it returns, so nothing has to be
// waited for. The count test relies on g_nTotalWords starting at 0.
class PelmarShuffleViewTest : public ModelTest {};

TEST_F(PelmarShuffleViewTest, LoadsATextAndMeasuresItOnItsOwnSurface) {
    CPelmarShuffleView view;
    const TempFile text("hello hello world");
    ASSERT_TRUE(view.LoadText(text.Path()));
    EXPECT_EQ(g_pMeasureWnd, static_cast<CWnd*>(&view));

    const CLineTable::Line& line = view.Lines()[0];
    ASSERT_EQ(line.size(), 3u);
    // "hello" twice: 12 points, 16 pixels of Liberation Sans.
    CWordEntry* hello = line[0]->m_pEntry;
    EXPECT_EQ(hello->GetPointSize(), 12);
    EXPECT_GT(hello->GetWidth(), 27);
    // Words stand 5 units apart: with a width of 30 they would start at 0, 35 and 70.
    EXPECT_EQ(line[1]->m_x, hello->GetWidth() + 5);
    EXPECT_EQ(line[2]->m_x, 2 * (hello->GetWidth() + 5));
    EXPECT_EQ(view.Words().Entries().size(), 2u);
}

TEST_F(PelmarShuffleViewTest, AFailedLoadLeavesTheViewAsItWas) {
    CPelmarShuffleView view;
    const TempFile text("kept");
    ASSERT_TRUE(view.LoadText(text.Path()));
    // An empty path and a missing file both fail before the lines are touched.
    EXPECT_FALSE(view.LoadText(""));
    EXPECT_FALSE(view.LoadText("/nonexistent/Pelmar.txt"));
    ASSERT_EQ(view.Lines()[0].size(), 1u);
    EXPECT_EQ(view.Lines()[0][0]->m_pEntry->Text(), "kept");
}

TEST_F(PelmarShuffleViewTest, PlaceWordCountsEveryWordAndPlacesOnlyOnShownLines) {
    CPelmarShuffleView view;
    CPlacedWord* last = nullptr;
    view.PlaceWord("shown", last, 21);
    CPlacedWord* shown = last;
    view.PlaceWord("hidden", last, 22);
    EXPECT_EQ(last, shown);
    EXPECT_EQ(g_nTotalWords, 2);
    EXPECT_EQ(view.Lines()[21].size(), 1u);
    const CWordEntry* hidden = view.Words().FindEntry("hidden");
    // The hidden word is still linked to the one before it, although it was not placed.
    EXPECT_EQ(hidden->Target(hidden->Links(LINK_PRED)[0])->Text(), "shown");

    view.ClearLines();
    EXPECT_TRUE(view.Lines()[21].empty());
    EXPECT_EQ(view.Words().Entries().size(), 2u) << "entries stay";
}

}  // namespace
