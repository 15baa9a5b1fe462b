// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "explore/DrawExploration.h"
#include "explore/Exploration.h"
#include "support/ExplorationFixture.h"

namespace {

// Letters of two bytes each in UTF-8, so that the fake window makes them as wide as
// two Latin letters.
const std::vector<std::string> kHebrew = {"א", "ב", "ג", "ד", "ה", "ו", "ז", "ח", "ט", "י"};
const std::vector<std::string> kArabic = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر"};
// Pairs, so that an element here has as many bytes as one Hebrew or Arabic letter and the same
// index gives the same width in all three lists.
const std::vector<std::string> kLatin = {"aa", "bb", "cc", "dd", "ee",
                                         "ff", "gg", "hh", "ii", "jj"};

// n words of letters: word i is 1 + i % 4 letters long, letters[i % 10] and the ones
// after it.
std::string Words(int n, const std::vector<std::string>& letters) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k <= i % 4; ++k) {
            text += letters[static_cast<std::size_t>((i + k) % 10)];
        }
        // The space after the last word too lets the results of several calls be joined without
        // two words running together.
        text += ' ';
    }
    return text;
}

// Texts under Unicode letters.
class RightToLeftTest : public ExplorationFixture {
protected:
    // Hides the fixture's Load with two arguments, so a test that needs another word rule has to
    // name the base class.
    void Load(const std::string& text) { ExplorationFixture::Load(text, EWordRule::Unicode); }

    // The words of line `line` as drawn, from the left.
    std::vector<const CPlacedWord*> DrawnLeftToRight(int line) const {
        std::vector<const CPlacedWord*> words;
        for (const auto& word : m_exploration->Lines()[line]) {
            words.push_back(word.get());
        }
        // The line holds its words in reading order, which on a right-to-left or mixed line is not
        // the order on screen; the left edges give that.
        std::sort(words.begin(), words.end(), [](const CPlacedWord* a, const CPlacedWord* b) {
            return a->GetRect().left < b->GetRect().left;
        });
        return words;
    }

    // The word of line 0 that shows text.
    CPlacedWord* Shown(std::string_view text) const {
        // Finds the first match in reading order, so a test should use texts that occur once on
        // the line. The callers dereference the result, and a text that is not there gives null.
        for (const auto& word : m_exploration->Lines()[0]) {
            if (word->m_pEntry->Text() == text) {
                return word.get();
            }
        }
        return nullptr;
    }
};

TEST_F(RightToLeftTest, AHebrewOrArabicLineMirrorsTheSameWidthsLaidOutLeftToRight) {
    for (const auto* letters : {&kHebrew, &kArabic}) {
        SCOPED_TRACE(letters->front());
        // Word i of line 0 is as wide as word i of line 1; the last ones run past the
        // edge. Line 2 is short.
        Load(Words(20, *letters) + Words(20, kLatin) + Words(3, *letters));
        for (int i = 0; i < WORDS_PER_LINE; ++i) {
            SCOPED_TRACE(i);
            const CRect rtl = Word(0, i)->GetRect();
            const CRect ltr = Word(1, i)->GetRect();
            // At 7 pixels a byte, word 1 has two letters and is 28 wide. On the Latin line it
            // covers 19 to 47, so here it must cover PICTURE_WIDTH - 47 to PICTURE_WIDTH - 19.
            EXPECT_EQ(rtl.left, PICTURE_WIDTH - ltr.right);
            EXPECT_EQ(rtl.right, PICTURE_WIDTH - ltr.left);
            // The two lines are neighbours, so apart from the mirroring they differ by one line
            // height.
            EXPECT_EQ(rtl.top + LINE_HEIGHT, ltr.top);
            EXPECT_EQ(rtl.bottom + LINE_HEIGHT, ltr.bottom);
        }
        EXPECT_EQ(Word(1, 0)->GetRect().left, 0) << "left to right as ever";
        EXPECT_EQ(Word(0, 0)->GetRect().right, PICTURE_WIDTH);
        EXPECT_EQ(Word(2, 0)->GetRect().right, PICTURE_WIDTH) << "a short line at the right edge";
        // Reading on means going left: word 2 ends one gap before word 1 begins.
        EXPECT_EQ(Word(2, 2)->GetRect().right + WORD_GAP, Word(2, 1)->GetRect().left);
    }
}

TEST_F(RightToLeftTest, AMixedLineStandsInTheBidirectionalOrderFromItsFirstWordsSide) {
    struct LayoutCase {
        const char* line;
        EWordRule rule;
        bool rightToLeft;
        std::vector<std::string> leftToRight;
    };
    // The first word sets the direction of the whole line, and a run of words of the other
    // direction keeps its own order inside it. So "the sky is clear" still reads from the left
    // between two Hebrew words, while two Hebrew words in a Latin line swap places.
    const LayoutCase cases[] = {
        {"שלום the sky is clear היום",
         EWordRule::Unicode,
         true,
         {"היום", "the", "sky", "is", "clear", "שלום"}},
        {"مرحبا hello world كيف the end",
         EWordRule::Unicode,
         true,
         {"the", "end", "كيف", "hello", "world", "مرحبا"}},
        {"the sky שלום עולם is clear",
         EWordRule::Unicode,
         false,
         {"the", "sky", "עולם", "שלום", "is", "clear"}},
        // No strong character in the first word: left to right, whatever follows.
        {"-- the sky ' is", EWordRule::Bytes, false, {"--", "the", "sky", "'", "is"}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.line);
        // Called on the base class because the rule differs from case to case.
        ExplorationFixture::Load(c.line, c.rule);
        const std::vector<const CPlacedWord*> drawn = DrawnLeftToRight(0);
        std::vector<std::string> texts;
        for (const CPlacedWord* word : drawn) {
            texts.emplace_back(word->m_pEntry->Text());
        }
        EXPECT_EQ(texts, c.leftToRight);
        for (std::size_t i = 1; i < drawn.size(); ++i) {
            // Measured between neighbours on screen, since neighbours in reading order may stand
            // far apart here.
            EXPECT_EQ(drawn[i - 1]->GetRect().right + WORD_GAP, drawn[i]->GetRect().left);
        }
        // The first word stands at the edge it reads from.
        if (c.rightToLeft) {
            // On a right-to-left line the first word read is the last one from the left.
            EXPECT_EQ(drawn.back()->GetRect().right, PICTURE_WIDTH);
        } else {
            EXPECT_EQ(drawn.front()->GetRect().left, 0);
        }
    }
}

TEST_F(RightToLeftTest, AReshuffleSlidesTheLineLeftwardsKeepingItsGaps) {
    // "בב" is followed by words of one, two and six letters, and preceded by others.
    Load("אא בב גג דד בב הההההה בב ו");
    CPlacedWord* hovered = Word(0, 1);
    // Taken before hovering, so that a move caused by the hover itself would be caught as well as
    // one caused by a tick.
    const CRect still = hovered->GetRect();
    CRandom random;
    ASSERT_TRUE(E().HoverAt(Inside(*hovered), random));
    std::set<int> lastLefts;
    for (int tick = 0; tick < 12; ++tick) {
        E().Tick(random);
        EXPECT_EQ(hovered->GetRect(), still);
        for (int i = 1; i < 8; ++i) {
            // The words after the hovered one hang from its left side. When word 2 changes from
            // two letters to six, it grows from 28 to 84 pixels, keeps its right edge and pushes
            // words 3 to 7 left by 56.
            EXPECT_EQ(Word(0, i)->GetRect().right + WORD_GAP, Word(0, i - 1)->GetRect().left)
                << "tick " << tick << ", word " << i;
        }
        // Word 7 is the far end of the line, so its left edge takes up every change in the width
        // of word 2.
        lastLefts.insert(Word(0, 7)->GetRect().left);
    }
    EXPECT_GT(lastLefts.size(), 1u) << "wider successors pushed the line's end leftwards";
}

TEST_F(RightToLeftTest, KeysMoveOnScreenAndHomeAndEndFollowReadingOrder) {
    // 4-letter words, 61 pixels apart: of line 0, words 0 to 10 reach into the picture;
    // of line 1, words 0 to 10 too, from the other side.
    std::string text;
    for (int line = 0; line < 2; ++line) {
        for (int i = 0; i < WORDS_PER_LINE; ++i) {
            const auto& letters = line == 0 ? kHebrew : kLatin;
            // The first and last letters encode i % 10 and i / 10, so no two words of a line are
            // the same. Each word is 4 times 14 pixels wide, and the gap makes that 61.
            text += letters[static_cast<std::size_t>(i % 10)] + letters[1] + letters[2] +
                    letters[static_cast<std::size_t>(i / 10)] + ' ';
        }
    }
    Load(text);
    struct StepCase {
        int line, index;
        CHoverStep step;
        int toLine, toIndex;
    };
    // Left and Right go by the screen, so on the Hebrew line Left raises the index. Where no word
    // in the picture lies further on, the hover stays: word 11 is already outside. Up and Down
    // look for the word above or below, so word 0 at the right edge leads to word 10 of the Latin
    // line.
    const StepCase cases[] = {
        {0, 3, CHoverStep::Left, 0, 4},  {0, 3, CHoverStep::Right, 0, 2},
        {0, 0, CHoverStep::Right, 0, 0}, {0, 10, CHoverStep::Left, 0, 10},
        {0, 5, CHoverStep::Home, 0, 0},  {0, 5, CHoverStep::End, 0, 10},
        {0, 0, CHoverStep::Down, 1, 10}, {1, 0, CHoverStep::Up, 0, 10},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.line << "." << c.index << " step "
                                        << static_cast<int>(c.step));
        CRandom random;
        E().ToggleHeld();  // the words stay where they are
        ASSERT_TRUE(E().HoverAt(Inside(*Word(c.line, c.index)), random));
        EXPECT_EQ(E().Hovered(), Word(c.line, c.index)) << "a point on a word hovers it";
        // Step also reports true when the hover stays on the same word, as in the cases at the
        // edges.
        EXPECT_TRUE(E().Step(c.step, random));
        EXPECT_EQ(E().HoverLine(), c.toLine);
        EXPECT_EQ(E().Hovered(), Word(c.toLine, c.toIndex));
        // All cases share one exploration, so the hold has to be released here; otherwise the next
        // round's toggle would end it instead of starting it.
        E().ToggleHeld();
    }
}

TEST_F(RightToLeftTest, ReshufflesKeepAMixedLinesOrderOnScreenAndEveryGap) {
    // Hebrew and Latin words of many widths, mixed so that a word's neighbours in
    // reading order often stand apart on screen, on lines of either direction.
    std::string text;
    CRandom pick(5);
    // The words must fill all the lines, because below any index under WORDS_PER_LINE is picked on
    // any line.
    for (int i = 0; i < 440; ++i) {
        // One draw settles the script for the whole word, so no word mixes the two; the next one
        // gives it 1 to 5 letters.
        const auto& letters = pick.Next() % 2 == 0 ? kHebrew : kLatin;
        for (int k = pick.Next() % 5; k >= 0; --k) {
            text += letters[static_cast<std::size_t>(pick.Next() % 10)];
        }
        text += ' ';
    }
    Load(text);
    // Keeps pointers to the placed words and not their texts, because a reshuffle changes the
    // entry a word shows while the word itself remains.
    std::vector<std::vector<const CPlacedWord*>> onScreen;
    for (int line = 0; line < LINE_COUNT; ++line) {
        onScreen.push_back(DrawnLeftToRight(line));
    }
    CRandom random(3);
    for (int i = 0; i < 4'000; ++i) {
        const int line = i % LINE_COUNT;
        CPlacedWord* hovered = Word(line, random.Next() % WORDS_PER_LINE);
        const CRect still = hovered->GetRect();
        E().Reshuffle(hovered, random);
        ASSERT_EQ(hovered->GetRect(), still) << "reshuffle " << i;
        const std::vector<const CPlacedWord*> drawn = DrawnLeftToRight(line);
        // A draw may put a Latin entry where a Hebrew one stood. The order found at loading must
        // hold even then, so a reshuffle may slide words but not rearrange them.
        ASSERT_EQ(drawn, onScreen[static_cast<std::size_t>(line)]) << "reshuffle " << i;
        for (std::size_t k = 1; k < drawn.size(); ++k) {
            ASSERT_EQ(drawn[k - 1]->GetRect().right + WORD_GAP, drawn[k]->GetRect().left)
                << "reshuffle " << i << ", line " << line;
        }
    }
}

TEST_F(RightToLeftTest, OnAMixedLineKeysGoToTheWordDrawnBesideAndCopyKeepsReadingOrder) {
    struct StepCase {
        const char* from;
        CHoverStep step;
        const char* to;
    };
    struct LineCase {
        std::string line;
        std::vector<StepCase> steps;
    };
    // Drawn from the left: היום the sky is clear שלום, and the end كيف hello world مرحبا.
    const LineCase lines[] = {
        {"שלום the sky is clear היום",
         {{"sky", CHoverStep::Left, "the"},
          {"sky", CHoverStep::Right, "is"},
          {"the", CHoverStep::Left, "היום"},
          {"clear", CHoverStep::Right, "שלום"},
          {"שלום", CHoverStep::Left, "clear"},
          {"היום", CHoverStep::Left, "היום"},
          {"sky", CHoverStep::Home, "שלום"},
          {"sky", CHoverStep::End, "היום"}}},
        {"مرحبا hello world كيف the end",
         {{"hello", CHoverStep::Left, "كيف"},
          {"hello", CHoverStep::Right, "world"},
          {"world", CHoverStep::Right, "مرحبا"},
          {"end", CHoverStep::Right, "كيف"},
          {"the", CHoverStep::Left, "the"},
          {"the", CHoverStep::Home, "مرحبا"},
          {"كيف", CHoverStep::End, "end"}}},
    };
    for (const LineCase& line : lines) {
        SCOPED_TRACE(line.line);
        Load(line.line);
        E().ToggleHeld();  // the words stay where they are
        for (const StepCase& c : line.steps) {
            SCOPED_TRACE(testing::Message()
                         << "from " << c.from << " step " << static_cast<int>(c.step));
            // The word is looked up anew for each step, so a case does not depend on where the one
            // before it ended.
            ASSERT_TRUE(E().HoverAt(Inside(*Shown(c.from))));
            EXPECT_EQ(E().Hovered(), Shown(c.from)) << "a point on a word hovers it";
            EXPECT_TRUE(E().Step(c.step));
            EXPECT_EQ(E().Hovered(), Shown(c.to));
        }
        // Though the words are drawn in another order, the copied and the spoken text must match
        // the input byte for byte.
        EXPECT_EQ(E().CopiedText(), line.line);
        EXPECT_EQ(E().SpokenLine(), line.line);
    }
}

TEST_F(RightToLeftTest, CopyKeepsReadingOrderAndEachWordIsDrawnWhereItsRectangleIs) {
    // No word occurs twice, so each has at most one predecessor and one successor, and a reshuffle
    // could not change the text compared below.
    const std::string line = "שלום עולם ומה שלומך";
    Load(line);
    E().HoverAt(Inside(*Word(0, 1)));
    EXPECT_EQ(E().CopiedText(), line);
    EXPECT_EQ(E().SpokenLine(), line);

    const std::unique_ptr<CDC> dc = m_window.GetDC();
    DrawExploration(*dc, E());
    // The first four entries are the line's words in reading order, which is why index i below
    // serves both the drawn texts and the placed words.
    ASSERT_EQ(m_window.drawn.size(), 8u) << "4 words, and the hovered line again";
    for (std::size_t i = 0; i < 4; ++i) {
        const CRect rect = Word(0, static_cast<int>(i))->GetRect();
        // The text has to start at the left edge of its rectangle even for right-to-left words, or
        // the hit test would not match what is seen.
        EXPECT_EQ(m_window.drawn[i].topLeft, (CPoint{rect.left, rect.top}));
        EXPECT_EQ(m_window.drawn[i].text, Word(0, static_cast<int>(i))->m_pEntry->Text());
    }
}

}  // namespace
