// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/QtFont.h"
#include "platform/View.h"

namespace {

// A window that only lends its surface.
class MeasuringWindow : public CView {
protected:
    bool OnEraseBkgnd(CPaintDC* /*pDC*/) override { return false; }
    void OnDraw(CPaintDC* /*pDC*/) override {}
};

// Liberation Sans stands in for Arial and has Arial's metrics.
TEST(QtMetricsTest, PointFontsOnAWindowSurfaceMeasureLikeArial) {
    MeasuringWindow window;
    const std::unique_ptr<CDC> dc = window.GetDC();
    // At 96 pixels per inch a point is 96/72 of a pixel, and the expected sizes below hold for
    // this resolution alone: 100 tenths are 10 points, 13.33 pixels, cut to 13.
    ASSERT_EQ(dc->GetLogPixelsY(), 96);

    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial", *dc));
    EXPECT_EQ(font.PixelHeight(), 13);
    EXPECT_EQ(QFontInfo(ToQFont(font)).family(), "Liberation Sans");

    dc->SelectObject(font);
    EXPECT_EQ(dc->GetTextExtent("hello"), (CSize{27, 15}));
    EXPECT_EQ(dc->GetTextAscent(), 12);
    // Empty text has no width but keeps the height of a line in the selected font.
    EXPECT_EQ(dc->GetTextExtent(""), (CSize{0, 15}));
}

TEST(QtMetricsTest, PixelSizeTruncatesWhereQtPointSizesWouldRound) {
    MeasuringWindow window;
    const std::unique_ptr<CDC> dc = window.GetDC();
    CFont font;
    font.CreatePointFont(110, "Arial", *dc);
    // 11 points at 96 per inch are 14.67 pixels: truncated 14, where rounding would give 15.
    EXPECT_EQ(font.PixelHeight(), 14);
    EXPECT_EQ(ToQFont(font).pixelSize(), 14);
    EXPECT_FALSE(ToQFont(font).kerning());
}

TEST(QtMetricsTest, WithoutAFontSelectedTextMeasuresAsNothing) {
    MeasuringWindow window;
    const std::unique_ptr<CDC> dc = window.GetDC();
    // The height is 0 as well, unlike empty text measured with a font selected.
    EXPECT_EQ(dc->GetTextExtent("hello"), (CSize{0, 0}));
    EXPECT_EQ(dc->GetTextAscent(), 0);
}

}  // namespace
