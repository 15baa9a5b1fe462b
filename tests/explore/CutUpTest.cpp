// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stop_token>
#include <string>
#include <tuple>
#include <vector>

#include "explore/Exploration.h"
#include "explore/Reshuffle.h"
#include "model/WordEntry.h"
#include "support/ExplorationFixture.h"
#include "support/TempFile.h"

namespace {

// A table written out whole: every entry with its count, and each link with its count
// and the first text its pairing occurred in, in list order.
using Link = std::tuple<std::string, std::int32_t, std::uint32_t>;
using Entry = std::tuple<std::string, std::uint32_t, std::vector<Link>, std::vector<Link>>;

std::vector<Entry> ModelOf(const CWordTable& words) {
    std::vector<Entry> model;
    for (const auto& entry : words.Entries()) {
        std::vector<Link> lists[2];
        for (int k : {LINK_PRED, LINK_SUCC}) {
            for (std::size_t i = 0; i < entry->Links(k).size(); ++i) {
                const CWordLink& link = entry->Links(k)[i];
                lists[k].emplace_back(entry->Target(link)->Text(), link.m_nCount,
                                      entry->LinkFirstText(k, i));
            }
        }
        model.emplace_back(entry->Text(), entry->Count(), lists[LINK_PRED], lists[LINK_SUCC]);
    }
    return model;
}

std::vector<std::string> ShownWords(const CLineTable& lines, int line) {
    std::vector<std::string> words;
    for (const auto& word : lines[line]) {
        words.emplace_back(word->m_pEntry->Text());
    }
    return words;
}

std::string FileText(const std::string& path) {
    // Binary mode hands the bytes over unchanged. A file that cannot be opened gives an empty
    // string, not an error.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Load shows a first text, and the helpers then replace m_exploration with a new one built from a
// copy of its corpus. Words and entries have to be fetched again through E() and Word() after each
// such step, as the earlier ones go with the old exploration.
class CutUpTest : public ExplorationFixture {
protected:
    // The exploration of what a builder built, its first page laid out; null when it
    // failed.
    std::unique_ptr<CExploration> Shown(CBuiltCorpus built) {
        CLoadedText made = CExploration::Shown(std::move(built), m_window);
        EXPECT_NE(made.exploration, nullptr) << made.failure;
        return std::move(made.exploration);
    }
    // The shown exploration with text added, as Add Text makes it.
    void Add(const std::string& text, int context = 1) {
        const TempFile file(text);
        // The new exploration is complete before the assignment destroys the old one. Its contexts
        // are counted up to the context given here, so an Add with the default after UseContext(2)
        // goes back to one word.
        m_exploration = Shown(CCorpus::AddText(E().Corpus().Copy(), file.Path(), context));
    }
    // The shown exploration with its contexts of up to words counted, in use.
    void UseContext(int words) {
        m_exploration = Shown(CCorpus::WithContexts(E().Corpus().Copy(), words));
        // A failed ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_EQ(E().Context(), words);
    }
};

TEST_F(CutUpTest, AnAddedTextIsCountedAsATextOfItsOwnWhileThePagesStayTheFirstTexts) {
    Load("a b c a");
    const std::vector<std::uint32_t> firstText(E().Sequence().begin(), E().Sequence().end());
    Add("c a d");
    Add("d d");
    CWordTable expected;
    for (const char* word : {"a", "b", "c", "a"}) {
        expected.AddOccurrence(word, nullptr);
    }
    expected.BeginText();
    for (const char* word : {"c", "a", "d"}) {
        expected.AddOccurrence(word, nullptr);
    }
    expected.BeginText();
    for (const char* word : {"d", "d"}) {
        expected.AddOccurrence(word, nullptr);
    }
    EXPECT_EQ(ModelOf(E().Words()), ModelOf(expected));
    // No pairing crosses from one text into the next: "a" ends the first, "c" begins
    // the second; "c a" occurs in both, the first text first.
    EXPECT_EQ(ModelOf(E().Words())[0], (Entry{"a", 3, {{"c", 2, 0}}, {{"b", 1, 0}, {"d", 1, 1}}}));
    EXPECT_EQ(std::get<3>(ModelOf(E().Words())[3]), (std::vector<Link>{{"d", 1, 2}}));
    EXPECT_EQ(E().Words().Total(), 9);
    EXPECT_EQ(E().Paths().size(), 3u);
    EXPECT_EQ(std::vector<std::uint32_t>(E().Sequence().begin(), E().Sequence().end()), firstText);
    EXPECT_EQ(ShownWords(E().Lines(), 0), (std::vector<std::string>{"a", "b", "c", "a"}));
}

TEST_F(CutUpTest, TakingTheAddedTextsAwayGivesTheFirstTextsModelBackExactly) {
    const std::string sample = FileText(PELMAR_SAMPLE_TEXT);
    Load(sample);
    const std::vector<Entry> alone = ModelOf(E().Words());
    Add(FileText("/usr/share/common-licenses/GPL-3"));
    Add(FileText("/usr/share/common-licenses/Apache-2.0"));
    // The added texts must have brought new words, or getting the first model back would prove
    // nothing.
    ASSERT_GT(E().Words().Entries().size(), alone.size());
    m_exploration = Shown(CCorpus::KeepFirstText(E().Corpus().FirstText(), 1));
    EXPECT_EQ(E().Paths().size(), 1u);
    EXPECT_EQ(E().Words().TextCount(), 1);
    EXPECT_EQ(ModelOf(E().Words()), alone);
}

TEST_F(CutUpTest, WithOneWordAndOneTextTheReshuffleDrawsAsItAlwaysHas) {
    for (const char* path : {PELMAR_SAMPLE_TEXT, "/usr/share/common-licenses/GPL-3"}) {
        Load(FileText(path));
        // Moved out so that the first exploration lives on beside a second one of the same text,
        // which the next Load puts in its place.
        auto plain = std::move(m_exploration);
        Load(FileText(path));
        // Both generators start from the same seed. The lines stay equal over the hovers only
        // while both ways take the same draws in the same order, because one draw more on either
        // side would shift those that follow.
        CRandom before(7);
        CRandom now(7);
        for (int hover = 0; hover < 300; ++hover) {
            const int line = hover % LINE_COUNT;
            // A line has 20 words and 7 shares no factor with 20, so hovers 0, 1, 2 and 3 take
            // indexes 0, 7, 14 and 1, and twenty hovers in a row reach every index, both ends of
            // the line included.
            const auto index = static_cast<std::size_t>(hover * 7 % WORDS_PER_LINE);
            // The reshuffle without a model is the one drawn from a word's links alone.
            ::Reshuffle(plain->Lines()[line][index].get(), before);
            E().Reshuffle(E().Lines()[line][index].get(), now);
            // Once the lines differ, later hovers would differ as well, so the test stops at the
            // first one and prints its number.
            ASSERT_EQ(ShownWords(E().Lines(), line), ShownWords(plain->Lines(), line)) << hover;
        }
    }
}

// "a b" occurs in the first text, "a c" in the second and the third, "a y" in the third
// alone, and "x a" in all three. Under a context of two or three words the neighbours
// are drawn from the sequences shown, and still take their pairing's colour.
TEST_F(CutUpTest, ANeighbourDrawnFromAPairingOfAnAddedTextAloneTakesThatTextsColour) {
    for (const int context : {1, 2, 3}) {
        SCOPED_TRACE("context " + std::to_string(context));
        Load("w x a b");
        Add("w x a c");
        Add("w x a y w x a c");
        UseContext(context);
        ASSERT_TRUE(E().HoverAt(Inside(*Word(0, 2))));
        std::set<std::string> seen;
        for (int tick = 0; tick < 60; ++tick) {
            E().Tick();
            const CPlacedWord& right = *Word(0, 3);
            const std::string text(right.m_pEntry->Text());
            seen.insert(text);
            if (text == "b") {
                EXPECT_EQ(right.m_nText, 0) << "the first text's";
            } else if (text == "c") {
                EXPECT_EQ(right.m_nText, 1) << "the second text's, the lowest of the two";
            } else {
                EXPECT_EQ(text, "y");
                EXPECT_EQ(right.m_nText, 2) << "the third text's alone";
            }
            EXPECT_EQ(Word(0, 1)->m_pEntry->Text(), "x");
            EXPECT_EQ(Word(0, 1)->m_nText, 0) << "x a: the first text's";
        }
        EXPECT_EQ(seen, (std::set<std::string>{"b", "c", "y"}));
    }
}

TEST_F(CutUpTest, AWordOfAnAddedTextAloneIsNotFoundAmongThePages) {
    Load("a b");
    Add("c");
    // The word table covers all texts, while FindWord looks through the pages, which show the
    // first text alone.
    EXPECT_NE(E().Words().FindEntry("c"), nullptr);
    EXPECT_FALSE(E().FindWord("c"));
    EXPECT_TRUE(E().FindWord("b"));
}

TEST_F(CutUpTest, TextsPastTheEighthAreAddedAndAFileThatCannotBeReadAddsNothing) {
    Load("a");
    for (int text = 1; text < 8; ++text) {
        Add("b");
    }
    const TempFile ninth("c");
    const CBuiltCorpus more = CCorpus::AddText(E().Corpus().Copy(), ninth.Path(), 1);
    ASSERT_NE(more.corpus, nullptr);
    EXPECT_EQ(more.corpus->Paths().size(), 9u);
    EXPECT_EQ(more.corpus->Paths().back(), ninth.Path());
    m_exploration = Shown(CCorpus::KeepFirstText(E().Corpus().FirstText(), 1));
    const CBuiltCorpus missing = CCorpus::AddText(E().Corpus().Copy(), "/no/such/text.txt", 1);
    EXPECT_EQ(missing.corpus, nullptr);
    EXPECT_FALSE(missing.failure.empty());
}

// With two words of context the left neighbour comes from what stood before the hovered
// word and its right neighbour, and the right from what stood after the left neighbour
// and it; a pair that never had one falls back to the word alone.
TEST_F(CutUpTest, NeighboursComeFromTheLongestContextTheShownWordsHad) {
    // Taken alone, "a" has the predecessors p and q and the successors b and c. With two words, "a
    // b" was preceded by p alone and "p a" followed by b alone, so neighbours that would vary with
    // one word of context must stay fixed here.
    Load("p a b q a c");
    UseContext(2);
    ASSERT_TRUE(E().HoverAt(Inside(*Word(0, 1))));
    std::set<std::string> lefts;
    std::set<std::string> rights;
    for (int tick = 0; tick < 60; ++tick) {
        E().Tick();
        lefts.emplace(Word(0, 0)->m_pEntry->Text());
        rights.emplace(Word(0, 2)->m_pEntry->Text());
    }
    EXPECT_EQ(lefts, std::set<std::string>{"p"}) << "only p stood before a b";
    EXPECT_EQ(rights, std::set<std::string>{"b"}) << "only b stood after p a";

    // "a p" never occurred: the left falls back to a's own predecessors.
    lefts.clear();
    CRandom random;
    for (int tick = 0; tick < 60; ++tick) {
        // The reshuffle draws a new right neighbour, so p is put back before each round; otherwise
        // the next one would no longer start from "a p".
        Word(0, 2)->m_pEntry = E().Words().FindEntry("p");
        E().Reshuffle(Word(0, 1), random);
        lefts.emplace(Word(0, 0)->m_pEntry->Text());
    }
    EXPECT_EQ(lefts, (std::set<std::string>{"p", "q"}));

    // One word again: the described reshuffle.
    ASSERT_TRUE(E().SetContext(1));
    lefts.clear();
    for (int tick = 0; tick < 60; ++tick) {
        E().Tick();
        lefts.emplace(Word(0, 0)->m_pEntry->Text());
    }
    EXPECT_EQ(lefts, (std::set<std::string>{"p", "q"}));
}

TEST_F(CutUpTest, ThreeWordsFallBackToTwoWhereTheThreeNeverHadANeighbour) {
    Load("p a b c q a b d");
    UseContext(3);
    EXPECT_EQ(E().ContextsCounted(), 3);
    // Sets the two words right of "a" to b and second, reshuffles "a" and collects what is drawn
    // on its left. Both words are set again in each round because a reshuffle changes the
    // neighbours. "a b" was preceded by p and by q, so a single result shows that the third word
    // was used.
    const auto lefts = [this](const char* second) {
        std::set<std::string> seen;
        CRandom random;
        for (int tick = 0; tick < 60; ++tick) {
            Word(0, 2)->m_pEntry = E().Words().FindEntry("b");
            Word(0, 3)->m_pEntry = E().Words().FindEntry(second);
            E().Reshuffle(Word(0, 1), random);
            seen.emplace(Word(0, 0)->m_pEntry->Text());
        }
        return seen;
    };
    EXPECT_EQ(lefts("c"), std::set<std::string>{"p"}) << "a b c";
    EXPECT_EQ(lefts("d"), std::set<std::string>{"q"}) << "a b d";
    EXPECT_EQ(lefts("p"), (std::set<std::string>{"p", "q"})) << "a b p never was: a b";
}

TEST_F(CutUpTest, ContextsAreCountedOverEveryTextAndTellTheirProgress) {
    Load("a b c");
    Add("x b c y");
    std::vector<std::uint64_t> told;
    const CBuiltCorpus made = CCorpus::WithContexts(
        E().Corpus().Copy(), 3, {[&told](std::uint64_t part) { told.push_back(part); }, {}});
    ASSERT_NE(made.corpus, nullptr);
    // The contexts run from the shortest up, and index 0 holds those of two words.
    const CSequenceContexts& pairs = made.corpus->Contexts()[0];
    const std::uint32_t b = static_cast<std::uint32_t>(made.corpus->Words().PositionOf("b"));
    const std::uint32_t c = static_cast<std::uint32_t>(made.corpus->Words().PositionOf("c"));
    // The context is looked up by its words' positions in the table, in reading order: b, then c.
    const std::size_t bc = pairs.Find(std::vector<std::uint32_t>{b, c});
    ASSERT_NE(bc, CSequenceContexts::npos);
    EXPECT_EQ(pairs.LinkTotal(bc, LINK_PRED), 2u) << "a, then x";
    EXPECT_EQ(pairs.LinkTotal(bc, LINK_SUCC), 1u) << "y; nothing across the texts";
    EXPECT_EQ(made.corpus->ContextsCounted(), 3);
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_LE(told.back(), PROGRESS_END);

    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(CCorpus::WithContexts(E().Corpus().Copy(), 2, {{}, stop.get_token()}).cancelled);
}

}  // namespace
