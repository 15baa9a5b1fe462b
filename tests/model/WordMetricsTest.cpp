// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/WordTable.h"
#include "support/FakeWindow.h"
#include "support/ModelGlobals.h"

namespace {

// Checks the font size a word gets from its count and how its width, height and ascent are
// measured through a window. Entries share a context that holds the total of words and the window
// to measure with. A fake window records the calls and the font height asked for, so the tests can
// tell a fresh measurement from a figure the entry has kept.
class WordMetricsTest : public ModelTest {};

struct SizeCase {
    unsigned count;
    std::int32_t total;
    int points;
};

// Below 20 occurrences the size depends on the count alone, in steps from 10 to 18 points. From 20
// on the expected sizes fit 12 + count x 1000 / total, truncated: 59 of 10000 gives 12 + 5 = 17,
// and 20 of 20001 gives 12 + 0 = 12.
TEST_F(WordMetricsTest, SizeRule) {
    const SizeCase cases[] = {
        {1, 1, 10},      {1, 1000000, 10}, {2, 50, 12},      {3, 50, 14},       {4, 50, 16},
        {9, 50, 16},     {10, 50, 18},     {19, 19, 18},     {19, 10000, 18},   {20, 10000, 14},
        {59, 10000, 17}, {60, 10000, 18},  {100, 10000, 22}, {20, 500, 52},     {20, 1000, 32},
        {20, 20000, 13}, {20, 20001, 12},  {25, 25, 1012},   {1000, 3000, 345}, {21, 2100, 22},
    };
    for (const SizeCase& c : cases) {
        CWordTable table;
        const CWordEntry* entry = nullptr;
        for (unsigned i = 0; i < c.count; ++i) {
            entry = table.AddOccurrence("w", nullptr);
        }
        // Overwrites the total the table has counted, so that large texts can be tried without
        // adding their words. It must come before the size is asked for.
        table.Context().m_nTotalWords = c.total;
        EXPECT_EQ(entry->GetPointSize(), c.points) << "c = " << c.count << ", T = " << c.total;
    }
}

TEST_F(WordMetricsTest, MeasuresOnceInThePointFontOfItsSizeAndKeepsTheFigures) {
    CFakeWindow window;
    window.SetExtent("cat", {30, 15});
    window.SetAscent(13, 11);
    CWordContext context;
    CWordEntry entry("cat", &window, context);
    EXPECT_EQ(context.m_pMeasureWnd, &window);

    EXPECT_EQ(entry.GetExtent(), (CSize{30, 15}));
    EXPECT_EQ(window.lastPixelHeight, 13) << "10 points at 96 dpi";
    EXPECT_EQ(window.lastFace, "Arial");
    EXPECT_EQ(entry.GetExtent(), (CSize{30, 15}));
    EXPECT_EQ(entry.GetWidth(), 30);
    EXPECT_EQ(window.extentCalls, 1);
    // Width and height come from one measurement and are kept together; the ascent is fetched at
    // its first request.
    EXPECT_EQ(window.ascentCalls, 0) << "the ascent is measured on its own";

    EXPECT_EQ(entry.GetAscent(), 11);
    EXPECT_EQ(entry.GetAscent(), 11);
    EXPECT_EQ(window.ascentCalls, 1);
    EXPECT_EQ(window.extentCalls, 1);
}

TEST_F(WordMetricsTest, WidthFirstMeasuresTheExtentSoTheExtentNeedsNoMore) {
    CFakeWindow window;
    CWordContext context;
    CWordEntry entry("dog", &window, context);
    EXPECT_EQ(entry.GetWidth(), 21);
    EXPECT_EQ(entry.GetExtent(), (CSize{21, 15}));
    EXPECT_EQ(window.extentCalls, 1);
}

// GetExtent keeps its first answer, so a changed window shows only after MeasureExtent. The two
// calls counted are the first GetExtent and the explicit one; the last GetExtent reads what was
// kept.
TEST_F(WordMetricsTest, ExplicitMeasuringMeasuresAnew) {
    CFakeWindow window;
    CWordContext context;
    CWordEntry entry("dog", &window, context);
    entry.GetExtent();
    window.SetExtent("dog", {40, 20});
    entry.MeasureExtent();
    EXPECT_EQ(entry.GetExtent(), (CSize{40, 20}));
    EXPECT_EQ(window.extentCalls, 2);
}

// A count of 1 gives 10 points, or 100 tenths: at 96 dpi 96 x 100 / 720 = 13.3 becomes 13, and at
// 120 dpi 16.7 becomes 16, not 17.
TEST_F(WordMetricsTest, PixelHeightTruncatesTheSurfaceDpiTimesTenthsOver720) {
    struct Case {
        int dpi;
        unsigned count;
        int pixels;
    };
    for (const Case& c : {Case{96, 1, 13}, Case{96, 10, 24}, Case{96, 2, 16}, Case{120, 1, 16},
                          Case{72, 3, 14}, Case{144, 1, 20}}) {
        CWordTable table;
        CFakeWindow window;
        window.SetLogPixelsY(c.dpi);
        CWordEntry* entry = nullptr;
        for (unsigned i = 0; i < c.count; ++i) {
            entry = table.AddOccurrence("w", &window);
        }
        entry->GetWidth();
        EXPECT_EQ(window.lastPixelHeight, c.pixels)
            << c.dpi << " dpi, " << entry->GetPointSize() << " pt";
    }
}

// The window belongs to the context, not to the entry: "a" was made with the first window and is
// still measured by the second. An entry made with a null window leaves the earlier one in place.
TEST_F(WordMetricsTest, TheLatestWindowHandedInMeasures) {
    CFakeWindow first;
    CFakeWindow second;
    CWordContext context;
    CWordEntry a("a", &first, context);
    CWordEntry b("b", &second, context);
    CWordEntry c("c", nullptr, context);
    EXPECT_EQ(context.m_pMeasureWnd, &second);
    a.GetWidth();
    c.GetAscent();
    EXPECT_EQ(second.extentCalls, 1);
    EXPECT_EQ(second.ascentCalls, 1);
    EXPECT_EQ(first.extentCalls, 0);
}

TEST_F(WordMetricsTest, WithoutAnyWindowTheFiguresAreZeroAndKept) {
    CFakeWindow main;
    AfxSetMainWnd(&main);
    CWordContext context;
    CWordEntry entry("alone", nullptr, context);
    EXPECT_EQ(entry.GetExtent(), (CSize{0, 0}));
    EXPECT_EQ(entry.GetAscent(), 0);
    EXPECT_EQ(main.extentCalls + main.ascentCalls, 0) << "the main window never measures";

    CFakeWindow late;
    CWordEntry other("other", &late, context);
    // The context has a window by now, but the zeros found without one count as measured and are
    // not replaced.
    EXPECT_EQ(entry.GetWidth(), 0) << "kept";
    EXPECT_EQ(late.extentCalls, 0);
}

// At 1 dpi the height is 1 x 100 / 720, which truncates to 0, so the window is not asked for an
// extent.
TEST_F(WordMetricsTest, AFontTooSmallForAPixelMeasuresAsNothing) {
    CFakeWindow window;
    window.SetLogPixelsY(1);
    CWordContext context;
    CWordEntry entry("tiny", &window, context);
    EXPECT_EQ(entry.GetExtent(), (CSize{0, 0}));
    EXPECT_EQ(entry.GetAscent(), 0);
    EXPECT_EQ(window.extentCalls, 0);
}

}  // namespace
