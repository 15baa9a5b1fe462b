// SPDX-License-Identifier: GPL-3.0-or-later
// The text given on the command line or opened in place of the shown one, and the start
// that fails to load it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QProgressDialog>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "app/MainFrame.h"
#include "app/PelmarShuffleApp.h"
#include "support/AppFixture.h"
#include "support/GeneratedText.h"
#include "support/GuardedFifo.h"
#include "support/LongLoad.h"
#include "support/MemoryLimit.h"
#include "support/ModalScript.h"

namespace {

// Starts the program with a named text, or opens one with Ctrl+T, and checks both the words shown
// and how a failed load ends the start. Each test writes its files first, then sets up a
// ModalScript with the windows it expects, then builds the application and runs it. A failed start
// is read from two places: Run returns 1, and TextFailure holds the reason, which is empty after a
// cancel. The out-of-memory case runs this same test program again as a child process and reads
// its exit status.
class GivenTextTest : public AppTest {};

TEST_F(GivenTextTest, AGivenTextReplacesPelmarTxtWithoutADialog) {
    WriteFile("Pelmar.txt", "default words");
    WriteFile("mine.txt", "my own text here");
    CPelmarShuffleApp app(std::string("mine.txt"), {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         // The first word of the first line tells the two files apart: "default"
                         // here would mean Pelmar.txt was shown.
                         EXPECT_EQ(ViewOf(frame).Lines()[0][0]->m_pEntry->Text(), "my");
                     }),
              0);
}

TEST_F(GivenTextTest, AGivenTextThatCannotBeLoadedFailsTheStartWithItsReasonAndNoMessage) {
    WriteFile("Pelmar.txt", "default words");
    std::filesystem::create_directory("folder.txt");
    // Opening a named pipe for reading blocks until someone writes to it, so the load has to
    // refuse the pipe by its kind; Waited is checked after all the cases.
    const GuardedFifo fifo("pipe.txt");
    ASSERT_TRUE(fifo.Made());
    // /proc/self/mem counts as a regular file, so it gets past the check that stops the folder and
    // the pipe, and fails at the first read, because address 0 is not mapped.
    for (const auto& [name, reason] :
         {std::pair{"missing.txt", "No such file or directory"},
          std::pair{"folder.txt", "not a regular file"},
          std::pair{"pipe.txt", "not a regular file"},
          std::pair{"/proc/self/mem", "Cannot read \"/proc/self/mem\": Input/output error"}}) {
        ModalScript script({Unexpected()});
        CPelmarShuffleApp app(std::string(name), {});
        EXPECT_EQ(app.Run(), 1) << name;
        EXPECT_EQ(app.TextFailure(), reason);
        EXPECT_EQ(script.answered, 0) << name;
    }
    EXPECT_FALSE(fifo.Waited());
}

// Cancelling a long load ends the start as cancelling the dialog does.
TEST_F(GivenTextTest, ALongLoadShowsItsProgressBeforeAnyMainWindowAndCancelEndsTheProgram) {
    WriteFile("Pelmar.txt", "default words");
    WriteEndlessText("endless.txt");
    // Set up before Run, because the callback has to act while Run is still busy loading a text
    // that has no end.
    const CancelWhenProgressShows cancel([](QProgressDialog& progress) {
        EXPECT_EQ(progress.labelText(), "Loading endless.txt\u2026");
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        const QWidgetList windows = QApplication::topLevelWidgets();
        EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                                [](QWidget* window) { return window->isVisible(); }),
                  1)
            << "the progress window alone";
    });
    ModalScript script({ExpectMessage("Failed to create empty document.")});
    CPelmarShuffleApp app(std::string("endless.txt"), {});
    EXPECT_EQ(app.Run(), 1);
    EXPECT_TRUE(cancel.Cancelled());
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(app.TextFailure(), "");
    EXPECT_EQ(app.MainFrame(), nullptr);
}

TEST_F(GivenTextTest, ATextHandedOverByAFileManagerThatCannotBeLoadedIsToldInAMessageToo) {
    WriteFile("Pelmar.txt", "default words");
    ModalScript script(
        {ExpectMessage("Cannot load the text \"missing.txt\": No such file or directory.")});
    // The last argument is what differs from the failing starts above: the same missing file now
    // brings up a message as well, while TextFailure still holds the bare reason.
    CPelmarShuffleApp app(std::string("missing.txt"), {}, false, true);
    EXPECT_EQ(app.Run(), 1);
    EXPECT_EQ(app.TextFailure(), "No such file or directory");
    EXPECT_EQ(script.answered, 1);
}

TEST_F(GivenTextTest, CtrlTOpensAnotherTextAndLeavesTheDocumentAlone) {
    WriteFile("Pelmar.txt", "the first text");
    WriteFile("other.txt", "another text entirely");
    ModalScript script({ChooseFile("Open Text", "other.txt")});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(
        RunApp(
            app,
            [&](CMainFrame& frame) {
                // The key must work without being the shortcut of one of the frame's own actions.
                for (const QAction* action : frame.actions()) {
                    EXPECT_NE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
                }
                Press(frame, Qt::CTRL | Qt::Key_T);
                EXPECT_TRUE(script.Done());
                // Closing the file dialog does not mean the words are there yet, so the load is
                // waited for before they are read.
                WaitForLoad(ViewOf(frame));
                EXPECT_THAT(Texts(frame), ::testing::ElementsAre("another", "text", "entirely"));
                EXPECT_TRUE(app.Document()->GetPathName().isEmpty());
                EXPECT_EQ(frame.windowTitle(), "other.txt \u2014 page 1 of 1 \u2014 PelmarShuffle")
                    << "another text: the title names it and its page";
            }),
        0);
}

// Run by the test below in a process of its own, whose address space it limits.
TEST_F(GivenTextTest, DISABLED_OutOfMemoryChild) {
    // A given text's failure is told on standard error only.
    ModalScript script({Unexpected()});
    // Needs PELMAR_TEXT to be set, since a std::string cannot be built from a null pointer; the
    // test below sets it.
    CPelmarShuffleApp app(std::string(std::getenv("PELMAR_TEXT")), {});
    // Limited after the application is built, so that the 64 MiB of growth are left for Run and
    // the load.
    LimitAddressSpaceGrowth(64 << 20);
    const int status = app.Run();
    // Exits at once with a status of its own: 42 cannot be mistaken for the 0 or 1 of an ordinary
    // test run.
    std::exit(status == 1 && app.TextFailure() == "out of memory" && script.answered == 0 ? 42 : 1);
}

TEST_F(GivenTextTest, RunningOutOfMemoryWhileLoadingFailsTheStartCleanly) {
    if (!kAllocationFailureThrows) {
        GTEST_SKIP() << "allocation failure aborts under AddressSanitizer; run in a plain build";
    }
    WriteFile("many.txt", TextOfWords(1'000'000));  // far more than 64 MiB as a table
    // The process id is put in by number because /proc/self would be the shell that std::system
    // starts, not this test program.
    const std::string command = "PELMAR_TEXT=" + std::filesystem::absolute("many.txt").string() +
                                " /proc/" + std::to_string(::getpid()) +
                                "/exe --gtest_also_run_disabled_tests "
                                "--gtest_filter=GivenTextTest.DISABLED_OutOfMemoryChild "
                                ">/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 42);
}
}  // namespace
