// SPDX-License-Identifier: GPL-3.0-or-later
// The Journal window beside a running explorer.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>

#include "app/JournalWnd.h"
#include "support/AppFixture.h"
#include "support/GeneratedText.h"
#include "support/ModalScript.h"
#include "view/JournalFile.h"

namespace {

// Drives the Journal window and the main window inside a running program, and compares two
// readings of the same state: the rows the list widget shows and the lines the view's journal
// holds. Set-up writes the texts first, since the program starts on Pelmar.txt. A test then keeps
// some lines, opens the window and works on it or on the text shown, in that order. The checks sit
// in the lambda given to RunApp, where a failed ASSERT leaves just that lambda.
class JournalWndTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        std::string text;
        for (int i = 0; i < 500; ++i) {
            text += NthWord(i % 200) + ' ';
        }
        WriteFile("Pelmar.txt", text);
        WriteFile("other.txt", "another text of words");
    }

    // Keeps lines 0 to count - 1, held as they stand.
    static void KeepLines(CMainFrame& frame, int count) {
        CPelmarShuffleView& view = ViewOf(frame);
        view.SendCommand(ID_VIEW_HOLD);
        view.SendCommand(ID_HOVER_RIGHT);
        for (int line = 0; line < count; ++line) {
            // Checked before each Return, so a step that went astray stops the keeping. The ASSERT
            // returns from this helper alone, so the callers count the lines again.
            ASSERT_EQ(view.HoverLine(), line);
            Press(frame, QKeyCombination(Qt::Key_Return));
            // Also taken after the last line, so the hover ends below the lines kept.
            view.SendCommand(ID_HOVER_DOWN);
        }
    }

    static CJournalWnd& Open(CMainFrame& frame) {
        Press(frame, Qt::CTRL | Qt::Key_J);
        CJournalWnd* window = frame.Journal();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        // Its keys are its own, not the explorer's, once it is the active window.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }

    static QStringList Rows(CJournalWnd& window) {
        QStringList rows;
        for (int row = 0; row < window.List().count(); ++row) {
            rows << window.List().item(row)->text();
        }
        return rows;
    }

    // Read from the view's journal and not from the list widget, so comparing it with Rows shows
    // whether the two agree.
    static QStringList Kept(CMainFrame& frame) {
        QStringList lines;
        for (const CKeptLine& line : ViewOf(frame).Journal().Journal().Lines()) {
            lines << QString::fromStdString(line.Text());
        }
        return lines;
    }

    static void Key(CJournalWnd& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&window.List(), key, modifiers);
    }
};

TEST_F(JournalWndTest, ItListsTheKeptLinesNewestLastToRemoveMoveAndCopy) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(
        RunApp(app,
               [&](CMainFrame& frame) {
                   KeepLines(frame, 3);
                   // A copy of the lines as first kept; its indexes go on naming them while the
                   // journal changes.
                   const QStringList kept = Kept(frame);
                   ASSERT_EQ(kept.size(), 3);
                   CJournalWnd& window = Open(frame);
                   EXPECT_EQ(Rows(window), kept);
                   EXPECT_EQ(window.windowTitle(), "Journal \u2014 Pelmar.txt");

                   window.List().setCurrentRow(0);
                   Key(window, Qt::Key_Down, Qt::AltModifier);
                   EXPECT_EQ(Rows(window), (QStringList{kept[1], kept[0], kept[2]}));
                   EXPECT_EQ(window.List().currentRow(), 1) << "the line moved stays current";
                   // The first press brings the line back from row 1 to row 0; the second finds it
                   // on top and must change nothing.
                   Key(window, Qt::Key_Up, Qt::AltModifier);
                   Key(window, Qt::Key_Up, Qt::AltModifier);
                   EXPECT_EQ(Rows(window), kept) << "the top line stays on top";

                   window.List().setCurrentRow(1);
                   Key(window, Qt::Key_Delete);
                   EXPECT_EQ(Rows(window), (QStringList{kept[0], kept[2]}));
                   EXPECT_EQ(Kept(frame), Rows(window));
                   // Read afresh from the file, so a change held in memory alone would show as a
                   // difference.
                   const CJournal onDisk = CJournalFile(FileKey("Pelmar.txt")).Read().journal;
                   EXPECT_EQ(onDisk, ViewOf(frame).Journal().Journal()) << "each change written";

                   window.List().selectAll();
                   Key(window, Qt::Key_C, Qt::ControlModifier);
                   // Each copied line ends with a newline, the last one too.
                   EXPECT_EQ(QGuiApplication::clipboard()->text(), kept[0] + '\n' + kept[2] + '\n');

                   // A line kept now comes last.
                   ViewOf(frame).SendCommand(ID_HOVER_DOWN);
                   ViewOf(frame).SendCommand(ID_JOURNAL_KEEP);
                   // Two lines were left, so the new one makes three; back() below needs a list
                   // that is not empty.
                   ASSERT_EQ(window.List().count(), 3);
                   EXPECT_EQ(Rows(window).back(), Kept(frame).back());

                   Key(window, Qt::Key_Escape);
                   EXPECT_FALSE(window.isVisible());
               }),
        0);
}

TEST_F(JournalWndTest, ItFollowsTheTextShownAndExportsWhatItLists) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         KeepLines(frame, 2);
                         CJournalWnd& window = Open(frame);
                         const QStringList first = Rows(window);
                         ASSERT_EQ(first.size(), 2);
                         ASSERT_TRUE(OpenAndWait(ViewOf(frame), "other.txt", EWordRule::Bytes));
                         EXPECT_EQ(window.List().count(), 0) << "other.txt keeps nothing yet";
                         EXPECT_EQ(window.windowTitle(), "Journal \u2014 other.txt");
                         ASSERT_TRUE(OpenAndWait(ViewOf(frame), "Pelmar.txt", EWordRule::Bytes));
                         // The same rows come back with the text, so going to another text cost it
                         // nothing.
                         EXPECT_EQ(Rows(window), first);

                         // Set up before the click, so the answer is ready when the file dialog
                         // opens.
                         ModalScript script({ChooseFile("Export Journal", "kept.md")});
                         window.findChild<QPushButton*>()->click();
                         EXPECT_TRUE(script.Done());
                         QFile file("kept.md");
                         ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                         const QString markdown = QString::fromUtf8(file.readAll());
                         // Compares just the start: the heading, a blank line, the first line as a
                         // list item and its place nested below.
                         EXPECT_TRUE(markdown.startsWith("# Journal of Pelmar.txt\n\n- " +
                                                         first[0] + "\n  - page 1, line 1,"))
                             << markdown.toStdString();
                     }),
              0);
}

}  // namespace
