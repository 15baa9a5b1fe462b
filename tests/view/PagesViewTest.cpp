// SPDX-License-Identifier: GPL-3.0-or-later
// Pages, Go to Page, Find Word and Backspace, from the keys of a real view.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/ExplorerFixture.h"
#include "support/GeneratedText.h"
#include "support/ModalScript.h"

namespace {

// Presses keys and sends commands to a view that shows a text of several pages, and checks the
// page, the hover, the window title and the accessible name. The text follows a fixed recipe, so a
// test can name the word at any position. A command that asks something returns after its dialog
// has closed, so the ModalScript with the answers is made before the key is pressed. Commands that
// read the text again need WaitForLoad before the result is looked at. Positions and pages count
// from 0 in the code, while titles and dialogs count pages from 1.
class PagesViewTest : public ExplorerTest {
protected:
    // 1000 words, so three pages; "mark" at 17 and 617.
    void OpenPaged(TestView& view) {
        std::string text;
        for (int i = 0; i < 1000; ++i) {
            // With 440 words to a page the pages hold 440, 440 and 120 words. Apart from the two
            // marks, the word at position p is NthWord(p % 300).
            text += (i % 600 == 17 ? std::string("Mark") : NthWord(i % 300)) + ' ';
        }
        view.setWindowTitle("PelmarShuffle");
        Open(view, text);
        view.activateWindow();
        // Key presses need the active window, and activation comes later than the request for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    }

    // Asks through the accessibility interface, as a screen reader does.
    static QString Name(QWidget& view) {
        return QAccessible::queryAccessibleInterface(&view)->text(QAccessible::Name);
    }

    // The text is captured by value, because the step runs later, when the parameter is gone.
    static ModalScript::Step Answer(QString text) {
        return [text](QWidget& shown) {
            auto* dialog = qobject_cast<QInputDialog*>(&shown);
            ASSERT_NE(dialog, nullptr) << shown.windowTitle().toStdString();
            dialog->setTextValue(text);
            dialog->accept();
        };
    }
};

TEST_F(PagesViewTest, PageKeysTurnThePagesAndTheTitleNamesThePageOnceLeftTheFirst) {
    TestView view;
    OpenPaged(view);
    EXPECT_EQ(view.windowTitle(), "PelmarShuffle");
    EXPECT_EQ(Name(view), "Shown words");
    // Gives the view a hover to lose and turns focus mode on. The page turns below clear the first
    // and keep the second.
    view.SendCommand(ID_HOVER_RIGHT);
    ASSERT_NE(view.Hovered(), nullptr);

    const int paints = view.paints;
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.Exploration().Page(), 1);
    EXPECT_EQ(view.Hovered(), nullptr) << "the hover is cleared";
    EXPECT_GT(view.paints, paints);
    // Page 2 starts at position 440, and 440 % 300 = 140.
    EXPECT_EQ(view.Lines()[0][0]->m_pEntry->Text(), NthWord(440 % 300));
    EXPECT_EQ(view.windowTitle(), "Pelmar.txt \u2014 page 2 of 3 \u2014 PelmarShuffle");
    EXPECT_EQ(Name(view), "Shown words, page 2 of 3");

    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.Exploration().Page(), 2);
    EXPECT_EQ(view.Lines()[5].size(), 20u);
    EXPECT_EQ(view.Lines()[6].size(), 0u) << "the short last page";
    QTest::keyClick(&view, Qt::Key_PageUp);
    EXPECT_EQ(view.Exploration().Page(), 1);
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view.Exploration().Page(), 0);
    EXPECT_EQ(view.windowTitle(), "PelmarShuffle") << "page 1 of the start-up text again";
    EXPECT_TRUE(view.Focus()) << "focus mode stays";

    // The plain title is for the first page of the start-up text alone. Another text is named even
    // when it has a single page.
    WriteFile("other.txt", "short other text");
    ASSERT_TRUE(OpenAndWait(view, "other.txt", EWordRule::Bytes));
    EXPECT_EQ(view.windowTitle(), "other.txt \u2014 page 1 of 1 \u2014 PelmarShuffle");
}

TEST_F(PagesViewTest, FindWordHoversItsFirstOccurrenceAndF3GoesOn) {
    TestView view;
    OpenPaged(view);
    // The text has "Mark", the search "MARK" and the view shows "mark": letter case plays no part.
    ModalScript script({Answer("MARK")});
    QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(script.Done());
    ASSERT_NE(view.Hovered(), nullptr);
    EXPECT_EQ(view.Hovered()->m_pEntry->Text(), "mark");
    EXPECT_EQ(view.Exploration().HoveredPosition(), 17u);
    EXPECT_EQ(view.windowTitle(), "PelmarShuffle") << "still on page 1";
    // The dialog was the active window, so the view is made active again before F3 is pressed.
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));

    QTest::keyClick(&view, Qt::Key_F3);
    // Page 2 holds the positions 440 to 879, so going on to 617 also turns the page.
    EXPECT_EQ(view.Exploration().HoveredPosition(), 617u);
    EXPECT_EQ(view.Exploration().Page(), 1);
    QTest::keyClick(&view, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(view.Exploration().HoveredPosition(), 17u);
}

TEST_F(PagesViewTest, AWordNotInTheTextIsToldAndChangesNothing) {
    TestView view;
    OpenPaged(view);
    // Leaves the first page, so that a failed search which went back to the start would show. It
    // also clears the hover, which is expected to stay empty.
    QTest::keyClick(&view, Qt::Key_PageDown);
    ModalScript script({Answer("nowhere"), [](QWidget& shown) {
                            auto* box = qobject_cast<QMessageBox*>(&shown);
                            ASSERT_NE(box, nullptr);
                            EXPECT_EQ(box->text(), "\u201Cnowhere\u201D is not in the text.");
                            box->accept();
                        }});
    view.SendCommand(ID_FIND_WORD);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(view.Exploration().Page(), 1);
    EXPECT_EQ(view.Hovered(), nullptr);
}

TEST_F(PagesViewTest, GoToPageAsksForANumberInTheTextsRangeAndGoesToTheLastPastIt) {
    TestView view;
    OpenPaged(view);
    // Returns a step for one page number. The number is captured by value at both levels, since
    // the step outlives the call.
    const auto answer = [](int page) -> ModalScript::Step {
        return [page](QWidget& shown) {
            auto* dialog = qobject_cast<QInputDialog*>(&shown);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->labelText(), "Page (1 to 3):");
            EXPECT_EQ(dialog->intMinimum(), 1);
            // Typed digit by digit: a box held to 3 would keep 9 of 99.
            auto* box = dialog->findChild<QSpinBox*>();
            ASSERT_NE(box, nullptr);
            box->clear();
            // Real key presses pass through the box's validation digit by digit, which setting the
            // value would skip.
            QTest::keyClicks(box, QString::number(page));
            dialog->accept();
        };
    };
    // Pairs of the number typed and the page expected, counted from 0: 2 gives 1, 99 is past the
    // end and gives the last page, 2, and 1 gives 0.
    for (const auto& [typed, shown] : {std::pair{2, 1}, std::pair{99, 2}, std::pair{1, 0}}) {
        ModalScript script({answer(typed)});
        view.SendCommand(ID_PAGE_GO_TO);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(view.Exploration().Page(), shown) << typed;
    }
}

TEST_F(PagesViewTest, ReadingTheTextAgainKeepsThePlaceAndThePlainTitleOfItsFirstPage) {
    TestView view;
    OpenPaged(view);
    view.SendCommand(ID_VIEW_UNICODE);
    WaitForLoad(view);
    ASSERT_EQ(view.Exploration().Rule(), EWordRule::Unicode);
    EXPECT_EQ(view.windowTitle(), "PelmarShuffle") << "page 1 of the start-up text, read again";

    QTest::keyClick(&view, Qt::Key_PageDown);
    view.SendCommand(ID_HOVER_DOWN);
    view.SendCommand(ID_HOVER_RIGHT);
    // Kept as a position in the text, since the loads below build the words anew and a pointer to
    // one would not last.
    const std::optional<std::size_t> hovered = view.Exploration().HoveredPosition();
    ASSERT_TRUE(hovered.has_value());
    // The rule goes back to bytes with the first command, and the context changes with the second.
    // Both load the text again.
    for (const unsigned command : {ID_VIEW_UNICODE, ID_CONTEXT_TWO}) {
        view.SendCommand(command);
        WaitForLoad(view);
        EXPECT_EQ(view.Exploration().Page(), 1) << command;
        EXPECT_EQ(view.Exploration().HoveredPosition(), hovered) << command;
        EXPECT_EQ(view.windowTitle(), "Pelmar.txt \u2014 page 2 of 3 \u2014 PelmarShuffle");
    }
    EXPECT_EQ(view.Exploration().Rule(), EWordRule::Bytes);
    EXPECT_EQ(view.Exploration().Context(), 2);
}

TEST_F(PagesViewTest, BackspacePutsTheHoveredLineBack) {
    TestView view;
    OpenPaged(view);
    // Copies of the texts, because the test changes an entry of this very line before it presses
    // Backspace.
    std::vector<std::string> placed;
    for (const auto& word : view.Lines()[0]) {
        placed.emplace_back(word->m_pEntry->Text());
    }
    view.SendCommand(ID_HOVER_RIGHT);
    // Words of one occurrence each draw their own neighbours: show others by hand.
    view.Lines()[0][1]->m_pEntry = view.Lines()[0][7]->m_pEntry;
    QTest::keyClick(&view, Qt::Key_Backspace);
    std::vector<std::string> shown;
    for (const auto& word : view.Lines()[0]) {
        shown.emplace_back(word->m_pEntry->Text());
    }
    EXPECT_EQ(shown, placed);
}

// Back and forward go over jumps (Go to Page, a find) and not over steps (Page Down):
// the page stepped from is never shown again by them.
TEST_F(PagesViewTest, AltLeftAndAltRightRetraceTheJumpsAndNotTheSteps) {
    TestView view;
    OpenPaged(view);
    // Makes the view active before each key, as the dialogs in between take the activation away.
    const auto press = [&view](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        QTest::keyClick(&view, key, modifiers);
    };
    {
        ModalScript script({[](QWidget& shown) {
            auto* dialog = qobject_cast<QInputDialog*>(&shown);
            ASSERT_NE(dialog, nullptr);
            dialog->setIntValue(2);
            dialog->accept();
        }});
        press(Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(script.Done());
    }
    ASSERT_EQ(view.Exploration().Page(), 1);
    // A step from page 2 to page 3. It replaces the place the first jump led to, so going back
    // later leads to page 3.
    press(Qt::Key_PageDown);
    {
        ModalScript script({Answer("mark")});
        press(Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(script.Done());
    }
    ASSERT_EQ(view.Exploration().HoveredPosition(), 17u) << "round the end from page 3";

    const auto pages = [&](Qt::Key key) {
        std::vector<int> shown;
        // Three presses for two moves: the third shows that the end of the history leaves the page
        // as it is.
        for (int i = 0; i < 3; ++i) {
            press(key, Qt::AltModifier);
            shown.push_back(view.Exploration().Page());
        }
        return shown;
    };
    // The places kept are page 1, page 3 and the find on page 1. Back from the last gives 2, then
    // 0, then stays; forward from the first gives the same row.
    EXPECT_EQ(pages(Qt::Key_Left), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(view.windowTitle(), "PelmarShuffle");
    EXPECT_EQ(pages(Qt::Key_Right), (std::vector<int>{2, 0, 0}));

    // A new text starts afresh.
    ASSERT_TRUE(OpenAndWait(view, "Pelmar.txt", EWordRule::Bytes));
    EXPECT_EQ(pages(Qt::Key_Left), (std::vector<int>{0, 0, 0}));
}

}  // namespace
