// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QListView>
#include <QMimeData>
#include <QMimeDatabase>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileDialog.h"
#include "support/ExplorerFixture.h"
#include "support/ModalScript.h"
#include "view/PictureFile.h"
#include "view/ScriptFonts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Every cell's text in dialog's detailed listing, "22.0 KiB" too, fits its column.
void ExpectColumnsWhole(QFileDialog& dialog) {
    // The column widths belong to the tree of the detailed view, so that view is chosen before
    // anything is measured.
    dialog.setViewMode(QFileDialog::Detail);
    auto* details = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(details, nullptr);
    const QModelIndex root = details->rootIndex();
    // Qt's file model lists a directory in the background. Without this wait the loops below could
    // run over no rows and pass without checking a cell.
    ASSERT_TRUE(QTest::qWaitFor([&] { return details->model()->rowCount(root) >= 1; }));
    for (int row = 0; row < details->model()->rowCount(root); ++row) {
        // Column 0, the name, is left out: a name may be of any length. Columns 1 to 3 are the
        // size, the type and the date.
        for (int column = 1; column < 4; ++column) {
            const QString text = details->model()->index(row, column, root).data().toString();
            // Strictly less, so a text exactly as wide as its column fails too.
            EXPECT_LT(details->fontMetrics().horizontalAdvance(text), details->columnWidth(column))
                << text.toStdString();
        }
    }
}

// Loads texts through the menu's dialog, a drop and direct opens, then compares what the view
// shows with what it showed before or with another view. The helpers reduce a view to plain values
// for that.
class OpenTextTest : public ExplorerTest {
protected:
    // Every shown word with its place, line by line.
    struct Shown {
        std::string text;
        int line, x, y;
        std::uint32_t count;
        // Compares text, line, position and count together, so two equal lists mean the same
        // layout and not just the same words.
        bool operator==(const Shown&) const = default;
    };
    // Copies the values out and keeps no pointer into the view, so a list taken before a load can
    // still be compared after it.
    static std::vector<Shown> ShownWords(const CPelmarShuffleView& view) {
        std::vector<Shown> shown;
        for (int line = 0; line < LINE_COUNT; ++line) {
            for (const auto& word : view.Lines()[line]) {
                shown.push_back({word->m_pEntry->GetText(), line, word->m_x, word->m_y,
                                 word->m_pEntry->Count()});
            }
        }
        return shown;
    }
    static std::vector<std::string> Texts(const CPelmarShuffleView& view) {
        std::vector<std::string> texts;
        for (const Shown& word : ShownWords(view)) {
            texts.push_back(word.text);
        }
        return texts;
    }

    // The words of a text over 22 lines, many of them more than once.
    static std::string LongText() {
        std::string text;
        for (int i = 0; i < 500; ++i) {
            // 7 and 5 share no factor, so the pairs repeat after 35 words: i = 0 gives "aa. ", i =
            // 1 "bb ", i = 7 "ac " and i = 35 "aa " again. Each ninth word, from the first on,
            // ends in a full stop.
            text += std::string{static_cast<char>('a' + i % 7), static_cast<char>('a' + i % 5)} +
                    (i % 9 == 0 ? ". " : " ");
        }
        return text;
    }

    // Sends the enter and then the drop, whether or not the enter was accepted. A refused drag
    // therefore also tests that the drop itself changes nothing. Pass entered to learn what the
    // view answered.
    static void Drop(CPelmarShuffleView& view, const QList<QUrl>& urls, bool* entered = nullptr) {
        // The events hold a pointer to this data and do not own it, so it has to outlive both.
        // sendEvent delivers at once, which makes a local variable enough.
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&view, &enter);
        if (entered != nullptr) {
            *entered = enter.isAccepted();
        }
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &drop);
        // Runs what the drop may have queued before the wait for the load begins.
        QApplication::processEvents();
        WaitForLoad(view);
    }
};

// Loads one text in two ways, directly in a first view and through the dialog in a second that
// already shows another text, and expects no difference between them.
TEST_F(OpenTextTest, OpenTextReplacesTheShownTextAsAStartUpLoadDoes) {
    WriteFile("other.txt", LongText());
    TestView started;
    Open(started, LongText());
    const std::vector<Shown> expected = ShownWords(started);
    // The total is a global that the next Open overwrites, so it is copied while it still belongs
    // to this text.
    const std::int32_t expectedTotal = g_nTotalWords;
    // 22 lines of 20 words. The text has 500, so the page is full and the last 60 words are not on
    // it.
    ASSERT_EQ(expected.size(), 440u);

    TestView view;
    Open(view, "the shown text");
    // Hovers a word first, so that the checks for no hover at the end show that the load cleared
    // it.
    MovePointer(view, Middle(*view.Lines()[0][1]));
    ASSERT_NE(view.Hovered(), nullptr);
    const int paints = view.paints;
    // The script is in place before OnOpenText is called, since the dialog is answered while that
    // call is still running.
    ModalScript script({[](QWidget& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_THAT(dialog->nameFilters(),
                    ElementsAre("Text files (*.txt and names without a dot)", "All Files (*)"));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        // ChooseFile returns a step of its own. It is called here on the same dialog, after the
        // filters and the mode have been checked.
        ChooseFile("Open Text", "other.txt")(shown);
    }});
    view.OnOpenText();
    EXPECT_TRUE(script.Done());
    WaitForLoad(view);
    EXPECT_EQ(ShownWords(view), expected);
    EXPECT_EQ(g_nTotalWords, expectedTotal);
    // Equal counts of entries show that none of "the", "shown" and "text" was left behind: the
    // long text has two-letter words alone.
    EXPECT_EQ(view.Words().Entries().size(), started.Words().Entries().size());
    EXPECT_EQ(view.Hovered(), nullptr);
    EXPECT_EQ(view.HoverLine(), -1);
    EXPECT_GT(view.paints, paints);
}

TEST_F(OpenTextTest, ATextThatCannotBeLoadedLeavesTheShownOneAndSaysWhy) {
    TestView view;
    Open(view, "the shown text");
    MovePointer(view, Middle(*view.Lines()[0][1]));
    const CPlacedWord* hovered = view.Hovered();
    const std::vector<Shown> before = ShownWords(view);
    // Two steps in the order the windows appear: the file dialog, then the message about the
    // failure.
    ModalScript script({ChooseFile("Open Text", "/dev/null"),
                        ExpectMessage("Cannot load the text \"/dev/null\": not a regular file.")});
    view.OnOpenText();
    // Waits, as the message may come up after OnOpenText has returned.
    EXPECT_TRUE(QTest::qWaitFor([&script] { return script.Done(); }));
    EXPECT_EQ(ShownWords(view), before);
    EXPECT_EQ(g_nTotalWords, 3);
    // Compares addresses: the hovered word is still the same object, not an equal one built anew.
    EXPECT_EQ(view.Hovered(), hovered);

    // Cancel changes nothing either.
    ModalScript cancel({[](QWidget& shown) { static_cast<QDialog&>(shown).reject(); }});
    view.OnOpenText();
    EXPECT_TRUE(cancel.Done());
    EXPECT_EQ(ShownWords(view), before);
}

TEST_F(OpenTextTest, AFileDroppedFromAFileManagerOpensAsTheText) {
    WriteFile("dropped.txt", "words that were dropped");
    TestView view;
    Open(view, "the shown text");
    // Starts as true, so the false expected below has to come from the view's answer to the drag.
    bool entered = true;
    // A web address names no local file. The drag is refused, and the drop that Drop sends all the
    // same leaves the text alone.
    Drop(view, {QUrl("https://example.org/a.txt")}, &entered);
    EXPECT_FALSE(entered);
    EXPECT_THAT(Texts(view), ElementsAre("the", "shown", "text"));

    // A file URL needs the full path, while the file was written by its bare name.
    const QString path = QString::fromStdString(std::filesystem::absolute("dropped.txt"));
    // The first file is opened and the second is just counted in the notice.
    Drop(view, {QUrl::fromLocalFile(path), QUrl::fromLocalFile("/dev/null")}, &entered);
    EXPECT_TRUE(entered);
    EXPECT_THAT(Texts(view), ElementsAre("words", "that", "were", "dropped"));
    EXPECT_EQ(view.Notice(),
              "One text at a time: \"dropped.txt\" was opened, the other dropped "
              "file was not.");
    // On the window only: the picture, which is what is saved, stays without it.
    view.RedrawWindow();
    // QImage compares formats as well as pixels. Both sides are converted to one format, or they
    // could differ without a single pixel differing.
    const QImage window = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(window, view.Picture()->convertToFormat(QImage::Format_RGB32));
    // Samples the middle, ten pixels above the bottom: black in the window, where the notice lies,
    // and still white in the picture.
    EXPECT_EQ(window.pixel(view.width() / 2, view.height() - 10), qRgb(0, 0, 0));
    EXPECT_EQ(view.Picture()->pixel(view.width() / 2, view.height() - 10), qRgb(255, 255, 255));
    MovePointer(view, Middle(*view.Lines()[0][0]));
    EXPECT_TRUE(view.Notice().isEmpty()) << "a hovered word takes its place";

    // The count is of dropped URLs, not of different files: the same path three times makes one
    // opened and two others, which also calls for the plural wording.
    Drop(view, {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    EXPECT_EQ(view.Notice(),
              "One text at a time: \"dropped.txt\" was opened, the 2 other "
              "dropped files were not.");

    ModalScript script({ExpectMessage("Cannot load the text \"/dev/null\": not a regular file.")});
    // A local file is tried even if it cannot be read as a text, so this failure is told in a
    // message box and the words of the last good drop stay.
    Drop(view, {QUrl::fromLocalFile("/dev/null")});
    EXPECT_TRUE(QTest::qWaitFor([&script] { return script.Done(); }));
    EXPECT_THAT(Texts(view), ElementsAre("words", "that", "were", "dropped"));
}

TEST_F(OpenTextTest, TheTextFilterListsTextsWithoutADotAndTheColumnsShowWhole) {
    for (const char* name : {"notes.txt", "README", "COPYING", "picture.png", "book.TXT"}) {
        // The names cover the filter's cases: a suffix in either letter case, no dot at all, and
        // picture.png, the one file that it has to hide.
        WriteFile(name, std::string(22000, 'a'));
    }
    // A folder stays listed although its name has a dot and another suffix, so that one can still
    // walk into it.
    std::filesystem::create_directory("folder.d");
    TestView view;
    Open(view, "the shown text");
    const auto listed = [](QFileDialog& dialog) {
        auto* files = dialog.findChild<QListView*>("listView");
        QStringList names;
        // EXPECT and not ASSERT, because a gtest ASSERT can stand only in a function that returns
        // void, and this one returns the names.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            // The condition is polled. Without the clear, each further try would add the same
            // names again.
            names.clear();
            for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row) {
                names << files->model()->index(row, 0, files->rootIndex()).data().toString();
            }
            // README passes both filters, so its presence tells for either that the listing has
            // been filled.
            return names.contains("README");
        }));
        // Sorts by character code, capitals before small letters, which is why README comes before
        // book.TXT below.
        names.sort();
        return names;
    };
    ModalScript script({[&](QWidget& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        // A desktop's own dialog would list by the filter's words, not by its proxy.
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        dialog.setDirectory(QDir::current());
        EXPECT_EQ(listed(dialog), (QStringList{"COPYING", "Pelmar.txt", "README", "book.TXT",
                                               "folder.d", "notes.txt"}));
        dialog.selectNameFilter("All Files (*)");
        // Qt emits this signal when a user picks a filter, not when a program selects one, so the
        // test emits it by hand.
        emit dialog.filterSelected("All Files (*)");
        EXPECT_TRUE(QTest::qWaitFor([&] { return listed(dialog).contains("picture.png"); }));

        // An ASSERT that fails in there returns from that helper alone. The reject below still
        // runs and ends the dialog.
        ExpectColumnsWhole(dialog);
        dialog.reject();
    }});
    view.OnOpenText();
    EXPECT_TRUE(script.Done());
}

TEST_F(OpenTextTest, SaveDialogsShowTheirColumnsWhole) {
    // "21.5 KiB" in the size column, a type in the other.
    WriteFile("notes.txt", std::string(22'000, 'a'));
    WriteFile("picture.png", std::string(22'000, 'p'));
    CFileDialog save(false, nullptr);
    save.setDirectory(QDir::current());
    // show() returns at once, unlike exec(), so this dialog is examined directly. The one that
    // AskAndSavePicture opens below needs a script.
    save.show();
    ExpectColumnsWhole(save);
    save.reject();

    ModalScript script({[&](QWidget& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        dialog.setDirectory(QDir::current());
        ExpectColumnsWhole(dialog);
        dialog.reject();
    }});
    AskAndSavePicture(nullptr, QImage(4, 4, QImage::Format_RGB32), QByteArray());
    EXPECT_TRUE(script.Done());
}

// A special file that looks regular may never give its bytes: the dialogs name a
// file's type from its name, as a typed name reaches it on the interface's thread.
TEST_F(OpenTextTest, FileDialogsTellTypesByNameNeverByContents) {
    WriteFile("report", "%PDF-1.4\n");
    const QFileInfo report(QDir::current().absoluteFilePath("report"));
    // Checks the trap first: Qt's default lookup also reads the contents and takes this file for a
    // PDF, so a provider that did the same would be caught below.
    ASSERT_EQ(QMimeDatabase().mimeTypeForFile(report).name(), "application/pdf")
        << "the contents alone would say PDF";
    QFileDialog dialog;
    ShowFilesByName(dialog);
    ASSERT_NE(dialog.iconProvider(), nullptr);
    EXPECT_FALSE(dialog.iconProvider()->type(report).contains("PDF"))
        << dialog.iconProvider()->type(report).toStdString();
    // A name without a known suffix gives the general binary type. The expected wording comes from
    // the same database, so it does not depend on the system's language.
    EXPECT_EQ(dialog.iconProvider()->type(report),
              QMimeDatabase().mimeTypeForName("application/octet-stream").comment());
    WriteFile("notes.txt", "%PDF-1.4\n");
    EXPECT_EQ(dialog.iconProvider()->type(QFileInfo(QDir::current().absoluteFilePath("notes.txt"))),
              QMimeDatabase().mimeTypeForName("text/plain").comment());
}

TEST_F(OpenTextTest, AUnicodeTextThatIsNotUtf8IsReadAsWindows1252AndTheWindowSaysSo) {
    // In Windows-1252 the byte E9 is é and E0 is à. In UTF-8 each would have to be followed by
    // continuation bytes, and "t" and a space are none, so the text is not UTF-8.
    WriteFile("french.txt", "l'\xE9t\xE9 \xE0 la mer");
    TestView view;
    Open(view, "the shown text");
    ASSERT_TRUE(OpenAndWait(view, "french.txt", EWordRule::Unicode));
    EXPECT_THAT(Texts(view), ElementsAre("l'été", "à", "la", "mer"));
    EXPECT_EQ(view.Notice(),
              "Read as Windows-1252: the text is not UTF-8. Encoding in the menu chooses another.");
    // Hovering takes the first notice away, so the one checked next must come from the second
    // load.
    MovePointer(view, Middle(*view.Lines()[0][0]));
    ASSERT_TRUE(view.Notice().isEmpty());
    // Of the text's 10 letters 3, é twice and à once, lie beyond A to Z: 3/10 is more than a
    // fifth, so the notice is due.
    ASSERT_TRUE(OpenAndWait(view, "french.txt", EWordRule::Bytes));
    EXPECT_EQ(view.Notice(),
              "More than a fifth of the text's letters lie beyond A to Z. Unicode "
              "Letters, in the right-click menu, reads it.")
        << "the byte rule reads bytes, and says what it misses";
    // The length is given because the text contains zero bytes, and a string made from the pointer
    // alone would end at the first. FF FE marks little-endian UTF-16, and five characters of two
    // bytes follow.
    WriteFile("utf16.txt", std::string("\xFF\xFEH\0i\0 \0t\0o\0", 12));
    // Under the byte rule the zero byte after each letter ends the word, so "Hi to" falls into
    // four words of one letter.
    ASSERT_TRUE(OpenAndWait(view, "utf16.txt", EWordRule::Bytes));
    EXPECT_THAT(Texts(view), ElementsAre("h", "i", "t", "o")) << "the words stay as they were";
    EXPECT_EQ(view.Notice(),
              "The text is UTF-16. Unicode Letters, in the right-click menu, "
              "reads it.");
    ASSERT_TRUE(OpenAndWait(view, "utf16.txt", EWordRule::Unicode));
    EXPECT_THAT(Texts(view), ElementsAre("hi", "to"));
}

TEST(ScriptFontsTest, TheFirstLetterOfAScriptWithoutAFontNamesItsWritingSystem) {
    using WS = QFontDatabase::WritingSystem;
    // A fixed list in place of the machine's fonts, so the cases give the same result on every
    // machine.
    const QList<WS> installed{WS::Latin, WS::Greek};
    struct Case {
        const char* text;
        WS uncovered;
    };
    // Any stands for nothing uncovered, as for digits and signs, which belong to no script. The
    // Hebrew and Arabic pair comes in both orders to show that the first uncovered letter decides,
    // not the order of the writing systems.
    for (const Case& c : {Case{"hello wörld γειά", WS::Any}, Case{"123 — « » €", WS::Any},
                          Case{"hello ภาษาไทย", WS::Thai}, Case{"नमस्ते", WS::Devanagari},
                          Case{"שלום مرحبا", WS::Hebrew}, Case{"مرحبا שלום", WS::Arabic},
                          Case{"日本語", WS::SimplifiedChinese}, Case{"ひらがな", WS::Japanese}}) {
        EXPECT_EQ(UncoveredWritingSystem(c.text, installed), c.uncovered) << c.text;
    }
    // The fonts the package recommends, installed here, have every one of them.
    EXPECT_EQ(UncoveredWritingSystem("ภาษาไทย नमस्ते שלום مرحبا 日本語 ひらがな",
                                     QFontDatabase::writingSystems()),
              WS::Any);
}

TEST_F(OpenTextTest, UnicodeLettersLoadTheShownTextAgainUnderTheOtherRule) {
    TestView view;
    Open(view, "Привет, мир! Don’t STOP");
    // The byte rule passes over the Cyrillic letters, and the curly apostrophe, three bytes in
    // UTF-8, splits "Don’t" in two. The Unicode rule below keeps it as one word with a straight
    // apostrophe.
    EXPECT_THAT(Texts(view), ElementsAre("don", "t", "stop"));
    view.SendCommand(ID_VIEW_UNICODE);
    WaitForLoad(view);
    EXPECT_EQ(view.WordRule(), EWordRule::Unicode);
    EXPECT_THAT(Texts(view), ElementsAre("привет", "мир", "don't", "stop"));
    EXPECT_EQ(g_nTotalWords, 4);
    view.SendCommand(ID_VIEW_UNICODE);
    WaitForLoad(view);
    EXPECT_EQ(view.WordRule(), EWordRule::Bytes);
    EXPECT_THAT(Texts(view), ElementsAre("don", "t", "stop"));

    // When the text is gone, the rule and the shown words stay.
    std::filesystem::remove("Pelmar.txt");
    ModalScript script(
        {ExpectMessage("Cannot load the text \"Pelmar.txt\": No such file or directory.")});
    // Changing the rule reads the file again. That fails here, and the rule must not end up as
    // Unicode while the words shown are still those of the byte rule.
    view.SendCommand(ID_VIEW_UNICODE);
    EXPECT_TRUE(QTest::qWaitFor([&script] { return script.Done(); }));
    EXPECT_EQ(view.WordRule(), EWordRule::Bytes);
    EXPECT_THAT(Texts(view), ElementsAre("don", "t", "stop"));
}

}  // namespace
