#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "support/ExplorerFixture.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrey = 0xFFC8C8C8;

class RenderingTest : public ExplorerTest {
protected:
    // 22 full lines of words seen at most three times: fonts of 10 to 14 points.
    static std::string FullText() {
        const char* words[] = {"reading", "river", "shuffle", "moves", "lines", "word", "hover",
                               "grey",    "black", "white",   "page",  "ferry", "loom", "weft"};
        std::string text;
        for (int i = 0; i < 440; ++i) {
            text += words[i % 14] + std::string(1, static_cast<char>('a' + i / 14 % 26)) +
                    std::to_string(i / 14 / 26) + " ";
        }
        return text;
    }

    static QImage Picture(TestView& view) { return view.grab().toImage(); }

    // The pixels of line i's band, between the baselines above and below it.
    static std::vector<QRgb> LineBand(const QImage& image, int line) {
        std::vector<QRgb> pixels;
        for (int y = LINE_HEIGHT * line + 6; y < LINE_HEIGHT * (line + 1) + 3; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                pixels.push_back(image.pixel(x, y));
            }
        }
        return pixels;
    }

    static bool Has(const std::vector<QRgb>& pixels, QRgb colour) {
        return std::find(pixels.begin(), pixels.end(), colour) != pixels.end();
    }
    // No pixel darker than grey: grey text anti-aliased on white.
    static bool NoneDarkerThanGrey(const std::vector<QRgb>& pixels) {
        return std::all_of(pixels.begin(), pixels.end(), [](QRgb p) { return qRed(p) >= 200; });
    }
};

TEST_F(RenderingTest, FocusModeGreysEveryLineButTheHoveredOne) {
    TestView view;
    Open(view, FullText());
    MovePointer(view, Middle(*view.Lines()[7][3]));
    ASSERT_EQ(view.HoverLine(), 7);

    const QImage image = Picture(view);
    EXPECT_TRUE(Has(LineBand(image, 7), kBlack));
    for (int line : {0, 6, 8, 21}) {
        const std::vector<QRgb> band = LineBand(image, line);
        EXPECT_TRUE(Has(band, kGrey)) << line;
        EXPECT_TRUE(NoneDarkerThanGrey(band)) << line;
    }
}

TEST_F(RenderingTest, EveryLineIsBlackWithoutFocusModeOrWithoutAHoveredLine) {
    TestView view;
    Open(view, FullText());
    for (int line = 0; line < LINE_COUNT; ++line) {
        EXPECT_TRUE(Has(LineBand(Picture(view), line), kBlack)) << "nothing hovered: " << line;
    }
    MovePointer(view, Middle(*view.Lines()[2][2]));
    view.OnKeyDown(VK_F1);
    const QImage image = Picture(view);
    for (int line = 0; line < LINE_COUNT; ++line) {
        EXPECT_TRUE(Has(LineBand(image, line), kBlack)) << "focus off: " << line;
    }
}

TEST_F(RenderingTest, EachWordsInkLiesInsideItsRectangleAndTheRestIsWhite) {
    TestView view;
    Open(view, FullText());
    const QImage image = Picture(view);
    ASSERT_EQ(image.size(), QSize(640, 480));
    std::vector<CRect> rects;
    for (int line = 0; line < LINE_COUNT; ++line) {
        for (const auto& word : view.Lines()[line]) {
            rects.push_back(word->GetRect());
        }
    }
    // Ink is what is at least half dark; anti-aliasing may tint a pixel beside a glyph.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(image.pixel(x, y)) >= 128) {
                continue;
            }
            ++inked;
            const bool inside = std::any_of(rects.begin(), rects.end(), [&](const CRect& r) {
                return r.PtInRect({x, y});
            });
            ASSERT_TRUE(inside) << "ink at " << x << ", " << y << ": " << std::hex
                                << image.pixel(x, y);
        }
    }
    EXPECT_GT(inked, 5'000);
    for (int y = 450; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            ASSERT_EQ(image.pixel(x, y), kWhite) << "below line 21: " << x << ", " << y;
        }
    }
}

TEST_F(RenderingTest, AWordMovedToNegativeXIsClippedAtTheLeftEdge) {
    TestView view;
    Open(view, "mmmmmmmm");
    CPlacedWord& word = *view.Lines()[0][0];
    word.m_x = -word.GetRect().right / 2;
    const QImage image = Picture(view);
    bool inkAtTheEdge = false;
    for (int y = word.GetRect().top; y < word.GetRect().bottom; ++y) {
        for (int x = 0; x < 3; ++x) {
            inkAtTheEdge = inkAtTheEdge || image.pixel(x, y) != kWhite;
        }
    }
    EXPECT_TRUE(inkAtTheEdge);
}

TEST_F(RenderingTest, AnEmptyTextPaintsAWhiteWindow) {
    TestView view;
    Open(view, "");
    const QImage image = Picture(view);
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7) {
            ASSERT_EQ(image.pixel(x, y), kWhite);
        }
    }
}

}  // namespace
