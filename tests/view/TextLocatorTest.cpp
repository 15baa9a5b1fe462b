// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "support/ExplorerFixture.h"
#include "support/LongLoad.h"
#include "support/ModalScript.h"

namespace {

// Checks how creating the view finds its text: Pelmar.txt in the current folder is loaded straight
// away, and a file dialog is the fallback where it is missing. Create() does not return until the
// dialog or the load has ended, so whatever answers them has to be set up before the call.
// WhenTheDialogShows queues such an answer and m_nDialogs tells how many dialogs it met. A refused
// dialog, an unreadable file and a cancelled load all have to make Create() return false.
class TextLocatorTest : public ExplorerTest {
protected:
    // Runs answer on the file dialog when it shows, and counts the dialogs shown.
    void WhenTheDialogShows(std::function<void(QFileDialog&)> answer) {
        // The zero timer fires once an event loop runs, which here is the dialog's own. The answer
        // is captured by copy because this function has returned by then.
        QTimer::singleShot(0, [this, answer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            ++m_nDialogs;
            answer(*dialog);
        });
    }

    int m_nDialogs = 0;
};

TEST_F(TextLocatorTest, PelmarTxtInTheCurrentFolderLoadsWithoutADialog) {
    WriteFile("Pelmar.txt", "found here");
    TestView view;
    EXPECT_TRUE(view.Create());
    EXPECT_EQ(view.Words().Entries().size(), 2u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(TextLocatorTest, WithoutPelmarTxtTheDialogAsksForATextFileAndCancelFails) {
    std::filesystem::create_directory("Pelmar.txt");  // a folder counts as missing
    WhenTheDialogShows([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Please locate Pelmar.txt...");
        EXPECT_EQ(dialog.nameFilters(), QStringList{"Text files(*.txt)"});
        EXPECT_EQ(dialog.defaultSuffix(), "txt");
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        // The size is asserted before the element is read; a fatal failure leaves the callback
        // early.
        ASSERT_EQ(dialog.selectedFiles().size(), 1);
        EXPECT_TRUE(dialog.selectedFiles()[0].endsWith("/Pelmar.txt"));
        dialog.reject();
    });
    TestView view;
    EXPECT_FALSE(view.Create());
    EXPECT_EQ(m_nDialogs, 1);
    EXPECT_EQ(view.destroys, 1) << "the half-made window is destroyed";
    EXPECT_TRUE(view.Words().Entries().empty());
}

TEST_F(TextLocatorTest, AChosenTextIsLoaded) {
    WriteFile("story.txt", "chosen words");
    WhenTheDialogShows([](QFileDialog& dialog) {
        dialog.selectFile("story.txt");
        static_cast<QDialog&>(dialog).accept();  // as the Open button does
    });
    TestView view;
    EXPECT_TRUE(view.Create());
    ASSERT_EQ(view.Words().Entries().size(), 2u);
    EXPECT_EQ(view.Words().Entries()[0]->Text(), "chosen");
}

TEST_F(TextLocatorTest, AChosenFileThatCannotBeLoadedFailsWithoutASecondOffer) {
    // A named pipe exists, so the dialog accepts it, yet it is no file to load. The queued answer
    // serves one dialog, and the count of 1 shows that no second one was offered.
    ASSERT_EQ(::mkfifo("pipe.txt", 0600), 0);
    WhenTheDialogShows([](QFileDialog& dialog) {
        dialog.selectFile("pipe.txt");
        static_cast<QDialog&>(dialog).accept();  // as the Open button does
    });
    TestView view;
    EXPECT_FALSE(view.Create());
    EXPECT_EQ(m_nDialogs, 1);
}

TEST_F(TextLocatorTest, AReadErrorFailsTheCreationInsteadOfEscaping) {
    // The link opens like a regular file, but reading the process's memory from address 0 fails,
    // so the error comes from the read and not from the opening.
    std::filesystem::create_symlink("/proc/self/mem", "Pelmar.txt");
    TestView view;
    EXPECT_FALSE(view.Create());
    EXPECT_EQ(view.destroys, 1);
}

TEST_F(TextLocatorTest, CancellingALongLoadOfPelmarTxtFailsWithoutOfferingTheDialog) {
    // The text has no end, so the load can finish only by being cancelled.
    WriteEndlessText("Pelmar.txt");
    TestView view;
    const CancelWhenProgressShows cancel([&view](QProgressDialog& progress) {
        EXPECT_EQ(progress.labelText(), "Loading Pelmar.txt\u2026");
        EXPECT_FALSE(view.isVisible());
    });
    // Closes any dialog that shows after all, so that a failure is reported instead of the test
    // waiting for an answer.
    const ModalScript unexpected({[](QWidget& shown) {
        ADD_FAILURE() << "a dialog showed: " << shown.windowTitle().toStdString();
        shown.close();
    }});
    EXPECT_FALSE(view.Create());
    EXPECT_TRUE(cancel.Cancelled());
    EXPECT_EQ(view.destroys, 1);
    EXPECT_EQ(unexpected.answered, 0);
}

}  // namespace
