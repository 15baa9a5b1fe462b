// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <set>
#include <string>
#include <utility>

#include "support/ExplorerFixture.h"

namespace {

// Words seen once or twice: small fonts, so no line reaches into another.
std::string PlainText(int words) {
    std::string text;
    for (int i = 0; i < words; ++i) {
        // The first letter runs from a to w and the second moves on after 23 words, so word 0 is
        // "waa", word 24 is "wbb", and the first 598 words are distinct. Every call starts again
        // at "waa".
        text += "w" + std::string(1, static_cast<char>('a' + i % 23)) +
                std::string(1, static_cast<char>('a' + i / 23 % 26)) + " ";
    }
    return text;
}

// "x" follows each of ten words and precedes each of ten others, so that every draw
// can show another neighbour; seen 19 times, it is drawn at 18 points.
std::string ManyNeighbours() {
    std::string text;
    for (int i = 0; i < 19; ++i) {
        // 7 shares no factor with 10, so i * 7 % 10 reaches all ten letters in another order: i =
        // 1 gives "pb x sh", i = 2 gives "pc x se". The pairs start over at i = 10.
        text += "p" + std::string(1, static_cast<char>('a' + i % 10)) + " x s" +
                std::string(1, static_cast<char>('a' + i * 7 % 10)) + " ";
    }
    return text;
}

class ExplorerInputTest : public ExplorerTest {
protected:
    // The neighbours that the process generator, from where it stands, will give word,
    // drawn as the reshuffle draws them: the predecessor, then the successor.
    static std::pair<const CWordEntry*, const CWordEntry*> NextNeighbours(const CPlacedWord& word) {
        // The draws advance this local copy, so the view's own reshuffle still starts from the
        // same state. Both picks must share the one generator in this order, or they would differ
        // from the reshuffle's.
        CRandom random = ProcessRandom();
        const CWordEntry* left = word.m_pEntry->PickNeighbour(LINK_PRED, random);
        return {left, word.m_pEntry->PickNeighbour(LINK_SUCC, random)};
    }

    // The left neighbour ends, and the right one starts, a gap from the hovered word.
    static void ExpectGaps(const CPlacedWord& word) {
        // Both neighbours are dereferenced, so word must be neither the first nor the last of its
        // line.
        EXPECT_EQ(word.m_pLeft->GetRect().right + WORD_GAP, word.m_x);
        EXPECT_EQ(word.GetRect().right + WORD_GAP, word.m_pRight->m_x);
    }
};

TEST_F(ExplorerInputTest, APointerMoveShowsTheNeighboursTheGeneratorDraws) {
    TestView view;
    Open(view, ManyNeighbours());
    const CPlacedWord& hovered = *view.Lines()[0][1];
    ASSERT_EQ(hovered.m_pEntry->Text(), "x");
    std::set<std::string> shown;
    for (int move = 0; move < 12; ++move) {
        // Predicted before the move, since the reshuffle that the move causes uses up draws of the
        // process generator.
        const auto [left, right] = NextNeighbours(hovered);
        MovePointer(view, {Middle(hovered).x + move % 2, Middle(hovered).y});
        ASSERT_EQ(view.Hovered(), &hovered);
        EXPECT_EQ(hovered.m_pLeft->m_pEntry, left) << move;
        EXPECT_EQ(hovered.m_pRight->m_pEntry, right) << move;
        ExpectGaps(hovered);
        shown.insert(left->GetText() + " " + right->GetText());
    }
    // The set keeps one copy of a pair, so twelve moves must yield at least four different ones.
    EXPECT_GT(shown.size(), 3u) << "the neighbours change";
}

TEST_F(ExplorerInputTest, EachTickOfTheShuffleTimerShowsTheNeighboursTheGeneratorDraws) {
    TestView view;
    Open(view, ManyNeighbours());
    // With 20 words to a line, this is word 43 of the text, counted from 0, and 43 % 3 = 1 is the
    // place of "x" in "p x s".
    const CPlacedWord& hovered = *view.Lines()[2][3];
    ASSERT_EQ(hovered.m_pEntry->Text(), "x");
    MovePointer(view, Middle(hovered));
    ASSERT_EQ(view.Hovered(), &hovered);
    for (int tick = 0; tick < 12; ++tick) {
        const auto [left, right] = NextNeighbours(hovered);
        const int paints = view.paints;
        // Called directly, with no event loop run since the prediction, so no real tick can take
        // the draws in between. The paint must be done when the call returns.
        view.OnTimer(SHUFFLE_TIMER_ID);
        EXPECT_EQ(view.paints, paints + 1);
        EXPECT_EQ(hovered.m_pLeft->m_pEntry, left) << tick;
        EXPECT_EQ(hovered.m_pRight->m_pEntry, right) << tick;
        ExpectGaps(hovered);
    }
}

TEST_F(ExplorerInputTest, TheShuffleTimerTicksEveryTwentyMilliseconds) {
    TestView view;
    Open(view, ManyNeighbours());
    const QList<QAbstractEventDispatcher::TimerInfo> timers =
        QAbstractEventDispatcher::instance()->registeredTimers(&view);
    // Asserted, because timers[0] is read next. The list holds the timers of this view alone.
    ASSERT_EQ(timers.size(), 1);
    EXPECT_EQ(timers[0].interval, 20);
    view.DestroyWindow();
    EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(&view).isEmpty());
}

TEST_F(ExplorerInputTest, MovesFromOutsideTheWindowChangeNothing) {
    TestView view;
    Open(view, PlainText(30));
    const CPlacedWord& word = *view.Lines()[0][4];
    MovePointer(view, Middle(word));
    ASSERT_EQ(view.Hovered(), &word);
    const int paints = view.paints;
    // A button held: Qt goes on delivering the pointer's moves once it has left.
    for (QPointF outside : {QPointF(-3, 10), QPointF(700, 10), QPointF(20, 480), QPointF(20, -1)}) {
        // As in Qt's own moves, the button that caused the event is none, and the held one stands
        // in the button state.
        QMouseEvent move(QEvent::MouseMove, outside, view.mapToGlobal(outside), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        EXPECT_EQ(view.Hovered(), &word);
        EXPECT_EQ(view.HoverLine(), 0);
    }
    EXPECT_EQ(view.paints, paints);
}

TEST_F(ExplorerInputTest, HoveringAWordReshufflesItsNeighboursAndRepaintsAtOnce) {
    TestView view;
    // "x" is followed by "a" or "b" and preceded by "c" or "d" throughout the text.
    Open(view, "c x a d x b c x b d x a c x a " + PlainText(40));
    const CPlacedWord& hovered = *view.Lines()[0][1];
    const CPlacedWord& right = *view.Lines()[0][2];
    const int x = hovered.m_x;
    const int paints = view.paints;

    MovePointer(view, Middle(hovered));
    EXPECT_EQ(view.Hovered(), &hovered);
    EXPECT_EQ(view.HoverLine(), 0);
    EXPECT_EQ(view.paints, paints + 1);
    EXPECT_EQ(hovered.m_x, x) << "the hovered word never moves";
    const std::string shown = right.m_pEntry->GetText();
    // A draw may return the neighbour already shown, so the test asks for one of the possible
    // words rather than for a change.
    EXPECT_TRUE(shown == "a" || shown == "b") << shown;
}

TEST_F(ExplorerInputTest, TheUpperLineWinsWhereWordsOfTwoLinesOverlap) {
    // "big" is 4% of the text: 52 points, reaching up over line 0.
    std::string text = PlainText(20) + "big ";
    for (int i = 0; i < 24; ++i) {
        text += "big " + PlainText(23);
    }
    TestView view;
    Open(view, text);
    const CPlacedWord& upper = *view.Lines()[0][0];
    const CPlacedWord& big = *view.Lines()[1][0];
    ASSERT_GE(big.m_pEntry->GetPointSize(), 40);
    // Inside the window: moves from outside it change nothing.
    const CPoint both{2, 2};
    // Both hits are checked first, as the outcome would say nothing about precedence if the point
    // lay on one word alone.
    ASSERT_TRUE(upper.HitTest(both));
    ASSERT_TRUE(big.HitTest(both));

    MovePointer(view, both);
    EXPECT_EQ(view.Hovered(), &upper);
    EXPECT_EQ(view.HoverLine(), 0);

    MovePointer(view, {big.m_x + 2, big.m_y - 2});
    EXPECT_EQ(view.Hovered(), &big);
    EXPECT_EQ(view.HoverLine(), 1);
}

TEST_F(ExplorerInputTest, AMissClearsTheHoverWithoutARepaint) {
    TestView view;
    Open(view, PlainText(30));
    MovePointer(view, Middle(*view.Lines()[0][3]));
    const int paints = view.paints;
    // Thirty words fill a line and a half, so the lower right corner of the window is empty.
    MovePointer(view, {630, 470});
    EXPECT_EQ(view.Hovered(), nullptr);
    EXPECT_EQ(view.HoverLine(), -1);
    EXPECT_EQ(view.paints, paints);
}

TEST_F(ExplorerInputTest, TicksReshuffleTheHoveredWordOnlyForTheShuffleTimer) {
    TestView view;
    Open(view, PlainText(30));
    const int shown = view.paints;
    view.OnTimer(SHUFFLE_TIMER_ID);
    EXPECT_EQ(view.paints, shown) << "nothing hovered";

    MovePointer(view, Middle(*view.Lines()[1][5]));
    const int paints = view.paints;
    // A word is hovered by now, so it is the id alone that stops this tick.
    view.OnTimer(SHUFFLE_TIMER_ID + 1);
    EXPECT_EQ(view.paints, paints);
    view.OnTimer(SHUFFLE_TIMER_ID);
    EXPECT_EQ(view.paints, paints + 1);
}

TEST_F(ExplorerInputTest, TheTimerGoesOnReshufflingAfterThePointerLeft) {
    TestView view;
    Open(view, PlainText(30));
    const CPlacedWord& word = *view.Lines()[0][4];
    MovePointer(view, Middle(word));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    const int paints = view.paints;

    QElapsedTimer clock;
    clock.start();
    // qWait runs the event loop, so here the view's own timer drives the repaints instead of
    // direct calls to OnTimer.
    QTest::qWait(200);
    EXPECT_EQ(view.Hovered(), &word);
    // 20 ms ticks: about ten in 200 ms, however busy the machine.
    EXPECT_GE(view.paints - paints, 2);
    // The bound follows the time really spent: 200 ms allow 200 / 20 + 1 = 11 repaints, 300 ms
    // allow 16.
    EXPECT_LE(view.paints - paints, clock.elapsed() / 20 + 1);
}

TEST_F(ExplorerInputTest, FOneTogglesFocusOnEveryPressAndRepeatWithoutARepaint) {
    TestView view;
    Open(view, PlainText(30));
    const int paints = view.paints;
    ASSERT_TRUE(view.Focus());
    PressKey(view, Qt::Key_F1);
    EXPECT_FALSE(view.Focus());
    PressKey(view, Qt::Key_F1, true);
    EXPECT_TRUE(view.Focus());
    PressKey(view, Qt::Key_F1, true);
    EXPECT_FALSE(view.Focus());
    PressKey(view, Qt::Key_F2);
    EXPECT_FALSE(view.Focus());
    EXPECT_EQ(view.paints, paints);
}

TEST_F(ExplorerInputTest, EscapeClosesTheMainWindowAfterTheHandlerReturned) {
    TestView main;
    Open(main, PlainText(5));
    AfxSetMainWnd(&main);
    // Declared after main, so destroyed before it. The key goes to this view, yet main is the
    // window that must close.
    TestView view;
    ASSERT_TRUE(view.Create());

    PressKey(view, Qt::Key_Escape);
    EXPECT_TRUE(main.isVisible()) << "posted, not sent";
    // Delivers the posted close request, which could not run while the key handler was still on
    // the stack.
    QApplication::processEvents();
    EXPECT_FALSE(main.isVisible());
}

TEST_F(ExplorerInputTest, ADestroyedViewIsNoLongerTheMeasuringWindow) {
    auto view = std::make_unique<TestView>();
    Open(*view, PlainText(3));
    EXPECT_EQ(g_pMeasureWnd, static_cast<CWnd*>(view.get()));
    view.reset();
    // The global must not go on pointing to a view that is gone.
    EXPECT_EQ(g_pMeasureWnd, nullptr);
}

}  // namespace
