// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ExplorerFixture.h"
#include "support/ModalScript.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class OpenTextTest : public ExplorerTest {
protected:
    // Every shown word with its place, line by line.
    struct Shown {
        std::string text;
        int line, x, y;
        std::uint32_t count;
        bool operator==(const Shown&) const = default;
    };
    static std::vector<Shown> ShownWords(const CPelmarShuffleView& view) {
        std::vector<Shown> shown;
        for (int line = 0; line < LINE_COUNT; ++line) {
            for (const auto& word : view.Lines()[line]) {
                shown.push_back(
                    {word->m_pEntry->Text(), line, word->m_x, word->m_y, word->m_pEntry->Count()});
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
            text += std::string{static_cast<char>('a' + i % 7), static_cast<char>('a' + i % 5)} +
                    (i % 9 == 0 ? ". " : " ");
        }
        return text;
    }

    static void Drop(QWidget& view, const QList<QUrl>& urls, bool* entered = nullptr) {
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
        QApplication::processEvents();
    }
};

TEST_F(OpenTextTest, OpenTextReplacesTheShownTextAsAStartUpLoadDoes) {
    WriteFile("other.txt", LongText());
    TestView started;
    Open(started, LongText());
    const std::vector<Shown> expected = ShownWords(started);
    const std::int32_t expectedTotal = g_nTotalWords;
    ASSERT_EQ(expected.size(), 440u);

    TestView view;
    Open(view, "the shown text");
    MovePointer(view, Middle(*view.Lines()[0][1]));
    ASSERT_NE(view.Hovered(), nullptr);
    const int paints = view.paints;
    ModalScript script({[](QWidget& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_THAT(dialog->nameFilters(), ElementsAre("Text files (*.txt)", "All Files (*)"));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        ChooseFile("Open Text", "other.txt")(shown);
    }});
    view.OnOpenText();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(ShownWords(view), expected);
    EXPECT_EQ(g_nTotalWords, expectedTotal);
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
    ModalScript script({ChooseFile("Open Text", "/dev/null"),
                        ExpectMessage("Cannot load the text \"/dev/null\": not a regular file.")});
    view.OnOpenText();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(ShownWords(view), before);
    EXPECT_EQ(g_nTotalWords, 3);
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
    bool entered = true;
    Drop(view, {QUrl("https://example.org/a.txt")}, &entered);
    EXPECT_FALSE(entered);
    EXPECT_THAT(Texts(view), ElementsAre("the", "shown", "text"));

    const QString path = QString::fromStdString(std::filesystem::absolute("dropped.txt"));
    Drop(view, {QUrl::fromLocalFile(path), QUrl::fromLocalFile("/dev/null")}, &entered);
    EXPECT_TRUE(entered);
    EXPECT_THAT(Texts(view), ElementsAre("words", "that", "were", "dropped"));

    ModalScript script({ExpectMessage("Cannot load the text \"/dev/null\": not a regular file.")});
    Drop(view, {QUrl::fromLocalFile("/dev/null")});
    QTRY_VERIFY(script.Done());
    EXPECT_THAT(Texts(view), ElementsAre("words", "that", "were", "dropped"));
}

TEST_F(OpenTextTest, UnicodeLettersLoadTheShownTextAgainUnderTheOtherRule) {
    TestView view;
    Open(view, "Привет, мир! Don’t STOP");
    EXPECT_THAT(Texts(view), ElementsAre("don", "t", "stop"));
    view.OnUnicodeLetters();
    EXPECT_EQ(view.WordRule(), EWordRule::Unicode);
    EXPECT_THAT(Texts(view), ElementsAre("привет", "мир", "don't", "stop"));
    EXPECT_EQ(g_nTotalWords, 4);
    view.OnUnicodeLetters();
    EXPECT_EQ(view.WordRule(), EWordRule::Bytes);
    EXPECT_THAT(Texts(view), ElementsAre("don", "t", "stop"));

    // When the text is gone, the rule and the shown words stay.
    std::filesystem::remove("Pelmar.txt");
    ModalScript script(
        {ExpectMessage("Cannot load the text \"Pelmar.txt\": No such file or directory.")});
    view.OnUnicodeLetters();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(view.WordRule(), EWordRule::Bytes);
    EXPECT_THAT(Texts(view), ElementsAre("don", "t", "stop"));
}

}  // namespace
