// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Exploration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "explore/DrawExploration.h"
#include "support/ExplorationFixture.h"

namespace {

using ::testing::ElementsAre;

// How many draws random has taken since it started from seed 1.
int DrawsTaken(CRandom random) {
    // The generator is taken by value, so drawing from it here leaves the caller's untouched. Its
    // next number is looked for in a fresh sequence: after two draws it equals the third fresh
    // number, and the loop returns 2. Counts from 0 to 7 can be told and anything beyond gives -1.
    // This relies on the first numbers of the sequence being different from one another.
    CRandom fresh;
    const int next = random.Next();
    for (int taken = 0; taken < 8; ++taken) {
        if (fresh.Next() == next) {
            return taken;
        }
    }
    return -1;
}

// n distinct words, each seen once: a reshuffle draws the very neighbours a word
// has, so the lines keep their places.
std::string UniqueWords(int n, const std::string& stem) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        // The two letters count in base 26: 0 gives "aa", 25 gives "az" and 26 gives "ba", so
        // words stay distinct up to 676. The space at the end lets calls be joined directly.
        text += stem + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26) + ' ';
    }
    return text;
}

class ExplorationTest : public ExplorationFixture {
protected:
    // A key step from word index of line: it goes to word toIndex of line toLine.
    struct StepCase {
        int line;
        int index;
        CHoverStep step;
        int toLine;
        int toIndex;
    };
    void ExpectStep(const StepCase& c) {
        SCOPED_TRACE(testing::Message() << "from " << c.line << "." << c.index << " step "
                                        << static_cast<int>(c.step));
        CRandom random;
        // Hovering is itself a reshuffle. The texts used with this helper give a word no other
        // neighbours than those it has, so one case does not disturb the next.
        ASSERT_TRUE(E().HoverAt(Inside(*Word(c.line, c.index)), random));
        // A step is expected to return true even where it stays on its word, as Left from index 0
        // does.
        EXPECT_TRUE(E().Step(c.step, random));
        EXPECT_EQ(E().HoverLine(), c.toLine);
        EXPECT_EQ(E().Hovered(), Word(c.toLine, c.toIndex));
    }
};

TEST_F(ExplorationTest, APointOnAWordHoversAndReshufflesItAndAPointOnNoneClearsTheHover) {
    Load("one two three four five six");
    CRandom random;
    EXPECT_TRUE(E().HoverAt(Inside(*Word(0, 2)), random));
    EXPECT_EQ(E().Hovered(), Word(0, 2));
    EXPECT_EQ(E().HoverLine(), 0);
    EXPECT_EQ(DrawsTaken(random), 2) << "a predecessor and a successor";

    EXPECT_FALSE(E().HoverAt({2, 2}, random)) << "above the top line: no repaint";
    EXPECT_EQ(E().Hovered(), nullptr);
    EXPECT_EQ(E().HoverLine(), -1);
    // Two pixels past the first word's right edge lies between two words. Neither this point nor
    // the one above the line takes a draw, so the total below is still 2.
    EXPECT_FALSE(E().HoverAt({Word(0, 0)->GetRect().right + 2, 15}, random)) << "in a gap";
    EXPECT_EQ(DrawsTaken(random), 2);
}

TEST_F(ExplorationTest, WhereTwoLinesOverlapTheUpperLineWins) {
    // "tall", seen twice and so of its own size, reaches from line 1 up over line 0.
    m_window.SetExtent("tall", {28, 60});
    m_window.SetAscent(16, 40);
    Load("upper words here " + UniqueWords(17, "x") + "tall tall");
    ASSERT_EQ(Word(1, 0)->m_pEntry->Text(), "tall");
    const CPoint both{3, 15};
    // Both words have to contain the point, or the choice between the lines would not be tested at
    // all.
    ASSERT_TRUE(Word(1, 0)->HitTest(both));
    ASSERT_TRUE(Word(0, 0)->HitTest(both));
    CRandom random;
    EXPECT_TRUE(E().HoverAt(both, random));
    EXPECT_EQ(E().Hovered(), Word(0, 0));
    EXPECT_EQ(E().HoverLine(), 0);
}

TEST_F(ExplorationTest, KeyStepsMoveAlongTheLineAndToTheNearestWordOfTheNextLine) {
    // Line 0 of long words over line 1 of short ones, then line 2 of long ones again.
    Load(UniqueWords(20, "lengthy") + UniqueWords(20, "q") + UniqueWords(20, "extended"));
    const StepCase cases[] = {
        {1, 5, CHoverStep::Left, 1, 4},  {1, 5, CHoverStep::Right, 1, 6},
        {1, 0, CHoverStep::Left, 1, 0},  {1, 19, CHoverStep::Right, 1, 19},
        {1, 5, CHoverStep::Home, 1, 0},  {1, 5, CHoverStep::End, 1, 19},
        {0, 3, CHoverStep::Up, 0, 3},    {2, 3, CHoverStep::Down, 2, 3},
        {0, 2, CHoverStep::Down, 1, 6},  {1, 7, CHoverStep::Up, 0, 2},
        {1, 19, CHoverStep::Down, 2, 6}, {2, 0, CHoverStep::Up, 1, 1},
    };
    for (const StepCase& c : cases) {
        ExpectStep(c);
    }
}

// Words 68 pixels apart: the 10th word of a long line (index 9, at 612) is the last
// that reaches into the 640-pixel picture.
TEST_F(ExplorationTest, KeyStepsStopAtTheWordsInsideThePicture) {
    // Both lines hold the same twenty words in the same order, so a word still has at most one
    // different word on either side to draw, and the reshuffles change nothing.
    Load(UniqueWords(20, "lengthy") + UniqueWords(20, "lengthy"));
    // Line 1 slid left, as reshuffles may slide it: its first word lies wholly outside.
    for (const auto& word : E().Lines()[1]) {
        // Index 0 now starts at -100 and ends left of the picture, while index 1 starts at -32 and
        // reaches into it. On the right, index 10 starts at 580 and is the last inside, as index
        // 11 starts at 648.
        word->m_x -= 100;
    }
    const StepCase cases[] = {
        {0, 0, CHoverStep::End, 0, 9},   {0, 9, CHoverStep::Right, 0, 9},
        {0, 9, CHoverStep::Left, 0, 8},  {1, 5, CHoverStep::Home, 1, 1},
        {1, 1, CHoverStep::Left, 1, 1},  {1, 5, CHoverStep::End, 1, 10},
        {0, 9, CHoverStep::Down, 1, 10}, {1, 1, CHoverStep::Up, 0, 0},
    };
    for (const StepCase& c : cases) {
        ExpectStep(c);
        const CRect rect = E().Hovered()->GetRect();
        // A word that is partly visible counts as inside, such as the one at 612 that runs past
        // the right edge.
        EXPECT_TRUE(rect.right > 0 && rect.left < PICTURE_WIDTH) << "inside the picture";
    }
    E().HoverAt({-50, -50});
    E().Step(CHoverStep::Down);
    EXPECT_EQ(E().Hovered(), Word(0, 0));
}

TEST_F(ExplorationTest, WithNothingHoveredEveryStepTakesTheTopLinesFirstWord) {
    Load("alpha beta gamma");
    for (const CHoverStep step : {CHoverStep::Left, CHoverStep::Right, CHoverStep::Up,
                                  CHoverStep::Down, CHoverStep::Home, CHoverStep::End}) {
        // The step before left a word hovered, so the hover is cleared again with a point outside
        // the picture.
        E().HoverAt({-50, -50});
        CRandom random;
        EXPECT_TRUE(E().Step(step, random));
        EXPECT_EQ(E().Hovered(), Word(0, 0));
        EXPECT_EQ(DrawsTaken(random), 1) << "the first word has only a right neighbour";
    }
    // An exploration that was never given a text.
    CExploration empty(m_window);
    EXPECT_FALSE(empty.Step(CHoverStep::Right)) << "no words, no step";
}

TEST_F(ExplorationTest, TicksReshuffleTheHoveredWordUnlessHeld) {
    Load("one two three four");
    CRandom random;
    EXPECT_FALSE(E().Tick(random)) << "nothing hovered";
    EXPECT_EQ(DrawsTaken(random), 0);

    // The draws add up over the test: 2 for this hover and 2 for the tick make 4, holding adds
    // none, and the tick after the release makes 6. The words at index 1 and 2 both have two
    // neighbours, hence two draws each time.
    E().HoverAt(Inside(*Word(0, 1)), random);
    EXPECT_TRUE(E().Tick(random));
    EXPECT_EQ(DrawsTaken(random), 4);

    EXPECT_FALSE(E().ToggleHeld()) << "holding shows with the next change";
    EXPECT_TRUE(E().Held());
    EXPECT_FALSE(E().Tick(random));
    EXPECT_TRUE(E().HoverAt(Inside(*Word(0, 2)), random)) << "the hover still moves";
    EXPECT_EQ(E().Hovered(), Word(0, 2));
    EXPECT_EQ(DrawsTaken(random), 4) << "held: no draws";

    E().ToggleHeld();
    EXPECT_TRUE(E().Tick(random));
    EXPECT_EQ(DrawsTaken(random), 6);
}

TEST_F(ExplorationTest, FocusStartsOnTogglesWithoutARepaintAndCarriesOverToTheNextText) {
    Load("focus words");
    EXPECT_TRUE(E().Focus());
    EXPECT_FALSE(E().ToggleFocus());
    EXPECT_FALSE(E().Focus());
    E().ToggleHeld();

    // Load puts a new exploration into m_exploration, so the old one is moved out first; KeepModes
    // still has to read its focus and held state.
    const std::unique_ptr<CExploration> previous = std::move(m_exploration);
    Load("next text");
    EXPECT_TRUE(E().Focus()) << "a new exploration starts as the program does";
    E().KeepModes(*previous);
    EXPECT_FALSE(E().Focus());
    EXPECT_TRUE(E().Held());
}

TEST_F(ExplorationTest, CopyTakesTheHoveredLineElseEveryLineAndTheSpokenLineTheTopOne) {
    Load(UniqueWords(20, "a") + "second line words");
    std::string all = UniqueWords(20, "a");
    // The last word's space becomes the line's end: a copied line has no space after its last
    // word. Copying all lines ends each with a newline, while a hovered line is copied without
    // one.
    all.back() = '\n';
    all += "second line words\n";
    EXPECT_EQ(E().CopiedText(), all) << "the 20 lines without words are left out";
    EXPECT_EQ(E().SpokenLine(), UniqueWords(20, "a").substr(0, all.find('\n')));

    E().HoverAt(Inside(*Word(0, 0)));
    EXPECT_EQ(E().CopiedText(), E().SpokenLine()) << "line 0 hovered: line 0 alone";
    EXPECT_EQ(E().CopiedText().find('\n'), std::string::npos);

    E().HoverAt(Inside(*Word(1, 1)));
    EXPECT_EQ(E().CopiedText(), "second line words");
    EXPECT_EQ(E().SpokenLine(), "second line words");
}

// A screen reader is not given megabytes: a word is spoken as far as a line shows it,
// cut between characters. Copy takes it whole.
TEST_F(ExplorationTest, ALongWordIsSpokenCutAndCopiedWhole) {
    std::string word = "a";
    for (int i = 0; i < 3000; ++i) {
        word += "\xC3\xA9";
    }
    Load(word + " next", EWordRule::Unicode);
    // The expected part is "a" and 127 two-byte characters, 255 bytes in all, followed by an
    // ellipsis. The single-byte "a" at the front shifts the others to odd offsets, so a cut after
    // an even number of bytes would split a character.
    std::string spoken = "a";
    for (int i = 0; i < 127; ++i) {
        spoken += "\xC3\xA9";
    }
    EXPECT_EQ(E().SpokenLine(), spoken + "\xE2\x80\xA6 next");
    EXPECT_EQ(E().CopiedText(), word + " next\n");
}

TEST_F(ExplorationTest, DrawingGreysEveryLineButTheHoveredOneInFocusMode) {
    Load("top line " + UniqueWords(18, "t") + "under");
    // Draws the exploration afresh and returns each text with its colour in drawing order. The
    // record is cleared first, so a call sees its own drawing and not the earlier ones.
    const auto colours = [&] {
        m_window.drawn.clear();
        const std::unique_ptr<CDC> dc = m_window.GetDC();
        DrawExploration(*dc, E());
        std::vector<std::pair<std::string, COLORREF>> drawn;
        for (const CFakeWindow::DrawnText& text : m_window.drawn) {
            drawn.emplace_back(text.text, text.colour);
        }
        return drawn;
    };
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF grey = RGB(200, 200, 200);
    EXPECT_EQ(colours().size(), 21u);
    EXPECT_EQ(colours().front(), std::make_pair(std::string("top"), black));

    E().HoverAt(Inside(*Word(1, 0)));
    const auto focused = colours();
    ASSERT_EQ(focused.size(), 22u) << "the hovered line again, last";
    EXPECT_EQ(focused.front(), std::make_pair(std::string("top"), grey));
    EXPECT_EQ(focused[20], std::make_pair(std::string("under"), grey));
    EXPECT_EQ(focused[21], std::make_pair(std::string("under"), black));

    // The word stays hovered, but without focus mode its line is drawn once, in black like the
    // rest.
    E().ToggleFocus();
    EXPECT_EQ(colours()[20], std::make_pair(std::string("under"), black));
    EXPECT_EQ(colours().size(), 21u);
}

TEST_F(ExplorationTest, ATextWithoutWordsDrawsItsNotice) {
    // Digits and punctuation make no words, so the notice is the one text drawn.
    Load("123 ... !!!");
    const std::unique_ptr<CDC> dc = m_window.GetDC();
    DrawExploration(*dc, E());
    ASSERT_EQ(m_window.drawn.size(), 1u);
    EXPECT_EQ(m_window.drawn[0].text, "This text has no words.");
    EXPECT_FALSE(E().OfferUnicode());

    // The offer depends on letters that the rule in use passes over: the text before had no
    // letters at all, this one has nothing but such letters.
    Load("привет мир");
    EXPECT_TRUE(E().OfferUnicode()) << "letters beyond A to Z";
}

}  // namespace
