// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "support/ExplorerFixture.h"
#include "support/LongLoad.h"
#include "support/ModalScript.h"

namespace {

// Checks that a text loads in the background while the shown one stays in use, and how such a load
// ends early: by Cancel or by another Open Text. Both tests open a short text, start on a file far
// too long to finish, and wait for the progress dialog as proof that the load is under way. Then
// they end it and compare the view's words and path with what should be left.
class BackgroundLoadTest : public ExplorerTest {
protected:
    static bool FileDialogShown() {
        // A closed dialog may still exist as a widget, so being visible is what counts.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QFileDialog*>(window) != nullptr && window->isVisible()) {
                return true;
            }
        }
        return false;
    }

    static std::vector<std::string> Texts(const CPelmarShuffleView& view) {
        std::vector<std::string> texts;
        for (const auto& entry : view.Words().Entries()) {
            texts.emplace_back(entry->Text());
        }
        return texts;
    }
};

TEST_F(BackgroundLoadTest, TheShownTextIsExploredWhileALongLoadShowsItsProgressUntilCancel) {
    WriteEndlessText("endless.txt");
    TestView view;
    Open(view, "the shown text stays");
    // The address is kept, since Cancel has to leave the very same exploration in place and not an
    // equal one loaded again.
    const CExploration* shown = &view.Exploration();
    MovePointer(view, Middle(*view.Lines()[0][1]));
    ASSERT_NE(view.Hovered(), nullptr);

    // Set up before the command, because OnOpenText returns only after its dialog has been
    // answered.
    ModalScript script({ChooseFile("Open Text", "endless.txt")});
    view.OnOpenText();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(view.Loading());
    EXPECT_FALSE(FileDialogShown()) << "the dialog has closed";
    EXPECT_EQ(ShownProgress(), nullptr) << "not before the load has taken a while";

    QProgressDialog* progress = WaitForProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->labelText(), "Loading endless.txt\u2026");
    EXPECT_EQ(progress->windowTitle(), "PelmarShuffle");
    EXPECT_EQ(progress->maximum(), PROGRESS_END) << "a mebibyte a step, for this terabyte";
    EXPECT_TRUE(QTest::qWaitFor([progress] { return progress->value() > 0; }))
        << "the bar moves by the bytes read";

    // The timer's ticks and the pointer go on reshuffling the shown text.
    const int paints = view.paints;
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.paints >= paints + 5; }));
    MovePointer(view, Middle(*view.Lines()[0][0]));
    EXPECT_EQ(view.Hovered(), view.Lines()[0][0].get());
    EXPECT_TRUE(view.Loading());

    progress->findChild<QPushButton*>()->click();
    WaitForLoad(view);
    EXPECT_TRUE(QTest::qWaitFor([] { return ShownProgress() == nullptr; }));
    EXPECT_EQ(&view.Exploration(), shown) << "Cancel keeps the shown text";
    EXPECT_EQ(view.Exploration().Path(), "Pelmar.txt");
    EXPECT_THAT(Texts(view), ::testing::ElementsAre("the", "shown", "text", "stays"));
}

TEST_F(BackgroundLoadTest, ASecondOpenTextWhileOneLoadsTakesItsPlace) {
    WriteEndlessText("endless.txt");
    WriteFile("next.txt", "the next text");
    TestView view;
    Open(view, "the shown text");
    bool firstEnded = false;
    // Opened without the dialog, so that the test can pass its own callback and see whether it
    // runs.
    view.OpenText("endless.txt", EWordRule::Bytes, [&firstEnded](bool) { firstEnded = true; });
    ASSERT_NE(WaitForProgress(), nullptr);

    // The step runs inside the open dialog, the one moment to see that asking for a file does not
    // yet stop the first load.
    ModalScript script({[&](QWidget& shown) {
        EXPECT_TRUE(view.Loading()) << "the first load goes on while the dialog is open";
        ChooseFile("Open Text", "next.txt")(shown);
    }});
    view.OnOpenText();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(ShownProgress(), nullptr) << "the first load was given up";
    WaitForLoad(view);
    EXPECT_THAT(Texts(view), ::testing::ElementsAre("the", "next", "text"));
    EXPECT_THAT(view.Exploration().Path(), ::testing::EndsWith("/next.txt"));
    // A load that is replaced drops its callback altogether; it is not called with false either.
    EXPECT_FALSE(firstEnded);
}

}  // namespace
