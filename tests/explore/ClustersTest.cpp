// SPDX-License-Identifier: GPL-3.0-or-later
// Clusters against every run counted plainly, text by text.
#include "explore/Clusters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "support/MeasureModel.h"
#include "support/ModelGlobals.h"

namespace {

// One cluster in a form both sides can be brought to. The first place is compared along with the
// count, so a right count with a wrong place still fails.
struct Row {
    std::string text;
    std::uint32_t count;
    std::size_t firstText, firstPosition;
    bool operator==(const Row&) const = default;
};

// The slow and plain way: each run of length words is built and counted in a map. Runs stay within
// a text and may overlap, so "a a a" holds "a a" twice; a text shorter than length gives none.
std::vector<Row> ReferenceClusters(const Texts& texts, std::size_t length, std::uint32_t minimum,
                                   const std::optional<std::string>& with,
                                   const std::vector<std::string>& stop) {
    std::map<std::vector<std::string>, Row> found;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        for (std::size_t p = 0; p + length <= texts[t].size(); ++p) {
            const std::vector<std::string> run(texts[t].begin() + static_cast<long>(p),
                                               texts[t].begin() + static_cast<long>(p + length));
            const auto holds = [&run](const std::string& word) {
                return std::find(run.begin(), run.end(), word) != run.end();
            };
            // A run must hold the word asked for, if there is one, and none of the stop words,
            // wherever in the run they stand.
            if ((with && !holds(*with)) || std::any_of(stop.begin(), stop.end(), holds)) {
                continue;
            }
            std::string text;
            for (const auto& word : run) {
                text += (text.empty() ? "" : " ") + word;
            }
            // try_emplace leaves a row that is already there alone. As the scan goes forward, the
            // place kept is the first one; a new row starts at 0 so that the increment below
            // serves both cases.
            auto [at, added] = found.try_emplace(run, Row{text, 0, t, p});
            ++at->second.count;
        }
    }
    std::vector<Row> rows;
    for (const auto& [run, row] : found) {
        if (row.count >= minimum) {
            rows.push_back(row);
        }
    }
    // Highest count first, then the earliest place. The count is made signed before it is negated,
    // as an unsigned one would wrap round. Two runs of one length can't start at the same place,
    // so there are no ties left.
    std::sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) {
        return std::tuple(-static_cast<long>(x.count), x.firstText, x.firstPosition) <
               std::tuple(-static_cast<long>(y.count), y.firstText, y.firstPosition);
    });
    return rows;
}

std::vector<Row> Got(const MeasureModel& model, const std::vector<CCluster>& clusters) {
    std::vector<Row> rows;
    for (const CCluster& cluster : clusters) {
        rows.push_back(
            {ClusterText(*model.words, cluster), cluster.count, cluster.text, cluster.position});
    }
    return rows;
}

class ClustersTest : public ModelTest {};

TEST_F(ClustersTest, TheTwelveWordTextWorkedByHand) {
    // Of its eleven pairs only "a b" (at 0 and 8) and "b a" (at 1 and 4) recur; split in
    // two texts of six, "a d" across the break is no pair, and "a b" recurs in the second.
    const MeasureModel one({HAND_WORKED});
    EXPECT_EQ(Got(one, Clusters(*one.words, one.sequences, 2)),
              (std::vector<Row>{{"a b", 2, 0, 0}, {"b a", 2, 0, 1}}));
    const MeasureModel two({{HAND_WORKED.begin(), HAND_WORKED.begin() + 6},
                            {HAND_WORKED.begin() + 6, HAND_WORKED.end()}});
    // A minimum of 1 lets single runs through, and the last argument keeps those holding "d". The
    // counts are equal, so the rows follow their place in the second text.
    EXPECT_EQ(Got(two, Clusters(*two.words, two.sequences, 2, 1, two.Entry("d"))),
              (std::vector<Row>{{"d c", 1, 1, 0}, {"b d", 1, 1, 3}, {"d a", 1, 1, 4}}));
    EXPECT_EQ(Got(two, Clusters(*two.words, two.sequences, 3)), std::vector<Row>{});
}

TEST_F(ClustersTest, EqualEveryRunCountedPlainlyForTwoToFiveWords) {
    // The text of 4 words is too short for a run of five and the empty one for any run, so both
    // must be passed over without shifting the numbers of the texts after them.
    const MeasureModel model(ZipfTexts({3000, 4, 0, 800, 1500}, 40));
    const std::string common = model.texts[0][0];
    const std::string other = model.texts[3][1];
    for (std::size_t length = 2; length <= 5; ++length) {
        for (const std::uint32_t minimum : {1u, 2u, 4u}) {
            SCOPED_TRACE("length " + std::to_string(length) + " minimum " +
                         std::to_string(minimum));
            // Clusters takes the word as an entry's index while the reference takes its spelling,
            // so the calls below give the same word in both forms.
            const auto clusters = [&](std::optional<std::uint32_t> with, const CStopWords& stop) {
                return Got(model, Clusters(*model.words, model.sequences, static_cast<int>(length),
                                           minimum, with, stop));
            };
            EXPECT_EQ(clusters({}, {}), ReferenceClusters(model.texts, length, minimum, {}, {}));
            EXPECT_EQ(clusters(model.Entry(common), {}),
                      ReferenceClusters(model.texts, length, minimum, common, {}));
            // The stop list is written one word to a line.
            EXPECT_EQ(clusters({}, CStopWords::FromList(*model.words, common + "\n" + other,
                                                        EWordRule::Bytes)),
                      ReferenceClusters(model.texts, length, minimum, {}, {common, other}));
        }
    }
}

}  // namespace
