// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/KeyTable.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <set>
#include <stdexcept>

#include "support/ExplorerFixture.h"

namespace {

TEST(KeyTableTest, EveryKeyHasOneCommandAndEveryRowADescription) {
    // Filled across all rows, so a key bound in two rows or by two routes is caught.
    std::set<int> keys;
    int bound = 0;
    for (const CKeyRow& row : KeyTable()) {
        EXPECT_FALSE(row.keys.isEmpty());
        EXPECT_FALSE(row.does.isEmpty()) << row.keys.toStdString();
        if (row.bindings.empty()) {
            EXPECT_TRUE(row.keys.startsWith("Pointer")) << "only the pointer has no key";
        }
        for (const CKeyBinding& binding : row.bindings) {
            ++bound;
            EXPECT_NE(binding.command, 0u);
            EXPECT_EQ(binding.key.count(), 1);
            // toCombined joins key and modifiers, so F10 and Shift+F10 count as two keys; insert
            // reports false for a key already there.
            EXPECT_TRUE(keys.insert(binding.key[0].toCombined()).second)
                << binding.key.toString().toStdString() << " is bound twice";
            if (binding.route == EKeyRoute::ViewKey) {
                EXPECT_EQ(ViewKeyCommand(VirtualKeyOf(binding.key[0].key())), binding.command);
            }
        }
    }
    // Without a single binding, the checks inside the inner loop would pass unrun.
    EXPECT_GT(bound, 0);
    EXPECT_EQ(KeyBindings(EKeyRoute::Accelerator).size(), 13u) << "the accelerator table";
    // 0 is the answer for a key without a command, which is why no binding may have it as its
    // command.
    EXPECT_EQ(ViewKeyCommand(VK_F1 + 1), 0u) << "F2 runs nothing";
}

TEST(KeyTableTest, TheDescriptionTellsTheSpokenRows) {
    const QString description = KeysDescription();
    EXPECT_TRUE(description.startsWith("The words of a text, each as large as it is frequent"));
    for (const CKeyRow& row : KeyTable()) {
        // An equality, not an implication: a row that is not spoken must also be absent.
        EXPECT_EQ(description.contains(row.keys + ": " + row.does + "."), row.spoken)
            << row.keys.toStdString();
    }
}

// A view whose commands all raise, as a handler that runs out of memory would.
class RaisingView : public TestView {
public:
    int raised = 0;
    bool OnCmdMsg(unsigned id) override {
        if (id == ID_EDIT_COPY || id == ID_VIEW_FOCUS || id == ID_FILE_OPEN_TEXT) {
            // Counted before the throw, so that the test can tell that a command arrived though it
            // did nothing.
            ++raised;
            throw std::runtime_error("raised by a command");
        }
        return TestView::OnCmdMsg(id);
    }
};

class KeyCommandTest : public ExplorerTest {};

TEST_F(KeyCommandTest, ACommandThatRaisesIsDroppedHoweverItWasInvoked) {
    RaisingView view;
    Open(view, "raising words");
    // Qt matches a window's shortcuts while that window is active, so Ctrl+T depends on this.
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));

    QTest::keyClick(&view, Qt::Key_F1);                      // the view's own key
    QTest::keyClick(&view, Qt::Key_T, Qt::ControlModifier);  // a shortcut
    view.SendCommand(ID_EDIT_COPY);                          // what a menu item does
    // One for each way in. An exception that escaped would keep the test from getting here.
    EXPECT_EQ(view.raised, 3);
    EXPECT_TRUE(view.Focus()) << "the raising command changed nothing";
    EXPECT_EQ(view.Words().Entries().size(), 2u);
}

}  // namespace
