// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "explore/DrawExploration.h"
#include "explore/DrawJournal.h"
#include "explore/ShownText.h"
#include "model/WordEntry.h"
#include "support/ExplorationFixture.h"

namespace {

using ::testing::ElementsAre;

// A kept line of the given words, of the given texts.
CKeptLine Line(std::vector<CKeptWord> words, std::vector<std::string> texts = {"/t/Pelmar.txt"},
               int page = 0, int line = 0, int context = 1) {
    // Page and line count from 0 here; the Markdown test shows them written out counting from 1.
    return {.words = std::move(words),
            .page = page,
            .line = line,
            .context = context,
            .texts = std::move(texts)};
}

// The numbers in texts are indices into the texts of the line the word is put in, so a word given
// {1} needs a line of at least two texts.
CKeptWord Word(std::string text, int size = 10, int colour = 0,
               std::vector<std::uint32_t> texts = {0}) {
    return {.text = std::move(text),
            .pointSize = size,
            .colourText = colour,
            .texts = std::move(texts)};
}

class KeptLineTest : public ExplorationFixture {};

TEST_F(KeptLineTest, TheHoveredLineIsKeptAsItIsShownAndNothingWithoutAHover) {
    Load("one two three two one four two three five one two one two three");
    EXPECT_FALSE(KeepHoveredLine(E()).has_value());
    ASSERT_TRUE(E().HoverAt(Inside(*Word(0, 3))));
    ASSERT_TRUE(E().SetContext(1));
    // The kept line is compared with the line on show, so nothing may reshuffle the exploration
    // between this call and the last comparison.
    const std::optional<CKeptLine> kept = KeepHoveredLine(E());
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->page, 0);
    EXPECT_EQ(kept->line, 0);
    EXPECT_EQ(kept->context, 1);
    EXPECT_EQ(kept->texts, E().Paths());
    const auto& shown = E().Lines()[0];
    ASSERT_EQ(kept->words.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(kept->words[i].text, shown[i]->m_pEntry->Text()) << i;
        EXPECT_EQ(kept->words[i].pointSize, shown[i]->m_pEntry->GetPointSize()) << i;
        EXPECT_EQ(kept->words[i].colourText, 0) << i;
        EXPECT_EQ(kept->words[i].texts, std::vector<std::uint32_t>{0}) << "one text: all its own";
    }
    EXPECT_EQ(kept->Text(), ShownLineText(E().Lines(), 0))
        << "as reshuffled, not as the page has it";
}

// Move takes a line's index and a step, and answers whether anything moved. Remove takes any
// indices and answers whether a line went.
TEST(JournalTest, LinesAreRemovedAndMovedWithinTheJournalOnly) {
    const auto texts = [](const CJournal& journal) {
        std::vector<std::string> lines;
        for (const CKeptLine& line : journal.Lines()) {
            lines.push_back(line.Text());
        }
        return lines;
    };
    CJournal journal("/t/Pelmar.txt");
    for (const char* word : {"a", "b", "c", "d"}) {
        journal.Keep(Line({Word(word)}));
    }
    EXPECT_TRUE(journal.Move(0, 1));
    EXPECT_THAT(texts(journal), ElementsAre("b", "a", "c", "d"));
    EXPECT_TRUE(journal.Move(3, -1));
    EXPECT_THAT(texts(journal), ElementsAre("b", "a", "d", "c"));
    EXPECT_FALSE(journal.Move(0, -1)) << "the top";
    EXPECT_FALSE(journal.Move(3, 1)) << "the bottom";
    EXPECT_FALSE(journal.Move(4, -1)) << "past the end";
    EXPECT_THAT(texts(journal), ElementsAre("b", "a", "d", "c"));

    // The indices all refer to the list as it was before the call, a repeated one counts once, and
    // 9 is passed over. From b, a, d, c this takes c and a; removing one by one in the order
    // given, the second 1 would take d too.
    EXPECT_TRUE(journal.Remove({3, 1, 1, 9}));
    EXPECT_THAT(texts(journal), ElementsAre("b", "d"));
    EXPECT_FALSE(journal.Remove({2}));
    // Taken one by one, removing 0 would leave a single line at 0 and 1 would then miss it, so an
    // emptied journal also shows that indices do not shift during the call.
    EXPECT_TRUE(journal.Remove({0, 1}));
    EXPECT_TRUE(journal.Lines().empty());
}

TEST(JournalTest, ThePoemIsOneLineALineAndMarkdownTellsWhereEachStoodAndItsSources) {
    const std::vector<std::string> two = {"/t/Pelmar.txt", "/u/my_notes.txt"};
    CJournal journal("/t/Pelmar.txt");
    // With a single source the Markdown names the file and lists no words, since they can only
    // come from it.
    journal.Keep(Line({Word("the"), Word("sea", 14), Word("was")}, {"/t/Pelmar.txt"}, 2, 4, 1));
    // "aa" has colour 0 but occurs in both texts, and is expected under both: the sources follow
    // the word's texts, not its colour. The "-" checks escaping, as does the underscore in the
    // file name.
    journal.Keep(Line({Word("xx"), Word("aa", 12, 0, {0, 1}), Word("cc", 12, 1, {1}), Word("-")},
                      two, 0, 21, 2));

    // The poem is plain text, so its "-" stays bare where the Markdown below writes it with a
    // backslash.
    EXPECT_EQ(JournalText(journal.Lines()), "the sea was\nxx aa cc -\n");
    EXPECT_EQ(JournalMarkdown(journal),
              "# Journal of Pelmar.txt\n"
              "\n"
              "- the sea was\n"
              "  - page 3, line 5, context of 1 word\n"
              "  - from Pelmar.txt\n"
              "- xx aa cc \\-\n"
              "  - page 1, line 22, context of 2 words\n"
              "  - from Pelmar.txt: xx, aa, \\-; my\\_notes.txt: aa, cc\n");
    // An empty journal is the heading alone, without the blank line that otherwise parts it from
    // the list.
    EXPECT_EQ(JournalMarkdown(CJournal("/t/Pelmar.txt")), "# Journal of Pelmar.txt\n");
}

TEST(DrawJournalTest, EachLineStandsBelowTheLastInItsWordsSizesAndColours) {
    CFakeWindow window;
    // Only "cde" and its pixel height get measures of their own; "ab" and "f" take the fake
    // window's defaults, which the expected figures put at 14 pixels wide for "ab", with an ascent
    // of 12 and a descent of 3.
    window.SetExtent("cde", {40, 30});
    window.SetAscent(26, 24);  // 20 points at 96 dots per inch
    const std::vector<CKeptLine> lines = {Line({Word("ab"), Word("cde", 20, 1, {1})}),
                                          Line({Word("f")})};
    const std::unique_ptr<CDC> dc = window.GetDC();
    // Line 1: baseline 20 + 24, descent 30 - 24; line 2 a gap of 8 below it.
    EXPECT_EQ(JournalPictureSize(*dc, lines), (CSize{20 + 14 + 5 + 40 + 20, 70 + 3 + 20}));
    DrawJournal(*dc, lines);
    ASSERT_EQ(window.drawn.size(), 3u);
    const auto drawn = [&window](std::size_t i) {
        const CFakeWindow::DrawnText& text = window.drawn[i];
        return std::tuple(text.text, text.topLeft, text.pixelHeight, text.colour);
    };
    // Words of different sizes share the baseline at 44, so each top is 44 less the word's own
    // ascent: 32 for "ab" and 20 for "cde".
    EXPECT_EQ(drawn(0), std::tuple(std::string("ab"), CPoint{20, 44 - 12}, 13, TextColour(0)));
    EXPECT_EQ(drawn(1), std::tuple(std::string("cde"), CPoint{39, 44 - 24}, 26, TextColour(1)));
    EXPECT_EQ(drawn(2), std::tuple(std::string("f"), CPoint{20, 58}, 13, TextColour(0)));
    EXPECT_EQ(window.drawn[1].face, CWordEntry::Face());
    EXPECT_THAT(window.filled, ElementsAre(CRect{0, 0, 99, 93})) << "on white, the whole picture";
}

// A line from right to left stands as the explorer shows it, its English run reading
// from left to right inside it.
TEST(DrawJournalTest, ALineFromRightToLeftIsDrawnInItsOrderOnScreen) {
    CFakeWindow window;
    const std::string shalom = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";
    const std::string olam = "\xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D";
    const std::vector<CKeptLine> lines = {
        Line({Word(shalom), Word("hello"), Word("world"), Word(olam)})};
    DrawJournal(*window.GetDC(), lines);
    std::vector<std::string> shown;
    for (const CFakeWindow::DrawnText& text : window.drawn) {
        shown.push_back(text.text);
    }
    // The first word kept stands furthest right and is drawn last. Merely reversing the words
    // would put "world" before "hello"; the English run has to keep its own order.
    EXPECT_EQ(shown, (std::vector<std::string>{olam, "hello", "world", shalom}));
    // The check above does not stop the test when it fails, so the count is asserted before drawn
    // is indexed.
    ASSERT_EQ(window.drawn.size(), 4u);
    EXPECT_LT(window.drawn[1].topLeft.x, window.drawn[2].topLeft.x) << "hello, then world";
}

}  // namespace
