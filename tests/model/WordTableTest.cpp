// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WordTable.h"

#include <sys/mman.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/TooManyWords.h"
#include "support/FakeWindow.h"
#include "support/GeneratedText.h"
#include "support/ModelGlobals.h"
#include "support/ReferenceModel.h"
#include "support/SeveralTexts.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

using LinkList = ReferenceModel::LinkList;

// Copies each entry's text and count in the order the table lists them, so a comparison by
// ElementsAre also checks that order. The strings are the list's own and do not depend on the
// table afterwards.
std::vector<std::pair<std::string, unsigned>> EntriesOf(const CWordTable& table) {
    std::vector<std::pair<std::string, unsigned>> entries;
    for (const auto& entry : table.Entries()) {
        entries.emplace_back(entry->Text(), entry->Count());
    }
    return entries;
}

// Adds nothing to ModelTest; it gives these tests a suite name of their own.
class WordTableTest : public ModelTest {};

// Five words make four pairings: the-cat, cat-saw, saw-the and the-the. Each is counted twice, as
// a successor link of its first word and as a predecessor link of its second.
TEST_F(WordTableTest, WorkedExampleBuildsCountsAndChains) {
    CWordTable table;
    for (const char* word : {"the", "cat", "saw", "the", "the"}) {
        table.AddOccurrence(word, nullptr);
    }

    // Entries stand in order of first appearance: "cat" comes before "saw", and "the" keeps the
    // first place when it occurs again.
    EXPECT_THAT(EntriesOf(table), ElementsAre(Pair("the", 3u), Pair("cat", 1u), Pair("saw", 1u)));
    const CWordEntry& the = *table.FindEntry("the");
    // Links stand in the order their pairings first came up: "saw" precedes the second "the", and
    // only then does "the" precede itself.
    EXPECT_THAT(LinksOf(the, LINK_PRED), ElementsAre(Pair("saw", 1), Pair("the", 1)));
    EXPECT_THAT(LinksOf(the, LINK_SUCC), ElementsAre(Pair("cat", 1), Pair("the", 1)));
    // "the" occurs three times but has two links each way: nothing comes before its first
    // occurrence and nothing after its last, as it both opens and closes the text.
    EXPECT_EQ(the.LinkTotal(LINK_PRED), 2);
    EXPECT_EQ(the.LinkTotal(LINK_SUCC), 2);
    EXPECT_THAT(LinksOf(*table.FindEntry("cat"), LINK_PRED), ElementsAre(Pair("the", 1)));
    EXPECT_THAT(LinksOf(*table.FindEntry("cat"), LINK_SUCC), ElementsAre(Pair("saw", 1)));
    EXPECT_THAT(LinksOf(*table.FindEntry("saw"), LINK_PRED), ElementsAre(Pair("cat", 1)));
    EXPECT_THAT(LinksOf(*table.FindEntry("saw"), LINK_SUCC), ElementsAre(Pair("the", 1)));
    EXPECT_EQ(table.Total(), 5);
    // The last word is named by its entry, the same object that a lookup finds, not by a copy.
    EXPECT_EQ(table.Last(), &the);
}

TEST_F(WordTableTest, TablesCountAndMeasureApartAndTheShownOneGivesTheProcessWideNames) {
    CFakeWindow first;
    CFakeWindow second;
    CWordTable one;
    one.AddOccurrence("cat", &first);
    // A null window leaves the one given with "cat" in place: "sat" is measured by the first
    // window below.
    one.AddOccurrence("sat", nullptr);
    CWordTable two;
    for (const char* word : {"a", "b", "a"}) {
        two.AddOccurrence(word, &second);
    }
    EXPECT_EQ(one.Total(), 2);
    EXPECT_EQ(two.Total(), 3);
    EXPECT_EQ(one.FindEntry("cat")->GetPointSize(), 10);
    // Called only for its effect, as the width is not checked. The single extent call counted
    // afterwards shows that adding the words and asking for a point size measured nothing.
    one.FindEntry("sat")->GetWidth();
    EXPECT_EQ(first.extentCalls, 1) << "each table's words are measured where it was told";
    EXPECT_EQ(second.extentCalls, 0);

    EXPECT_EQ(g_nTotalWords, 0) << "nothing shown yet";
    EXPECT_EQ(g_pMeasureWnd, nullptr);
    // Until a context is shown, the process-wide names read as zero and null. From here they give
    // the second table's total and window.
    ShowWordContext(&two.Context());
    EXPECT_EQ(g_nTotalWords, 3);
    EXPECT_EQ(g_pMeasureWnd, &second);
    // The context hidden here is not the shown one, so the names must stay. Hiding the shown one
    // afterwards is what empties them.
    HideWordContext(&one.Context());
    EXPECT_EQ(g_nTotalWords, 3) << "another table's going leaves the shown one named";
    HideWordContext(&two.Context());
    EXPECT_EQ(g_nTotalWords, 0);
}

TEST_F(WordTableTest, AddOccurrenceReturnsTheOneEntryOfItsText) {
    CWordTable table;
    CWordEntry* first = table.AddOccurrence("word", nullptr);
    table.AddOccurrence("other", nullptr);
    // A repeated word gives back the same pointer although another entry was made in between, so
    // callers may hold on to entries while the table grows.
    EXPECT_EQ(table.AddOccurrence("word", nullptr), first);
    EXPECT_EQ(table.FindEntry("word"), first);
    // A beginning of a stored word is no match; the whole text must agree.
    EXPECT_EQ(table.FindEntry("wor"), nullptr);
    EXPECT_EQ(table.FindEntry("Word"), nullptr) << "no case folding in the table";
}

TEST_F(WordTableTest, EmptyAndClearedTablesHoldNothing) {
    CWordTable table;
    EXPECT_EQ(table.FindEntry(""), nullptr);
    EXPECT_EQ(table.FindEntry("the"), nullptr);

    // Two occurrences leave a count of two, a link of the word to itself and a last word, so the
    // clear has something of each kind to drop.
    table.AddOccurrence("very", nullptr);
    table.AddOccurrence("very", nullptr);
    table.Clear();
    EXPECT_TRUE(table.Entries().empty());
    EXPECT_EQ(table.Last(), nullptr);
    EXPECT_EQ(table.FindEntry("very"), nullptr);
    EXPECT_EQ(table.Total(), 0);

    // The first occurrence after a clear has nothing to link to.
    const CWordEntry* entry = table.AddOccurrence("very", nullptr);
    EXPECT_TRUE(entry->Links(LINK_PRED).empty());
    EXPECT_TRUE(entry->Links(LINK_SUCC).empty());
    // One and not three: the entry is new, and nothing of the count from before the clear carries
    // over.
    EXPECT_EQ(entry->Count(), 1u);
}

TEST_F(WordTableTest, AWordFollowingItselfLinksToItselfBothWays) {
    CWordTable table;
    table.AddOccurrence("very", nullptr);
    const CWordEntry* very = table.AddOccurrence("very", nullptr);
    // Two occurrences are one pairing, so each direction holds one link with count 1. Predecessors
    // and successors are kept apart even where both lead to the same entry.
    EXPECT_THAT(LinksOf(*very, LINK_PRED), ElementsAre(Pair("very", 1)));
    EXPECT_THAT(LinksOf(*very, LINK_SUCC), ElementsAre(Pair("very", 1)));
    // LinksOf gives only the target's text; this checks that the link leads to this very entry.
    EXPECT_EQ(very->Target(very->Links(LINK_PRED)[0]), very);
}

TEST_F(WordTableTest, AddLinkCountsANewTargetOnceAndARepeatedOneInPlace) {
    // Entries can be made on a bare context, without a table, which shows AddLink by itself.
    CWordContext context;
    CWordEntry a("a", nullptr, context);
    CWordEntry b("b", nullptr, context);
    CWordEntry c("c", nullptr, context);
    const CWordLink* first = a.AddLink(&b, LINK_SUCC);
    EXPECT_EQ(a.Target(*first), &b);
    // Read before further links are added, so the test asks nothing about how long the returned
    // pointer stays good.
    EXPECT_EQ(first->m_nCount, 1);
    a.AddLink(&c, LINK_SUCC);
    // "b" is linked again after "c" has come between: its count rises to 2 and it keeps its place
    // before "c".
    EXPECT_EQ(a.AddLink(&b, LINK_SUCC)->m_nCount, 2);
    EXPECT_THAT(LinksOf(a, LINK_SUCC), ElementsAre(Pair("b", 2), Pair("c", 1)));
    // The total sums the counts, 2 for "b" and 1 for "c"; it is not the number of links, which is
    // 2.
    EXPECT_EQ(a.LinkTotal(LINK_SUCC), 3);
    EXPECT_TRUE(a.Links(LINK_PRED).empty());
    EXPECT_EQ(a.LinkTotal(LINK_PRED), 0);
}

TEST_F(WordTableTest, ALinkMadeByHandOnATableEntryIsCountedOnFromThere) {
    CWordTable table;
    CWordEntry* x = table.AddOccurrence("x", nullptr);
    CWordEntry* y = table.AddOccurrence("y", nullptr);
    table.AddOccurrence("x", nullptr);
    y->AddLink(x, LINK_PRED);  // one-sided: x gets no successor link for it

    // The second x-y pairing of the table. With the link made by hand, y counts three predecessors
    // x, while x, which was not linked by hand, counts two successors y.
    table.AddOccurrence("y", nullptr);
    EXPECT_THAT(LinksOf(*y, LINK_PRED), ElementsAre(Pair("x", 3)));
    EXPECT_THAT(LinksOf(*x, LINK_SUCC), ElementsAre(Pair("y", 2)));

    // The table pairs y with z here, so the first link by hand below repeats a known target and
    // the second brings a new one.
    CWordEntry* z = table.AddOccurrence("z", nullptr);
    z->AddLink(y, LINK_PRED);
    z->AddLink(x, LINK_PRED);
    table.AddOccurrence("x", nullptr);
    // The first x-z pairing of the table must find the link to x that was made by hand, and raise
    // it from 1 to 2 instead of adding another. On x's side the link to z is new and starts at 1.
    table.AddOccurrence("z", nullptr);
    EXPECT_THAT(LinksOf(*z, LINK_PRED), ElementsAre(Pair("y", 2), Pair("x", 2)));
    EXPECT_THAT(LinksOf(*x, LINK_SUCC), ElementsAre(Pair("y", 2), Pair("z", 1)));
}

// A pairing counted first by AddLink on one side, then by the table: each side keeps
// one link for it, counted on, whichever side was linked by hand.
TEST_F(WordTableTest, AHandMadeLinkAndTheTablesPairingShareOneLinkOnEitherSide) {
    for (int k : {LINK_PRED, LINK_SUCC}) {
        SCOPED_TRACE(k);
        CWordTable table;
        CWordEntry* x = table.AddOccurrence("x", nullptr);
        CWordEntry* y = table.AddOccurrence("y", nullptr);
        table.AddOccurrence("z", nullptr);
        // Made after y-z has been counted but before any y-x pairing, so the table meets the link
        // by hand first. In y's successors "z" therefore stays ahead of "x" in both runs.
        if (k == LINK_SUCC) {
            y->AddLink(x, LINK_SUCC);
        } else {
            x->AddLink(y, LINK_PRED);
        }
        // The whole text is x y z y x y x. It holds y-z once and y-x twice, which gives y three
        // successors and x two predecessors before the link by hand is added in.
        table.AddOccurrence("y", nullptr);
        table.AddOccurrence("x", nullptr);
        table.AddOccurrence("y", nullptr);
        table.AddOccurrence("x", nullptr);

        // The hand-made link is one more on its side only.
        const int bySucc = k == LINK_SUCC ? 1 : 0;
        const int byPred = k == LINK_PRED ? 1 : 0;
        EXPECT_EQ(LinksOf(*y, LINK_SUCC), (LinkList{{"z", 1}, {"x", 2 + bySucc}}));
        EXPECT_EQ(LinksOf(*x, LINK_PRED), (LinkList{{"y", 2 + byPred}}));
        EXPECT_EQ(y->LinkTotal(LINK_SUCC), 3 + bySucc);
        EXPECT_EQ(x->LinkTotal(LINK_PRED), 2 + byPred);
    }
}

// The limit is on the words of the whole table, not on those of one entry: both known words and a
// new one are refused.
TEST_F(WordTableTest, AnOccurrencePastTheLargestCountIsRefusedAndChangesNothing) {
    CWordTable table;
    table.AddOccurrence("a", nullptr);
    const CWordEntry* b = table.AddOccurrence("b", nullptr);
    // Sets the total to its largest value directly, as adding that many words would take far too
    // long.
    table.Context().m_nTotalWords = std::numeric_limits<std::int32_t>::max();
    for (const char* word : {"a", "b", "new"}) {
        EXPECT_THROW(table.AddOccurrence(word, nullptr), CTooManyWords) << word;
    }
    // Making an entry without a table counts a word in the context as well, so the constructor
    // keeps to the same limit.
    EXPECT_THROW(CWordEntry("loose", nullptr, table.Context()), CTooManyWords);
    EXPECT_EQ(table.Total(), std::numeric_limits<std::int32_t>::max());
    EXPECT_THAT(EntriesOf(table), ElementsAre(Pair("a", 1u), Pair("b", 1u)));
    // The refused "a" would have followed "b". Neither a higher count, a link from "b" nor a new
    // last word may remain of it.
    EXPECT_THAT(LinksOf(*b, LINK_PRED), ElementsAre(Pair("a", 1)));
    EXPECT_TRUE(b->Links(LINK_SUCC).empty());
    EXPECT_EQ(table.Last(), b);
    EXPECT_STREQ(CTooManyWords().what(), "The text has more than 2,147,483,647 words.");

    // With room again, the table goes on as if nothing had been tried.
    table.Context().m_nTotalWords = 2;
    table.AddOccurrence("c", nullptr);
    // "c" must pair with "b". Had a refused word become the last one, the pairing would start from
    // that word and differ from the reference.
    EXPECT_EQ(FirstTableFault(table, {"a", "b", "c"}), "");
}

TEST_F(WordTableTest, EntryConstructionCountsAndClaimsTheMeasuringWindow) {
    CWordContext context;
    CWordEntry entry("word", nullptr, context);
    EXPECT_EQ(context.m_nTotalWords, 1);
    EXPECT_EQ(entry.Count(), 1u);
    EXPECT_EQ(entry.GetText(), "word");
    EXPECT_EQ(entry.Face(), "Arial");
    // The first entry was given no window, so none is claimed until the second brings one.
    EXPECT_EQ(context.m_pMeasureWnd, nullptr);
    CFakeWindow window;
    CWordEntry measured("measured", &window, context);
    EXPECT_EQ(context.m_pMeasureWnd, &window);
}

// As a table's entry does when the table runs out of memory making it: the next entry
// made takes the number and the place of the text, and reads its own.
TEST_F(WordTableTest, AnEntryGoneWhileItsContextsLastGivesItsNumberAndTextBack) {
    CWordContext context;
    const CWordEntry first("first", nullptr, context);
    { const CWordEntry gone("a longer text than the next", nullptr, context); }
    const CWordEntry next("next", nullptr, context);
    // "first" holds number 0 and the entry that is gone had 1, so the next takes 1 again and not
    // 2.
    EXPECT_EQ(next.Position(), 1u);
    // Shorter than the text it replaces, so a wrong start or length would show remains of the
    // longer one.
    EXPECT_EQ(next.Text(), "next");
    EXPECT_EQ(first.Text(), "first");
}

TEST_F(WordTableTest, AWordWhoseTextWouldTakeTheTextsPastFourGiBIsRefusedAndChangesNothing) {
    // Four GiB of zero pages that are never read: the size alone is refused.
    constexpr std::size_t kHuge = std::size_t{1} << 32;
    // Private pages without reserved swap take address space but next to no memory, as long as
    // nothing touches them.
    void* const pages =
        ::mmap(nullptr, kHuge, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    CWordContext context;
    const CWordEntry first("first", nullptr, context);
    // At 4,294,967,294 bytes this text alone stays below 2^32; the five bytes of "first" ahead of
    // it take the sum past. The check must therefore come before any byte is copied, and count
    // what is already held.
    EXPECT_THROW(
        CWordEntry(std::string_view(static_cast<const char*>(pages), kHuge - 2), nullptr, context),
        std::length_error);
    ::munmap(pages, kHuge);
    // A constructor that throws has no destructor run for it, so it must leave neither an entry
    // nor a counted word behind.
    EXPECT_EQ(context.m_entries.size(), 1u);
    EXPECT_EQ(context.m_nTotalWords, 1);
    const CWordEntry next("next", nullptr, context);
    EXPECT_EQ(next.Position(), 1u);
    EXPECT_EQ(next.Text(), "next");
}

// Every invariant of the table, and exact agreement with the plain list-walking
// model, over many generated sequences: small vocabularies make repeats, self links
// and texts that differ only in case common; large ones make long neighbour lists.
TEST_F(WordTableTest, InvariantsHoldAndOrdersMatchOverGeneratedSequences) {
    // Ten words by hand and ninety numbered ones make a hundred. The first two differ only in
    // case, and the smallest vocabulary consists of just these.
    std::vector<std::string> vocabulary{"the", "The", "a",   "cat",  "--",
                                        "'",   "x",   "saw", "very", "rock-'n'-roll"};
    for (int i = 0; i < 90; ++i) {
        vocabulary.push_back(NumberedWord(i));
    }
    // A fixed seed, so that a failing run named by the trace can be repeated.
    std::mt19937 generator(7);
    for (int run = 0; run < 300; ++run) {
        // The longest length goes from 0 to 780 in steps of 20 and starts over every 40 runs, so
        // empty texts come up again and again.
        std::uniform_int_distribution<std::size_t> pickLength(0, 20 * (run % 40));
        // The highest index goes from 1 to 99, so a run draws from between 2 and 100 words. It
        // cannot pass the vocabulary's end.
        std::uniform_int_distribution<std::size_t> pickWord(0, 1 + run % (vocabulary.size() - 1));
        std::vector<std::string> words(pickLength(generator));
        for (std::string& word : words) {
            word = vocabulary[pickWord(generator)];
        }
        SCOPED_TRACE("run " + std::to_string(run));

        // One by one; all in bulk; and one by one around a bulk stretch, whose
        // pairings may join entries from before it.
        std::uniform_int_distribution<std::size_t> pickSplit(0, words.size());
        // Either end may equal the number of words, so the stretch can be empty, or reach the
        // first or last word.
        std::size_t from = pickSplit(generator);
        std::size_t to = pickSplit(generator);
        if (from > to) {
            std::swap(from, to);
        }
        const std::pair<std::size_t, std::size_t> bulkStretches[] = {
            {0, 0}, {0, words.size()}, {from, to}};
        for (const auto& [begin, end] : bulkStretches) {
            CWordTable table;
            auto add = [&](std::size_t first, std::size_t last) {
                for (std::size_t i = first; i < last; ++i) {
                    table.AddOccurrence(words[i], nullptr);
                }
            };
            // The three calls add every word once and in order, whatever the stretch, so one
            // reference serves all three ways of building.
            add(0, begin);
            table.AddInBulk([&] { add(begin, end); });
            add(end, words.size());
            EXPECT_EQ(FirstTableFault(table, words), "") << "bulk from " << begin << " to " << end;
        }
    }
}

// A copy, as adding a text starts from, holds every count, link, link total and text of
// its table, and goes on from the last word as the table would: more of the same text,
// then a text of its own. Each text begins and ends with a word of its own, so that the
// totals before and after differ.
TEST_F(WordTableTest, ACopyHoldsTheTableWholeAndGoesOnFromItsLastWord) {
    Texts texts = GeneratedTexts(3, 3, 30, 400);
    for (std::size_t t = 0; t < texts.size(); ++t) {
        texts[t].insert(texts[t].begin(), "opens" + NthWord(static_cast<int>(t)));
        texts[t].push_back("closes" + NthWord(static_cast<int>(t)));
    }
    const std::vector<std::string> more = Split("w1 w2 w1 closesb w5");
    for (const bool bulk : {false, true}) {
        SCOPED_TRACE(bulk ? "in bulk" : "one by one");
        CWordTable table;
        AddTexts(table, {texts[0], texts[1]}, bulk);
        CWordTable copy;
        copy.CopyOf(table);
        EXPECT_EQ(FirstTextsFault(copy, {texts[0], texts[1]}), "");
        EXPECT_EQ(copy.TextCount(), 2);
        // The copy must know the last word too, or the first word added to it would pair with
        // nothing.
        EXPECT_EQ(copy.LastPosition(), table.LastPosition());

        const auto add = [&copy](const std::vector<std::string>& words) {
            for (const std::string& word : words) {
                copy.AddOccurrence(word, nullptr);
            }
        };
        if (bulk) {
            copy.AddInBulk([&] { add(more); });
        } else {
            add(more);
        }
        // Ends the second text: the last of the added words and the first of the third text must
        // not pair.
        copy.BeginText();
        if (bulk) {
            copy.AddInBulk([&] { add(texts[2]); });
        } else {
            add(texts[2]);
        }
        std::vector<std::string> second = texts[1];
        // The words added before BeginText belong to the copy's second text, so the reference gets
        // them there, including the pairing across the point where the copy was made.
        second.insert(second.end(), more.begin(), more.end());
        EXPECT_EQ(FirstTextsFault(copy, {texts[0], second, texts[2]}), "");
        EXPECT_EQ(FirstTextsFault(table, {texts[0], texts[1]}), "") << "the table as it was";
    }
}

TEST_F(WordTableTest, ABulkStretchCutShortByAnErrorStillLinksWhatItAdded) {
    // After a word, and as a table's first words, whose index is made again after
    // linking: the words added afterwards must find their entries.
    for (const bool wordBefore : {true, false}) {
        SCOPED_TRACE(wordBefore ? "after a word" : "first words");
        CWordTable table;
        if (wordBefore) {
            table.AddOccurrence("a", nullptr);
        }
        // The error must reach the caller, and the words added before it must be linked all the
        // same.
        EXPECT_THROW(table.AddInBulk([&] {
            if (!wordBefore) {
                table.AddOccurrence("a", nullptr);
            }
            table.AddOccurrence("b", nullptr);
            table.AddOccurrence("a", nullptr);
            throw std::runtime_error("read error");
        }),
                     std::runtime_error);
        // Both cases come to the same three words: "a" is added either before the stretch or as
        // its first word.
        EXPECT_EQ(FirstTableFault(table, {"a", "b", "a"}), "");
        // Must find the entry of "b" made in the stretch and count a-b a second time. A lookup
        // that missed it would make a second entry for the same text.
        table.AddOccurrence("b", nullptr);
        EXPECT_EQ(FirstTableFault(table, {"a", "b", "a", "b"}), "");
    }
}

TEST_F(WordTableTest, ALongBulkStretchMatchesOneByOneWhetherItEndsOrIsCutShort) {
    // Long enough to be counted in many batches; some words new in the stretch, some
    // from before it.
    std::mt19937 generator(11);
    // With 3,000 words to draw from, each comes up about forty times in 120,000, so pairings and
    // counts are spread over the whole stretch.
    std::uniform_int_distribution<int> pickWord(0, 2999);
    std::vector<std::string> words(120'000);
    for (std::string& word : words) {
        word = NumberedWord(pickWord(generator));
    }
    constexpr std::size_t kFrom = 1000;
    // The first cut lies past the last index, so nothing is thrown and the stretch ends by itself.
    // The second throws partway.
    for (const std::size_t cut : {words.size(), std::size_t{70'001}}) {
        SCOPED_TRACE(cut);
        CWordTable table;
        for (std::size_t i = 0; i < kFrom; ++i) {
            table.AddOccurrence(words[i], nullptr);
        }
        try {
            table.AddInBulk([&] {
                for (std::size_t i = kFrom; i < words.size(); ++i) {
                    // Tested before the word is added, so a cut at 70,001 leaves exactly the words
                    // 0 to 70,000.
                    if (i == cut) {
                        throw std::runtime_error("read error");
                    }
                    table.AddOccurrence(words[i], nullptr);
                }
            });
        } catch (const std::runtime_error&) {
        }
        // The reference takes the same number of words from the front, the first thousand added
        // one by one included.
        EXPECT_EQ(FirstTableFault(table, {words.begin(), words.begin() + cut}), "");
    }
}

}  // namespace
