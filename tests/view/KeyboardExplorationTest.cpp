// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "explore/ShownText.h"
#include "support/ExplorerFixture.h"
#include "support/ModalScript.h"
#include "view/AnnounceThrottle.h"

namespace {

// n distinct words of letters, each seen once, so that a reshuffle draws the very
// neighbours a word already has and the layout stays as it is.
std::string UniqueWords(int n, const std::string& stem) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += stem;
        // i = 27 gives the stem and "bb". Both letters stay within a to z, and the words distinct,
        // up to n = 676. Different stems keep the words of several calls apart.
        text += static_cast<char>('a' + i / 26);
        text += static_cast<char>('a' + i % 26);
        text += ' ';
    }
    return text;
}

int DoubleCentre(const CPlacedWord& word) {
    const CRect rect = word.GetRect();
    // Twice the centre, so that no half pixel is rounded away: edges 10 and 15 give 25, not 12.
    return rect.left + rect.right;
}

class KeyboardExplorationTest : public ExplorerTest {
protected:
    // Line 0 of long words over line 1 of short ones over line 2 of long ones again,
    // so that the nearest word above or below is seldom at the same index.
    void OpenLongShortLong(TestView& view) {
        Open(view,
             UniqueWords(20, "lengthier") + UniqueWords(20, "q") + UniqueWords(20, "extended"));
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    static void Key(TestView& view, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&view, key, modifiers);
    }

    // Every word of `line` lies at least as far from `from`'s centre as `chosen` does.
    static void ExpectNearest(const TestView& view, const CPlacedWord& from, int line) {
        ASSERT_EQ(view.HoverLine(), line);
        // Measured after the key, which works because the reshuffle leaves words seen once where
        // they are. Of two words equally near, either is accepted.
        const int centre = DoubleCentre(from);
        const int best = std::abs(DoubleCentre(*view.Hovered()) - centre);
        for (const auto& word : view.Lines()[line]) {
            EXPECT_LE(best, std::abs(DoubleCentre(*word) - centre));
        }
    }
};

TEST_F(KeyboardExplorationTest, ArrowsHomeAndEndWalkTheWordsOfTheLines) {
    TestView view;
    OpenLongShortLong(view);
    const auto& lines = view.Lines();
    ASSERT_EQ(view.Hovered(), nullptr);

    // Each key starts afresh from no hover, so that all three are shown to enter at the same word,
    // whatever they do once a word is hovered.
    for (Qt::Key first : {Qt::Key_Down, Qt::Key_Left, Qt::Key_End}) {
        MovePointer(view, {630, 470});  // nothing hovered
        const int paints = view.paints;
        Key(view, first);
        EXPECT_EQ(view.Hovered(), lines[0][0].get()) << "nothing hovered: the top line's first";
        EXPECT_EQ(view.paints, paints + 1) << "repainted at once";
    }
    Key(view, Qt::Key_Left);
    EXPECT_EQ(view.Hovered(), lines[0][0].get()) << "the line's start holds";
    Key(view, Qt::Key_Right);
    Key(view, Qt::Key_Right);
    EXPECT_EQ(view.Hovered(), lines[0][2].get());
    // The last word that reaches into the picture.
    const CPlacedWord* last = lines[0][0].get();
    // A word cut off by the right edge still counts; the walk ends before the first word that
    // starts at 640 or beyond, or at the end of the line.
    while (last->m_pRight != nullptr && last->m_pRight->GetRect().left < 640) {
        last = last->m_pRight;
    }
    Key(view, Qt::Key_End);
    EXPECT_EQ(view.Hovered(), last);
    Key(view, Qt::Key_Right);
    EXPECT_EQ(view.Hovered(), last) << "the line's end holds";
    Key(view, Qt::Key_Up);
    EXPECT_EQ(view.Hovered(), last) << "no line above the top";
    Key(view, Qt::Key_Home);
    EXPECT_EQ(view.Hovered(), lines[0][0].get());

    // From the fourth long word down to the short words, then down to long ones again.
    for (int i = 0; i < 3; ++i) {
        Key(view, Qt::Key_Right);
    }
    const CPlacedWord* from = view.Hovered();
    Key(view, Qt::Key_Down);
    ExpectNearest(view, *from, 1);
    EXPECT_NE(view.Hovered(), lines[1][3].get()) << "nearest by centre, not by index";
    from = view.Hovered();
    Key(view, Qt::Key_Down);
    ExpectNearest(view, *from, 2);
    from = view.Hovered();
    Key(view, Qt::Key_Up);
    ExpectNearest(view, *from, 1);
    Key(view, Qt::Key_End);
    Key(view, Qt::Key_Down);
    Key(view, Qt::Key_Down);
    EXPECT_EQ(view.HoverLine(), 2) << "no words below the last line with words";
}

TEST_F(KeyboardExplorationTest, EndTakesTheLastWordInsideAndTheMenuOpensInsideTheWindow) {
    TestView view;
    Open(view, UniqueWords(20, "considerably"));
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // A precondition: with all words inside, End would simply stop at the line's last word and the
    // edge would play no part.
    ASSERT_GT(view.Lines()[0].back()->GetRect().left, 640) << "the line runs past the edge";
    Key(view, Qt::Key_Home);
    Key(view, Qt::Key_End);
    ASSERT_NE(view.Hovered(), nullptr);
    EXPECT_LT(view.Hovered()->GetRect().left, 640);
    ASSERT_NE(view.Hovered()->m_pRight, nullptr);
    EXPECT_GE(view.Hovered()->m_pRight->GetRect().left, 640) << "the next word is not seen";
    Key(view, Qt::Key_Right);
    EXPECT_GE(view.Hovered()->m_pRight->GetRect().left, 640) << "nor reached by Right";

    // Its middle outside, the hovered word still has the menu open inside the window.
    Key(view, Qt::Key_Space);
    // The hold set by Space keeps ticks from reshuffling the line while the word is moved by hand
    // and the menu is open. At x = 620 only twenty pixels of it remain before the edge at 640.
    for (const auto& word : view.Lines()[0]) {
        if (word.get() == view.Hovered()) {
            word->m_x = 620;
        }
    }
    QPoint shownAt(-1, -1);
    // Set up before the key, since the menu has to be inspected and closed while it is open. Its
    // pos() is in screen coordinates, hence mapToGlobal for the window's rectangle below.
    ModalScript script({[&](QWidget& shown) {
        shownAt = shown.pos();
        shown.close();
    }});
    Key(view, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(QRect(view.mapToGlobal(QPoint(0, 0)), view.size()).contains(shownAt))
        << shownAt.x() << ", " << shownAt.y();
}

TEST_F(KeyboardExplorationTest, AKeyHoveredWordIsReshuffledAtOnceAndAtEveryTick) {
    TestView view;
    // "x" is followed by "a" or "b" throughout the text.
    std::string text = "x a ";
    for (int i = 0; i < 30; ++i) {
        text += i % 2 == 0 ? "x b " : "x a ";
    }
    Open(view, text);
    const CPlacedWord& right = *view.Lines()[0][1];
    bool sawB = false;
    for (int i = 0; i < 40 && !sawB; ++i) {
        // From the second round on, Home meets the word already hovered and still must draw again.
        // A draw may repeat "a", so up to forty are allowed.
        Key(view, Qt::Key_Home);  // hovers "x", the first word
        sawB = right.m_pEntry->Text() == "b";
    }
    EXPECT_TRUE(sawB) << "the right neighbour is drawn anew on every key";
    const int paints = view.paints;
    view.OnTimer(SHUFFLE_TIMER_ID);
    EXPECT_EQ(view.paints, paints + 1);
}

TEST_F(KeyboardExplorationTest, SpaceHoldsTicksAndPointerReshufflesUntilPressedAgain) {
    TestView view;
    std::string text = "c x a ";
    for (int i = 0; i < 30; ++i) {
        // "x" has "c" or "d" before it and "a" or "b" after it, so a reshuffle can change the line
        // on both sides of the word.
        text += i % 2 == 0 ? "c x b d x a " : "d x a c x b ";
    }
    Open(view, text);
    const CPlacedWord& x = *view.Lines()[0][1];
    const CPlacedWord& left = *view.Lines()[0][0];
    MovePointer(view, Middle(x));
    ASSERT_EQ(view.Hovered(), &x);

    Key(view, Qt::Key_Space);
    EXPECT_TRUE(view.Held());
    const std::string shown = ShownLineText(view.Lines(), 0);
    int paints = view.paints;
    for (int i = 0; i < 30; ++i) {
        view.OnTimer(SHUFFLE_TIMER_ID);
        MovePointer(view, Middle(x));
    }
    EXPECT_EQ(ShownLineText(view.Lines(), 0), shown) << "nothing reshuffled while held";
    EXPECT_EQ(view.paints, paints + 30) << "each pointer hit repaints, no tick does";

    // The hover still moves, by key and by pointer, and focus mode follows it.
    Key(view, Qt::Key_Down);
    EXPECT_EQ(view.HoverLine(), 1);
    MovePointer(view, Middle(left));
    EXPECT_EQ(view.Hovered(), &left);
    EXPECT_EQ(ShownLineText(view.Lines(), 0), shown);

    Key(view, Qt::Key_Space);
    EXPECT_FALSE(view.Held());
    MovePointer(view, Middle(x));
    // Read again once the hover is back on "x", so that the last check counts the repaints of
    // ticks alone.
    paints = view.paints;
    bool changed = false;
    // A tick may draw the very neighbours already shown, so one unchanged line proves nothing; the
    // loop ends at the first change.
    for (int i = 0; i < 40 && !changed; ++i) {
        view.OnTimer(SHUFFLE_TIMER_ID);
        changed = ShownLineText(view.Lines(), 0) != shown;
    }
    EXPECT_TRUE(changed) << "ticks reshuffle again";
    EXPECT_GT(view.paints, paints);
}

TEST_F(KeyboardExplorationTest, TheAccessibleValueIsTheHoveredLineOrElseTheTopLine) {
    TestView view;
    OpenLongShortLong(view);
    // Qt owns the interface it returns, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    for (const char* key : {"arrow", "Space", "F1", "Ctrl+C", "Shift+F10"}) {
        EXPECT_TRUE(accessible->text(QAccessible::Description).contains(key)) << key;
    }
    EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), ShownLineText(view.Lines(), 0))
        << "nothing hovered: the top line";
    Key(view, Qt::Key_Down);
    Key(view, Qt::Key_Down);
    ASSERT_EQ(view.HoverLine(), 1);
    EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), ShownLineText(view.Lines(), 1));
    // The two lines must differ, or a value stuck on the top line would pass the check above.
    EXPECT_NE(ShownLineText(view.Lines(), 1), ShownLineText(view.Lines(), 0));
}

TEST(AnnounceThrottleTest, FiftyChangesASecondBecomeFourAnnouncementsAndNoneIsLost) {
    int announced = 0;
    CAnnounceThrottle throttle(std::chrono::milliseconds(250), [&] { ++announced; });
    throttle.Changed();
    EXPECT_EQ(announced, 1) << "the first at once";
    // Falls within 250 ms of the first, so it is held back.
    throttle.Changed();
    EXPECT_EQ(announced, 1);

    QElapsedTimer clock;
    clock.start();
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] { throttle.Changed(); });
    ticks.start(20);
    QTest::qWait(700);
    ticks.stop();
    // For 700 ms the bound is 700 / 250 + 2 = 4: one at once, one each at about 250 and 500 ms,
    // and one to spare. A wait that overruns raises the bound with it.
    const int atMost = static_cast<int>(clock.elapsed() / 250) + 2;
    EXPECT_GE(announced, 3);
    EXPECT_LE(announced, atMost);

    // A last change, held back or not, still comes; then all is quiet.
    const int before = announced;
    // If a tick's change is still held back, this one joins it and both come as one announcement.
    throttle.Changed();
    // 600 ms span more than two intervals, so a surplus announcement would show.
    QTest::qWait(600);
    EXPECT_EQ(announced, before + 1);
}

}  // namespace
