// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Reshuffle.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "explore/Exploration.h"
#include "explore/LineTable.h"
#include "model/WordTable.h"
#include "support/FakeWindow.h"
#include "support/ModelGlobals.h"
#include "support/TempFile.h"

namespace {

// From seed 1 the first draws are 41 (0.0013 of the range) and 18467 (0.56): between
// two equal links the first draw takes the first and the second draw the second.
constexpr int kDrawsFromSeedOne[] = {41, 18467, 6334};

class ReshuffleTest : public ModelTest {
protected:
    CWordEntry* Entry(const std::string& text, int width) {
        // The width is set by text, so two entries with the same text share the one set last. The
        // entry lives on the heap, so the returned pointer stays valid when m_entries grows.
        m_window.SetExtent(text, {width, 15});
        return m_entries.emplace_back(std::make_unique<CWordEntry>(text, &m_window, m_context))
            .get();
    }

    // Places the entries on line 0 and lays the line out.
    std::vector<CPlacedWord*> Line(const std::vector<CWordEntry*>& entries) {
        // Place updates last to the word it has just put down, which is how the next word gets
        // chained to it.
        CPlacedWord* last = nullptr;
        for (CWordEntry* entry : entries) {
            m_lines.Place(entry, last, 0);
        }
        m_lines.Layout();
        std::vector<CPlacedWord*> words;
        for (const auto& word : m_lines[0]) {
            words.push_back(word.get());
        }
        // The words still belong to m_lines, so a later call to Xs on the same vector shows where
        // a reshuffle has moved them.
        return words;
    }

    static std::vector<int> Xs(const std::vector<CPlacedWord*>& words) {
        std::vector<int> xs;
        for (const CPlacedWord* word : words) {
            xs.push_back(word->m_x);
        }
        return xs;
    }

    // How many draws random has taken since seed 1, told by the draw it gives next.
    static int DrawsTaken(CRandom random) {
        // random is a copy, so this draw does not advance the caller's generator. A next value of
        // 18467, for example, means that one draw was taken.
        const int next = random.Next();
        for (int taken = 0; taken < 3; ++taken) {
            if (kDrawsFromSeedOne[taken] == next) {
                return taken;
            }
        }
        // More than two draws, or another seed, cannot be told from this table.
        return -1;
    }

    // Members are destroyed in reverse order: the words go before the entries they point to, and
    // the entries before the context and window they were built with.
    CFakeWindow m_window;
    CWordContext m_context;
    std::vector<std::unique_ptr<CWordEntry>> m_entries;
    CLineTable m_lines;
};

TEST_F(ReshuffleTest, WorkedExampleSlidesEachSideAsOneBlock) {
    CWordEntry* a = Entry("a", 30);
    CWordEntry* b = Entry("b", 20);
    CWordEntry* c = Entry("c", 40);
    CWordEntry* d = Entry("d", 25);
    CWordEntry* e = Entry("e", 50);
    CWordEntry* wide = Entry("wide", 32);
    CWordEntry* thin = Entry("thin", 15);
    // The first draw goes to the predecessors, the second to the successors.
    c->AddLink(wide, LINK_PRED);
    // The order of adding decides the picks: wide comes first among the predecessors and thin
    // second among the successors.
    c->AddLink(b, LINK_PRED);
    c->AddLink(d, LINK_SUCC);
    c->AddLink(thin, LINK_SUCC);

    const std::vector<CPlacedWord*> line = Line({a, b, c, d, e});
    ASSERT_EQ(Xs(line), (std::vector<int>{0, 35, 60, 105, 135}));

    CRandom random;
    Reshuffle(line[2], random);
    // On the left, wide must still end at 55, so it starts at 55 - 32 = 23, and a moves by the
    // same -12. On the right, thin keeps its start at 105, and e follows at 105 + 15 + 5 = 125.
    EXPECT_EQ(Xs(line), (std::vector<int>{-12, 23, 60, 105, 125}));
    EXPECT_EQ(line[1]->m_pEntry, wide);
    EXPECT_EQ(line[3]->m_pEntry, thin);
    EXPECT_EQ(line[2]->m_pEntry, c);
    EXPECT_EQ(DrawsTaken(random), 2);
}

TEST_F(ReshuffleTest, TheShownEntryIsMeasuredBeforeTheDrawnOne) {
    CWordEntry* left = Entry("left", 20);
    CWordEntry* hovered = Entry("hovered", 20);
    CWordEntry* drawn = Entry("drawn", 30);
    hovered->AddLink(drawn, LINK_PRED);
    CPlacedWord l(left);
    CPlacedWord w(hovered);
    // Chained by hand, because laying out a line would measure the words before the counting
    // starts.
    l.m_pRight = &w;
    w.m_pLeft = &l;
    m_window.extentCallsByText.clear();

    CRandom random;
    Reshuffle(&w, random);
    EXPECT_EQ(l.m_x, -10);
    EXPECT_EQ(m_window.extentCallsByText["left"], 1);
    EXPECT_EQ(m_window.extentCallsByText["drawn"], 1);
    // This total was not cleared above, so 2 also shows that neither building the entries nor the
    // hovered word cost a measurement.
    EXPECT_EQ(m_window.extentCalls, 2) << "left first, then the drawn word";
}

TEST_F(ReshuffleTest, EdgesOfALineDrawOnlyForTheNeighbourThatExists) {
    CWordEntry* x = Entry("x", 10);
    CWordEntry* y = Entry("y", 20);
    CWordEntry* z = Entry("z", 40);
    // With z as the sole link on both sides, the pick is the same whatever the draw gives.
    for (CWordEntry* entry : {x, y, z}) {
        entry->AddLink(z, LINK_PRED);
        entry->AddLink(z, LINK_SUCC);
    }
    const std::vector<CPlacedWord*> line = Line({x, y, x});  // at 0, 15, 40

    CRandom first;
    Reshuffle(line[0], first);
    EXPECT_EQ(DrawsTaken(first), 1);
    // z starts at 15 as y did, and being 40 wide it pushes the last word to 15 + 40 + 5 = 60.
    EXPECT_EQ(Xs(line), (std::vector<int>{0, 15, 60}));
    EXPECT_EQ(line[1]->m_pEntry, z);

    CRandom last;
    Reshuffle(line[2], last);
    EXPECT_EQ(DrawsTaken(last), 1);
    EXPECT_EQ(Xs(line), (std::vector<int>{0, 15, 60})) << "z shown already: d = 0";

    CLineTable single;
    CPlacedWord* lastPlaced = nullptr;
    single.Place(y, lastPlaced, 0);
    CRandom none;
    Reshuffle(lastPlaced, none);
    EXPECT_EQ(DrawsTaken(none), 0);
    // y has links both ways, but with no neighbour to show them it keeps its entry and takes no
    // draw.
    EXPECT_EQ(lastPlaced->m_pEntry, y);
}

TEST_F(ReshuffleTest, ANullPickLeavesItsSideAloneAndTheOtherSideStillDraws) {
    CWordEntry* first = Entry("first", 10);  // no predecessors at all
    CWordEntry* next = Entry("next", 20);
    CWordEntry* far = Entry("far", 50);
    first->AddLink(far, LINK_SUCC);
    const std::vector<CPlacedWord*> line = Line({next, first, next, next});  // 0, 25, 40, 65

    CRandom random;
    Reshuffle(line[1], random);
    EXPECT_EQ(DrawsTaken(random), 2) << "the empty predecessor list still takes its draw";
    EXPECT_EQ(line[0]->m_pEntry, next);
    EXPECT_EQ(line[0]->m_x, 0);
    EXPECT_EQ(line[2]->m_pEntry, far);
    // far stays at 40 and is 50 wide, so the last word moves from 65 to 40 + 50 + 5 = 95.
    EXPECT_EQ(Xs(line), (std::vector<int>{0, 25, 40, 95}));
}

TEST_F(ReshuffleTest, ANullWordOrOneWithoutAnEntryDrawsNothing) {
    CRandom random;
    Reshuffle(nullptr, random);
    CPlacedWord empty(nullptr);
    Reshuffle(&empty, random);
    EXPECT_EQ(DrawsTaken(random), 0);
}

TEST_F(ReshuffleTest, AMillionReshufflesKeepEveryGapAtFivePixels) {
    // A text whose words link widely, with widths from the fake's 7 pixels a byte.
    std::string text;
    CRandom words(7);
    for (int i = 0; i < 2000; ++i) {
        // One letter of six, repeated 1 to 9 times, allows at most 54 different words, so words
        // recur often and gather many links.
        text += std::string(1 + words.Next() % 9, static_cast<char>('a' + words.Next() % 6));
        text += ' ';
    }
    const TempFile file(text);
    const CLoadedText loaded = CExploration::Load(file.Path(), EWordRule::Bytes, m_window);
    ASSERT_NE(loaded.exploration, nullptr);
    const CLineTable& lines = loaded.exploration->Lines();

    CRandom random(3);
    for (int i = 0; i < 1'000'000; ++i) {
        const CLineTable::Line& line = lines[i % LINE_COUNT];
        // The text has to fill all lines, since an empty one would make this a remainder by zero.
        // The table is const, but its pointers still give words that can be changed.
        Reshuffle(line[static_cast<std::size_t>(random.Next()) % line.size()].get(), random);
    }
    bool drifted = false;
    for (int i = 0; i < LINE_COUNT; ++i) {
        for (const auto& word : lines[i]) {
            drifted = drifted || word->m_x < 0 || word->m_x > 640;
            if (word->m_pRight != nullptr) {
                // Compared with the rectangle's real right edge, so a slide that was off by one
                // pixel even once would show up here.
                ASSERT_EQ(word->m_pRight->m_x - word->GetRect().right, WORD_GAP);
            }
        }
    }
    EXPECT_TRUE(drifted) << "words slide past the edges unclamped";
}

TEST_F(ReshuffleTest, WordsSlidingBeyondTheIntRangeStopAtItsEdge) {
    const int huge = std::numeric_limits<int>::max();
    CWordEntry* giant = Entry("giant", huge);
    CWordEntry* small = Entry("small", 10);
    CWordEntry* hovered = Entry("hovered", 10);
    hovered->AddLink(giant, LINK_PRED);
    hovered->AddLink(giant, LINK_SUCC);
    const std::vector<CPlacedWord*> line = Line({small, small, hovered, small, small});

    CRandom random;
    Reshuffle(line[2], random);
    // The line starts at 0, 15, 30, 45 and 60. The left side moves by huge - 10, which still fits
    // into an int.
    EXPECT_EQ(line[0]->m_x, 0 - (huge - 10));
    EXPECT_EQ(line[1]->m_x, 15 - (huge - 10));
    // 60 + (huge - 10) would pass the maximum, so the position stops at it, as does the right edge
    // of giant, which starts at 45.
    EXPECT_EQ(line[4]->m_x, huge);
    EXPECT_EQ(line[3]->GetRect().right, huge);
}

}  // namespace
