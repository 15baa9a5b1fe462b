// SPDX-License-Identifier: GPL-3.0-or-later
// Keyness against counts made plainly, and the twelve words worked by hand.
#include "explore/Keyness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "support/MeasureModel.h"
#include "support/ModelGlobals.h"

namespace {

class KeynessTest : public ModelTest {};

TEST_F(KeynessTest, TheTwelveWordTextWorkedByHand) {
    // "a b a c b a" against "d c a b d a": c1 = c2 = 6, so E1 = E2 = (a+b)/2.
    // b: 2 and 1, E 1.5: G² = 2(2 ln(4/3) + ln(2/3)) = 0.3398. a: 3 and 2, E 2.5:
    // G² = 2(3 ln 1.2 + 2 ln 0.8) = 0.2014. c: 1 and 1, 0. d: 0 and 2, E 1: the zero term
    // left out, G² = 2·2 ln 2 = 2.7726, negative since 0/6 < 2/6.
    const MeasureModel model({{HAND_WORKED.begin(), HAND_WORKED.begin() + 6},
                              {HAND_WORKED.begin() + 6, HAND_WORKED.end()}});
    const std::vector<std::tuple<std::string, std::uint32_t, std::uint32_t, double>> expected = {
        {"b", 2, 1, 0.3398}, {"a", 3, 2, 0.2014}, {"c", 1, 1, 0.0}, {"d", 0, 2, -2.7726}};
    const auto got = Keyness(*model.words, model.sequences, 0);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const auto& [word, target, rest, ll] = expected[i];
        SCOPED_TRACE(word);
        EXPECT_EQ(model.Word(got[i].entry), word);
        EXPECT_EQ(got[i].target, target);
        EXPECT_EQ(got[i].rest, rest);
        EXPECT_NEAR(got[i].ll, ll, 5e-5);
    }
    // The other way round the signs turn and c stays 0, unsigned.
    const auto back = Keyness(*model.words, model.sequences, 1);
    EXPECT_EQ(model.Word(back.front().entry), "d");
    EXPECT_NEAR(back.front().ll, 2.7726, 5e-5);
    EXPECT_FALSE(std::signbit(back[1].ll));
    EXPECT_EQ(back[1].ll, 0.0);
}

// Each text in turn, and the added texts together, against the rest.
TEST_F(KeynessTest, EqualsTheFormulaOverCountsMadePlainlyForEachTarget) {
    const MeasureModel model(ZipfTexts({2000, 500, 0, 3000, 40}, 200));
    double total = 0;
    for (const auto& text : model.texts) {
        total += static_cast<double>(text.size());
    }
    std::vector<std::size_t> targets{ADDED_TEXTS};
    for (std::size_t target = 0; target < model.texts.size(); ++target) {
        targets.push_back(target);
    }
    for (const std::size_t target : targets) {
        SCOPED_TRACE(target);
        const auto inTarget = [target](std::size_t t) {
            return target == ADDED_TEXTS ? t != 0 : t == target;
        };
        std::map<std::string, std::pair<double, double>> counts;
        double c1 = 0;
        for (std::size_t t = 0; t < model.texts.size(); ++t) {
            c1 += inTarget(t) ? static_cast<double>(model.texts[t].size()) : 0;
            for (const auto& word : model.texts[t]) {
                (inTarget(t) ? counts[word].first : counts[word].second) += 1;
            }
        }
        const double c2 = total - c1;
        std::vector<std::tuple<double, std::string, double, double>> expected;
        for (const auto& [word, ab] : counts) {
            const auto [a, b] = ab;
            const double e1 = c1 * (a + b) / (c1 + c2);
            const double e2 = c2 * (a + b) / (c1 + c2);
            double g =
                2 * ((a > 0 ? a * std::log(a / e1) : 0) + (b > 0 ? b * std::log(b / e2) : 0));
            if (a / c1 < b / c2) {
                g = -g;
            }
            expected.emplace_back(-g, word, a, b);
        }
        std::sort(expected.begin(), expected.end());
        const auto got = Keyness(*model.words, model.sequences, target);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const auto& [g, word, a, b] = expected[i];
            // Rounding may swap two words whose G² differ in the last bits only.
            EXPECT_NEAR(got[i].ll, -g, 1e-9);
            if (i + 1 < got.size() && std::abs(g - std::get<0>(expected[i + 1])) > 1e-9 &&
                (i == 0 || std::abs(g - std::get<0>(expected[i - 1])) > 1e-9)) {
                EXPECT_EQ(model.Word(got[i].entry), word);
                EXPECT_EQ(got[i].target, a);
                EXPECT_EQ(got[i].rest, b);
            }
        }
    }
}

TEST_F(KeynessTest, StopWordsAreLeftOut) {
    const MeasureModel model({{HAND_WORKED.begin(), HAND_WORKED.begin() + 6},
                              {HAND_WORKED.begin() + 6, HAND_WORKED.end()}});
    const auto got = Keyness(*model.words, model.sequences, 0,
                             CStopWords::FromList(*model.words, "b\nd", EWordRule::Bytes));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(model.Word(got[0].entry), "a");
    EXPECT_EQ(model.Word(got[1].entry), "c");
}

}  // namespace
