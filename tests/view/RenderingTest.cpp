// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/QtFont.h"
#include "support/ExplorerFixture.h"
#include "support/GeneratedText.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrey = 0xFFC8C8C8;

// Ink is what is at least half dark; anti-aliasing may tint a pixel beside a glyph.
bool IsInk(QRgb pixel) {
    return qRed(pixel) < 128;
}

// The pictures are checked at the device-pixel ratio the tests run at (they run at
// several), pixel by pixel in the device pixels of the view's image.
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

    // count occurrences of word among total words, one of them the first of line 21
    // and the rest beyond the shown 440; the others words seen once or twice.
    static std::string TextWith(const std::string& word, int count, int total) {
        std::string text;
        for (int i = 0, placed = 0; i < total; ++i) {
            const bool here = i == 420 || (i >= 440 && placed < count);
            placed += here;
            text += (here ? word : "f" + NthWord(i / 2)) + " ";
        }
        return text;
    }

    // What the view shows, at its device-pixel ratio.
    static QImage Picture(TestView& view) { return view.grab().toImage(); }

    // The device pixels that a logical rectangle touches, and those wholly inside it.
    static QRect Outer(const QImage& image, const CRect& rect) {
        const qreal r = image.devicePixelRatio();
        return QRectF(QPointF(rect.left * r, rect.top * r),
                      QPointF(rect.right * r, rect.bottom * r))
                   .toAlignedRect() &
               image.rect();
    }
    static QRect Inner(const QImage& image, const CRect& rect) {
        const qreal r = image.devicePixelRatio();
        const auto in = [](qreal v) { return static_cast<int>(std::ceil(v - 1e-9)); };
        const auto out = [](qreal v) { return static_cast<int>(std::floor(v + 1e-9)); };
        return QRect(QPoint(in(rect.left * r), in(rect.top * r)),
                     QPoint(out(rect.right * r) - 1, out(rect.bottom * r) - 1)) &
               image.rect();
    }
    // The device pixels a word's ink may take. Scaled up, a glyph's outline may reach a
    // little past the cell it was measured in, where hinting had drawn it in at the
    // logical size: into the next logical pixel, no further.
    static QRect InkCell(const QImage& image, const CRect& rect) {
        const qreal r = image.devicePixelRatio();
        const int slack = r == 1 ? 0 : static_cast<int>(std::ceil(r));
        const QRect touched = Outer(image, rect);
        return touched.isEmpty() ? touched
                                 : touched.adjusted(-slack, -slack, slack, slack) & image.rect();
    }

    // The pixels of line i's band, between the baselines above and below it.
    static std::vector<QRgb> LineBand(const QImage& image, int line) {
        return PixelsIn(
            image, Inner(image, {0, LINE_HEIGHT * line + 6, 640, LINE_HEIGHT * (line + 1) + 3}));
    }
    static std::vector<QRgb> PixelsIn(const QImage& image, const QRect& area) {
        std::vector<QRgb> pixels;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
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

    // word drawn by Qt itself, black, on image.
    static void DrawAlone(TestView& view, QImage& image, const CPlacedWord& word) {
        CFont font;
        font.CreatePointFont(word.m_pEntry->GetPointSize() * 10, word.m_pEntry->Face(),
                             *view.GetDC());
        QPainter painter(&image);
        painter.setFont(ToQFont(font));
        painter.setPen(Qt::black);
        painter.drawText(QPoint(word.m_x, word.m_y),
                         QString::fromLatin1(word.m_pEntry->GetText().c_str()));
    }
    // word drawn alone, on an image like picture.
    static QImage Alone(TestView& view, const QImage& picture, const CPlacedWord& word) {
        QImage image(picture.size(), QImage::Format_RGB32);
        image.setDevicePixelRatio(picture.devicePixelRatio());
        image.fill(Qt::white);
        DrawAlone(view, image, word);
        return image;
    }

    // Whether image has ink at (x, y) or a pixel beside it.
    static bool InkNear(const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (image.rect().contains(x + dx, y + dy) && IsInk(image.pixel(x + dx, y + dy))) {
                    return true;
                }
            }
        }
        return false;
    }

    static std::vector<const CPlacedWord*> AllWords(const TestView& view) {
        std::vector<const CPlacedWord*> words;
        for (int line = 0; line < LINE_COUNT; ++line) {
            for (const auto& word : view.Lines()[line]) {
                words.push_back(word.get());
            }
        }
        return words;
    }
};

TEST_F(RenderingTest, FocusModeGreysEveryLineButTheHoveredOne) {
    TestView view;
    Open(view, FullText());
    for (int hovered : {7, 0}) {
        MovePointer(view, Middle(*view.Lines()[hovered][3]));
        ASSERT_EQ(view.HoverLine(), hovered);

        const QImage image = Picture(view);
        EXPECT_TRUE(Has(LineBand(image, hovered), kBlack)) << hovered;
        for (int line : {0, 1, 6, 8, 21}) {
            if (line != hovered) {
                const std::vector<QRgb> band = LineBand(image, line);
                EXPECT_TRUE(Has(band, kGrey)) << hovered << ": " << line;
                EXPECT_TRUE(NoneDarkerThanGrey(band)) << hovered << ": " << line;
            }
        }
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
    const qreal ratio = image.devicePixelRatio();
    ASSERT_EQ(image.size(), (QSizeF(640, 480) * ratio).toSize());
    std::vector<QRect> rects;
    for (const CPlacedWord* word : AllWords(view)) {
        rects.push_back(InkCell(image, word->GetRect()));
    }
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsInk(image.pixel(x, y))) {
                continue;
            }
            ++inked;
            const bool inside = std::any_of(rects.begin(), rects.end(),
                                            [&](const QRect& r) { return r.contains(x, y); });
            ASSERT_TRUE(inside) << "ink at " << x << ", " << y << ": " << std::hex
                                << image.pixel(x, y);
        }
    }
    EXPECT_GT(inked, 5'000 * ratio * ratio);
    for (QRgb pixel : PixelsIn(image, Inner(image, {0, 450, 640, 480}))) {
        ASSERT_EQ(pixel, kWhite) << "below line 21";
    }
}

// The size rule's pixel heights at 96 DPI, trunc(96 * points * 10 / 720): a word is
// drawn at its own size, seen at the height of its ink.
TEST_F(RenderingTest, EachWordIsDrawnAtItsOwnSize) {
    struct Case {
        int count;
        int total;
        int pixels;
    };
    for (const Case& c : {Case{1, 1000, 13}, Case{4, 1000, 21}, Case{10, 1000, 24},
                          Case{20, 1000, 42}, Case{100, 1000, 149}, Case{300, 1000, 416}}) {
        SCOPED_TRACE(::testing::Message() << c.count << " of " << c.total);
        ResetModelGlobals();
        TestView view;
        Open(view, TextWith("hill", c.count, c.total));
        const CPlacedWord& word = *view.Lines()[21][0];
        ASSERT_EQ(word.m_pEntry->Text(), "hill");
        ASSERT_EQ(word.m_pEntry->Count(), static_cast<unsigned>(c.count));
        // Hovered, it is black over the grey of every other line.
        MovePointer(view, {word.m_x + 1, word.m_y - 2});
        ASSERT_EQ(view.Hovered(), &word);
        const QImage image = Picture(view);
        int top = image.height(), bottom = -1;
        const QRect cell = Outer(image, word.GetRect());
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (qRed(image.pixel(x, y)) < 100) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        QFont font("Arial");
        font.setPixelSize(c.pixels);
        const qreal expected =
            QFontMetrics(font).tightBoundingRect("hill").height() * image.devicePixelRatio();
        EXPECT_NEAR(bottom - top + 1, expected, 2 + expected / 50);
    }
}

// One word at 5, 10 and 50 % of the text: 62, 112 and 512 points, the largest far
// taller than the window. The picture is what Qt draws for every placed word at its
// place; where no other word's rectangle lies, the pixels are the word's own.
class LargeWordsTest : public RenderingTest, public ::testing::WithParamInterface<int> {};

TEST_P(LargeWordsTest, EveryPlacedWordLeavesItsInkWhereNoOtherWordLies) {
    const int percent = GetParam();
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += (i * percent / 100 != (i + 1) * percent / 100 ? "the" : "f" + NthWord(i / 3)) +
                std::string(" ");
    }
    TestView view;
    Open(view, text);
    ASSERT_EQ(view.Words().FindEntry("the")->Count(), 10u * percent);
    const QImage image = Picture(view);

    // Every word drawn by Qt, and how many word rectangles cover each pixel, by sums
    // over a difference grid.
    QImage scene(image.size(), QImage::Format_RGB32);
    scene.setDevicePixelRatio(image.devicePixelRatio());
    scene.fill(Qt::white);
    const std::vector<const CPlacedWord*> words = AllWords(view);
    const int width = image.width(), height = image.height();
    std::vector<int> cover((width + 1) * (height + 1), 0);
    for (const CPlacedWord* word : words) {
        DrawAlone(view, scene, *word);
        const QRect r = Outer(image, word->GetRect());
        if (r.isEmpty()) {
            continue;
        }
        ++cover[r.top() * (width + 1) + r.left()];
        --cover[r.top() * (width + 1) + r.right() + 1];
        --cover[(r.bottom() + 1) * (width + 1) + r.left()];
        ++cover[(r.bottom() + 1) * (width + 1) + r.right() + 1];
    }
    for (int y = 0; y <= height; ++y) {
        for (int x = 0; x <= width; ++x) {
            const int i = y * (width + 1) + x;
            cover[i] += (x > 0 ? cover[i - 1] : 0) + (y > 0 ? cover[i - width - 1] : 0) -
                        (x > 0 && y > 0 ? cover[i - width - 2] : 0);
        }
    }
    // A pixel that differs from the scene with no ink beside it in the other image: a
    // text laid out at another scale may land a pixel away.
    const auto differs = [&](int x, int y) {
        const bool ink = IsInk(image.pixel(x, y));
        return ink != IsInk(scene.pixel(x, y)) && !InkNear(ink ? scene : image, x, y);
    };

    int sceneInk = 0, differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            sceneInk += IsInk(scene.pixel(x, y));
            differing += differs(x, y);
        }
    }
    EXPECT_LE(differing, sceneInk / 100) << "of " << sceneInk;

    int checked = 0;
    bool largestChecked = false;
    for (const CPlacedWord* word : words) {
        const QRect cell = Outer(image, word->GetRect());
        int own = 0, wrong = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (cover[y * (width + 1) + x] == 1) {
                    own += IsInk(scene.pixel(x, y));
                    wrong += differs(x, y);
                }
            }
        }
        if (own > 0) {
            ++checked;
            largestChecked = largestChecked || word->m_pEntry->Text() == "the";
            EXPECT_GT(own, wrong) << word->m_pEntry->Text();
        }
        EXPECT_LE(wrong, own / 50 + 2) << word->m_pEntry->Text() << " of " << own;
    }
    // At 50 % every word lies under another somewhere; the whole picture says it all.
    EXPECT_TRUE(largestChecked || percent == 50);
    EXPECT_GT(checked, percent == 50 ? 0 : 20);
}

INSTANTIATE_TEST_SUITE_P(Shares, LargeWordsTest, ::testing::Values(5, 10, 50));

// A word of line 1 at 10 % reaches up over line 0; with a word of line 0 hovered,
// line 0 is drawn last, black over the grey of the large word.
TEST_F(RenderingTest, TheHoveredLineLiesBlackOverGreyWordsThatOverlapIt) {
    std::string text = "w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15 w16 w17 w18 w19 ";
    for (int i = 0; i < 980; ++i) {
        text += (i % 10 == 0 ? "mom" : "f" + NthWord(i)) + std::string(" ");
    }
    TestView view;
    Open(view, text);
    const CPlacedWord& large = *view.Lines()[1][0];
    ASSERT_EQ(large.m_pEntry->Text(), "mom");
    const CPlacedWord& hovered = *view.Lines()[0][1];
    MovePointer(view, Middle(hovered));
    ASSERT_EQ(view.Hovered(), &hovered);

    const QImage image = Picture(view);
    const QImage hoveredAlone = Alone(view, image, hovered);
    const QImage largeAlone = Alone(view, image, large);
    // Where both words have solid ink, the hovered one shows, black, but for the odd
    // edge pixel of a text laid out at another scale; drawn under the grey, it would
    // show grey there.
    int both = 0, dark = 0;
    const QRect cell = Outer(image, hovered.GetRect());
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (hoveredAlone.pixel(x, y) == kBlack && largeAlone.pixel(x, y) == kBlack) {
                ++both;
                dark += qRed(image.pixel(x, y)) < 100;
            }
        }
    }
    ASSERT_GT(both, 5) << "the words overlap";
    EXPECT_GE(dark, both - both / 10);
    EXPECT_TRUE(Has(PixelsIn(image, cell), kGrey)) << "the large word shows around it";
}

// A tick paints only what moved: the hovered line's words but the hovered one, and
// what of other words reaches there. The picture is then what a whole paint makes of
// it, pixel for pixel. Lines 0 and 1 hold small words and "hub", whose neighbours are
// now small, now "mom", a large word that also reaches into both lines from below; a
// hovered "mom" itself stays, drawn again only where its neighbours moved. Lines slide
// past the picture's edges. Half of the other words end in a stack of Tibetan letters,
// whose ink reaches far below their cells, and the band must take it in: a margin of a
// third of the cell's height missed it. Letters are Unicode's, so that the stacks
// belong to their words.
TEST_F(RenderingTest, ATickPaintsOnlyWhatItChangedAndTheSameAsAWholePaint) {
    const auto stacked = [](int i) {
        return std::string(i % 4 == 0   ? "\u0f56\u0f66\u0f92\u0fb2\u0f74\u0f56\u0f66"
                           : i % 4 == 2 ? "\u0f40\u0fb5\u0fb1\u0f71\u0f7a"
                                        : "");
    };
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        const bool hub =
            (i < 40 && i % 20 == 3) || (i >= 40 && i < 900 && (i % 100 == 1 || i % 100 == 59));
        text += (hub           ? "hub"
                 : i < 40      ? "a" + NthWord(i) + stacked(i)
                 : i % 10 == 0 ? "mom"
                               : "f" + NthWord(i % 90) + stacked(i)) +
                std::string(" ");
    }
    TestView view;
    view.SetWordRule(EWordRule::Unicode);
    Open(view, text);
    ASSERT_TRUE(std::any_of(view.Words().Entries().begin(), view.Words().Entries().end(),
                            [](const auto& entry) { return entry->GetOverhang() > 2; }))
        << "the stacks leave their cells";
    const auto compare = [&view](int tick) {
        const QImage partial = *view.Picture();
        view.RedrawWindow();
        ASSERT_EQ(view.lastPaint, view.GetClientRect());
        ASSERT_TRUE(partial == *view.Picture()) << "after tick " << tick;
    };
    struct Phase {
        int line;
        int word;
        const char* text;
        bool focus;
    };
    const Phase phases[] = {
        {2, 0, "mom", false}, {0, 3, "hub", false}, {1, 3, "hub", true}, {0, 3, "hub", true}};
    int band = 0;
    for (int tick = 0; tick < 1000; ++tick) {
        if (tick % 250 == 0) {
            const Phase& phase = phases[tick / 250];
            if (phase.focus != view.Exploration().Focus()) {
                view.OnKeyDown(VK_F1);
            }
            // Just above the baseline, below the words of the lines above.
            const CPlacedWord& word = *view.Lines()[phase.line][phase.word];
            MovePointer(view, {Middle(word).x, word.m_y - 3});
            ASSERT_NE(view.Hovered(), nullptr) << "at tick " << tick;
            ASSERT_EQ(view.Hovered()->m_pEntry->Text(), phase.text);
            ASSERT_EQ(view.HoverLine(), phase.line);
        }
        const int paints = view.paints;
        view.OnTimer(SHUFFLE_TIMER_ID);
        ASSERT_EQ(view.paints, paints + 1) << "every tick moves a word here";
        band = std::max(band, view.lastPaint.bottom - view.lastPaint.top);
        if (tick % 10 == 9) {
            compare(tick);
        }
    }
    EXPECT_GT(band, 0);
    EXPECT_LT(band, view.height() / 2) << "a band, not the window";
}

// What changes beyond the hovered line between two ticks shows at the next tick as a
// whole paint would show it: focus mode, also while the words are held, and a zoom step.
TEST_F(RenderingTest, ATickAfterFocusHoldOrZoomShowsWhatAWholePaintShows) {
    TestView view;
    Open(view, FullText());
    const auto tickEqualsWholePaint = [&view](const char* after) {
        view.OnTimer(SHUFFLE_TIMER_ID);
        const QImage ticked = *view.Picture();
        view.RedrawWindow();
        EXPECT_TRUE(ticked == *view.Picture()) << "the tick after " << after;
    };
    MovePointer(view, Middle(*view.Lines()[4][2]));
    ASSERT_EQ(view.HoverLine(), 4);
    view.OnTimer(SHUFFLE_TIMER_ID);
    const int paints = view.paints;
    view.OnKeyDown(VK_F1);
    EXPECT_EQ(view.paints, paints) << "F1 asks no repaint of its own";
    tickEqualsWholePaint("F1, focus off");
    EXPECT_TRUE(Has(LineBand(*view.Picture(), 0), kBlack));
    view.OnKeyDown(VK_SPACE);
    view.OnKeyDown(VK_F1);
    tickEqualsWholePaint("Space and F1, focus on while held");
    EXPECT_TRUE(NoneDarkerThanGrey(LineBand(*view.Picture(), 0)));
    view.OnKeyDown(VK_SPACE);
    for (double zoom : {1.5, 2.0}) {
        view.resize(static_cast<int>(640 * zoom), static_cast<int>(480 * zoom));
        view.SetZoom(zoom);
        view.OnTimer(SHUFFLE_TIMER_ID);
        tickEqualsWholePaint("a zoom step");
    }
    view.SetFitToWindow(true);
    tickEqualsWholePaint("fitting");
}

// A tick repaints the window pixels its words took, scaled and placed as the picture
// is, so that zoomed or fitted each tick's picture is what a whole paint makes. The
// hovered word has sixty neighbours of many widths either side, so nearly every tick
// draws other words and slides the line.
TEST_F(RenderingTest, TicksAtEveryZoomAndFittedPaintWhatAWholePaintShows) {
    std::string text;
    for (int i = 0; i < 440; ++i) {
        text += (i == 4 * WORDS_PER_LINE + 2 ? "hub" : "f" + NthWord(i)) + " ";
    }
    for (int n = 0; n < 60; ++n) {
        text += "p" + NthWord(n) + " hub " + std::string(1 + n % 9, 'm') + NthWord(n) + " ";
    }
    TestView view;
    Open(view, text);
    MovePointer(view, Middle(*view.Lines()[4][2]));
    ASSERT_NE(view.Hovered(), nullptr);
    ASSERT_EQ(view.Hovered()->m_pEntry->Text(), "hub");
    struct Shown {
        const char* what;
        QSize window;
        double zoom;  // 0: fitted
    };
    const Shown cases[] = {
        {"150 %", {960, 720}, 1.5}, {"200 %", {1280, 960}, 2.0}, {"fitted", {1000, 600}, 0}};
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.what);
        view.resize(c.window);
        if (c.zoom == 0) {
            view.SetFitToWindow(true);
        } else {
            view.SetZoom(c.zoom);
        }
        for (int tick = 0; tick < 30; ++tick) {
            view.OnTimer(SHUFFLE_TIMER_ID);
            EXPECT_NE(view.lastPaint, view.GetClientRect()) << "a tick paints a part";
            const QImage ticked = *view.Picture();
            view.RedrawWindow();
            if (!(ticked == *view.Picture())) {
                ADD_FAILURE() << "a whole paint changed the picture of tick " << tick;
                break;
            }
        }
    }
}

// F1 with nothing hovered changes nothing on screen, at once or at the next tick.
TEST_F(RenderingTest, FocusWithNothingHoveredPaintsNothing) {
    TestView view;
    Open(view, FullText());
    view.RedrawWindow();
    const QImage before = *view.Picture();
    const int paints = view.paints;
    view.OnKeyDown(VK_F1);
    view.OnTimer(SHUFFLE_TIMER_ID);
    EXPECT_EQ(view.paints, paints);
    EXPECT_TRUE(before == *view.Picture());
}

// A notice stays its whole time while ticks reshuffle the hovered word; the pointer
// on a word takes its place.
TEST_F(RenderingTest, ANoticeOutlastsTheTicks) {
    TestView view;
    Open(view, FullText());
    MovePointer(view, Middle(*view.Lines()[21][1]));
    ASSERT_NE(view.Hovered(), nullptr);
    view.ShowNotice("Zoom 125 %");
    for (int tick = 0; tick < 50; ++tick) {
        view.OnTimer(SHUFFLE_TIMER_ID);
    }
    EXPECT_EQ(view.Notice(), "Zoom 125 %");
    const QImage shown = Picture(view);
    // The notice's box is black, at the bottom middle, at every ratio: it stands 8
    // pixels above the edge, and its last 4 rows are below its text.
    EXPECT_EQ(
        shown.pixel(shown.width() / 2, static_cast<int>((480 - 10) * shown.devicePixelRatio())),
        kBlack);
    MovePointer(view, Middle(*view.Lines()[3][1]));
    EXPECT_TRUE(view.Notice().isEmpty());
}

TEST_F(RenderingTest, AWordMovedToNegativeXIsClippedAtTheLeftEdge) {
    TestView view;
    Open(view, "mmmmmmmm");
    CPlacedWord& word = *view.Lines()[0][0];
    word.m_x = -word.GetRect().right / 2;
    const QImage image = Picture(view);
    const CRect rect = word.GetRect();
    bool inkAtTheEdge = false;
    for (QRgb pixel : PixelsIn(image, Inner(image, {0, rect.top, 3, rect.bottom}))) {
        inkAtTheEdge = inkAtTheEdge || pixel != kWhite;
    }
    EXPECT_TRUE(inkAtTheEdge);
}

// Fitted to a window taller than 4:3, the picture lies between white margins above and
// below. A word at 50 % of the text, 512 points, reaches from line 0 far above the
// picture and, with its descenders, from line 21 below it: it shows only inside.
TEST_F(RenderingTest, FittedToATallWindowTheMarginsAboveAndBelowStayWhite) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += (i % 2 == 1 ? "type" : "f" + NthWord(i / 2)) + std::string(" ");
    }
    TestView view;
    Open(view, text);
    ASSERT_EQ(view.Words().FindEntry("type")->GetPointSize(), 512);
    ASSERT_EQ(view.Lines()[0][1]->m_pEntry->Text(), "type");
    ASSERT_EQ(view.Lines()[21][1]->m_pEntry->Text(), "type");

    struct Case {
        QSize window;
        qreal top;  // of the picture, and its bottom, in the window's logical pixels
        qreal bottom;
    };
    // Fitted above the strip that shows where the page stands.
    for (const Case& c : {Case{{640, 900}, 198, 678}, Case{{700, 1000}, 225.5, 750.5}}) {
        SCOPED_TRACE(::testing::Message() << c.window.width() << " x " << c.window.height());
        view.resize(c.window);
        view.SetFitToWindow(true);
        const QImage& picture = *view.Picture();
        const qreal r = picture.devicePixelRatio();
        ASSERT_EQ(picture.size(), (QSizeF(c.window) * r).toSize());
        // Rows wholly outside the picture, and its first and last rows wholly inside.
        const int marginAbove = static_cast<int>(std::floor(c.top * r));
        const int marginBelow = static_cast<int>(std::ceil(c.bottom * r));
        const int firstRow = static_cast<int>(std::ceil(c.top * r));
        const int lastRow = static_cast<int>(std::floor(c.bottom * r)) - 1;
        const auto row = [&](int y) { return PixelsIn(picture, {0, y, picture.width(), 1}); };
        const auto inked = [](const std::vector<QRgb>& pixels) {
            return std::any_of(pixels.begin(), pixels.end(), IsInk);
        };
        EXPECT_TRUE(inked(row(firstRow))) << "the word of line 0 crosses the top edge";
        EXPECT_TRUE(inked(row(lastRow))) << "the word of line 21 crosses the bottom edge";
        const int stripTop = static_cast<int>(
            std::floor((c.window.height() - CPelmarShuffleView::STRIP_HEIGHT) * r));
        for (int y = 0; y < stripTop; ++y) {
            if (y < marginAbove || y >= marginBelow) {
                for (QRgb pixel : row(y)) {
                    ASSERT_EQ(pixel, kWhite) << "row " << y;
                }
            }
        }
    }
}

// A word larger than Qt's glyph cache holds is drawn from pictures kept per scale. After
// each zoom step, and fitted to a larger window, it is drawn at the new scale; back at
// the first zoom, as first drawn.
TEST_F(RenderingTest, ALargeWordIsDrawnAtEachNewScale) {
    TestView view;
    Open(view, TextWith("the", 50, 1000));  // 5 %: 62 points, 82 pixels at 96 DPI
    CPlacedWord* large = view.Lines()[21][0].get();
    ASSERT_EQ(large->m_pEntry->GetPointSize(), 62);
    // The large word alone on the picture, wholly inside it at every scale below.
    for (int line = 0; line < LINE_COUNT; ++line) {
        for (const auto& word : view.Lines()[line]) {
            word->m_x = 100'000;
        }
    }
    large->m_x = 20;
    large->m_y = 100;
    view.RedrawWindow();
    const QRect first = InkBox(*view.Picture());
    ASSERT_GT(first.height(), 50 * view.Picture()->devicePixelRatio());

    struct Step {
        QSize window;
        bool fit;
        double zoom;
        double scale;
    };
    for (const Step& step : {Step{{640, 480}, false, 2, 2}, Step{{640, 480}, false, 1.5, 1.5},
                             Step{{640, 480}, false, 1, 1},
                             Step{{1000, 600 + CPelmarShuffleView::STRIP_HEIGHT}, true, 1, 1.25}}) {
        SCOPED_TRACE(::testing::Message() << (step.fit ? "fitted, " : "zoom ") << step.scale);
        view.resize(step.window);
        view.SetZoom(step.zoom);
        view.SetFitToWindow(step.fit);
        ASSERT_EQ(view.Geometry().Scale(), step.scale);
        const QRect ink = InkBox(*view.Picture());
        // Filled from one outline at either scale: off by an edge pixel or two at most.
        const qreal width = first.width() * step.scale, height = first.height() * step.scale;
        EXPECT_NEAR(ink.width(), width, 2 + width / 25);
        EXPECT_NEAR(ink.height(), height, 2 + height / 25);
    }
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
        // The notice's box in the window's logical pixels, at whatever ratio it was drawn.
        const qreal ratio = image.devicePixelRatio();
        const QRectF box(QRectF(ink).topLeft() / ratio, QRectF(ink).size() / ratio);
        const QSizeF window = image.deviceIndependentSize();
        // Centred to within a pixel or two of rounding and glyph bearings.
        EXPECT_NEAR(box.center().x(), window.width() / 2, 3);
        EXPECT_NEAR(box.center().y(), window.height() / 2, 4);
        EXPECT_GT(box.width(), 120);
        // A 12-point line is 16 pixels high; the lines follow one another.
        EXPECT_GT(box.height(), 16 * c.lines - 10);
        EXPECT_LT(box.height(), 19 * c.lines);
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
    // A Hebrew line runs from the right edge. (Arabic tails reach a row below the cell
    // that the face's own descent gives; RightToLeftViewTest hovers their ink.)
    for (const std::string& text :
         {std::string("Привет 我们 привет 读书 ПРИВЕТ 我们 мир 书 我们 привет"), large,
          std::string("שלום עולם ומה שלומך שלום")}) {
        SCOPED_TRACE(text.substr(0, 24));
        TestView view;
        view.SetWordRule(EWordRule::Unicode);
        Open(view, text);
        const QImage image = Picture(view);
        const std::unique_ptr<CDC> dc = view.GetDC();
        std::vector<QRect> cells;
        for (const CPlacedWord* word : AllWords(view)) {
            cells.push_back(InkCell(image, word->GetRect()));
        }
        for (const auto& word : view.Lines()[0]) {
            const std::string spelled = word->m_pEntry->GetText();
            SCOPED_TRACE(spelled);
            const CRect rect = word->GetRect();
            // Measured from its UTF-8 text, in fonts that have its glyphs.
            CFont pointFont;
            ASSERT_TRUE(pointFont.CreatePointFont(word->m_pEntry->GetPointSize() * 10,
                                                  word->m_pEntry->Face(), *dc));
            const QFont font = ToQFont(pointFont);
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
            const QRect shown = Outer(image, rect);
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
                    ASSERT_TRUE(std::any_of(cells.begin(), cells.end(),
                                            [&](const QRect& r) { return r.contains(x, y); }))
                        << "ink at " << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
