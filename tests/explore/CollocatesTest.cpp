// SPDX-License-Identifier: GPL-3.0-or-later
// Collocates against the definition counted position by position, and a text worked
// by hand.
#include "explore/Collocates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "explore/Corpus.h"
#include "support/MeasureModel.h"
#include "support/ModelGlobals.h"

namespace {

struct Row {
    std::string word;
    std::uint32_t together;
    std::uint32_t count;
    double expected, mi, t, ll;
};

// The definition, naively: a position is in P when some other position of the same
// text within span holds node.
std::vector<Row> ReferenceCollocates(const Texts& texts, const std::string& node, int span,
                                     std::uint32_t minimum, ECollocateMeasure measure) {
    std::map<std::string, std::uint32_t> counts;
    std::map<std::string, std::uint32_t> together;
    double n = 0;
    double w = 0;
    for (const auto& text : texts) {
        for (std::size_t p = 0; p < text.size(); ++p) {
            ++counts[text[p]];
            ++n;
            bool inP = false;
            for (long q = static_cast<long>(p) - span; q <= static_cast<long>(p) + span; ++q) {
                inP =
                    inP || (q >= 0 && q < static_cast<long>(text.size()) &&
                            q != static_cast<long>(p) && text[static_cast<std::size_t>(q)] == node);
            }
            if (inP) {
                ++together[text[p]];
                ++w;
            }
        }
    }
    std::vector<Row> rows;
    for (const auto& [word, a] : together) {
        if (a < minimum) {
            continue;
        }
        const double f = counts[word];
        const double e = w * f / n;
        // The four cells, each against row total times column total over n.
        const double cells[4][3] = {
            {double(a), w, f}, {w - a, w, n - f}, {f - a, n - w, f}, {n - w - f + a, n - w, n - f}};
        double g = 0;
        for (const auto& cell : cells) {
            if (cell[0] > 0) {
                g += cell[0] * std::log(cell[0] / (cell[1] * cell[2] / n));
            }
        }
        rows.push_back(
            {word, a, counts[word], e, std::log2(a / e), (a - e) / std::sqrt(double(a)), 2 * g});
    }
    const auto key = [measure](const Row& row) {
        switch (measure) {
            case ECollocateMeasure::MI:
                return row.mi;
            case ECollocateMeasure::T:
                return row.t;
            case ECollocateMeasure::LogLikelihood:
                return row.ll;
            case ECollocateMeasure::Count:
                break;
        }
        return double(row.together);
    };
    std::sort(rows.begin(), rows.end(), [&](const Row& x, const Row& y) {
        return std::tuple(-key(x), -double(x.together), x.word) <
               std::tuple(-key(y), -double(y.together), y.word);
    });
    return rows;
}

void ExpectRows(const CWordTable& words, const std::vector<CCollocate>& got,
                const std::vector<Row>& expected, double tolerance = 1e-7) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(expected[i].word);
        EXPECT_EQ(words.Entries()[got[i].entry]->Text(), expected[i].word);
        EXPECT_EQ(got[i].together, expected[i].together);
        EXPECT_EQ(got[i].count, expected[i].count);
        EXPECT_NEAR(got[i].expected, expected[i].expected, tolerance);
        EXPECT_NEAR(got[i].mi, expected[i].mi, tolerance);
        EXPECT_NEAR(got[i].t, expected[i].t, tolerance);
        EXPECT_NEAR(got[i].ll, expected[i].ll, tolerance);
    }
}

class CollocatesTest : public ModelTest {};

TEST_F(CollocatesTest, TheTwelveWordTextWorkedByHand) {
    const MeasureModel model({HAND_WORKED});
    // Span 2 round the five a's (0, 2, 5, 8, 11): P = {0, 1, 2, 3, 4, 6, 7, 9, 10}, W = 9,
    // each position once though most lie in two windows; the a's at 0 and 2 lie in each
    // other's window, those at 5, 8 and 11 in none. P holds a 2, b 3, c 2, d 2; N = 12.
    // b: E = 9·3/12 = 2.25, MI = log2(3/2.25) = 0.4150, T = 0.75/√3 = 0.4330, cells
    // 3, 6, 0, 3 against 2.25, 6.75, 0.75, 2.25: G² = 2(3 ln(4/3)·2 + 6 ln(8/9)) = 2.0388.
    // c and d: E = 1.5, MI = log2(4/3) = 0.4150, T = 0.5/√2 = 0.3536, cells 2, 7, 0, 3
    // against 1.5, 7.5, 0.5, 2.5: G² = 1.2788. a itself: E = 3.75, MI = log2(2/3.75) =
    // -0.9069, T = -1.75/√2 = -1.2374, cells 2, 7, 3, 0 against 3.75, 5.25, 1.25, 1.75:
    // G² = 6.7659.
    ExpectRows(*model.words,
               Collocates(*model.words, model.sequences, model.Entry("a"), 2, 2,
                          ECollocateMeasure::LogLikelihood),
               {{"a", 2, 5, 3.75, -0.9069, -1.2374, 6.7659},
                {"b", 3, 3, 2.25, 0.4150, 0.4330, 2.0388},
                {"c", 2, 2, 1.5, 0.4150, 0.3536, 1.2788},
                {"d", 2, 2, 1.5, 0.4150, 0.3536, 1.2788}},
               5e-5);
    // Equal MI: the larger a first, then c before d by their bytes; a last.
    const auto byMi =
        Collocates(*model.words, model.sequences, model.Entry("a"), 2, 2, ECollocateMeasure::MI);
    std::vector<std::string> order;
    for (const CCollocate& row : byMi) {
        order.push_back(model.Word(row.entry));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "d", "a"}));

    // Span 1: no a in another's window, P = {1, 3, 4, 6, 7, 9, 10}, W = 7, b 3, c 2, d 2.
    // b: E = 7·3/12 = 1.75, MI = log2(3/1.75) = 0.7776, T = 1.25/√3 = 0.7217, cells
    // 3, 4, 0, 5 against 1.75, 5.25, 1.25, 3.75: G² = 3.9353. c: E = 7/6, MI = 0.7776,
    // T = 0.5893, G² = 2.4377.
    const auto near =
        Collocates(*model.words, model.sequences, model.Entry("a"), 1, 2, ECollocateMeasure::T);
    ASSERT_EQ(near.size(), 3u);
    EXPECT_EQ(model.Word(near[0].entry), "b");
    EXPECT_NEAR(near[0].mi, 0.7776, 5e-5);
    EXPECT_NEAR(near[0].t, 0.7217, 5e-5);
    EXPECT_NEAR(near[0].ll, 3.9353, 5e-5);
    EXPECT_EQ(model.Word(near[1].entry), "c");
    EXPECT_NEAR(near[1].t, 0.5893, 5e-5);
    EXPECT_NEAR(near[1].ll, 2.4377, 5e-5);
    // A minimum of 3 keeps b alone.
    EXPECT_EQ(Collocates(*model.words, model.sequences, model.Entry("a"), 1, 3).size(), 1u);
}

TEST_F(CollocatesTest, EqualTheDefinitionForEverySpanAndMeasureAcrossTextBoundaries) {
    // Short texts, so that many windows meet a text's edge.
    const MeasureModel model(ZipfTexts({40, 1, 0, 300, 25, 2000, 7}, 60));
    std::map<std::string, int> frequency;
    for (const auto& text : model.texts) {
        for (const auto& word : text) {
            ++frequency[word];
        }
    }
    const auto commonest = std::max_element(frequency.begin(), frequency.end(),
                                            [](auto& x, auto& y) { return x.second < y.second; });
    for (const std::string& node : {commonest->first, model.texts[0][0], model.texts[6][3]}) {
        for (const int span : {1, 5, 10}) {
            for (const auto measure :
                 {ECollocateMeasure::MI, ECollocateMeasure::T, ECollocateMeasure::LogLikelihood,
                  ECollocateMeasure::Count}) {
                for (const std::uint32_t minimum : {1u, 2u, 5u}) {
                    SCOPED_TRACE(node + " span " + std::to_string(span) + " measure " +
                                 std::to_string(static_cast<int>(measure)) + " minimum " +
                                 std::to_string(minimum));
                    ExpectRows(*model.words,
                               Collocates(*model.words, model.sequences, model.Entry(node), span,
                                          minimum, measure),
                               ReferenceCollocates(model.texts, node, span, minimum, measure));
                }
            }
        }
    }
}

TEST_F(CollocatesTest, EqualTheDefinitionOnTheSampleReadTwiceIntoOneCorpus) {
    std::unique_ptr<CCorpus> corpus = CCorpus::Read(PELMAR_SAMPLE_TEXT, {}).corpus;
    ASSERT_NE(corpus, nullptr);
    corpus = CCorpus::AddText(std::move(corpus), PELMAR_SAMPLE_TEXT, 1).corpus;
    ASSERT_NE(corpus, nullptr);
    // The texts as the corpus read them, for the reference.
    const CWordTable& words = corpus->Words();
    Texts texts;
    for (const CWordSequence& sequence : corpus->Sequences()) {
        std::vector<std::string>& text = texts.emplace_back();
        for (const std::uint32_t entry : sequence) {
            text.emplace_back(words.Entries()[entry]->Text());
        }
    }
    ASSERT_EQ(texts.size(), 2u);
    for (const char* node : {"the", "of", "pelmar"}) {
        for (const int span : {1, 5, 10}) {
            for (const auto measure :
                 {ECollocateMeasure::MI, ECollocateMeasure::T, ECollocateMeasure::LogLikelihood,
                  ECollocateMeasure::Count}) {
                SCOPED_TRACE(std::string(node) + " span " + std::to_string(span));
                ExpectRows(words,
                           Collocates(words, corpus->Sequences(),
                                      static_cast<std::uint32_t>(words.PositionOf(node)), span, 2,
                                      measure),
                           ReferenceCollocates(texts, node, span, 2, measure));
            }
        }
    }
}

TEST_F(CollocatesTest, AWindowStopsAtTheEndOfItsText) {
    // "x" ends the first text and begins the third: nothing of the second or across.
    const MeasureModel model({{"p", "q", "x"}, {"r", "r"}, {"x", "s", "s"}});
    const auto got = Collocates(*model.words, model.sequences, model.Entry("x"), 10, 1,
                                ECollocateMeasure::Count);
    std::vector<std::pair<std::string, std::uint32_t>> rows;
    for (const CCollocate& row : got) {
        rows.emplace_back(model.Word(row.entry), row.together);
    }
    EXPECT_EQ(rows,
              (std::vector<std::pair<std::string, std::uint32_t>>{{"s", 2}, {"p", 1}, {"q", 1}}));
}

TEST_F(CollocatesTest, StopWordsLeaveTheirRowsOutAndTheOtherNumbersAsTheyWere) {
    const MeasureModel model({HAND_WORKED});
    const auto all = Collocates(*model.words, model.sequences, model.Entry("a"), 2, 2);
    const auto stop = CStopWords::FromList(*model.words, "B\na", EWordRule::Bytes);
    const auto kept = Collocates(*model.words, model.sequences, model.Entry("a"), 2, 2,
                                 ECollocateMeasure::LogLikelihood, stop);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(model.Word(kept[0].entry), "c");
    EXPECT_EQ(kept[0].ll, all[2].ll);
    EXPECT_EQ(model.Word(kept[1].entry), "d");
}

}  // namespace
