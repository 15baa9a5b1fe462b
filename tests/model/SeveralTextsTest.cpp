// SPDX-License-Identifier: GPL-3.0-or-later
// One table of several texts, begun one after the other: counts summed, no pairing
// across a text's end, each pairing marked with the texts it occurs in.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/WordTable.h"
#include "support/GeneratedText.h"
#include "support/ModelGlobals.h"
#include "support/ReferenceModel.h"
#include "support/SeveralTexts.h"

namespace {

class SeveralTextsTest : public ModelTest {};

TEST_F(SeveralTextsTest, TextsMergeWithoutPairingsAcrossTheirEnds) {
    // A ends on "dog" and B begins with it; B ends on "cat" and C begins with "saw",
    // a pairing that A holds: neither boundary may count. C is empty once, and the
    // single word of D pairs with nothing.
    const std::vector<std::string> a = Split("the cat saw the dog");
    const std::vector<std::string> b = Split("dog the cat ran the cat");
    const std::vector<std::string> c = Split("saw saw the cat saw");
    const std::vector<std::string> d = Split("ran");
    const Texts cases[] = {{a, b}, {a, b, c}, {b, {}, c}, {d, a, d, c}};
    for (const Texts& texts : cases) {
        for (const bool bulk : {false, true}) {
            SCOPED_TRACE(std::to_string(texts.size()) + " texts" + (bulk ? ", in bulk" : ""));
            CWordTable table;
            AddTexts(table, texts, bulk);
            EXPECT_EQ(table.TextCount(), static_cast<int>(texts.size()));
            EXPECT_EQ(FirstTextsFault(table, texts), "");
        }
    }
}

TEST_F(SeveralTextsTest, GeneratedTextsMatchTheReferenceOneByOneAndInBulk) {
    for (std::uint32_t run = 0; run < 5; ++run) {
        // More texts than have colours of their own.
        const Texts texts = GeneratedTexts(run, 10, 40, 400);
        for (const bool bulk : {false, true}) {
            SCOPED_TRACE("run " + std::to_string(run) + (bulk ? ", in bulk" : ""));
            CWordTable table;
            AddTexts(table, texts, bulk);
            EXPECT_EQ(FirstTextsFault(table, texts), "");
        }
    }
}

TEST_F(SeveralTextsTest, ATextPastTheLastIsRefusedAndChangesNothing) {
    // Texts without words between the first and the last, which cost next to nothing.
    Texts texts(CWordTable::MAX_TEXTS);
    texts.front() = {"a", "b"};
    texts.back() = {"b", "c"};
    CWordTable table;
    AddTexts(table, texts, false);
    EXPECT_THROW(table.BeginText(), std::length_error);
    EXPECT_EQ(table.TextCount(), CWordTable::MAX_TEXTS);
    // The last text goes on: its last word pairs with the next.
    table.AddOccurrence("a", nullptr);
    texts.back().push_back("a");
    EXPECT_EQ(FirstTextsFault(table, texts), "");

    table.Clear();
    EXPECT_EQ(table.TextCount(), 1);
    EXPECT_NO_THROW(table.BeginText());
}

}  // namespace
