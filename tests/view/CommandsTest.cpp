// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "loader/TextEncoding.h"
#include "platform/CmdTarget.h"
#include "support/ExplorerFixture.h"
#include "view/ViewAccessible.h"
#include "view/ViewMenu.h"

namespace {

// Checks that the command record, the key rows, the menu and the view's dispatch agree with one
// another. The first tests walk the record and the rows without a view; the later ones open a
// view, fill a menu from it and send commands through OnCmdMsg. RowOf finds the row that lists a
// command, and Items flattens a menu so that it can be compared with the record entry by entry. A
// command added to the record has to satisfy these checks together: unique id, unique keys, a
// place in the rows if it has a key, and its menu item in record order.
const CKeyRow& RowOf(unsigned command) {
    const std::span<const CKeyRow> rows = KeyRows();
    const auto row = std::ranges::find_if(
        rows, [command](const CKeyRow& r) { return std::ranges::count(r.commands, command) > 0; });
    // Throwing fails the calling test with a reason, where dereferencing the end would be
    // undefined.
    if (row == rows.end()) {
        throw std::out_of_range("no row lists the command");
    }
    return *row;
}

TEST(CommandsTest, EveryCommandIsReachedDescribedAndRunBySomeone) {
    std::set<unsigned> ids;
    std::set<int> keys;
    // Counts the rows that list each id. Reading an id that was never counted yields 0, which the
    // check on commands without keys relies on.
    std::map<unsigned, int> rowsListing;
    for (const CKeyRow& row : KeyRows()) {
        EXPECT_FALSE(row.does.isEmpty());
        EXPECT_FALSE(KeyNames(row).isEmpty()) << row.does.toStdString();
        if (row.commands.empty()) {
            EXPECT_TRUE(row.keys.startsWith("Pointer")) << "only the pointer has no command";
        }
        // An id listed here must exist in the record, so a row cannot outlive its command.
        for (const unsigned id : row.commands) {
            ++rowsListing[id];
            EXPECT_NE(FindCommand(id), nullptr) << id;
        }
    }
    for (const CCommand& command : Commands()) {
        EXPECT_TRUE(ids.insert(command.id).second) << command.id << " is in the record twice";
        // Compares addresses: the lookup must give the record's own entry, and with a doubled id
        // it could give only one of the two.
        EXPECT_EQ(FindCommand(command.id), &command);
        EXPECT_TRUE(!command.label.isEmpty() || command.labelOf || !command.keys.empty())
            << command.id << " is in no menu and has no key";
        EXPECT_FALSE(command.label.contains('\t')) << "the menu adds the shortcut";
        // A command has a function to run exactly when the view is its target; the others are left
        // to be routed elsewhere.
        EXPECT_EQ(command.run != nullptr, command.target == ECommandTarget::View) << command.id;
        // A key's command is told in one row of the keys dialog.
        EXPECT_EQ(rowsListing[command.id], command.keys.empty() ? 0 : 1) << command.id;
        for (const CCommandKey& key : command.keys) {
            // One chord per shortcut, so that key[0] below is the whole of it.
            EXPECT_EQ(key.key.count(), 1);
            // The combined value holds the modifiers too, so Ctrl+S and Ctrl+Shift+S count as
            // different keys.
            EXPECT_TRUE(keys.insert(key.key[0].toCombined()).second)
                << key.key.toString().toStdString() << " is bound twice";
            if (key.route == EKeyRoute::ViewKey) {
                EXPECT_EQ(ViewKeyCommand(VirtualKeyOf(key.key[0].key())), command.id);
            }
        }
    }
    // The encoding ids must run on without a gap, from detection to the last known encoding, since
    // this loop steps through them by number.
    for (unsigned id = ID_ENCODING_DETECT; id < ID_ENCODING_FIRST + KNOWN_ENCODINGS.size(); ++id) {
        EXPECT_TRUE(ids.contains(id)) << "encoding command " << id;
    }
    EXPECT_EQ(KeyBindings(EKeyRoute::Accelerator).size(), 13u) << "the accelerator table";
    EXPECT_EQ(ViewKeyCommand(VK_F1 + 1), 0u) << "F2 runs nothing";
    EXPECT_EQ(FindCommand(ID_FILE_SAVE_AS), nullptr);
}

// The command in each case only picks out its row. A row may list several commands, so
// ID_PAGE_LAST stands for the row that names Ctrl+Home as well as Ctrl+End.
TEST(CommandsTest, RowsNameTheirKeysAsQtWritesThemUnlessWrittenOut) {
    struct Case {
        unsigned command;
        const char* keys;
    };
    for (const Case& c : {
             Case{ID_HOVER_LEFT, "Left, Right"},
             Case{ID_PAGE_LAST, "Ctrl+Home, Ctrl+End"},
             Case{ID_FIND_PREVIOUS, "F3, Shift+F3"},
             Case{ID_FILE_SAVE_PICTURE, "Ctrl+Shift+S"},
             Case{ID_FILE_SAVE, "Ctrl+N, Ctrl+O, Ctrl+S"},
             Case{ID_FILE_OPEN_TEXT, "Ctrl+T, a file dropped on the window"},
             Case{ID_FILE_ADD_TEXT, "Ctrl+Shift+T, a file dropped with Ctrl held"},
             Case{ID_VIEW_MENU, "Right button, Shift+F10, Menu"},
             Case{ID_PAGE_NEXT, "Page Down, Page Up"},
             Case{ID_VIEW_ESCAPE, "Escape"},
             Case{ID_JOURNAL_KEEP, "Return"},
             Case{ID_VIEW_JOURNAL, "Ctrl+J"},
         }) {
        EXPECT_EQ(KeyNames(RowOf(c.command)), c.keys);
    }
}

TEST(CommandsTest, TheAccessibleDescriptionTellsTheSpokenRows) {
    const QString description = CViewAccessible::KeysDescription();
    EXPECT_TRUE(description.startsWith("The words of a text, each as large as it is frequent"));
    for (const CKeyRow& row : KeyRows()) {
        // Tested both ways: a spoken row must be in the description, and a row not marked spoken
        // must be left out of it.
        EXPECT_EQ(description.contains(KeyNames(row) + ": " + row.does + "."), row.spoken)
            << row.does.toStdString();
    }
    EXPECT_TRUE(description.contains(
        " F3, Shift+F3: The next or previous occurrence of the word found. Backspace: "));
}

// An item of the view's menu, as the reader meets it.
struct CShownItem {
    // Points at the menu's action without owning it, so the items are used only while their menu
    // lives.
    QAction* action;
    QString menu;         // the title of the submenu it is in; empty in the menu itself
    bool afterSeparator;  // within its menu
};

class ViewCommandsTest : public ExplorerTest {
protected:
    // The items of menu and its submenus, in the order they show in.
    static std::vector<CShownItem> Items(const QMenu& menu) {
        std::vector<CShownItem> items;
        // Tells whether the action just before, at this level, was a separator. Each submenu
        // starts again at false. In a menu of A, separator, B, the flag is false for A and true
        // for B.
        bool separator = false;
        for (QAction* action : menu.actions()) {
            if (action->menu() != nullptr) {
                // The submenu's items go in where the submenu stands, which keeps the list in the
                // order of the record.
                const std::vector<CShownItem> inner = Items(*action->menu());
                items.insert(items.end(), inner.begin(), inner.end());
            } else if (!action->isSeparator()) {
                items.push_back({action, menu.title(), separator});
            }
            separator = action->isSeparator();
        }
        return items;
    }
    // The text must match in full, with its ampersand and the tab and shortcut after it. Returns
    // null when no item has it.
    static QAction* Item(const std::vector<CShownItem>& items, const QString& text) {
        const auto item = std::ranges::find(
            items, text, [](const CShownItem& shown) { return shown.action->text(); });
        return item != items.end() ? item->action : nullptr;
    }
};

TEST_F(ViewCommandsTest, TheMenuShowsTheRecordsLabelledCommandsWithQtsShortcutText) {
    TestView view;
    Open(view, "menu words menu words");
    QMenu menu;
    FillViewMenu(menu, view);
    const std::vector<CShownItem> items = Items(menu);
    // Moves on by one for each labelled command, so a missing, extra or misplaced item shows up as
    // a mismatch.
    auto item = items.begin();
    for (const CCommand& command : Commands()) {
        if (command.label.isEmpty()) {
            continue;
        }
        ASSERT_NE(item, items.end()) << command.label.toStdString() << " is missing";
        const QAction& action = *item->action;
        // Only the first key is shown: a command with two keys has one shortcut in the menu, and a
        // command without keys has no tab at all.
        const QString shortcut =
            command.keys.empty() ? QString() : '\t' + ShortcutText(command.keys.front().key);
        EXPECT_EQ(action.text(), command.label + shortcut);
        EXPECT_EQ(item->menu, command.submenu != nullptr ? command.submenu->title : QString());
        EXPECT_EQ(item->afterSeparator, command.separatorBefore) << command.label.toStdString();
        EXPECT_EQ(action.isCheckable(), command.checked != nullptr);
        // A command without a checked function counts as unchecked, and below, one without an
        // enabled function counts as enabled.
        EXPECT_EQ(action.isChecked(), command.checked && command.checked(view));
        EXPECT_EQ(action.isEnabled(), !command.enabled || command.enabled(view));
        EXPECT_EQ(action.actionGroup() != nullptr,
                  command.submenu != nullptr && command.submenu->exclusive);
        ++item;
    }
    // No items are left over that the record does not know.
    EXPECT_EQ(item, items.end());
    for (const char* text :
         {"Open &Text...\tCtrl+T", "&Add Text...\tCtrl+Shift+T", "&Words and Contexts...\tCtrl+K",
          "&Journal...\tCtrl+J", "&Save Picture As...\tCtrl+Shift+S", "&Probabilities", "&UTF-8",
          "T&hree Words"}) {
        EXPECT_NE(Item(items, text), nullptr) << text;
    }
    // As the view stands: one text, read by bytes in the encoding its head tells, with
    // one word of context.
    for (const char* checked : {"&Automatic", "&One Word"}) {
        EXPECT_TRUE(Item(items, checked)->isChecked()) << checked;
    }
    for (const char* unchecked : {"&Unicode Letters", "Whole &File", "&Two Words", "&UTF-8"}) {
        EXPECT_FALSE(Item(items, unchecked)->isChecked()) << unchecked;
    }
    EXPECT_TRUE(Item(items, "&Add Text...\tCtrl+Shift+T")->isEnabled());
    EXPECT_FALSE(Item(items, "&Remove Added Texts")->isEnabled());

    // An item sends its command to the view, and the next menu shows the change.
    Item(items, "&Two Words")->trigger();
    WaitForLoad(view);
    EXPECT_EQ(view.Exploration().Context(), 2);
    // A second menu is needed because the first was filled from the view as it stood before the
    // command.
    QMenu again;
    FillViewMenu(again, view);
    const std::vector<CShownItem> after = Items(again);
    EXPECT_TRUE(Item(after, "&Two Words")->isChecked());
    EXPECT_FALSE(Item(after, "&One Word")->isChecked());
}

TEST_F(ViewCommandsTest, TheViewRunsItsOwnCommandsAndLeavesTheOthersToBeRouted) {
    TestView view;
    Open(view, "routed words");
    for (const CCommand& command : Commands()) {
        if (command.target != ECommandTarget::View) {
            EXPECT_FALSE(view.OnCmdMsg(command.id)) << command.id;
        }
    }
    // True says that the view handled the command. Focus is on at the start, so one command turns
    // it off.
    EXPECT_TRUE(view.OnCmdMsg(ID_VIEW_FOCUS));
    EXPECT_FALSE(view.Focus());
    // Nothing is hovered yet; the first step to the right lands on the first line.
    EXPECT_TRUE(view.OnCmdMsg(ID_HOVER_RIGHT));
    EXPECT_EQ(view.HoverLine(), 0);
    EXPECT_FALSE(view.OnCmdMsg(ID_FILE_SAVE_AS)) << "not in the record";
}

// A view whose commands all raise, as a handler that runs out of memory would.
class RaisingView : public TestView {
public:
    int raised = 0;
    bool OnCmdMsg(unsigned id) override {
        // One command for each way of invoking used below; the others go on to the real view, so
        // that it can still open its text.
        if (id == ID_EDIT_COPY || id == ID_VIEW_FOCUS || id == ID_FILE_OPEN_TEXT) {
            ++raised;
            throw std::runtime_error("raised by a command");
        }
        return TestView::OnCmdMsg(id);
    }
};

TEST_F(ViewCommandsTest, ACommandThatRaisesIsDroppedHoweverItWasInvoked) {
    RaisingView view;
    Open(view, "raising words");
    view.activateWindow();
    // Qt runs a shortcut only in an active window, so without this wait Ctrl+T might never reach
    // the view.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));

    QTest::keyClick(&view, Qt::Key_F1);                      // the view's own key
    QTest::keyClick(&view, Qt::Key_T, Qt::ControlModifier);  // a shortcut
    view.SendCommand(ID_EDIT_COPY);                          // what a menu item does
    // Three means that each way did reach the handler, so that the exceptions were really thrown
    // and not merely avoided.
    EXPECT_EQ(view.raised, 3);
    EXPECT_TRUE(view.Focus()) << "the raising command changed nothing";
    EXPECT_EQ(view.Words().Entries().size(), 2u);
}

}  // namespace
