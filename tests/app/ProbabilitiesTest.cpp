// SPDX-License-Identifier: GPL-3.0-or-later
// The word probabilities and the About box, reached by command and by the right button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <locale.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/PelmarShuffleApp.h"
#include "app/WordProbabilitiesDlg.h"
#include "support/AppFixture.h"
#include "support/ModalScript.h"

namespace {

// Checks the list of word probabilities and the About box, through commands, through the menu, and
// with the dialog opened alone on a word table made by hand. Each window is answered by a
// ModalScript step set up beforehand, which reads what it needs and closes it. The last two tests
// are a pair: one starts this same test program again in a German locale, and the other, meant for
// that second process, writes its rows to a file and reports through its exit code.
class ProbabilitiesTest : public AppTest {};

TEST_F(ProbabilitiesTest, CommandsSentToTheMainWindowRunTheDialogs) {
    std::string text;
    for (int i = 0; i < 100; ++i) {
        // Indexes 0 to 9 give ten 10 times, 10 to 18 give nine 9 times and 19 to 99 give filler 81
        // times. Of 100 words, each count is also its percentage.
        text += i < 10 ? "ten " : i < 19 ? "nine " : "filler ";
    }
    WriteFile("Pelmar.txt", text);
    std::vector<std::string> rows;
    ModalScript script({[&](QWidget& shown) {
                            EXPECT_EQ(shown.windowTitle(), "Display word probabilities - ");
                            auto* list = shown.findChild<QListWidget*>();
                            ASSERT_NE(list, nullptr);
                            for (int i = 0; i < list->count(); ++i) {
                                rows.push_back(list->item(i)->text().toStdString());
                            }
                            qobject_cast<QDialog*>(&shown)->reject();
                        },
                        [](QWidget& shown) {
                            EXPECT_EQ(shown.windowTitle(), "About PelmarShuffle");
                            QStringList texts;
                            for (const QLabel* label : shown.findChildren<QLabel*>()) {
                                texts << label->text();
                            }
                            EXPECT_TRUE(texts.contains("PelmarShuffle Version 1.0"));
                            qobject_cast<QDialog*>(&shown)->accept();
                        }});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         frame.SendCommand(ID_VIEW_PROBABILITIES);
                         frame.SendCommand(ID_APP_ABOUT);
                     }),
              0);
    // The checks inside a step do not run when its dialog never opens, so the answers are counted
    // too.
    EXPECT_EQ(script.answered, 2);
    // Ordered by the rows' text, not by the shares' values.
    EXPECT_EQ(rows, (std::vector<std::string>{"10.0000 - ten  (10)", "81.0000 - filler  (81)",
                                              "9.0000 - nine  (9)"}));
}

TEST_F(ProbabilitiesTest, TheRightButtonMenuReachesTheProbabilities) {
    WriteFile("Pelmar.txt", "menu words");
    // Stays false if the key opens no dialog, or one with another title.
    bool listed = false;
    ModalScript script(
        {[](QWidget& shown) {
             auto* menu = qobject_cast<QMenu*>(&shown);
             ASSERT_NE(menu, nullptr);
             EXPECT_THAT(
                 MenuTexts(*menu),
                 ::testing::ElementsAre(
                     "Open &Text...\tCtrl+T", "Recent &Texts", "&Add Text...\tCtrl+Shift+T",
                     "&Remove Added Texts", "&Unicode Letters", "Whole &File", "&Encoding",
                     "Conte&xt", "", "&Go to Page...\tCtrl+G", "&Find Word...\tCtrl+F",
                     "&Whole Lines\tCtrl+L", "&Words and Contexts...\tCtrl+K",
                     "&Journal...\tCtrl+J", "", "&Probabilities",
                     "&Save Picture As...\tCtrl+Shift+S", "", "&Keys and Mouse...",
                     "&About PelmarShuffle..."));
             QStringList mnemonics;
             for (const QString& text : MenuTexts(*menu)) {
                 // Separators have an empty text and no mnemonic.
                 if (!text.isEmpty()) {
                     // Takes the letter after the ampersand in lower case, so that T and t count
                     // as one key: Conte&xt gives x.
                     mnemonics << text.mid(text.indexOf('&') + 1, 1).toLower();
                 }
             }
             // Add Text and About share theirs, as both have always been named, and so do
             // Whole Lines and Words and Contexts, Open Text and Recent Texts, and Whole
             // File and Find Word.
             EXPECT_EQ(mnemonics.removeDuplicates(), 4) << "one item a key, but for a, w, t and f";
             // One of each letter is left by now, so a count of 1 says that the letter is in use.
             // The 17 items share 13 letters.
             EXPECT_EQ(mnemonics.count("a"), 1);
             EXPECT_EQ(mnemonics.count("f"), 1);
             EXPECT_EQ(mnemonics.count("w"), 1);
             EXPECT_EQ(mnemonics.count("t"), 1);
             // A mnemonic of its own runs the item at once.
             QTest::keyClick(menu, Qt::Key_P);
         },
         [&](QWidget& shown) {
             listed = shown.windowTitle() == "Display word probabilities - ";
             qobject_cast<QDialog*>(&shown)->accept();
         }});
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app, [&](CMainFrame& frame) { RightClick(frame); }), 0);
    EXPECT_TRUE(listed);
}

TEST_F(ProbabilitiesTest, TheProbabilitiesOfAnEmptyTextAreAnEmptyList) {
    CWordTable empty;
    CWordProbabilitiesDlg dialog;
    // The dialog gets a pointer to the table, which is declared before it and so outlives it.
    dialog.m_pWords = &empty;
    // Tells a dialog that never opened, -1, from one without rows, 0.
    int rows = -1;
    ModalScript script({[&](QWidget& shown) {
        rows = shown.findChild<QListWidget*>()->count();
        qobject_cast<QDialog*>(&shown)->reject();
    }});
    dialog.exec();
    EXPECT_EQ(rows, 0);
}

TEST_F(ProbabilitiesTest, ARowWiderThanTheListIsCutAtItsRightEdge) {
    CWordTable words;
    // One word of sixty wide letters makes a row too long for the list.
    words.AddOccurrence(std::string(60, 'w'), nullptr);
    CWordProbabilitiesDlg dialog;
    dialog.m_pWords = &words;
    QImage cut, whole;
    ModalScript script({[&](QWidget& shown) {
        auto* list = shown.findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        // The row's rectangle can reach beyond the viewport, so just the part in view is taken.
        const QRect row = list->visualItemRect(list->item(0)) & list->viewport()->rect();
        cut = list->viewport()->grab(row).toImage();
        // The same row in a list wide enough for all of it.
        list->resize(2000, list->height());
        // Grabs the same rectangle and not the whole row, so both pictures have one size and can
        // be compared pixel by pixel.
        whole = list->viewport()->grab(row).toImage();
        qobject_cast<QDialog*>(&shown)->reject();
    }});
    dialog.exec();
    ASSERT_EQ(script.answered, 1);
    // Cut, the row shows exactly what the start of the whole row shows: no ellipsis.
    ASSERT_FALSE(cut.isNull());
    // Keeps the comparison meaningful: in a list wide enough for the whole word, nothing would be
    // cut.
    EXPECT_LT(cut.width(), 300);
    EXPECT_EQ(cut, whole);
}

// Run by the test below in a process of its own, in a locale with a decimal comma,
// which Qt has made the C library's when it started.
TEST_F(ProbabilitiesTest, DISABLED_DecimalCommaChild) {
    // Ended with _Exit: what Qt holds is not freed, and no leak check should say so.
    if (std::string(std::localeconv()->decimal_point) != ",") {
        // A code of its own, so the parent can tell a missing locale from a failed dialog.
        std::_Exit(3);
    }
    std::vector<std::string> rows;
    ModalScript script({[&](QWidget& shown) {
        auto* list = shown.findChild<QListWidget*>();
        // A dialog without a list gives no rows, which ends in code 1 below.
        for (int i = 0; list != nullptr && i < list->count(); ++i) {
            rows.push_back(list->item(i)->text().toStdString());
        }
        qobject_cast<QDialog*>(&shown)->reject();
    }});
    CPelmarShuffleApp app(std::string(std::getenv("PELMAR_TEXT")), {});
    RunApp(app, [](CMainFrame& frame) { frame.SendCommand(ID_VIEW_PROBABILITIES); });
    std::ofstream out(std::getenv("PELMAR_ROWS"), std::ios::binary);
    for (const std::string& row : rows) {
        out << row << '\n';
    }
    // _Exit runs no destructors, so the rows still buffered would be lost without this. A close
    // that fails also shows in the stream's state, tested next.
    out.close();
    // 42 and not 0, because a test run whose filter matches nothing can return 0 as well.
    std::_Exit(out && !rows.empty() ? 42 : 1);
}

TEST_F(ProbabilitiesTest, TheRowsHaveADecimalPointInEveryLocale) {
    // Just asks whether the locale is installed. It is freed at once, since the child takes its
    // locale from LC_ALL in its environment.
    if (locale_t german = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr)) {
        ::freelocale(german);
    } else {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not there; scripts/setup.sh makes it";
    }
    // Fourteen words, four of them the: 4 / 14 makes 28.5714 %, a share with digits after the
    // decimal mark.
    WriteFile("text.txt", "the cat and the dog saw the bird and a cat of the town");
    // Absolute paths, which hold whatever directory the child works in.
    const std::string text = std::filesystem::absolute("text.txt").string();
    const std::string rows = std::filesystem::absolute("rows.txt").string();
    // Starts this very program again. The process is named by number, because /proc/self would
    // mean a process started by system and not this one.
    const int status =
        std::system(("LC_ALL=de_DE.UTF-8 PELMAR_TEXT=" + text + " PELMAR_ROWS=" + rows + " /proc/" +
                     std::to_string(::getpid()) +
                     "/exe --gtest_also_run_disabled_tests "
                     "--gtest_filter=ProbabilitiesTest.DISABLED_DecimalCommaChild "
                     ">/dev/null 2>&1")
                        .c_str());
    // An exit code can be read only from a child that ended normally; one stopped by a signal
    // fails here.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 42) << "3: the locale had no decimal comma";
    // Byte for byte what the companion prints.
    FILE* words = ::popen((std::string(PELMAR_WORDS_PROGRAM) + " " + text).c_str(), "r");
    std::string expected;
    // c is an int because EOF must differ from every byte that can be read.
    for (int c; (c = std::fgetc(words)) != EOF;) {
        expected.push_back(static_cast<char>(c));
    }
    EXPECT_EQ(::pclose(words), 0);
    EXPECT_EQ(Bytes("rows.txt"), expected);
    // Pins one row as text, so two outputs that agree on a decimal comma, or are both empty, do
    // not pass.
    EXPECT_NE(expected.find("28.5714 - the  (4)\n"), std::string::npos) << expected;
}
}  // namespace
