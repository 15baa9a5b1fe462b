// SPDX-License-Identifier: GPL-3.0-or-later
// Whole Lines: every word of the page in view, in a window of any size.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSize>
#include <string>
#include <vector>

#include "explore/DrawExploration.h"
#include "support/ExplorerFixture.h"
#include "view/Commands.h"
#include "view/PictureGeometry.h"

namespace {

// Pages whose lines reach far past 640 units: long words, frequent enough to be drawn
// large, in Latin letters or in Hebrew.
std::string LongLines(bool hebrew) {
    // Each letter is a string because a Hebrew one takes two bytes in UTF-8, so the text grows by
    // whole letters and not by bytes.
    const std::string letters[] = {hebrew ? "\xD7\xA9" : "s", hebrew ? "\xD7\x9C" : "l",
                                   hebrew ? "\xD7\x95" : "o", hebrew ? "\xD7\x9D" : "m"};
    std::string text;
    // Full pages to the fourth.
    for (int i = 0; i < 2000; ++i) {
        // Words run from 6 letters (i = 0) to 14 (i = 8). A word depends on i only modulo 9, 5 and
        // 4, so the series repeats every 180 words and each word comes at least 11 times in the
        // 2000.
        const int length = 6 + i % 9;
        for (int k = 0; k < length; ++k) {
            // The step of k is 1 to 5. For i = 0 the indices are 0 1 2 3 0 1, "slomsl"; for i = 3
            // the step is 4, the index stays at 21 % 4 = 1, and the word is nine times "l".
            text += letters[static_cast<std::size_t>((i * 7 + k * (i % 5 + 1)) % 4)];
        }
        text += ' ';
    }
    return text;
}

class WholeLinesTest : public ExplorerTest {
protected:
    // The rule is set before Open, so that the Hebrew text is read by it from the start; a Latin
    // text keeps the rule the view already has.
    void OpenLong(TestView& view, bool hebrew) {
        if (hebrew) {
            view.SetWordRule(EWordRule::Unicode);
        }
        Open(view, LongLines(hebrew));
    }

    // The window point over the picture point.
    static CPoint InWindow(const TestView& view, CPoint picture) {
        const QPoint point = view.Geometry().ToWindow(picture);
        return {point.x(), point.y()};
    }

    // Whether every placed word lies inside the window, and the middle of each maps
    // back onto it.
    static testing::AssertionResult AllInView(const TestView& view) {
        const CPictureGeometry geometry = view.Geometry();
        for (int line = 0; line < LINE_COUNT; ++line) {
            for (const auto& word : view.Lines()[line]) {
                const CRect cell = word->GetRect();
                // ToWindow widens by a pixel each side.
                const CRect shown = geometry.ToWindow(cell);
                // Hence the slack of one pixel: a word flush with the left edge may show left = -1
                // and still count as inside.
                if (shown.left < -1 || shown.top < -1 || shown.right > view.width() + 1 ||
                    shown.bottom > view.height() + 1) {
                    return testing::AssertionFailure()
                           << word->m_pEntry->Text() << " on line " << line << " at " << shown.left
                           << ".." << shown.right << " in " << view.width();
                }
                // Window points are whole pixels, so at a scale below 1 the way to the window and
                // back can end a little beside its start. The middle leaves room for that
                // rounding, where a corner could miss its own word.
                const CPoint middle{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
                if (!word->HitTest(geometry.ToPicture(geometry.ToWindow(middle)))) {
                    return testing::AssertionFailure()
                           << "the middle of " << word->m_pEntry->Text() << " maps back beside it";
                }
            }
        }
        return testing::AssertionSuccess();
    }
};

TEST_F(WholeLinesTest, EveryWordStaysInViewAtEverySizeThroughAThousandTicks) {
    for (const bool hebrew : {false, true}) {
        SCOPED_TRACE(hebrew ? "Hebrew" : "Latin");
        TestView view;
        OpenLong(view, hebrew);
        // A precondition, measured before SetWholeLines: if the lines fitted anyway, the checks
        // below would prove nothing.
        ASSERT_GT(ShownInk(view.Exploration()).right - ShownInk(view.Exploration()).left,
                  2 * PICTURE_WIDTH)
            << "lines reach far past the picture";
        view.SetWholeLines(true);
        for (const QSize size : {QSize(640, 480), QSize(1280, 720), QSize(1920, 1080)}) {
            SCOPED_TRACE(size.width());
            view.resize(size);
            ASSERT_TRUE(AllInView(view));
            // Taken afresh for each size, since a larger window may show the page larger than the
            // one before it did.
            double scale = view.Geometry().Scale();
            for (int tick = 0; tick < 1000; ++tick) {
                if (tick % 50 == 0) {
                    const CPlacedWord& first = *view.Lines()[tick / 50 % LINE_COUNT][0];
                    const CRect cell = first.GetRect();
                    MovePointer(view, InWindow(view, {(cell.left + cell.right) / 2,
                                                      (cell.top + cell.bottom) / 2}));
                    // Compared by address: it must be this very placed word, not another one with
                    // the same text.
                    ASSERT_EQ(view.Hovered(), &first);
                }
                view.OnTimer(SHUFFLE_TIMER_ID);
                ASSERT_TRUE(AllInView(view)) << "tick " << tick;
                // The picture only shrinks, as a line outgrows it, on one page.
                ASSERT_LE(view.Geometry().Scale(), scale);
                // The bound follows the scale down, so growing back by even a little after a
                // shrink fails at that tick.
                scale = view.Geometry().Scale();
            }
            view.SendCommand(ID_PAGE_NEXT);
            ASSERT_TRUE(AllInView(view)) << "a new page";
        }
    }
}

TEST_F(WholeLinesTest, TheScaleStaysWhileNothingGrowsAndIsThePagesOwnOnANewPage) {
    TestView view;
    OpenLong(view, false);
    view.SetWholeLines(true);
    view.resize(1280, 720);
    const double first = view.Geometry().Scale();
    // Above the strip.
    const QSize above = view.size() - QSize(0, CPelmarShuffleView::STRIP_HEIGHT);
    // The expected geometry is worked out here from the page's ink and the area left over the
    // strip, and must be taken before any tick changes the ink.
    const CPictureGeometry fitted = CPictureGeometry::Fitted(above, ShownInk(view.Exploration()));
    EXPECT_DOUBLE_EQ(first, fitted.Scale());
    // Two geometries of equal scale could still put the picture in different places; the origin
    // pins the offset as well.
    EXPECT_EQ(view.Geometry().ToWindow(CPoint{0, 0}), fitted.ToWindow(CPoint{0, 0}));

    view.SendCommand(ID_HOVER_RIGHT);
    view.SendCommand(ID_VIEW_HOLD);
    const double held = view.Geometry().Scale();
    for (int tick = 0; tick < 50; ++tick) {
        view.OnTimer(SHUFFLE_TIMER_ID);
    }
    EXPECT_EQ(view.Geometry().Scale(), held) << "held: nothing grows";
    // The same command again lifts the hold. The 200 ticks then give words time to grow, so that a
    // scale carried over from this page could be told from the new page's own.
    view.SendCommand(ID_VIEW_HOLD);
    for (int tick = 0; tick < 200; ++tick) {
        view.OnTimer(SHUFFLE_TIMER_ID);
    }
    view.SendCommand(ID_PAGE_NEXT);
    EXPECT_DOUBLE_EQ(view.Geometry().Scale(),
                     CPictureGeometry::Fitted(above, ShownInk(view.Exploration())).Scale())
        << "the new page's own words";
}

TEST_F(WholeLinesTest, OffAgainThePictureIsTheDescribedOnePixelForPixel) {
    TestView view;
    OpenLong(view, false);
    view.RedrawWindow();
    // A deep copy, so that later painting into the view's picture cannot alter the image it is
    // compared with.
    const QImage described = view.Picture()->copy();
    view.SetWholeLines(true);
    view.RedrawWindow();
    EXPECT_NE(*view.Picture(), described) << "the whole lines, smaller";
    EXPECT_LT(view.Geometry().Scale(), 1);
    view.SetWholeLines(false);
    view.RedrawWindow();
    EXPECT_EQ(*view.Picture(), described);
    EXPECT_EQ(view.Geometry().Scale(), 1);
}

TEST_F(WholeLinesTest, TheStripShowsThePageAndTheHoveredWordsPlacesAndAClickShowsItsPage) {
    TestView view;
    OpenLong(view, false);
    view.resize(1000, 600);
    EXPECT_FALSE(view.StripShown()) << "not in the described window";
    EXPECT_EQ(view.StripRect(), CRect{});
    view.SetWholeLines(true);
    const CRect strip = view.StripRect();
    EXPECT_EQ(strip, (CRect{0, 600 - CPelmarShuffleView::STRIP_HEIGHT, 1000, 600}));
    // The extra pixel allows for ToWindow's widening at the bottom edge.
    EXPECT_LE(view.Geometry().ToWindow(ShownInk(view.Exploration())).bottom, strip.top + 1)
        << "the picture above it";

    view.SendCommand(ID_HOVER_RIGHT);
    ASSERT_NE(view.Hovered(), nullptr);
    const std::vector<int> places = view.Strip().Columns(view.Hovered()->m_pEntry->Position());
    // An ASSERT, since back() on an empty vector below would be undefined.
    ASSERT_FALSE(places.empty());
    const QImage shown = view.grab().toImage();
    const double ratio = shown.devicePixelRatio();
    const auto pixel = [&](int x, int y) {
        // The grabbed image is in device pixels while places and strip are in window units: at a
        // ratio of 2, x = 300 is read at 600.
        return shown.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    };
    EXPECT_EQ(pixel(places.back(), strip.top + 2), QColor(Qt::black)) << "a place of the word";

    const CTextStrip::Band third = view.Strip().PageSpan(3);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier,
                      QPoint((third.left + third.right) / 2, strip.top + 5));
    EXPECT_EQ(view.Exploration().Page(), 3);
}

// The ticks repaint the hovered line's band alone, and the strip keeps each word's
// places once worked out: what the window shows stays what a whole paint shows, through
// ticks, a find and a hover moved to another word.
TEST_F(WholeLinesTest, TicksAndANewHoverLeaveTheStripAsAWholePaintDrawsIt) {
    TestView view;
    OpenLong(view, false);
    view.resize(1000, 600);
    view.SetWholeLines(true);
    // Leaves the picture as 20 ticks made it, keeps that, then paints everything anew and compares
    // the two. It works on whatever hover the caller has set up.
    const auto tickedEqualsWhole = [&view](const char* what) {
        for (int tick = 0; tick < 20; ++tick) {
            view.OnTimer(SHUFFLE_TIMER_ID);
        }
        const QImage ticked = *view.Picture();
        view.RedrawWindow();
        EXPECT_TRUE(ticked == *view.Picture()) << what;
    };
    // Counts the word's columns that are black in the picture as it stands. It must not redraw, or
    // it would hide a strip that the hover move left stale.
    const auto placesShown = [&view](const CWordEntry& word) {
        const QImage& shown = *view.Picture();
        const double ratio = shown.devicePixelRatio();
        const int y = static_cast<int>((view.StripRect().top + 2) * ratio);
        int black = 0;
        for (const int x : view.Strip().Columns(word.Position())) {
            black += shown.pixelColor(static_cast<int>(x * ratio), y) == QColor(Qt::black);
        }
        return black;
    };

    const CWordEntry& found = *view.Lines()[2][3]->m_pEntry;
    view.FindWord(QString::fromStdString(found.GetText()));
    ASSERT_EQ(view.Exploration().Found(), view.Exploration().HoveredPosition());
    tickedEqualsWhole("the word found hovered");

    const CPlacedWord* other = nullptr;
    // A word with the same columns as the found one would leave the strip unchanged, and a stale
    // strip would go unnoticed, so one with different columns is looked for.
    for (const auto& word : view.Lines()[5]) {
        if (view.Strip().Columns(word->m_pEntry->Position()) !=
            view.Strip().Columns(found.Position())) {
            other = word.get();
            break;
        }
    }
    ASSERT_NE(other, nullptr);
    const CRect cell = other->GetRect();
    MovePointer(view, InWindow(view, {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2}));
    ASSERT_EQ(view.Hovered(), other);
    const int places = static_cast<int>(view.Strip().Columns(other->m_pEntry->Position()).size());
    // Read with no tick or redraw after the move, so the move itself has to update the strip.
    // Equal numbers mean that every column is black.
    EXPECT_EQ(placesShown(*other->m_pEntry), places) << "the new word's places, at once";
    tickedEqualsWhole("another word hovered");
}

}  // namespace
