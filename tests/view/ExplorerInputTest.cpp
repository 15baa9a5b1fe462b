#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <string>

#include "support/ExplorerFixture.h"

namespace {

// Words seen once or twice: small fonts, so no line reaches into another.
std::string PlainText(int words) {
    std::string text;
    for (int i = 0; i < words; ++i) {
        text += "w" + std::string(1, static_cast<char>('a' + i % 23)) +
                std::string(1, static_cast<char>('a' + i / 23 % 26)) + " ";
    }
    return text;
}

class ExplorerInputTest : public ExplorerTest {};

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
    const std::string shown = right.m_pEntry->Text();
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
    const CPoint both = Middle(upper);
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
    QTest::qWait(200);
    EXPECT_EQ(view.Hovered(), &word);
    // 20 ms ticks: about ten in 200 ms, however busy the machine.
    EXPECT_GE(view.paints - paints, 2);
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
    TestView view;
    ASSERT_TRUE(view.Create());

    PressKey(view, Qt::Key_Escape);
    EXPECT_TRUE(main.isVisible()) << "posted, not sent";
    QApplication::processEvents();
    EXPECT_FALSE(main.isVisible());
}

TEST_F(ExplorerInputTest, ADestroyedViewIsNoLongerTheMeasuringWindow) {
    auto view = std::make_unique<TestView>();
    Open(*view, PlainText(3));
    EXPECT_EQ(g_pMeasureWnd, static_cast<CWnd*>(view.get()));
    view.reset();
    EXPECT_EQ(g_pMeasureWnd, nullptr);
}

}  // namespace
