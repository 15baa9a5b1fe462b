// SPDX-License-Identifier: GPL-3.0-or-later
// The measures of Words and Contexts: the Collocates, Clusters and Keyness tabs, stop
// words hidden, and the contexts searched for a phrase or a pattern.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "app/ClustersPane.h"
#include "app/CollocatesPane.h"
#include "app/KeynessPane.h"
#include "app/StopWordsChoice.h"
#include "app/WordsContextsWnd.h"
#include "explore/TableText.h"
#include "model/ProbabilityRows.h"
#include "support/AppFixture.h"
#include "support/ZipfText.h"

namespace {

// Rows as plain values, so that a whole table compares at once.
std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, double, double, double>> Values(
    const std::vector<CCollocate>& rows) {
    // The doubles are compared exactly and the rows in order. That holds because the pane and the
    // test get their rows from the same calculation on the same input; a different span or minimum
    // would show at once.
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, double, double, double>>
        values;
    for (const CCollocate& c : rows) {
        values.emplace_back(c.entry, c.together, c.count, c.mi, c.t, c.ll);
    }
    return values;
}

std::vector<std::tuple<std::string, std::uint32_t>> Values(const CWordTable& words,
                                                           const std::vector<CCluster>& rows) {
    // A cluster is compared by its text, which needs the word table to turn its entries into
    // words.
    std::vector<std::tuple<std::string, std::uint32_t>> values;
    for (const CCluster& c : rows) {
        values.emplace_back(ClusterText(words, c), c.count);
    }
    return values;
}

std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, double>> Values(
    const std::vector<CKeyword>& rows) {
    // The entry number stands for the word, so both sides must come from the same word table.
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, double>> values;
    for (const CKeyword& k : rows) {
        values.emplace_back(k.entry, k.target, k.rest, k.ll);
    }
    return values;
}

// Gives each test a text of 4000 generated words, large enough for the tables to have many rows.
// The tests work the window's controls and then compare a pane's rows with those of Collocates,
// Clusters or Keyness called directly with the same options. Computed() tells how often a pane has
// made its rows, which shows when work was done and when it was spared.
class WordsContextsMeasuresTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        CZipfText zipf(120);
        std::string text;
        // The text needs more than 60 different words: the stop word test hides 50 of them and
        // selects the word of rank 60.
        for (int i = 0; i < 4000; ++i) {
            text += zipf.NextWord() + ' ';
        }
        // A test that needs another text writes Pelmar.txt again before it makes its app.
        WriteFile("Pelmar.txt", text);
    }

    static CWordsContextsWnd& Open(CMainFrame& frame) {
        Press(frame, Qt::CTRL | Qt::Key_K);
        CWordsContextsWnd* window = frame.WordsContexts();
        EXPECT_NE(window, nullptr);
        // Unchecked before any test selects a word, so that the selections and the Computed()
        // counts start from the same state everywhere.
        window->FollowBox().setChecked(false);
        return *window;
    }

    static const CCorpus& CorpusOf(CMainFrame& frame) {
        return ViewOf(frame).Exploration().Corpus();
    }

    // The entry of the word whose count is rank-th largest (0 the commonest).
    static std::uint32_t Commonest(CMainFrame& frame, std::size_t rank = 0) {
        // Turns a rank into an entry number, which is what SelectEntry and the measures take. The
        // index is built anew on each call, so the rank always refers to the table as it is now;
        // it must be below the number of different words.
        return CWordIndex(CorpusOf(frame).Words()).EntryAt(rank);
    }
};

TEST_F(WordsContextsMeasuresTest, CollocatesAreTheCoresMadeOnceForEachWordAndOptions) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(
        RunApp(app,
               [&](CMainFrame& frame) {
                   CWordsContextsWnd& window = Open(frame);
                   CCollocatesPane& pane = window.Collocates();
                   const CCorpus& corpus = CorpusOf(frame);
                   const std::uint32_t node = Commonest(frame);
                   window.SelectEntry(node);
                   // Selecting a word only notes it while the tab is hidden; the rows are made
                   // when the tab is shown.
                   EXPECT_EQ(pane.Computed(), 0) << "not while its tab is hidden";

                   window.Tabs().setCurrentWidget(&pane);
                   EXPECT_EQ(pane.Computed(), 1);
                   ASSERT_FALSE(pane.Rows().empty());
                   // The direct call leaves out span and minimum, so this also checks that the
                   // pane's controls start at the defaults of Collocates.
                   EXPECT_EQ(Values(pane.Rows()),
                             Values(Collocates(corpus.Words(), corpus.Sequences(), node)));
                   const CMeasureModel& model = pane.Model();
                   const CCollocate& first = pane.Rows().front();
                   // A row holds an entry number, not a word; the text is looked up in the word
                   // table.
                   EXPECT_EQ(model.Cell(0, 0), corpus.Words().Entries()[first.entry]->GetText());
                   EXPECT_EQ(model.Cell(0, 1), std::to_string(first.together));
                   EXPECT_EQ(model.Cell(0, 2), std::to_string(first.count));
                   EXPECT_EQ(model.Cell(0, 3), FourDecimals(first.mi));
                   EXPECT_EQ(model.Cell(0, 4), FourDecimals(first.t));
                   EXPECT_EQ(model.Cell(0, 5), FourDecimals(first.ll));

                   // The same word again, or its tab shown again, makes nothing.
                   window.SelectEntry(node);
                   window.Tabs().setCurrentIndex(0);
                   window.Tabs().setCurrentWidget(&pane);
                   // The pane keeps its rows as long as word and options are those they were made
                   // for.
                   EXPECT_EQ(pane.Computed(), 1);

                   // Each control makes the rows anew as it changes: one computation so far, one
                   // for the span and one for the minimum give 3. A spin box signals only a real
                   // change, so the values must differ from the ones it starts with.
                   pane.Span().setValue(1);
                   pane.Minimum().setValue(3);
                   EXPECT_EQ(pane.Computed(), 3);
                   EXPECT_EQ(Values(pane.Rows()),
                             Values(Collocates(corpus.Words(), corpus.Sequences(), node, 1, 3)));

                   const std::uint32_t other = Commonest(frame, 4);
                   window.SelectEntry(other);
                   EXPECT_EQ(pane.Computed(), 4);
                   EXPECT_EQ(Values(pane.Rows()),
                             Values(Collocates(corpus.Words(), corpus.Sequences(), other, 1, 3)));

                   // Selected while another tab is shown: made once it is shown.
                   window.Tabs().setCurrentIndex(0);
                   // The rows on hand are those of other. Passing through node while the tab is
                   // hidden computes nothing, and on return the word is other again, so the count
                   // stays at 4.
                   window.SelectEntry(node);
                   window.SelectEntry(other);
                   window.Tabs().setCurrentWidget(&pane);
                   EXPECT_EQ(pane.Computed(), 4);

                   // Nor while the window is closed.
                   window.close();
                   // The window is closed and the rows are still those of other, so selecting node
                   // leaves work to do: showing the window brings the count to 5, with span 1 and
                   // minimum 3 still in force.
                   window.SelectEntry(node);
                   EXPECT_EQ(pane.Computed(), 4);
                   window.show();
                   EXPECT_EQ(pane.Computed(), 5);
                   EXPECT_EQ(Values(pane.Rows()),
                             Values(Collocates(corpus.Words(), corpus.Sequences(), node, 1, 3)));
               }),
        0);
}

// A column of numbers sorts by value, not by its text ("9.5" before "10.2"); the
// order chosen stays for the next word's rows.
TEST_F(WordsContextsMeasuresTest, ANumberColumnSortsByValueAndTheOrderStays) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(
        RunApp(app,
               [&](CMainFrame& frame) {
                   CWordsContextsWnd& window = Open(frame);
                   CCollocatesPane& pane = window.Collocates();
                   window.Tabs().setCurrentWidget(&pane);
                   window.SelectEntry(Commonest(frame));
                   pane.Table().sortByColumn(5, Qt::AscendingOrder);
                   // Reads the numbers back from the cell texts and compares neighbours. Equal
                   // values pass, since only a larger one before a smaller one fails.
                   const auto ascending = [&](int column) {
                       const CMeasureModel& model = pane.Model();
                       for (int row = 1; row < model.rowCount(); ++row) {
                           if (std::stod(model.Cell(row - 1, column)) >
                               std::stod(model.Cell(row, column))) {
                               return false;
                           }
                       }
                       return true;
                   };
                   // With fewer than two rows the check below would compare nothing and pass, so a
                   // table of some size is required first.
                   ASSERT_GT(pane.Model().rowCount(), 10);
                   EXPECT_TRUE(ascending(5));
                   EXPECT_LT(std::stod(pane.Model().Cell(0, 5)), 10.0);
                   EXPECT_GE(std::stod(pane.Model().Cell(pane.Model().rowCount() - 1, 5)), 10.0)
                       << "values of one and two digits, so that text order would differ";

                   // The column is chosen before the next word is selected, so the order checked
                   // below is that of rows made after the sorting was asked for.
                   pane.Table().sortByColumn(1, Qt::AscendingOrder);
                   window.SelectEntry(Commonest(frame, 1));
                   EXPECT_TRUE(ascending(1));
               }),
        0);
}

TEST_F(WordsContextsMeasuresTest, ClustersAreTheCoresAndFollowTheWordOnlyWhenAsked) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CWordsContextsWnd& window = Open(frame);
                         CClustersPane& pane = window.Clusters();
                         const CCorpus& corpus = CorpusOf(frame);
                         const CWordTable& words = corpus.Words();
                         window.Tabs().setCurrentWidget(&pane);
                         // No word has been selected yet; the pane lists the clusters of the whole
                         // text until it is told to keep to the selected word.
                         ASSERT_FALSE(pane.Rows().empty());
                         EXPECT_EQ(Values(words, pane.Rows()),
                                   Values(words, Clusters(words, corpus.Sequences(), 3)));
                         EXPECT_EQ(pane.Model().Cell(0, 0), ClusterText(words, pane.Rows()[0]));

                         window.SelectEntry(Commonest(frame));
                         EXPECT_EQ(pane.Computed(), 1) << "all clusters: the word is no input";

                         pane.Length().setValue(2);
                         pane.WithSelected().setChecked(true);
                         // The last argument narrows the clusters to those with the given entry;
                         // the first call above had none.
                         EXPECT_EQ(Values(words, pane.Rows()),
                                   Values(words, Clusters(words, corpus.Sequences(), 2, 2,
                                                          Commonest(frame))));
                         window.SelectEntry(Commonest(frame, 2));
                         EXPECT_EQ(Values(words, pane.Rows()),
                                   Values(words, Clusters(words, corpus.Sequences(), 2, 2,
                                                          Commonest(frame, 2))));
                         // One computation for showing the tab, one for the length, one for the
                         // check box and one for the second word selected. The first selection
                         // added none, as the box was still unchecked.
                         EXPECT_EQ(pane.Computed(), 4);
                     }),
              0);
}

TEST_F(WordsContextsMeasuresTest, KeynessNeedsAnotherTextAndThenSetsTheChosenOneAgainstTheRest) {
    WriteFile("other.txt", "alpha beta alpha gamma alpha beta");
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(
        RunApp(app,
               [&](CMainFrame& frame) {
                   CWordsContextsWnd& window = Open(frame);
                   CKeynessPane& pane = window.Keyness();
                   window.Tabs().setCurrentWidget(&pane);
                   // Keyness sets one text against the others, so with a single text there are no
                   // rows, and a note tells how to add another.
                   EXPECT_FALSE(pane.Note().isHidden());
                   EXPECT_TRUE(pane.Note().text().contains("Add Text"));
                   EXPECT_EQ(pane.Model().rowCount(), 0);
                   EXPECT_FALSE(pane.HasRows());

                   std::optional<bool> added;
                   ViewOf(frame).AddText("other.txt", [&added](bool result) { added = result; });
                   // Waits only for the callback to come; whether the text was added is checked
                   // separately on the next line.
                   ASSERT_TRUE(QTest::qWaitFor([&] { return added.has_value(); }));
                   ASSERT_TRUE(*added);
                   const CCorpus& corpus = CorpusOf(frame);
                   ASSERT_EQ(corpus.Sequences().size(), 2u);
                   // The tab is on show, so the pane takes up the new text by itself: the note
                   // goes, the choices are filled and the rows are made.
                   EXPECT_TRUE(pane.Note().isHidden());
                   ASSERT_EQ(pane.Target().count(), 2);
                   EXPECT_EQ(pane.Target().itemText(0), "Pelmar.txt");
                   EXPECT_EQ(pane.Target().itemText(1), "other.txt");
                   EXPECT_TRUE(pane.HasRows());
                   // The first text is the one chosen to begin with, and its index in the list is
                   // also its index among the sequences.
                   EXPECT_EQ(Values(pane.Rows()),
                             Values(Keyness(corpus.Words(), corpus.Sequences(), 0)));

                   pane.Target().setCurrentIndex(1);
                   const std::vector<CKeyword> second =
                       Keyness(corpus.Words(), corpus.Sequences(), 1);
                   EXPECT_EQ(Values(pane.Rows()), Values(second));
                   // "alpha" makes up 3 of the 6 words of other.txt, more than any other word
                   // there, and heads the rows.
                   EXPECT_EQ(pane.Model().Cell(0, 0), "alpha");
                   EXPECT_EQ(pane.Model().Cell(0, 3), FourDecimals(second[0].ll));

                   // A third text: the added texts together, too.
                   added.reset();
                   WriteFile("third.txt", "gamma delta gamma");
                   ViewOf(frame).AddText("third.txt", [&added](bool result) { added = result; });
                   ASSERT_TRUE(QTest::qWaitFor([&] { return added.has_value(); }));
                   // The corpus is asked for again after the text is added, and not read through
                   // the reference taken earlier.
                   const CCorpus& three = CorpusOf(frame);
                   // Three texts and one item for the added ones together make four. With a single
                   // added text there were only two items, as that item would have said the same
                   // as the text itself.
                   ASSERT_EQ(pane.Target().count(), 4);
                   EXPECT_EQ(pane.Target().itemText(3), "The added texts");
                   // This item stands for no single sequence: its index 3 has to be turned into
                   // ADDED_TEXTS, not used as a text number.
                   pane.Target().setCurrentIndex(3);
                   EXPECT_EQ(Values(pane.Rows()),
                             Values(Keyness(three.Words(), three.Sequences(), ADDED_TEXTS)));
               }),
        0);
}

// The words of a cluster are joined by a space, and under Unicode letters "x1,2y" is one
// word: its field is quoted.
TEST_F(WordsContextsMeasuresTest, ATabIsExportedAsCsvInTheOrderShown) {
    // The pairs are "and x1,2y" three times, "x1,2y then" and "then and" twice each, and "x1,2y
    // and" once. The last is missing from the export because a cluster has to occur at least
    // twice.
    WriteFile("Pelmar.txt", "x1,2y and x1,2y then and x1,2y then and x1,2y");
    CPelmarShuffleApp app({}, {}, true);
    EXPECT_EQ(RunApp(app,
                     [&](CMainFrame& frame) {
                         CWordsContextsWnd& window = Open(frame);
                         CClustersPane& pane = window.Clusters();
                         window.Tabs().setCurrentWidget(&pane);
                         pane.Length().setValue(2);
                         // Sorted by the cluster's text, so the file's order shows that the export
                         // follows the table and not the counts.
                         pane.Table().sortByColumn(0, Qt::AscendingOrder);
                         ASSERT_TRUE(pane.HasRows());
                         ASSERT_TRUE(CWordsContextsWnd::ExportMeasure(pane, "clusters.csv"));
                         EXPECT_EQ(Bytes("clusters.csv"),
                                   "Cluster,Count\r\n"
                                   "\"and x1,2y\",3\r\n"
                                   "then and,2\r\n"
                                   "\"x1,2y then\",2\r\n");
                         // The directory does not exist, so the file cannot be opened, and the
                         // export answers false.
                         EXPECT_FALSE(
                             CWordsContextsWnd::ExportMeasure(pane, "/nonexistent/clusters.csv"));
                     }),
              0);
}

// Stop words leave the table and the measures, and nothing else: the counts, the
// probabilities and so the reshuffle are those of the whole text.
TEST_F(WordsContextsMeasuresTest, StopWordsLeaveTheTableAndTheMeasuresButNotTheModel) {
    CPelmarShuffleApp app({}, {});
    EXPECT_EQ(
        RunApp(app,
               [&](CMainFrame& frame) {
                   CWordsContextsWnd& window = Open(frame);
                   const CCorpus& corpus = CorpusOf(frame);
                   const CWordTable& words = corpus.Words();
                   // Taken before any word is hidden, to be compared once with the stop words
                   // hidden and once after they are shown again.
                   const std::vector<std::string> probabilities = ProbabilityRows(words);
                   // Rank 60 lies beyond the 50 most frequent words, so this word stays in the
                   // table and stays selected when they are hidden.
                   const std::uint32_t node = Commonest(frame, 60);
                   window.SelectEntry(node);
                   window.Tabs().setCurrentWidget(&window.Collocates());
                   const int all = window.Table().rowCount();

                   window.StopWords().HideBox().setChecked(true);
                   const CStopWords stop = CStopWords::MostFrequent(words);
                   ASSERT_EQ(window.Table().rowCount(), all - 50);
                   for (int row = 0; row < window.Table().rowCount(); ++row) {
                       ASSERT_FALSE(stop.Contains(*window.Table().EntryAt(row))) << row;
                   }
                   EXPECT_EQ(window.Selected(), node) << "no stop word";
                   // Span, minimum and measure are spelled out only to reach the last parameter,
                   // the stop words.
                   EXPECT_EQ(
                       Values(window.Collocates().Rows()),
                       Values(Collocates(words, corpus.Sequences(), node, DEFAULT_SPAN,
                                         DEFAULT_MINIMUM, ECollocateMeasure::LogLikelihood, stop)));
                   // Makes sure that the stop words change these rows at all; otherwise the
                   // comparison above would also hold for a pane that ignored them.
                   EXPECT_NE(Values(window.Collocates().Rows()),
                             Values(Collocates(words, corpus.Sequences(), node)));
                   window.Tabs().setCurrentWidget(&window.Clusters());
                   EXPECT_EQ(Values(words, window.Clusters().Rows()),
                             Values(words, Clusters(words, corpus.Sequences(), 3, 2, {}, stop)));
                   EXPECT_EQ(ProbabilityRows(words), probabilities);
                   // The commonest word is hidden now, yet its entry is still in the word table
                   // with its full count.
                   EXPECT_EQ(words.Entries()[Commonest(frame)]->Count(),
                             CWordIndex(words)[0].Count());

                   // From a file: its words only; the commonest word selected loses its
                   // selection.
                   const std::string first = words.Entries()[Commonest(frame)]->GetText();
                   const std::string second = words.Entries()[Commonest(frame, 1)]->GetText();
                   // The third line is a word that the text does not have, so it hides nothing:
                   // two rows go, not three.
                   WriteFile("stop.txt", first + "\n" + second + "\nnot-in-the-text\n");
                   window.SelectEntry(Commonest(frame));
                   ASSERT_TRUE(window.StopWords().UseFile("stop.txt"));
                   // The file's list replaces the 50 most frequent words and is not added to them,
                   // so 48 of those come back.
                   EXPECT_EQ(window.Table().rowCount(), all - 2);
                   EXPECT_EQ(window.Selected(), std::nullopt);
                   // RowOf answers -1 for an entry that the table does not show.
                   EXPECT_EQ(window.Table().RowOf(Commonest(frame)), -1);
                   EXPECT_FALSE(window.StopWords().UseFile("missing.txt"));
                   EXPECT_EQ(window.Table().rowCount(), all - 2) << "the list it had";

                   // Unchecking the box is enough to bring every row back, with a stop word file
                   // still chosen.
                   window.StopWords().HideBox().setChecked(false);
                   EXPECT_EQ(window.Table().rowCount(), all);
                   EXPECT_EQ(ProbabilityRows(words), probabilities);
               }),
        0);
}

}  // namespace
