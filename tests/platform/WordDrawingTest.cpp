// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "platform/DC.h"
#include "platform/QtFont.h"
#include "platform/QtSurface.h"
#include "support/TextPixels.h"

namespace {

// Ink is what is at least half dark; anti-aliasing may tint a pixel beside a glyph.
bool IsInk(QRgb pixel) {
    return qRed(pixel) < 128;
}

// Whether image has ink at (x, y) or a pixel beside it.
bool InkNear(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.rect().contains(x + dx, y + dy) && IsInk(image.pixel(x + dx, y + dy))) {
                return true;
            }
        }
    }
    return false;
}

// An image of 160 x 120 logical pixels at a device-pixel ratio, as the off-screen
// picture has.
QImage Canvas(qreal ratio) {
    return WindowImage({160, 120}, ratio);
}

// The word at tenths of a point, its cell's top-left at (x, y), drawn by Qt itself.
QImage Reference(qreal ratio, const CFont& font, int x, int y, const char* text) {
    QImage image = Canvas(ratio);
    QPainter painter(&image);
    const QFont qfont = ToQFont(font);
    painter.setFont(qfont);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x, y + QFontMetrics(qfont).ascent()), QString::fromLatin1(text));
    return image;
}

class WordDrawingTest : public ::testing::TestWithParam<qreal> {};

// Every size the size rule gives: 10 to 18 points for rare words, 12 to 1012 for the
// rest. Qt caches glyphs up to 64 device pixels, which each ratio reaches at another
// size, so every size is drawn up to 130 points and then a spread up to the largest.
TEST_P(WordDrawingTest, AWordIsDrawnAtEverySizeWithItsInkInsideItsCell) {
    const qreal ratio = GetParam();
    std::vector<int> points;
    for (int pt = 10; pt <= 130; ++pt) {
        points.push_back(pt);
    }
    for (int pt = 137; pt < 1012; pt += 29) {
        points.push_back(pt);
    }
    points.push_back(1012);

    QImage image = Canvas(ratio);
    QPainter painter(&image);
    CDC dc(std::make_unique<CQtSurface>(image, &painter));
    dc.SetBkMode(TRANSPARENT);
    for (int pt : points) {
        SCOPED_TRACE(pt);
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(pt * 10, "Arial", dc));
        dc.SelectObject(font);
        const char* text = "the";
        // Large words reach far past the canvas: their ink's top-left corner shows.
        const CSize extent = dc.GetTextExtent(text);
        const QFont qfont = ToQFont(font);
        const int x = 7;
        const int y =
            5 - QFontMetrics(qfont).ascent() - QFontMetrics(qfont).tightBoundingRect(text).top();
        image.fill(Qt::white);
        dc.TextOut(x, y, text);

        const QImage reference = Reference(ratio, font, x, y, text);
        const QRectF cell(x * ratio, y * ratio, extent.cx * ratio, extent.cy * ratio);
        const QRect inCell = cell.toAlignedRect();
        int ink = 0, referenceInk = 0, differing = 0, outside = 0;
        for (int py = 0; py < image.height(); ++py) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(py));
            const auto* expected = reinterpret_cast<const QRgb*>(reference.constScanLine(py));
            for (int px = 0; px < image.width(); ++px) {
                ink += IsInk(line[px]);
                referenceInk += IsInk(expected[px]);
                differing += IsInk(line[px]) != IsInk(expected[px]) &&
                             !InkNear(IsInk(line[px]) ? reference : image, px, py);
                outside += IsInk(line[px]) && !inCell.contains(px, py);
            }
        }
        ASSERT_GT(referenceInk, 20);
        EXPECT_EQ(outside, 0);
        // Qt's glyph cache and an outline differ in the odd edge pixel, and a text laid
        // out at one scale may land a pixel away from one laid out at another.
        EXPECT_NEAR(ink, referenceInk, referenceInk / 5 + 4);
        EXPECT_LE(differing, referenceInk / 50 + 2) << "ink " << ink << " of " << referenceInk;
    }
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, WordDrawingTest, ::testing::Values(1.0, 1.5, 2.0, 3.0));

}  // namespace
