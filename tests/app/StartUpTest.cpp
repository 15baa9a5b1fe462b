// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: the window, the dialog that locates the text, and the keys and
// commands that reach it.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <new>

#include "app/MainFrame.h"
#include "app/PelmarShuffleApp.h"
#include "support/AppFixture.h"
#include "support/ModalScript.h"

namespace {

// Starts the application in the test's own process and checks what its window, its keys and its
// exit status do. Where the window is inspected, the checks run in a callback of RunApp while the
// application is up, and RunApp's result is the exit status. The two cases that end by themselves,
// one without a text and one by Escape, call Run directly. What must hold after the run, such as a
// flag or a counter set during it, is checked once the call has returned.
class StartUpTest : public AppTest {};

TEST_F(StartUpTest, WithPelmarTxtTheFixedWindowShowsTheText) {
    WriteFile("Pelmar.txt", "the first words of the text");
    CPelmarShuffleApp app({}, {});
    // Set inside the callback and checked after the run, so the test also fails if the callback
    // was not called.
    bool shown = false;
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         shown = frame.isVisible();
                         EXPECT_EQ(frame.windowTitle(), "PelmarShuffle");
                         // The outer size; offscreen, the frame is two pixels wide.
                         EXPECT_EQ(frame.frameGeometry().size(), QSize(640, 480));
                         // Equal minimum and maximum sizes are what keeps the window from being
                         // resized.
                         EXPECT_EQ(frame.minimumSize(), frame.maximumSize());
                         EXPECT_FALSE(frame.windowFlags() & Qt::WindowMinimizeButtonHint);
                         EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
                         EXPECT_EQ(frame.GetActiveView()->size(), frame.size());
                         // The cast turns the frame into its base class pointer, the type that the
                         // global function's result is compared as. After the run the same
                         // function must return null.
                         EXPECT_EQ(AfxGetMainWnd(), static_cast<CWnd*>(&frame));
                         const CLineTable& lines = ViewOf(frame).Lines();
                         // The text has six words, so the last one has index 5. The size is
                         // asserted first because the next line would otherwise read past the end
                         // of the row.
                         ASSERT_EQ(lines[0].size(), 6u);
                         EXPECT_EQ(lines[0][5]->m_pEntry->Text(), "text");
                     }),
              0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(StartUpTest, WithoutATextTheDialogThenTheMessageAndStatusOne) {
    // The steps answer the modal windows in the order they appear: the file dialog first, then the
    // message that follows its rejection.
    ModalScript script({[](QWidget& shown) {
                            auto* dialog = qobject_cast<QFileDialog*>(&shown);
                            ASSERT_NE(dialog, nullptr);
                            EXPECT_EQ(dialog->windowTitle(), "Please locate Pelmar.txt...");
                            // Visible top-level windows are counted while the dialog is up. The
                            // dialog is one of them, so a count of 1 leaves no room for a main
                            // window.
                            const QWidgetList windows = QApplication::topLevelWidgets();
                            EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                                                    [](QWidget* w) { return w->isVisible(); }),
                                      1)
                                << "the dialog shows before any main window";
                            dialog->reject();
                        },
                        ExpectMessage("Failed to create empty document.")});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(app.Run(), 1);
    // Both steps must have run; the exit status alone would not show that the dialog came before
    // the message.
    EXPECT_EQ(script.answered, 2);
    EXPECT_EQ(app.MainFrame(), nullptr);
}

TEST_F(StartUpTest, AcceleratorsBecomeCommandsAndOnlyFOneAndEscapeReachTheView) {
    WriteFile("Pelmar.txt", "keys and words");
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CPelmarShuffleView& view = ViewOf(frame);
                         int keysSeen = 0;
                         // Counts the key presses that arrive at the view. It holds a reference to
                         // the counter outside, so the count can be read between the presses.
                         struct KeySpy : QObject {
                             int& seen;
                             explicit KeySpy(int& s) : seen(s) {}
                             bool eventFilter(QObject*, QEvent* event) override {
                                 // The modifier keys alone reach the view, as they should.
                                 if (event->type() == QEvent::KeyPress) {
                                     const int key = static_cast<QKeyEvent*>(event)->key();
                                     // The comparison adds 1 or 0. Qt numbers Shift, Control, Meta
                                     // and Alt in one row, so keys from Key_Shift to Key_Alt add
                                     // nothing, while F1 lies above that range and adds 1.
                                     seen += key < Qt::Key_Shift || key > Qt::Key_Alt;
                                 }
                                 // Returning false passes the event on to the view, so watching
                                 // the keys does not change what they do.
                                 return false;
                             }
                         } spy(keysSeen);
                         view.installEventFilter(&spy);
                         for (QKeyCombination key :
                              {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_C,
                               Qt::CTRL | Qt::Key_V, Qt::ALT | Qt::Key_Backspace,
                               Qt::SHIFT | Qt::Key_Delete, Qt::CTRL | Qt::Key_Insert,
                               Qt::SHIFT | Qt::Key_Insert, QKeyCombination(Qt::Key_F6),
                               Qt::SHIFT | Qt::Key_F6, Qt::CTRL | Qt::Key_N}) {
                             Press(frame, key);
                         }
                         EXPECT_EQ(keysSeen, 0) << "every one became a command";
                         // None of the commands may have touched the view's focus state or the
                         // three words of the text.
                         EXPECT_TRUE(view.Focus());
                         EXPECT_EQ(view.Words().Entries().size(), 3u);
                         EXPECT_TRUE(frame.isVisible());

                         // F1 has no command of its own: it arrives at the view as a key, raises
                         // the count to 1 and turns the focus state off.
                         Press(frame, QKeyCombination(Qt::Key_F1));
                         EXPECT_EQ(keysSeen, 1);
                         EXPECT_FALSE(view.Focus());
                         // The spy is local to this callback, while the view lives on after it.
                         view.removeEventFilter(&spy);
                     }),
              0);
}

TEST_F(StartUpTest, EscapeInTheViewClosesTheProgram) {
    WriteFile("Pelmar.txt", "closing words");
    CPelmarShuffleApp app({}, {});
    // The frame is not there before Run, so the key press is queued to run from the event loop and
    // looks the frame up at that moment.
    QTimer::singleShot(0, [&] {
        auto& frame = static_cast<CMainFrame&>(*app.MainFrame());
        Press(frame, QKeyCombination(Qt::Key_Escape));
    });
    // Nothing else in this test closes the window, so Run returning at all shows that Escape did.
    EXPECT_EQ(app.Run(), 0);
}

TEST_F(StartUpTest, AnExceptionFromACommandIsDroppedAndTheProgramGoesOn) {
    // An application whose Undo fails, as a command out of memory would.
    class FailingApp : public CPelmarShuffleApp {
    public:
        using CPelmarShuffleApp::CPelmarShuffleApp;
        int failures = 0;
        bool OnCmdMsg(unsigned id) override {
            if (id == ID_EDIT_UNDO) {
                // Counted before the throw, which leaves the function at once. Other commands go
                // to the base class unchanged.
                ++failures;
                throw std::bad_alloc();
            }
            return CPelmarShuffleApp::OnCmdMsg(id);
        }
    };
    WriteFile("Pelmar.txt", "the shown text");
    FailingApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         // Undo is reached in three ways: by both of its keys and by a direct
                         // command. Each must fail inside the application without ending the run,
                         // which gives the count of 3 checked below.
                         Press(frame, Qt::CTRL | Qt::Key_Z);
                         Press(frame, Qt::ALT | Qt::Key_Backspace);
                         frame.SendCommand(ID_EDIT_UNDO);
                         EXPECT_TRUE(frame.isVisible());
                         EXPECT_EQ(ViewOf(frame).Words().Entries().size(), 3u);
                     }),
              0);
    EXPECT_EQ(app.failures, 3);
}
}  // namespace
