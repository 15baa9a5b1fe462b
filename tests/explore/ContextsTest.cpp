// SPDX-License-Identifier: GPL-3.0-or-later
// The word sequence, contexts, neighbours and the table of words, against plain
// reference computations on real texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "explore/Contexts.h"
#include "explore/Exploration.h"
#include "explore/WordIndex.h"
#include "model/WordEntry.h"
#include "support/FakeWindow.h"
#include "support/ModelGlobals.h"
#include "support/TempFile.h"

namespace {

// The byte rule written plainly: runs of A to Z, a to z, apostrophe and hyphen,
// lower-cased.
std::vector<std::string> PlainWords(const std::string& path) {
    // Binary mode hands over the file's bytes unchanged, so a carriage return arrives as a byte of
    // its own and ends a word like any other separator.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> words;
    std::string word;
    char c = 0;
    while (in.get(c)) {
        // The test below 128 holds the rule to ASCII whatever the locale's isalpha says, so each
        // byte of a UTF-8 accented letter splits a word.
        if (std::isalpha(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c == '\'' || c == '-') {
            // Apostrophes and hyphens count as word characters wherever they stand, so a lone "--"
            // between blanks is a word too.
            word += c;
        } else if (!word.empty()) {
            // The exchange takes the finished word and leaves an empty one behind, so a run of
            // several separators adds a single word and no empty ones.
            words.push_back(std::exchange(word, {}));
        }
    }
    // A text that ends without a separator still has its last word pending here.
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// Joins the words from from up to but not including to, with one blank between them. Equal bounds
// give an empty string; callers must clamp to to the number of words.
std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        text += (text.empty() ? "" : " ") + words[i];
    }
    return text;
}

// Holds the exploration under test. Because the fixture owns it, a test may keep plain references
// into it until the next Load.
class ContextsTest : public ModelTest {
protected:
    // The real texts at hand: the sample, and the GPL where the system has it.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts{PELMAR_SAMPLE_TEXT};
        if (std::filesystem::exists("/usr/share/common-licenses/GPL-3")) {
            texts.emplace_back("/usr/share/common-licenses/GPL-3");
        }
        return texts;
    }

    // Replaces the exploration loaded before, so a reference returned by an earlier call dangles
    // after this one.
    const CExploration& Load(const std::string& path) {
        CLoadedText loaded = CExploration::Load(path, EWordRule::Bytes, m_window);
        EXPECT_NE(loaded.exploration, nullptr) << loaded.failure;
        m_exploration = std::move(loaded.exploration);
        return *m_exploration;
    }

    // Declared before the exploration that is loaded with it, so it is destroyed after it.
    CFakeWindow m_window;
    std::unique_ptr<CExploration> m_exploration;
};

TEST_F(ContextsTest, OccurrencesContextsAndNeighboursAgreeWithTheText) {
    for (const std::string& path : Texts()) {
        SCOPED_TRACE(path);
        const std::vector<std::string> words = PlainWords(path);
        const CExploration& e = Load(path);
        const CWordSequence& sequence = e.Sequence();
        // Everything below uses one position for both sequences, so a difference in length has to
        // end the test here.
        ASSERT_EQ(sequence.Size(), words.size());
        // An entry's index in Entries() is also the number the sequence stores for it, which is
        // why Occurrences takes the index.
        for (std::uint32_t entry = 0; entry < e.Words().Entries().size(); ++entry) {
            const CWordEntry& word = *e.Words().Entries()[entry];
            std::vector<std::uint32_t> at;
            std::map<std::string, int> before;
            std::map<std::string, int> after;
            for (std::uint32_t i = 0; i < words.size(); ++i) {
                if (words[i] == word.Text()) {
                    at.push_back(i);
                    // The text's first word has no predecessor: it adds 0 under the empty key,
                    // which is erased below. The last word does the same for successors.
                    before[i > 0 ? words[i - 1] : ""] += i > 0 ? 1 : 0;
                    after[i + 1 < words.size() ? words[i + 1] : ""] += i + 1 < words.size();
                }
            }
            before.erase("");
            after.erase("");
            ASSERT_EQ(sequence.Occurrences(entry), at) << word.Text();
            for (const auto& [k, expected] : {std::pair{LINK_PRED, before}, {LINK_SUCC, after}}) {
                std::map<std::string, int> counted;
                // Starts at the largest value so that the first neighbour passes whatever its
                // count; equal counts may follow each other.
                std::int32_t last = INT32_MAX;
                for (const CNeighbourCount& n : NeighboursByCount(word, k)) {
                    counted[n.entry->GetText()] = n.count;
                    EXPECT_LE(n.count, last) << "largest count first";
                    last = n.count;
                }
                // Comparing maps checks which neighbours there are and how often, regardless of
                // how ties were ordered.
                EXPECT_EQ(counted, expected) << word.Text();
            }
        }
        // Every occurrence's context, and where the pair with its successor stands.
        for (std::size_t i = 0; i < words.size(); ++i) {
            const CContextLine context = ContextAt(e.Words(), sequence, i);
            ASSERT_EQ(context.word, words[i]);
            // Up to eight words stand on each side, cut short at the text's ends: at i = 3 the
            // words 0 to 2, at i = 10 the words 2 to 9.
            ASSERT_EQ(context.before, Join(words, i >= 8 ? i - 8 : 0, i)) << i;
            // The bound is i + 9 because Join leaves its end out: at i = 10 the words 11 to 18.
            ASSERT_EQ(context.after, Join(words, i + 1, std::min(words.size(), i + 9))) << i;
            ASSERT_EQ(context.page, static_cast<int>(i / 440) + 1);
            ASSERT_EQ(context.line, static_cast<int>(i % 440) / 20 + 1);
            if (i + 1 < words.size()) {
                const auto next = static_cast<std::uint32_t>(e.Words().PositionOf(words[i + 1]));
                // The text's first word serves as a candidate that is usually wrong; the pair may
                // stand here just where that word happens to follow.
                const auto other = static_cast<std::uint32_t>(e.Words().PositionOf(words[0]));
                EXPECT_TRUE(PairStandsAt(sequence, i, next));
                EXPECT_EQ(PairStandsAt(sequence, i, other), words[i + 1] == words[0]);
            }
        }
        // Nothing follows the last word, so no entry can complete a pair there, not even one that
        // occurs in the text.
        EXPECT_FALSE(PairStandsAt(sequence, words.size() - 1, sequence[0])) << "the last word";
    }
}

TEST_F(ContextsTest, ContextTextMarksTheWordAndSaysWhereItStands) {
    EXPECT_EQ(ContextText({"a b", "c", "d e", 3, 7}), "page 3, line 7: a b [c] d e");
    // With no words on a side the blank next to the bracket goes as well.
    EXPECT_EQ(ContextText({"", "c", "", 1, 1}), "page 1, line 1: [c]");
}

TEST_F(ContextsTest, TheTableSortsByEveryColumnAndFiltersAsTheReaderTypes) {
    const CExploration& e = Load(PELMAR_SAMPLE_TEXT);
    const auto& entries = e.Words().Entries();
    using Row = std::tuple<std::string, std::uint32_t, std::size_t, std::size_t>;
    // Kept in the order of the table's entries, since that order decides between equal values in
    // the numeric sorts below.
    std::vector<Row> reference;
    for (const auto& entry : entries) {
        reference.emplace_back(entry->Text(), entry->Count(), entry->Links(LINK_PRED).size(),
                               entry->Links(LINK_SUCC).size());
    }
    const auto column = [](EWordColumn c, const Row& row) -> std::size_t {
        switch (c) {
            case EWordColumn::Before:
                return std::get<2>(row);
            case EWordColumn::After:
                return std::get<3>(row);
            // Share sorts as Count does: it is the count over one total shared by every row.
            default:
                return std::get<1>(row);
        }
    };
    CWordIndex index(e.Words());
    // Reads the index afresh at each call, so it shows the rows after the latest Sort or Filter.
    const auto rows = [&] {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < index.Size(); ++i) {
            texts.emplace_back(index[i].Text());
        }
        return texts;
    };
    const auto expect = [&](EWordColumn c, bool ascending, const std::string& part) {
        std::vector<Row> sorted = reference;
        if (c == EWordColumn::Word) {
            // Tuples compare by the word first, and each word has one entry, so the later fields
            // do not matter and reversing gives the exact descending order.
            std::sort(sorted.begin(), sorted.end());
            if (!ascending) {
                std::reverse(sorted.begin(), sorted.end());
            }
        } else {
            // Ties keep the entries' order in both directions, so descending is not ascending
            // reversed: words counted 2, 1, 1 in entry order keep the two 1s as they stood either
            // way.
            std::stable_sort(sorted.begin(), sorted.end(), [&](const Row& a, const Row& b) {
                return ascending ? column(c, a) < column(c, b) : column(c, a) > column(c, b);
            });
        }
        std::vector<std::string> texts;
        for (const Row& row : sorted) {
            // A part matches anywhere in the word, not just at its start: "the" also keeps
            // "other". The empty part keeps every word.
            if (std::get<0>(row).find(part) != std::string::npos) {
                texts.push_back(std::get<0>(row));
            }
        }
        return texts;
    };
    EXPECT_EQ(rows(), expect(EWordColumn::Count, false, "")) << "count descending at first";
    for (const EWordColumn c : {EWordColumn::Word, EWordColumn::Count, EWordColumn::Share,
                                EWordColumn::Before, EWordColumn::After}) {
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(WordColumnTitle(c) + (ascending ? " up" : " down"));
            index.Sort(c, ascending);
            EXPECT_EQ(rows(), expect(c, ascending, ""));
            // Typed a letter at a time, then taken back: each step as a fresh filter.
            for (const std::string part : {"t", "th", "the", "th", "", "e"}) {
                // The steps both narrow and widen the filter, so rows dropped by a longer part
                // have to come back in their sorted places when it gets shorter.
                index.Filter(part);
                EXPECT_EQ(rows(), expect(c, ascending, part)) << part;
            }
            // The next round expects all rows right after its Sort, so the filter must be empty by
            // then.
            index.Filter("");
        }
    }
    index.Filter("th");
    // The row read next is the second, so at least two must have passed the filter.
    ASSERT_GT(index.Size(), 1u);
    // Goes from row to word to entry number, and RowOf must lead back to the same row under the
    // current sort and filter.
    const auto second = static_cast<std::uint32_t>(e.Words().PositionOf(index[1].Text()));
    EXPECT_EQ(index.RowOf(second), 1u);
    index.Filter("zzzz");
    // An entry that exists but is filtered out has no row.
    EXPECT_EQ(index.RowOf(second), CWordIndex::npos);
}

TEST_F(ContextsTest, CsvQuotesCommasQuotesAndLineBreaks) {
    struct Case {
        std::string field;
        std::string written;
    };
    // A comma, a quote, a line feed or a carriage return puts the field in quotes, and quotes
    // inside are doubled. An apostrophe or an empty field does not call for them.
    for (const Case& c :
         {Case{"plain", "plain"}, Case{"a,b", "\"a,b\""}, Case{"say \"hi\"", "\"say \"\"hi\"\"\""},
          Case{"two\nlines", "\"two\nlines\""}, Case{"cr\r", "\"cr\r\""}, Case{"", ""},
          Case{"don't", "don't"}}) {
        EXPECT_EQ(CsvField(c.field), c.written);
    }
    const CExploration& e = Load(PELMAR_SAMPLE_TEXT);
    CWordIndex index(e.Words());
    index.Filter("the");
    const EWordColumn columns[] = {EWordColumn::Word, EWordColumn::Count, EWordColumn::Share};
    std::ostringstream out;
    WriteWordCsv(out, index, columns);
    // CR LF ends every record, the header and the last row included.
    std::string expected = "Word,Count,Share (%)\r\n";
    for (std::size_t i = 0; i < index.Size(); ++i) {
        // The words go in bare because the byte rule lets just letters, apostrophes and hyphens
        // into them, none of which needs quoting.
        expected += index[i].GetText() + "," + std::to_string(index[i].Count()) + "," +
                    WordCell(index[i], EWordColumn::Share) + "\r\n";
    }
    EXPECT_EQ(out.str(), expected);
}

TEST_F(ContextsTest, CellsShowTheCountItsShareAndTheDistinctNeighbours) {
    // Six words, three of them "the": 3/6 is 50.0000 percent and "dog" is 1/6, 16.6667. The first
    // "the" has nothing before it, which leaves two distinct predecessors against three
    // successors.
    const TempFile file("the cat the dog the end");
    const CExploration& e = Load(file.Path());
    const CWordEntry& the = *e.Words().FindEntry("the");
    EXPECT_EQ(WordCell(the, EWordColumn::Word), "the");
    EXPECT_EQ(WordCell(the, EWordColumn::Count), "3");
    EXPECT_EQ(WordCell(the, EWordColumn::Share), "50.0000");
    EXPECT_EQ(WordCell(the, EWordColumn::Before), "2") << "cat and dog";
    EXPECT_EQ(WordCell(the, EWordColumn::After), "3") << "cat, dog and end";
    EXPECT_EQ(WordCell(*e.Words().FindEntry("dog"), EWordColumn::Share), "16.6667");
}

}  // namespace
