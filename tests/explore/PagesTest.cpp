// SPDX-License-Identifier: GPL-3.0-or-later
// Pages, restoring a line and finding words, on explorations of generated texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "explore/DrawExploration.h"
#include "explore/Exploration.h"
#include "explore/Pages.h"
#include "explore/TextStrip.h"
#include "model/WordEntry.h"
#include "support/FakeWindow.h"
#include "support/GeneratedText.h"
#include "support/ModelGlobals.h"
#include "support/TempFile.h"

namespace {

// Loads generated texts into an exploration and checks what its pages show after paging,
// searching, hovering and restoring. The fixture writes each text to a temporary file, loads it
// with a fake window and keeps the exploration for the test. Shown reads back the words line by
// line, Expected works out the same page from the generator alone, and ExpectLaidOut checks the
// coordinates, so content and layout fail separately. Later tests follow the found word through
// page changes, a reload and the strip that maps the text to columns.
class PagesTest : public ModelTest {
protected:
    // The reference points into m_exploration, so it holds only until the next Load, which
    // replaces the exploration. A test that needs two at once has to load them itself.
    CExploration& Load(const std::string& text, EWordRule rule = EWordRule::Bytes) {
        const TempFile file(text);
        CLoadedText loaded = CExploration::Load(file.Path(), rule, m_window);
        EXPECT_NE(loaded.exploration, nullptr) << loaded.failure;
        m_exploration = std::move(loaded.exploration);
        return *m_exploration;
    }

    // The words the lines show, line by line.
    static std::vector<std::vector<std::string>> Shown(const CExploration& e) {
        std::vector<std::vector<std::string>> lines;
        for (int i = 0; i < LINE_COUNT; ++i) {
            std::vector<std::string>& line = lines.emplace_back();
            for (const auto& word : e.Lines()[i]) {
                line.emplace_back(word->m_pEntry->Text());
            }
        }
        return lines;
    }

    // Each line from x = 0, a gap after each word, on its baseline.
    static void ExpectLaidOut(const CExploration& e) {
        for (int i = 0; i < LINE_COUNT; ++i) {
            int x = 0;
            for (const auto& word : e.Lines()[i]) {
                EXPECT_EQ(word->m_x, x) << "line " << i;
                EXPECT_EQ(word->m_y, LINE_HEIGHT * (i + 1));
                // The next word's x follows from this one's right edge, so a word of the wrong
                // width or a missing gap shows up at its neighbour.
                x = word->GetRect().right + WORD_GAP;
            }
        }
    }

    static const CPlacedWord& Word(const CExploration& e, int line, int index) {
        return *e.Lines()[line][static_cast<std::size_t>(index)];
    }

    // Words first to first + 440 of text, 20 a line.
    static std::vector<std::vector<std::string>> Expected(int words, int first) {
        std::vector<std::vector<std::string>> lines(LINE_COUNT);
        // Stops at the end of the text or of the page, whichever comes first, so the lines after a
        // short page's last word stay empty.
        for (int i = first; i < words && i < first + static_cast<int>(WORDS_PER_PAGE); ++i) {
            // The line is counted from the page's start: with first = 440, word 460 goes to line
            // (460 - 440) / 20 = 1.
            lines[(i - first) / WORDS_PER_LINE].push_back(NthWord(i % 1000));
        }
        return lines;
    }

    // Declared before the exploration, so it is destroyed after the exploration that was loaded
    // with it.
    CFakeWindow m_window;
    std::unique_ptr<CExploration> m_exploration;
};

TEST_F(PagesTest, EachPageShowsItsFourHundredFortyWordsLaidOutAsTheFirst) {
    struct Case {
        int words;
        int pages;
    };
    // The counts sit on the edges: an empty text still has one page, 440 words fill one exactly,
    // 441 need a second, and 10000 / 440 = 22.7 rounds up to 23.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{440, 1}, Case{441, 2}, Case{10000, 23}}) {
        SCOPED_TRACE(c.words);
        // Words repeat every 1000, so later pages show entries made on earlier ones.
        std::string text;
        for (int i = 0; i < c.words; ++i) {
            text += NthWord(i % 1000) + ' ';
        }
        CExploration& e = Load(text);
        ASSERT_EQ(e.PageCount(), c.pages);
        EXPECT_EQ(e.Page(), 0);
        EXPECT_EQ(Shown(e), Expected(c.words, 0));
        ExpectLaidOut(e);
        for (int page = 1; page < c.pages; ++page) {
            EXPECT_TRUE(e.ShowPage(page));
            EXPECT_EQ(Shown(e), Expected(c.words, page * static_cast<int>(WORDS_PER_PAGE)));
            ExpectLaidOut(e);
        }
        // Past either end, the first and last pages stay.
        EXPECT_FALSE(e.ShowPage(c.pages));
        // The last page was already shown, so asking for one past it is held there and reports no
        // change.
        EXPECT_EQ(e.Page(), c.pages - 1);
        e.ShowPage(-5);
        EXPECT_EQ(e.Page(), 0);
        EXPECT_EQ(Shown(e), Expected(c.words, 0));
    }
}

TEST_F(PagesTest, TheShortLastPageLeavesItsLaterLinesEmpty) {
    CExploration& e = Load(TextOfWords(440 + 45));
    // 485 words leave 45 for the second page, which fill lines of 20, 20 and 5.
    e.ShowPage(1);
    EXPECT_EQ(e.Lines()[0].size(), 20u);
    EXPECT_EQ(e.Lines()[2].size(), 5u);
    EXPECT_TRUE(e.Lines()[3].empty());
    EXPECT_TRUE(e.Lines()[21].empty());
}

TEST_F(PagesTest, ChangingThePageClearsTheHoverAndKeepsTheModes) {
    CExploration& e = Load(TextOfWords(1000));
    ASSERT_TRUE(e.Step(CHoverStep::Right));
    e.ToggleFocus();
    e.ToggleHeld();
    EXPECT_TRUE(e.ShowPage(2));
    EXPECT_EQ(e.Hovered(), nullptr);
    EXPECT_EQ(e.HoverLine(), -1);
    // Focus ends together with the hover, while the held state and the word rule outlast the page.
    EXPECT_FALSE(e.Focus());
    EXPECT_TRUE(e.Held());
    EXPECT_EQ(e.Rule(), EWordRule::Bytes);
}

TEST_F(PagesTest, TheTitleNamesTheTextAndThePage) {
    // Pages are counted from 0 inside and from 1 in the title, so page 2 reads as 3.
    EXPECT_EQ(PageTitle("GPL-3", 2, 14, "PelmarShuffle"),
              "GPL-3 \u2014 page 3 of 14 \u2014 PelmarShuffle");
    EXPECT_EQ(PageOfPages(0, 1), "page 1 of 1");
}

TEST_F(PagesTest, BackspaceGivesTheHoveredLineItsPageWordsBack) {
    // Words with many neighbours, so that reshuffles change the line.
    std::minstd_rand pick(3);
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += NthWord(static_cast<int>(pick() % 13)) + ' ';
    }
    CExploration& e = Load(text);
    e.ShowPage(1);
    const auto placed = Shown(e);
    // m_y is the baseline, so the point is taken 2 above it and 1 right of the word's left edge to
    // fall inside the word.
    ASSERT_TRUE(e.HoverAt({Word(e, 3, 4).m_x + 1, Word(e, 3, 4).m_y - 2}));
    CRandom random(7);
    for (int i = 0; i < 30; ++i) {
        e.Tick(random);
    }
    ASSERT_NE(Shown(e)[3], placed[3]) << "the reshuffles changed nothing to restore";
    EXPECT_TRUE(e.RestoreLine());
    EXPECT_EQ(Shown(e), placed);
    ExpectLaidOut(e);
    EXPECT_EQ(e.HoverLine(), 3) << "the hover stays, and reshuffling goes on from here";
    EXPECT_TRUE(e.Tick(random));

    e.HoverAt({-10, -10});
    EXPECT_FALSE(e.RestoreLine()) << "nothing hovered";
}

TEST_F(PagesTest, FindFoldsTheQueryAsTheRuleFoldsWordsAndHoversItsFirstOccurrence) {
    struct Case {
        EWordRule rule;
        std::string query;
        std::string word;
        std::size_t position;
    };
    std::string filler;
    for (int i = 0; i < 500; ++i) {
        filler += NthWord(i % 300) + ' ';
    }
    // The 500 filler words put don't at 500 and the accented word at 501. The closing don't stands
    // at 1002, on the third page, so a search that took the last occurrence would show the wrong
    // page.
    const std::string text = filler + "don't \xC3\xA9t\xC3\xA9 " + filler + "don't";
    // Under Bytes the queries differ from the word by ASCII case, spaces and a full stop. The
    // curly apostrophe and the accented capitals are asked under Unicode, which has to fold them
    // to the forms in the text.
    for (const Case& c :
         {Case{EWordRule::Bytes, "DON'T", "don't", 500},
          Case{EWordRule::Bytes, "  Don't. ", "don't", 500},
          Case{EWordRule::Unicode, "Don\xE2\x80\x99t", "don't", 500},
          Case{EWordRule::Unicode, "\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", 501}}) {
        SCOPED_TRACE(c.query);
        CExploration& e = Load(text, c.rule);
        ASSERT_TRUE(e.FindWord(c.query));
        EXPECT_EQ(e.Page(), 1) << "words 500 and 501 stand on the second page";
        ASSERT_NE(e.Hovered(), nullptr);
        EXPECT_EQ(e.Hovered()->m_pEntry->Text(), c.word);
        EXPECT_EQ(e.HoveredPosition(), c.position);
    }
}

TEST_F(PagesTest, NextAndPreviousGoAcrossPagesAndRoundTheEnd) {
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += (i % 600 == 17 ? std::string("mark") : NthWord(i % 400)) + ' ';
    }
    // "mark" stands at 17, 617, 1217 and 1817.
    CExploration& e = Load(text);
    // FindNext repeats the last search, so before any FindWord it has no word to look for and
    // returns false.
    EXPECT_FALSE(e.FindNext(true)) << "nothing found yet";
    ASSERT_TRUE(e.FindWord("mark"));
    const auto at = [&] { return *e.HoveredPosition(); };
    EXPECT_EQ(at(), 17u);
    // The fourth step runs off the end and comes back to 17, the place the search began.
    const std::vector<std::size_t> forward{617, 1217, 1817, 17};
    for (const std::size_t expected : forward) {
        ASSERT_TRUE(e.FindNext(true));
        EXPECT_EQ(at(), expected);
        // The page follows from the position by whole division: 617 / 440 = 1, 1217 / 440 = 2,
        // 1817 / 440 = 4, so most steps also turn the page.
        EXPECT_EQ(e.Page(), static_cast<int>(expected / WORDS_PER_PAGE));
        EXPECT_EQ(e.Hovered()->m_pEntry->Text(), "mark");
    }
    // The hover is back at 17, so one step backwards goes round the start to 1817.
    ASSERT_TRUE(e.FindNext(false));
    EXPECT_EQ(at(), 1817u);
    ASSERT_TRUE(e.FindNext(false));
    EXPECT_EQ(at(), 1217u);
}

TEST_F(PagesTest, FindAndNextSearchFromThePageShown) {
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += (i == 0 || i % 600 == 17 ? std::string("mark") : NthWord(i % 400)) + ' ';
    }
    // "mark" stands at 0, 617, 1217 and 1817; pages hold 440 words.
    CExploration& e = Load(text);
    const auto at = [&] { return *e.HoveredPosition(); };
    ASSERT_TRUE(e.FindWord("mark"));
    // The search has to count the page's first word as a candidate; one that began just after it
    // would land on 17.
    EXPECT_EQ(at(), 0u) << "the text's first word, found from the first page";
    struct Step {
        int page;  // paged to before the search; -1 for none
        bool forward;
        std::size_t found;
    };
    // All steps run on one exploration, so their order matters: a step with -1 goes on from the
    // word the step before it hovered. After a page change the hover is gone, and the search
    // starts at the page's near edge, its first word going forward and its last going back.
    for (const Step& step : {Step{3, true, 1817},   // 1320 to 1759 shown: the next after it
                             Step{2, false, 1217},  // the page's own, from its end
                             Step{-1, false, 617},  // then on from the one found
                             Step{3, false, 1217},  // the one before the page shown
                             Step{4, true, 1817},   // the page's own, from its start
                             Step{-1, true, 0}}) {  // round the end
        if (step.page >= 0) {
            e.ShowPage(step.page);
        }
        ASSERT_TRUE(e.FindNext(step.forward));
        EXPECT_EQ(at(), step.found) << "page " << step.page;
    }
    // Page 3 shows 1320 to 1759 and has no mark, so the search must run on to the next page; page
    // 4, shown below, holds the word itself.
    e.ShowPage(3);
    ASSERT_TRUE(e.FindWord("MARK"));
    EXPECT_EQ(at(), 1817u) << "Find goes on from the page shown";
    e.ShowPage(4);
    ASSERT_TRUE(e.FindWord("mark"));
    EXPECT_EQ(at(), 1817u);
}

TEST_F(PagesTest, TheWordFoundIsUnderlinedUntilTheHoverMoves) {
    CExploration& e = Load(TextOfWords(1000));
    const auto underlined = [&] {
        // Fills from an earlier draw would be counted again without this.
        m_window.filled.clear();
        const std::unique_ptr<CDC> dc = m_window.GetDC();
        DrawExploration(*dc, e);
        const CRect cell = e.Hovered() != nullptr ? e.Hovered()->GetRect() : CRect{};
        // The underline is recognised as a fill two pixels high along the bottom of the hovered
        // word's cell. It must appear exactly once, so drawing it twice fails as well.
        return std::count(m_window.filled.begin(), m_window.filled.end(),
                          CRect{cell.left, cell.bottom - 2, cell.right, cell.bottom}) == 1;
    };
    const auto middle = [](const CPlacedWord& word) {
        const CRect rect = word.GetRect();
        return CPoint{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    };
    ASSERT_TRUE(e.FindWord(NthWord(500)));
    EXPECT_TRUE(e.FoundMarked());
    EXPECT_TRUE(underlined());
    EXPECT_TRUE(e.Tick());
    // The centre is worked out after the tick, from where the hovered word stands now.
    ASSERT_TRUE(e.HoverAt(middle(*e.Hovered())));
    EXPECT_TRUE(e.FoundMarked()) << "ticks and the pointer on the same word leave it";
    EXPECT_TRUE(underlined());

    ASSERT_TRUE(e.HoverAt(middle(Word(e, 0, 0))));
    EXPECT_FALSE(e.FoundMarked()) << "another word hovered";
    EXPECT_FALSE(underlined());
    // The mark is gone after each way of losing it, so FindNext sets it again before the next one
    // is tried.
    ASSERT_TRUE(e.FindNext(true));
    e.HoverAt({-10, -10});
    EXPECT_FALSE(e.FoundMarked()) << "no word hovered";
    ASSERT_TRUE(e.FindNext(true));
    ASSERT_TRUE(e.Step(CHoverStep::Right));
    EXPECT_FALSE(e.FoundMarked()) << "a key step";
    ASSERT_TRUE(e.FindNext(true));
    e.ShowPage(0);
    EXPECT_FALSE(e.FoundMarked()) << "another page";
}

TEST_F(PagesTest, ReadingTheSameTextAgainKeepsThePageAndTheHoverWhereItsWordStands) {
    // Returns ownership in place of filling m_exploration, because KeepPlace needs the old
    // exploration alive beside the new one.
    const auto load = [&](const std::string& text) {
        const TempFile file(text);
        CLoadedText loaded = CExploration::Load(file.Path(), EWordRule::Bytes, m_window);
        EXPECT_NE(loaded.exploration, nullptr) << loaded.failure;
        return std::move(loaded.exploration);
    };
    const std::string text = TextOfWords(3000);
    const std::unique_ptr<CExploration> before = load(text);
    before->ShowPage(5);
    ASSERT_TRUE(before->Step(CHoverStep::Down));
    ASSERT_TRUE(before->Step(CHoverStep::Right));
    const std::size_t hovered = *before->HoveredPosition();

    const std::unique_ptr<CExploration> again = load(text);
    again->KeepPlace(*before);
    EXPECT_EQ(again->Page(), 5);
    EXPECT_EQ(again->HoveredPosition(), hovered);

    // 1000 words make three pages, so page 5 is brought down to page 2, the last.
    const std::unique_ptr<CExploration> shorter = load(TextOfWords(1000));
    shorter->KeepPlace(*before);
    EXPECT_EQ(shorter->Page(), 2) << "the last page where the text has fewer";
    EXPECT_EQ(shorter->Hovered(), nullptr);

    // The word in front moves every other word one place on. The page number still fits, but the
    // remembered position now holds a different word, so the hover is dropped.
    const std::unique_ptr<CExploration> other = load("other " + text);
    other->KeepPlace(*before);
    EXPECT_EQ(other->Page(), 5);
    EXPECT_EQ(other->Hovered(), nullptr) << "another word stands there";
}

TEST_F(PagesTest, TheStripPutsEachOccurrenceAndPageInProportionToTheText) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += (i == 0 || i == 500 || i == 999 ? std::string("mark") : NthWord(i % 400)) + ' ';
    }
    CExploration& e = Load(text);
    const CTextStrip strip(e.Corpus(), 100);
    EXPECT_EQ(strip.Bands(), (std::vector<CTextStrip::Band>{{0, 100}}));
    // PositionOf gives the word's number in the table, not a place in the text; Columns looks up
    // the places from it.
    const auto mark = static_cast<std::uint32_t>(e.Words().PositionOf("mark"));
    // 1000 words over 100 columns put ten words in each, so position 500 falls in column 50 and
    // 999 in column 99.
    EXPECT_EQ(strip.Columns(mark), (std::vector<int>{0, 50, 99})) << "start, middle and end";
    // Pages of 440 words: 0 to 439, 440 to 879, 880 to 999.
    EXPECT_EQ(strip.PageSpan(0), (CTextStrip::Band{0, 44}));
    // Spans take in their first column and leave out their last: page 1 begins at 440 * 100 / 1000
    // = 44 and ends before 880 * 100 / 1000 = 88, so neighbouring pages share no column.
    EXPECT_EQ(strip.PageSpan(1), (CTextStrip::Band{44, 88}));
    EXPECT_EQ(strip.PageSpan(2), (CTextStrip::Band{88, 100}));
    // Tries both sides of each page edge: column 43 starts at word 430, still on page 0, and
    // column 44 at word 440, the first of page 1.
    for (const auto& [x, page] : {std::pair{0, 0}, std::pair{43, 0}, std::pair{44, 1},
                                  std::pair{87, 1}, std::pair{88, 2}, std::pair{99, 2}}) {
        EXPECT_EQ(strip.PageAt(x), page) << x;
    }
    EXPECT_EQ(strip.PageAt(100), std::nullopt);
    EXPECT_EQ(strip.PageAt(-1), std::nullopt);
}

TEST_F(PagesTest, AWordNotInTheTextChangesNothing) {
    CExploration& e = Load(TextOfWords(1000));
    e.ShowPage(1);
    ASSERT_TRUE(e.Step(CHoverStep::Down));
    // The pointer itself is kept, so a failed search that laid the page out afresh, even with the
    // same words, could be noticed.
    const CPlacedWord* hovered = e.Hovered();
    // A word the text lacks, an empty query, more than one word and punctuation alone must each
    // fail without moving anything.
    for (const char* query : {"nowhere", "", "two words", "!!!"}) {
        SCOPED_TRACE(query);
        EXPECT_FALSE(e.FindWord(query));
        EXPECT_EQ(e.Page(), 1);
        EXPECT_EQ(e.Hovered(), hovered);
    }
}

}  // namespace
