// SPDX-License-Identifier: GPL-3.0-or-later
// Where a word gathers across the texts of a corpus, and its plot.
#include "explore/Dispersion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "explore/Corpus.h"
#include "explore/PhraseSearch.h"
#include "support/FakeWindow.h"
#include "support/SeveralTexts.h"

namespace {

// Two texts read word by word: "x" at 0, 1 and 19 of 20 words, and at 3 of 7.
class DispersionTest : public testing::Test {
protected:
    // The tests below name these words by position: in the first text "c" stands at 4 and "d" at
    // 5, in the second "c" at 2, "x" at 3 and "d" at 4. Adding or moving a word shifts the
    // positions, tenths and columns they expect.
    DispersionTest() : m_corpus(CReadOptions{}, "first.txt") {
        Add("x x a b c d e f g h i j k l m n o p q x");
        m_corpus.BeginText("second.txt");
        Add("a b c x d e f");
    }

    // A word is handed to CDispersion as its index in the table's entry list, found here by its
    // text. The word must occur in the corpus: a missing one gives the number of entries, which is
    // an index past the last.
    std::uint32_t EntryOf(const std::string& word) const {
        const auto& entries = m_corpus.Words().Entries();
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const auto& entry) { return entry->Text() == word; });
        return static_cast<std::uint32_t>(found - entries.begin());
    }

    CCorpus m_corpus;

private:
    void Add(const std::string& words) {
        for (const std::string& word : Split(words)) {
            m_corpus.AddWord(word, nullptr);
        }
    }
};

TEST_F(DispersionTest, EachTextHasItsPlacesAndEachTenthItsFrequencyPerMillionWords) {
    const CDispersion dispersion(m_corpus, EntryOf("x"));
    ASSERT_EQ(dispersion.Rows().size(), 2u);
    const CDispersion::Row& first = dispersion.Rows()[0];
    EXPECT_EQ(first.words, 20u);
    EXPECT_EQ(first.positions, (std::vector<std::uint32_t>{0, 1, 19}));
    // Tenths of two words: both of the first are "x", one of the last.
    EXPECT_EQ(first.perMillion, (std::array<double, 10>{1e6, 0, 0, 0, 0, 0, 0, 0, 0, 500'000}));
    // Seven words: the tenths start at 0, 0, 1, 2, 2, 3, 4, 4, 5 and 6, so tenths 0, 3
    // and 6 hold no word; "x", at 3, is the one word of tenth 5.
    const CDispersion::Row& second = dispersion.Rows()[1];
    EXPECT_EQ(second.positions, (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(second.perMillion, (std::array<double, 10>{0, 0, 0, 0, 0, 1e6, 0, 0, 0, 0}));
    // A tenth that holds nothing but the word reaches a million, the most that a frequency per
    // million can be.
    EXPECT_EQ(dispersion.HighestPerMillion(), 1e6);

    // In the second text tenths 6 and 7 both start at 4, but tenth 6 also ends there and is empty,
    // so the word at 4 counts in tenth 7 alone.
    const CDispersion once(m_corpus, EntryOf("d"));
    EXPECT_EQ(once.Rows()[0].perMillion[2], 500'000) << "d at 5, of 4 and 5";
    EXPECT_EQ(once.Rows()[1].perMillion[7], 1e6) << "d at 4, tenth 7's one word";
}

// A phrase's matches stand where their first words do, text by text.
TEST_F(DispersionTest, APhrasesMatchesArePlacedByTheirFirstWords) {
    const std::vector<std::string> phrase{"c", "d"};
    const CDispersion dispersion(m_corpus,
                                 FindPhrase(m_corpus.Words(), m_corpus.Sequences(), phrase));
    ASSERT_EQ(dispersion.Rows().size(), 2u);
    EXPECT_EQ(dispersion.Rows()[0].positions, (std::vector<std::uint32_t>{4}));
    EXPECT_EQ(dispersion.Rows()[0].perMillion[2], 500'000);
    // A text without a match still has its row and its word count, so rows keep lining up with the
    // texts by index.
    EXPECT_TRUE(dispersion.Rows()[1].positions.empty()) << "c x d";
    EXPECT_EQ(dispersion.Rows()[1].words, 7u);
}

TEST_F(DispersionTest, ThePlotPutsEachPlaceInProportionAndPicksTheNearestTick) {
    const CDispersion dispersion(m_corpus, EntryOf("x"));
    const CDispersionPlot plot(dispersion, 200);
    EXPECT_EQ(plot.Height(), 2 * CDispersionPlot::ROW_HEIGHT);
    // A column is the position times the width over the text's word count, rounded down: 19 * 200
    // / 20 is 190, and 3 * 200 / 7 is 85. Each text spans the full width whatever its length.
    EXPECT_EQ(plot.Columns(0), (std::vector<int>{0, 10, 190}));
    EXPECT_EQ(plot.Columns(1), (std::vector<int>{85}));

    // The middle height of each row's tick band, so that the lookups below depend on x alone.
    const int first = (plot.TicksRect(0).top + plot.TicksRect(0).bottom) / 2;
    const int second = (plot.TicksRect(1).top + plot.TicksRect(1).bottom) / 2;
    using Occurrence = CDispersionPlot::Occurrence;
    // An occurrence is the row and the word's position in its text, not its rank among the
    // matches: the third tick of row 0 gives 19, not 2.
    EXPECT_EQ(plot.OccurrenceAt({12, first}), (Occurrence{0, 1}));
    EXPECT_EQ(plot.OccurrenceAt({3, first}), (Occurrence{0, 0})) << "nearer 0 than 10";
    EXPECT_EQ(plot.OccurrenceAt({8, first}), (Occurrence{0, 1})) << "nearer 10 than 0";
    EXPECT_EQ(plot.OccurrenceAt({187, first}), (Occurrence{0, 19}));
    EXPECT_EQ(plot.OccurrenceAt({86, second}), (Occurrence{1, 3}));
    EXPECT_EQ(plot.OccurrenceAt({100, first}), std::nullopt) << "no tick near";
    // The x lies exactly on the tick at 10, so it is the height alone that rules this point out.
    EXPECT_EQ(plot.OccurrenceAt({10, plot.TicksRect(0).bottom + 5}), std::nullopt)
        << "the bars, not the ticks";
}

TEST_F(DispersionTest, BarsStandAsHighAgainstTheHighestAsTheirTenthsFrequency) {
    const CDispersion dispersion(m_corpus, EntryOf("x"));
    const CDispersionPlot plot(dispersion, 200);
    const int full = plot.BarRect(0, 0).bottom - plot.BarRect(0, 0).top;
    EXPECT_GT(full, CDispersionPlot::BARS_HEIGHT / 2);
    // Both rows share one scale, so equal frequencies give equal heights across texts of 20 and 7
    // words.
    EXPECT_EQ(plot.BarRect(1, 5).bottom - plot.BarRect(1, 5).top, full) << "also a million";
    // Half the highest frequency gives half the height, with an odd pixel rounded up: a full bar
    // of 25 would make this one 13.
    EXPECT_EQ(plot.BarRect(0, 9).bottom - plot.BarRect(0, 9).top, (full + 1) / 2);
    EXPECT_TRUE(plot.BarRect(0, 4).IsRectEmpty());
    // Bars stand on a common base BARS_HEIGHT below the ticks and grow upwards from it.
    EXPECT_EQ(plot.BarRect(0, 9).bottom, plot.TicksRect(0).bottom + CDispersionPlot::BARS_HEIGHT);

    CFakeWindow window;
    const std::vector<std::string> labels{"first.txt", "second.txt"};
    plot.Draw(*window.GetDC(), labels);
    ASSERT_EQ(window.drawn.size(), 2u);
    EXPECT_EQ(window.drawn[1].text, "second.txt");
    EXPECT_EQ(window.drawn[1].topLeft, (CPoint{0, CDispersionPlot::ROW_HEIGHT}));
    // Each tick is one pixel wide and as high as the tick band. It is looked for among all the
    // filled rectangles, so the order of filling and whatever else is filled do not matter.
    for (const int x : plot.Columns(0)) {
        const CRect tick{x, plot.TicksRect(0).top, x + 1, plot.TicksRect(0).bottom};
        EXPECT_NE(std::find(window.filled.begin(), window.filled.end(), tick), window.filled.end())
            << "a tick at " << x;
    }
}

}  // namespace
