#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QTextLayout>
#include <string>
#include <vector>

#include "platform/QtSurface.h"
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

    // The smallest rectangle around every pixel at least half dark.
    static QRect InkBox(const QImage& image) {
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qRed(image.pixel(x, y)) < 128) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        return box;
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

TEST_F(RenderingTest, ATextWithoutWordsShowsACentredNotice) {
    struct Case {
        std::string text;
        EWordRule rule;
        int lines;  // of the notice: one, or three with the hint at Unicode letters
    };
    const Case cases[] = {
        {"", EWordRule::Bytes, 1},
        {"12 ?! \xC2\xAB \xC2\xBB", EWordRule::Bytes, 1},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, 42", EWordRule::Bytes, 3},
        {"12 \xC2\xAB \xC2\xBB", EWordRule::Unicode, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestView view;
        view.SetWordRule(c.rule);
        Open(view, c.text);
        const QImage image = Picture(view);
        const QRect ink = InkBox(image);
        ASSERT_FALSE(ink.isEmpty());
        // Centred to within a pixel or two of rounding and glyph bearings.
        EXPECT_NEAR(ink.center().x(), image.width() / 2, 3);
        EXPECT_NEAR(ink.center().y(), image.height() / 2, 4);
        EXPECT_GT(ink.width(), 120);
        // A 12-point line is 16 pixels high; the lines follow one another.
        EXPECT_GT(ink.height(), 16 * c.lines - 10);
        EXPECT_LT(ink.height(), 19 * c.lines);
        // Nothing outside the notice but its anti-aliased edge.
        const QRect edge = ink.adjusted(-2, -2, 2, 2);
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3) {
                if (!edge.contains(x, y)) {
                    ASSERT_EQ(image.pixel(x, y), kWhite) << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(RenderingTest, WordsOfOtherScriptsAreDrawnInsideTheirRectangles) {
    // Small words of both scripts, and larger ones: a Cyrillic and a Chinese word of
    // 3.4 % each, at 45 points, among fillers seen once.
    std::string large;
    for (int i = 0; i < 620; ++i) {
        large += i % 30 == 0   ? "Привет "
                 : i % 30 == 1 ? "我们 "
                               : std::string{'w', static_cast<char>('a' + i % 26),
                                             static_cast<char>('a' + i / 26), ' '};
    }
    for (const std::string& text :
         {std::string("Привет 我们 привет 读书 ПРИВЕТ 我们 мир 书 我们 привет"), large}) {
        TestView view;
        view.SetWordRule(EWordRule::Unicode);
        Open(view, text);
        const QImage image = Picture(view);
        const std::unique_ptr<CDC> dc = view.GetDC();
        std::vector<CRect> rects;
        for (int line = 0; line < LINE_COUNT; ++line) {
            for (const auto& word : view.Lines()[line]) {
                rects.push_back(word->GetRect());
            }
        }
        for (const auto& word : view.Lines()[0]) {
            const std::string& spelled = word->m_pEntry->Text();
            SCOPED_TRACE(spelled);
            const CRect rect = word->GetRect();
            // Measured from its UTF-8 text, in fonts that have its glyphs.
            CFont pointFont;
            ASSERT_TRUE(pointFont.CreatePointFont(word->m_pEntry->GetPointSize() * 10,
                                                  word->m_pEntry->Face(), *dc));
            const QFont font = CQtSurface::ToQFont(pointFont);
            const QString qtext = QString::fromUtf8(spelled);
            EXPECT_EQ(rect.right - rect.left, QFontMetrics(font, &view).horizontalAdvance(qtext));
            QTextLayout layout(qtext, font, &view);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                EXPECT_THAT(run.glyphIndexes(), ::testing::Not(::testing::Contains(0u)));
            }
            // Ink where the word stands, as much as a word's letters leave.
            const QRect shown =
                QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1))
                    .intersected(image.rect());
            if (shown.isEmpty()) {
                continue;  // right of the window
            }
            int inked = 0;
            for (int y = shown.top(); y <= shown.bottom(); ++y) {
                for (int x = shown.left(); x <= shown.right(); ++x) {
                    inked += qRed(image.pixel(x, y)) < 128;
                }
            }
            EXPECT_GT(inked, shown.width() * shown.height() / 50);
        }
        // And no ink outside the words' rectangles.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qRed(image.pixel(x, y)) < 128) {
                    ASSERT_TRUE(std::any_of(rects.begin(), rects.end(),
                                            [&](const CRect& r) {
                                                return r.PtInRect({x, y});
                                            }))
                        << "ink at " << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
