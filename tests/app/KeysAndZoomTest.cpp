// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "explore/ShownText.h"
#include "support/AppFixture.h"
#include "support/ModalScript.h"
#include "view/Commands.h"

namespace {

// Checks zoom, whole lines, full screen, copying, the menu and the records of keys and commands,
// by pressing keys in a running program and reading back the frame, the view, the clipboard and
// the settings. Zoom and whole lines are kept in the user's settings file, which outlasts a
// program object. Some tests therefore start a second program to see what was remembered, and the
// fixture clears both values before and after each of its tests. Two tests without the fixture
// check ZoomSteps and BesidePlace on fixed sizes.
class KeysAndZoomTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        std::string text;
        // Word i is w, then letter i % 26, then letter i / 26: word 0 is waa, word 25 wza, word 26
        // wab and word 59 whc. All 60 differ, so a copied line shows exactly which words it holds.
        for (int i = 0; i < 60; ++i) {
            // Appended a piece at a time: GCC 12 misreads a chain of string sums.
            text += 'w';
            text += static_cast<char>('a' + i % 26);
            text += static_cast<char>('a' + i / 26);
            text += ' ';
        }
        WriteFile("Pelmar.txt", text);
        ForgetZoom();
    }
    void TearDown() override {
        // Clears the settings again, so a zoom set by one test does not carry over to programs
        // started later.
        ForgetZoom();
        AppTest::TearDown();
    }

    // Removes both values, so a program started next shows 100 % and the fixed window whatever ran
    // before.
    static void ForgetZoom() {
        QSettings(QSettings::IniFormat, QSettings::UserScope,
                  "Local AppWizard-Generated Applications", "PelmarShuffle")
            .remove("Settings/Zoom");
        QSettings(QSettings::IniFormat, QSettings::UserScope,
                  "Local AppWizard-Generated Applications", "PelmarShuffle")
            .remove("Settings/WholeLines");
    }

    // Asks for the steps of the screen the tests run on, so what they expect follows its size.
    static std::vector<int> Steps() {
        return ZoomSteps(QGuiApplication::primaryScreen()->availableGeometry().size());
    }

    // Looks for the zoom in four places that must agree: the frame's percentage, the frame's
    // scale, the view's geometry and the size of the window on the screen. At 125 the window, its
    // frame included, must be 800 x 600.
    static void ExpectShownAt(CMainFrame& frame, int percent) {
        EXPECT_EQ(frame.Zoom(), percent);
        const double scale = percent / 100.0;
        EXPECT_DOUBLE_EQ(frame.ShownScale(), scale);
        EXPECT_DOUBLE_EQ(ViewOf(frame).Geometry().Scale(), scale);
        // Lets pending window events run, as a new window size can take effect after the call that
        // asks for it.
        QTest::qWait(20);
        EXPECT_EQ(frame.frameGeometry().size(), QSize(640, 480) * scale) << percent;
    }
};

TEST(ZoomStepsTest, AStepTheScreenWouldShowSmallerIsLeftOut) {
    struct Case {
        QSize screen;
        std::vector<int> steps;
    };
    // A step fits when 640 x 480 times the step is no larger than the screen either way. On 1024 x
    // 768, 150 % makes 960 x 720 and fits, while 200 % makes 1280 x 960 and does not. On 1280 x
    // 960 that same 200 % fits exactly and stays in. 600 x 400 is too small even for 100 %, which
    // is offered all the same, so the list is not empty.
    for (const Case& c :
         {Case{{1024, 768}, {100, 125, 150}}, Case{{1920, 1080}, {100, 125, 150, 200}},
          Case{{1280, 960}, {100, 125, 150, 200}},
          Case{{3840, 2160}, {100, 125, 150, 200, 250, 300}}, Case{{600, 400}, {100}}}) {
        EXPECT_EQ(ZoomSteps(c.screen), c.steps) << c.screen.width() << " x " << c.screen.height();
    }
}

// Words and Contexts (560 x 600) beside a main window at scale 2 (1280 x 960).
TEST(BesidePlaceTest, BesideWhereTheScreenHasRoomElseOverTheSideTheLinesDoNotStartFrom) {
    struct Case {
        QRect frame;
        bool rightToLeft;
        QPoint place;
    };
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(560, 600);
    // The gap is 8. First case: the frame ends at 1320, and 1328 + 560 = 1888 stays within 1920.
    // Second: 1880 + 8 + 560 is too far right, so 600 - 8 - 560 = 32. From 300 neither side has
    // room (2148 on the right, -268 on the left), so the place is against a screen edge, 1920 -
    // 560 = 1360, or 0 for right to left. Last: 900 + 600 passes 1080, so y becomes 1080 - 600 =
    // 480.
    for (const Case& c : {Case{{40, 50, 1280, 960}, false, {1328, 50}},    // right of it
                          Case{{600, 50, 1280, 960}, false, {32, 50}},     // left of it
                          Case{{300, 50, 1280, 960}, false, {1360, 50}},   // over its right
                          Case{{300, 50, 1280, 960}, true, {0, 50}},       // over its left
                          Case{{100, 900, 640, 480}, false, {748, 480}}})  // up off the bottom
    {
        EXPECT_EQ(BesidePlace(screen, c.frame, size, c.rightToLeft), c.place)
            << c.frame.x() << ", " << c.frame.y() << (c.rightToLeft ? " right to left" : "");
    }
}

TEST_F(KeysAndZoomTest, ZoomStepsUpAndDownWithinWhatTheScreenShowsAndIsRemembered) {
    const std::vector<int> steps = Steps();
    // The index steps.size() - 2 further down needs two steps, and the test needs one to zoom in
    // to.
    ASSERT_GE(steps.size(), 2u) << "the test screen shows 125 %";
    // The full list runs from 100 to 300 in six steps. With fewer, 300 is out of reach, which the
    // remembered 300 further down counts on.
    ASSERT_LT(steps.size(), 6u) << "the test screen leaves steps out";
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CPelmarShuffleView& view = ViewOf(frame);
                         ExpectShownAt(frame, 100);
                         EXPECT_TRUE(view.Notice().isEmpty());
                         // 100 % is the lowest step, so zooming out from it changes nothing.
                         Press(frame, Qt::CTRL | Qt::Key_Minus);
                         ExpectShownAt(frame, 100);
                         // Presses once more than there are steps above 100 %. With the steps 100,
                         // 125 and 150, the three presses expect 125, 150 and 150 again. Odd
                         // presses use Ctrl+= and even ones Ctrl++, since both zoom in.
                         for (std::size_t i = 1; i <= steps.size(); ++i) {
                             Press(frame,
                                   i % 2 == 0 ? Qt::CTRL | Qt::Key_Plus : Qt::CTRL | Qt::Key_Equal);
                             const int shown = steps[std::min(i, steps.size() - 1)];
                             ExpectShownAt(frame, shown);
                             EXPECT_EQ(view.Notice(), QString("Zoom %1 %").arg(shown));
                             EXPECT_EQ(SettingsValue("Settings/Zoom").toInt(), shown)
                                 << "the zoom shown is the one remembered";
                         }
                         // Told on the window, not in the picture.
                         EXPECT_TRUE(QAccessible::queryAccessibleInterface(&view)
                                         ->text(QAccessible::Description)
                                         .startsWith(view.Notice()));
                         // The extra press at the top must not have been counted: one step down
                         // shows the last step but one at once.
                         Press(frame, Qt::CTRL | Qt::Key_Minus);
                         ExpectShownAt(frame, steps[steps.size() - 2]);
                         Press(frame, Qt::CTRL | Qt::Key_0);
                         ExpectShownAt(frame, 100);
                         // Leaves 125 in the settings for the next program to find.
                         Press(frame, Qt::CTRL | Qt::Key_Plus);
                         EXPECT_EQ(SettingsValue("Settings/Zoom"), "125");
                     }),
              0);

    // A second program object, which knows the zoom from the settings alone.
    CPelmarShuffleApp again({}, {});
    EXPECT_EQ(RunApp(again, [&](CMainFrame& frame) { ExpectShownAt(frame, 125); }), 0);

    // 300 is a step, but left out on this screen, so the largest one it holds is expected. 175
    // lies between two steps and gives 100, not the nearest step.
    for (const auto& [remembered, shown] : {std::pair{300, steps.back()}, std::pair{175, 100}}) {
        // QSettings objects on the same file within one process see each other's changes at once,
        // so the program started next reads this value.
        QSettings(QSettings::IniFormat, QSettings::UserScope,
                  "Local AppWizard-Generated Applications", "PelmarShuffle")
            .setValue("Settings/Zoom", remembered);
        CPelmarShuffleApp later({}, {});
        EXPECT_EQ(RunApp(later, [&](CMainFrame& frame) { ExpectShownAt(frame, shown); }), 0)
            << "remembered " << remembered
            << ": a step too large for the screen shows as the "
               "largest it holds, one that is no step as 100 %";
    }
}

TEST_F(KeysAndZoomTest, WholeLinesFreesTheWindowAndIsRememberedAndOffIsTheDescribedWindow) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CPelmarShuffleView& view = ViewOf(frame);
                         EXPECT_FALSE(view.WholeLines());
                         Press(frame, Qt::CTRL | Qt::Key_L);
                         EXPECT_TRUE(frame.WholeLines());
                         EXPECT_TRUE(view.WholeLines());
                         EXPECT_EQ(SettingsValue("Settings/WholeLines"), "1");
                         // A window of fixed size has equal minimum and maximum sizes; unequal
                         // ones let the user resize it.
                         EXPECT_NE(frame.minimumSize(), frame.maximumSize()) << "any size";
                         EXPECT_TRUE(frame.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
                         // Neither the usual size nor its shape, so the check below shows that
                         // zoom scales the size the user chose: 900 x 500 becomes 1125 x 625 at
                         // 125 %.
                         frame.resize(900, 500);
                         QTest::qWait(20);
                         const QSize sized = frame.size();
                         Press(frame, Qt::CTRL | Qt::Key_Plus);
                         QTest::qWait(20);
                         EXPECT_EQ(frame.size(), sized * 1.25) << "a step grows the window";

                         // Back to 100 % before whole lines goes off, so the fixed window returns
                         // at 640 x 480 and scale 1.
                         Press(frame, Qt::CTRL | Qt::Key_0);
                         Press(frame, Qt::CTRL | Qt::Key_L);
                         QTest::qWait(20);
                         EXPECT_FALSE(view.WholeLines());
                         EXPECT_FALSE(frame.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
                         EXPECT_EQ(frame.frameGeometry().size(), QSize(640, 480));
                         EXPECT_EQ(view.Geometry().Scale(), 1);
                         // Turning it off writes 0 and does not remove the value.
                         EXPECT_EQ(SettingsValue("Settings/WholeLines"), "0");
                     }),
              0);

    // Written directly, so this start is tested apart from the key that sets the value.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Local AppWizard-Generated Applications",
              "PelmarShuffle")
        .setValue("Settings/WholeLines", 1);
    CPelmarShuffleApp again({}, {});
    EXPECT_EQ(RunApp(again,
                     [&](CMainFrame& frame) {
                         EXPECT_TRUE(ViewOf(frame).WholeLines());
                         EXPECT_NE(frame.minimumSize(), frame.maximumSize());
                     }),
              0);
}

TEST_F(KeysAndZoomTest, FullScreenFitsThePictureAndEscapeLeavesItBeforeItCloses) {
    CPelmarShuffleApp app({}, {});
    // Fires once the event loop runs, so all the steps below are played inside app.Run(). The last
    // Escape is what ends that loop, and with it the test.
    QTimer::singleShot(0, [&] {
        auto& frame = static_cast<CMainFrame&>(*app.MainFrame());
        CPelmarShuffleView& view = ViewOf(frame);
        Press(frame, QKeyCombination(Qt::Key_F11));
        EXPECT_TRUE(frame.FullScreen());
        QTest::qWait(50);
        const QRect screen = frame.screen()->geometry();
        EXPECT_EQ(frame.geometry(), screen);
        // The picture must fit both ways, so the smaller scale counts. On a 1920 x 1080 screen the
        // width would allow 3 and the height at most 1080 / 480 = 2.25, so the height decides.
        const CPictureGeometry geometry = view.Geometry();
        // Above the strip that shows where the page stands.
        EXPECT_DOUBLE_EQ(geometry.Scale(),
                         std::min(screen.width() / 640.0,
                                  (screen.height() - CPelmarShuffleView::STRIP_HEIGHT) / 480.0));
        EXPECT_TRUE(view.StripShown());
        // The pointer finds the words where the fitted picture shows them.
        const CPlacedWord& word = *view.Lines()[1][2];
        // The rectangle of the third word on the second line, wwa, in picture coordinates. A point
        // 2 inside its corner goes through the fitted geometry to become a window position for the
        // pointer.
        const CRect rect = word.GetRect();
        const QPoint at = geometry.ToWindow(CPoint{rect.left + 2, rect.top + 2});
        MovePointer(view, {at.x(), at.y()});
        // Compares addresses, so it must be this very word and not one that reads the same.
        EXPECT_EQ(view.Hovered(), &word);

        Press(frame, QKeyCombination(Qt::Key_Escape));
        QTest::qWait(50);
        EXPECT_FALSE(frame.FullScreen());
        EXPECT_TRUE(frame.isVisible()) << "the first Escape only leaves full screen";
        EXPECT_EQ(frame.frameGeometry().size(), QSize(640, 480));
        EXPECT_EQ(view.Geometry().Scale(), 1);
        // F11 goes in and comes out again, so the Escape after it is pressed outside full screen
        // and closes the frame.
        Press(frame, QKeyCombination(Qt::Key_F11));
        Press(frame, QKeyCombination(Qt::Key_F11));
        EXPECT_FALSE(frame.FullScreen());
        Press(frame, QKeyCombination(Qt::Key_Escape));
    });
    EXPECT_EQ(app.Run(), 0) << "the second Escape closes";
}

TEST_F(KeysAndZoomTest, CopyPutsTheHoveredLineOrElseEveryLineOnTheClipboard) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CPelmarShuffleView& view = ViewOf(frame);
                         QClipboard& clipboard = *QGuiApplication::clipboard();
                         // Nothing is hovered yet, so every line is copied.
                         Press(frame, Qt::CTRL | Qt::Key_C);
                         QString all;
                         // The 60 words fill the first three lines of the page, 20 on each.
                         for (int line = 0; line < 3; ++line) {
                             all +=
                                 QString::fromStdString(ShownLineText(view.Lines(), line)) + '\n';
                         }
                         EXPECT_EQ(clipboard.text(), all) << "the 19 lines without words left out";
                         EXPECT_TRUE(all.startsWith("waa wba wca")) << all.toStdString();
                         // Three lines of 20 words have 19 spaces each, so 57 in all leaves none
                         // at the end of a line.
                         EXPECT_EQ(all.count(' '), 57);

                         Press(frame, QKeyCombination(Qt::Key_Down));
                         Press(frame, QKeyCombination(Qt::Key_Down));
                         ASSERT_EQ(view.HoverLine(), 1);
                         Press(frame, Qt::CTRL | Qt::Key_Insert);
                         EXPECT_EQ(clipboard.text(),
                                   "wua wva wwa wxa wya wza wab wbb wcb wdb "
                                   "web wfb wgb whb wib wjb wkb wlb wmb wnb");
                     }),
              0);
}

TEST_F(KeysAndZoomTest, ShiftFTenAndTheMenuKeyOpenTheMenuAtTheHoveredWordOrTheCentre) {
    std::vector<QPoint> shownAt;
    // Notes where the menu opened and closes it, so the next step of the script meets a new one.
    const auto record = [&](QWidget& shown) {
        auto* menu = qobject_cast<QMenu*>(&shown);
        ASSERT_NE(menu, nullptr);
        shownAt.push_back(menu->pos());
        menu->close();
    };
    ModalScript script({record, record});
    CPelmarShuffleApp app({}, {});
    QPoint centre;
    QPoint atWord;
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CPelmarShuffleView& view = ViewOf(frame);
                         // Worked out while the view exists, and compared after the program has
                         // ended.
                         centre = view.mapToGlobal(view.rect().center());
                         Press(frame, Qt::SHIFT | Qt::Key_F10);
                         Press(frame, QKeyCombination(Qt::Key_Right));
                         const CRect word = view.Hovered()->GetRect();
                         atWord = view.mapToGlobal(
                             QPoint((word.left + word.right) / 2, (word.top + word.bottom) / 2));
                         // The Menu key, as the window system passes it on.
                         QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                                   view.mapToGlobal(QPoint(1, 1)));
                         // The event carries the point 1, 1, so a menu opened at the event's own
                         // position would fail the check against the middle of the word.
                         QApplication::sendEvent(&view, &menuKey);
                     }),
              0);
    // The indexes below need both menus to have opened.
    ASSERT_EQ(shownAt.size(), 2u);
    EXPECT_EQ(shownAt[0], centre);
    EXPECT_EQ(shownAt[1], atWord);
}

TEST_F(KeysAndZoomTest, TheKeysDialogListsEveryKeyFromTheMenu) {
    QStringList keys;
    QStringList rows;
    // The first step opens the dialog from its menu item, the second reads what it lists and
    // closes it.
    ModalScript script({[](QWidget& shown) {
                            auto* menu = qobject_cast<QMenu*>(&shown);
                            ASSERT_NE(menu, nullptr);
                            for (QAction* action : menu->actions()) {
                                // Found by its exact text, so renaming the item means changing it
                                // here too.
                                if (action->text() == "&Keys and Mouse...") {
                                    action->trigger();
                                }
                            }
                            menu->close();
                        },
                        [&](QWidget& shown) {
                            EXPECT_EQ(shown.windowTitle(), "Keys and Mouse");
                            auto* list = shown.findChild<QTreeWidget*>();
                            ASSERT_NE(list, nullptr);
                            // Both columns in view beside the vertical scroll bar.
                            EXPECT_LE(list->header()->length(), list->viewport()->width());
                            EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
                            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                                keys << list->topLevelItem(i)->text(0);
                                rows << list->topLevelItem(i)->text(0) + " | " +
                                            list->topLevelItem(i)->text(1);
                            }
                            qobject_cast<QDialog*>(&shown)->accept();
                        }});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app, [&](CMainFrame& frame) { Press(frame, Qt::SHIFT | Qt::Key_F10); }), 0);
    // Put together in the same form as the rows read from the dialog, so a missing, added or moved
    // row fails the comparison.
    QStringList table;
    for (const CKeyRow& row : KeyRows()) {
        table << KeyNames(row) + " | " + row.does;
    }
    EXPECT_EQ(rows, table) << "the dialog shows exactly the rows of the record";
    const QString listed = keys.join(", ");
    // Named outright, since the comparison above would still hold if a key were lost from the
    // record and the dialog alike.
    for (const char* key :
         {"Left",      "Up",          "Home",         "End",       "Space",        "F1",
          "Ctrl+C",    "Ctrl+Insert", "Ctrl+Shift+S", "Ctrl+Plus", "Ctrl+Minus",   "Ctrl+0",
          "F11",       "Escape",      "Shift+F10",    "Menu",      "Right button", "Pointer",
          "Page Down", "Page Up",     "Ctrl+Home",    "Ctrl+End",  "Ctrl+G",       "Ctrl+F",
          "F3",        "Shift+F3",    "Backspace",    "Ctrl+K",    "Ctrl+T",       "Ctrl+Shift+T",
          "Alt+Left",  "Alt+Right"}) {
        EXPECT_TRUE(listed.contains(key)) << key;
    }
}

TEST_F(KeysAndZoomTest, EachCommandTheViewLeavesIsHandledByTheTargetTheRecordNames) {
    // Probabilities, Keys and Mouse, About, Open and Save show a window each.
    const auto close = [](QWidget& shown) { shown.close(); };
    // One answer for each window, in place before the loop, because the loop really carries out
    // the commands.
    ModalScript script({close, close, close, close, close});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         // Offers each command to all three targets and expects true from the one
                         // the record names. A command recorded for another target must be refused
                         // by all three.
                         for (const CCommand& command : Commands()) {
                             const bool byDocument = app.Document()->OnCmdMsg(command.id);
                             const bool byFrame = frame.OnCmdMsg(command.id);
                             const bool byApp = app.OnCmdMsg(command.id);
                             EXPECT_EQ(byDocument, command.target == ECommandTarget::Document)
                                 << command.id;
                             EXPECT_EQ(byFrame, command.target == ECommandTarget::Frame)
                                 << command.id;
                             EXPECT_EQ(byApp, command.target == ECommandTarget::Application)
                                 << command.id;
                         }
                     }),
              0);
    // Shows that all five windows really opened.
    EXPECT_TRUE(script.Done());
}

}  // namespace
