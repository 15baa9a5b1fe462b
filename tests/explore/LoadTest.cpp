// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/Exploration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "fuzz/PlainText.h"
#include "loader/CountingStream.h"
#include "model/TooManyWords.h"
#include "platform/FileException.h"
#include "support/FakeWindow.h"
#include "support/GeneratedText.h"
#include "support/MemoryLimit.h"
#include "support/ModelGlobals.h"
#include "support/ReferenceModel.h"
#include "support/TempFile.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace std::string_literals;

// Checks how a text becomes a word table and a first page of placed words, from raw bytes to pixel
// positions. Most tests go through Load, which puts the bytes in a temporary file and hands its
// path to LoadPath; that replaces m_exploration only on success, so a failed load can be compared
// with what stood before. Others feed ReadIntoTable from a scripted or endless stream, where the
// size of each read and the way it ends can be chosen. The last ones exhaust memory in a child
// process, or split a load into CCorpus::Read and CExploration::Shown.
class LoadTest : public ModelTest {
protected:
    // The temporary file is destroyed on return, so a load has to be done with the path by then.
    bool Load(std::string_view bytes) {
        const TempFile file(bytes);
        return LoadPath(file.Path());
    }
    // The text at path in place of the one held, if it loads; else why not.
    bool LoadPath(const std::string& path) {
        CLoadedText loaded = CExploration::Load(path, EWordRule::Bytes, m_window);
        // Stored before the null check, so a successful load also overwrites the reason left by an
        // earlier failure.
        m_failure = loaded.failure;
        if (loaded.exploration == nullptr) {
            return false;
        }
        // The assignment destroys the exploration held until now, so word and entry pointers taken
        // from it dangle after a successful load.
        m_exploration = std::move(loaded.exploration);
        return true;
    }
    const CWordTable& Words() const { return m_exploration->Words(); }
    const CLineTable& Lines() const { return m_exploration->Lines(); }

    // The shown words, line by line, left to right.
    std::vector<std::string> ShownWords() const {
        // Holds copies of the texts, so a result taken before a load can still be compared after
        // it.
        std::vector<std::string> words;
        for (int i = 0; i < LINE_COUNT; ++i) {
            for (const auto& word : Lines()[i]) {
                words.emplace_back(word->m_pEntry->Text());
            }
        }
        return words;
    }

    // The result has LINE_COUNT elements however short the text is; a line without words counts as
    // 0.
    std::vector<std::size_t> LineLengths() const {
        std::vector<std::size_t> lengths;
        for (int i = 0; i < LINE_COUNT; ++i) {
            lengths.push_back(Lines()[i].size());
        }
        return lengths;
    }

    // Declared before m_exploration, which is built on it: members are constructed in this order
    // and destroyed in reverse, so the window outlives the exploration.
    CFakeWindow m_window;
    // Never null, as LoadPath moves in only a non-null result. A test may therefore place words or
    // read the tables without loading first.
    std::unique_ptr<CExploration> m_exploration = std::make_unique<CExploration>(m_window);
    std::string m_failure;
};

TEST_F(LoadTest, CutsTheTextIntoLowerCaseWords) {
    // Letters, apostrophes and hyphens make words; digits, bytes from 0x80 up and NUL separate
    // them, so "caf\xe9s" gives "caf" and "s". The byte 0x1A ends the text, and what follows it is
    // dropped. That literal is split because "cd" would otherwise be read as more hex digits of
    // the escape, and the one with NUL needs its s suffix to keep the bytes after it.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Hello, World!", {"hello", "world"}},
        {"Rock-'n'-roll", {"rock-'n'-roll"}},
        {"x -- y", {"x", "--", "y"}},
        {"e-mail", {"e-mail"}},
        {"'", {"'"}},
        {"abc123def", {"abc", "def"}},
        {"caf\xe9s", {"caf", "s"}},
        {"\xc0LAN \xff\x80ok", {"lan", "ok"}},
        {"a\0b"s, {"a", "b"}},
        {"MiXeD CASE", {"mixed", "case"}},
        {"last", {"last"}},
        {"ab\x1a"
         "cd",
         {"ab"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\rtwo\r", {"one", "two"}},
        {"  \t\n,.;:!?()[]{}\"0123456789_", {}},
        {"", {}},
    };
    for (const auto& [text, words] : cases) {
        // A text without a single word is a successful load too, not a failure.
        EXPECT_TRUE(Load(text));
        EXPECT_EQ(ShownWords(), words) << testing::PrintToString(text);
    }
}

TEST_F(LoadTest, EmptyTextsLoadWithNothingShown) {
    // Loads words first, so that the empty tables below must come from the second load and not
    // from the empty exploration a test starts with.
    ASSERT_TRUE(Load("some words first"));
    ASSERT_TRUE(Load(" ,\n"));
    EXPECT_TRUE(Words().Entries().empty());
    EXPECT_EQ(Words().Total(), 0);
    EXPECT_THAT(LineLengths(), ::testing::Each(0u));
}

TEST_F(LoadTest, PlacesTwentyWordsALineOnTwentyTwoLines) {
    struct Case {
        int words;
        std::vector<std::size_t> lengths;
    };
    // Pads the given lengths with zeros to LINE_COUNT: {20, 1} stands for a full line, a line of
    // one word and twenty empty lines.
    auto lengths = [](std::initializer_list<std::size_t> head) {
        std::vector<std::size_t> all(head);
        all.resize(LINE_COUNT, 0);
        return all;
    };
    // 440 is 22 lines of 20 words and fills the page exactly. With 1000 words the lines look the
    // same, while the other 560 are in the table but not shown.
    const Case cases[] = {
        {5, lengths({5})},
        {20, lengths({20})},
        {21, lengths({20, 1})},
        {440, std::vector<std::size_t>(LINE_COUNT, 20)},
        {1000, std::vector<std::size_t>(LINE_COUNT, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        ASSERT_TRUE(Load(TextOfWords(c.words)));
        EXPECT_EQ(LineLengths(), c.lengths);
        EXPECT_EQ(Words().Total(), c.words) << "every word counts";
        EXPECT_EQ(Words().Entries().size(), static_cast<std::size_t>(c.words));
        const std::vector<std::string> shown = ShownWords();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Stops at the first difference, since one lost word would shift every word after it.
            ASSERT_EQ(shown[i], NthWord(static_cast<int>(i)));
        }
    }
}

TEST_F(LoadTest, LinesChainTheirWordsAndSitOnTheirBaselines) {
    ASSERT_TRUE(Load(TextOfWords(1000)));
    for (int i = 0; i < LINE_COUNT; ++i) {
        const CLineTable::Line& line = Lines()[i];
        for (std::size_t k = 0; k < line.size(); ++k) {
            // The left and right pointers stay within a line: the first word has no left neighbour
            // and the last no right one, though the text goes on.
            EXPECT_EQ(line[k]->m_pLeft, k == 0 ? nullptr : line[k - 1].get());
            EXPECT_EQ(line[k]->m_pRight, k + 1 == line.size() ? nullptr : line[k + 1].get());
            EXPECT_EQ(line[k]->m_y, 20 * (i + 1));
        }
        EXPECT_EQ(line.front()->m_x, 0);
    }
    EXPECT_EQ(Lines()[21].front()->m_y, 440);
    // The chain runs on past the shown words and across line ends.
    const CWordEntry* lastShown = Lines()[21].back()->m_pEntry;
    // The last word shown is number 439 counted from 0. Each word of this text occurs once, so it
    // has one successor link, which leads to word 440 in the table although no line shows it.
    ASSERT_EQ(lastShown->Links(LINK_SUCC).size(), 1u);
    EXPECT_EQ(lastShown->Target(lastShown->Links(LINK_SUCC)[0])->Text(), NthWord(440));
    const CWordEntry* secondLine = Lines()[1].front()->m_pEntry;
    // Compares entries by address: the predecessor of word 20 is the very entry that the last word
    // of the first line points to.
    EXPECT_EQ(secondLine->Target(secondLine->Links(LINK_PRED)[0]), Lines()[0].back()->m_pEntry);
    EXPECT_EQ(Words().Last()->Text(), NthWord(999));
}

TEST_F(LoadTest, TheTwentyFirstWordStartsTheSecondLine) {
    // The smallest text that needs a second line: words 0 to 19 fill the first, and word 20 has to
    // start again at x = 0 with no neighbour on its left.
    ASSERT_TRUE(Load(TextOfWords(21)));
    const CPlacedWord& first = *Lines()[1].front();
    EXPECT_EQ(first.m_x, 0);
    EXPECT_EQ(first.m_y, 40);
    EXPECT_EQ(first.m_pLeft, nullptr);
    EXPECT_EQ(Lines()[0].back()->m_pRight, nullptr);
}

TEST_F(LoadTest, LayoutLeavesFivePixelsAfterEachMeasuredWord) {
    // The extents must be set before the load, because the layout measures while loading.
    m_window.SetExtent("aa", {30, 15});
    m_window.SetExtent("bb", {20, 15});
    m_window.SetExtent("cc", {40, 15});
    ASSERT_TRUE(Load("aa bb cc"));
    std::vector<int> xs;
    for (const auto& word : Lines()[0]) {
        xs.push_back(word->m_x);
        EXPECT_EQ(word->m_y, 20);
    }
    // Each x is the one before plus that word's width plus 5: 0 + 30 + 5 = 35, then 35 + 20 + 5 =
    // 60. The width of "cc" moves nothing, as no word stands to its right.
    EXPECT_THAT(xs, ElementsAre(0, 35, 60));
    // Only the words with a right neighbour are measured, each once.
    EXPECT_EQ(m_window.extentCallsByText, (std::map<std::string, int>{{"aa", 1}, {"bb", 1}}));
}

TEST_F(LoadTest, AWordShownTwiceSharesOneEntry) {
    ASSERT_TRUE(Load("the cat the"));
    const CLineTable::Line& line = Lines()[0];
    // The first and third placed words are separate objects that point to one entry, which
    // therefore counts 2.
    EXPECT_EQ(line[0]->m_pEntry, line[2]->m_pEntry);
    EXPECT_EQ(line[0]->m_pEntry->Count(), 2u);
    EXPECT_EQ(line[1]->m_x, line[0]->m_pEntry->GetWidth() + 5);
}

TEST_F(LoadTest, AFailedLoadSaysWhyAndLeavesTheLoadedTextAlone) {
    ASSERT_TRUE(Load("kept words"));
    const std::string missing = "/nonexistent/pelmar/Pelmar.txt";
    // The four paths fail at different points: the first two name no file, the directory exists
    // but is not a regular file, and /proc/self/mem opens but gives an input/output error when
    // read from its start, where nothing is mapped.
    const struct {
        std::string path;
        const char* why;
    } cases[] = {{"", "No such file or directory"},
                 {missing, "No such file or directory"},
                 {std::filesystem::temp_directory_path().string(), "not a regular file"},
                 {"/proc/self/mem", "Cannot read \"/proc/self/mem\": Input/output error"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(LoadPath(c.path)) << c.path;
        EXPECT_EQ(m_failure, c.why) << c.path;
        // Checked after each failure, so no case can leave a half-replaced text behind for the
        // next one to hide.
        EXPECT_EQ(ShownWords(), (std::vector<std::string>{"kept", "words"}));
        EXPECT_EQ(Words().Total(), 2);
        // "kept" has four letters at 7 pixels each in the fake window, and the gap adds 5, which
        // puts "words" at 33.
        EXPECT_EQ(Lines()[0][1]->m_x, 7 * 4 + 5);
    }
}

// Delivers its bytes at most chunk a call, as a pipe may, and then ends, or fails as
// a disk would.
class ScriptedStream {
public:
    // A chunk of 0 would make every read return 0, which looks like the end of the text.
    ScriptedStream(std::string bytes, std::size_t chunk, bool failAtEnd = false)
        : m_bytes(std::move(bytes)), m_nChunk(chunk), m_bFailAtEnd(failAtEnd) {}
    // Without failAtEnd, a read past the last byte returns 0, the sign of the end. With it, all
    // bytes are delivered first and the call after them throws, so the reader has seen the whole
    // text before the error.
    std::size_t Read(void* buffer, std::size_t count) {
        if (m_bFailAtEnd && m_pos == m_bytes.size()) {
            throw CFileException(CFileException::genericException, EIO, "failing");
        }
        // m_pos never passes the size, so the unsigned subtraction cannot wrap.
        count = std::min({count, m_nChunk, m_bytes.size() - m_pos});
        std::copy_n(m_bytes.data() + m_pos, count, static_cast<char*>(buffer));
        m_pos += count;
        return count;
    }
    // Unicode letters would read the same bytes.
    std::size_t ReadBinary(void* buffer, std::size_t count) { return Read(buffer, count); }

private:
    std::string m_bytes;
    std::size_t m_nChunk;
    bool m_bFailAtEnd;
    std::size_t m_pos = 0;
};

TEST_F(LoadTest, AReadErrorKeepsWhatWasReadAndDropsTheOpenWordUnmeasured) {
    // The sixteen bytes arrive as "firs", "t se", "cond" and " thi", and the fifth call throws.
    // Both whole words are cut by a read; "thi" has no separator after it, so nobody can tell
    // whether it was complete, and it is dropped.
    ScriptedStream stream("first second thi", 4, true);
    CWordTable words;
    std::vector<std::string> handedOn;
    EXPECT_THROW(ReadIntoTable(stream, EWordRule::Bytes, words, &m_window,
                               [&](CWordEntry* entry) { handedOn.emplace_back(entry->Text()); }),
                 CFileException);
    EXPECT_EQ(handedOn, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(FirstTableFault(words, {"first", "second"}), "");
    // A window is passed in, so a count of zero shows that reading left it alone and not that
    // there was nothing to call.
    EXPECT_EQ(m_window.extentCalls + m_window.ascentCalls, 0)
        << "nothing is measured while reading";
}

// Enough distinct words for the loader to look words up ahead of their turn, then
// words that come back while they wait: a new word twice in a row and once more a
// few words on, words the table holds, and a long word.
std::vector<std::string> WordsOfALargeTable() {
    constexpr int kDistinct = 70'000;
    std::vector<std::string> words;
    for (int i = 0; i < kDistinct; ++i) {
        words.push_back(NthWord(i));
    }
    for (int i = 0; i < 2'000; ++i) {
        const std::string fresh = NthWord(kDistinct + i);
        // In round 9 this adds word 70,009 twice, then word 117 from the first loop, then word
        // 70,003, which was new six rounds before. The largest i * 13 is 25,987, below kDistinct,
        // so the third word is always one from the first loop.
        words.insert(words.end(), {fresh, fresh, NthWord(i * 13), NthWord(kDistinct + i / 3)});
    }
    words.push_back(std::string(100, 'q'));
    words.push_back(NthWord(kDistinct));
    return words;
}

// The last word gets a space too. That closes it, so it counts even when the stream fails right
// after it.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += word + " ";
    }
    return text;
}

TEST_F(LoadTest, ALargeTableAddsEveryWordAsItCameWhateverEndsTheReading) {
    const std::vector<std::string> words = WordsOfALargeTable();
    for (const bool failAtEnd : {false, true}) {
        SCOPED_TRACE(failAtEnd);
        CWordTable table;
        // "open" is added only in the failing run and has no separator behind it. It must be
        // dropped, which leaves the same expected words for both runs.
        ScriptedStream stream(Joined(words) + (failAtEnd ? "open" : ""), 4099, failAtEnd);
        std::vector<std::string> handedOn;
        const auto read = [&] {
            ReadIntoTable(stream, EWordRule::Bytes, table, nullptr,
                          [&](CWordEntry* entry) { handedOn.emplace_back(entry->Text()); });
        };
        if (failAtEnd) {
            EXPECT_THROW(read(), CFileException);
        } else {
            read();
        }
        // Compares order as well as content: looking words up ahead must not change the order in
        // which they are handed on.
        EXPECT_EQ(handedOn, words);
        EXPECT_EQ(FirstTableFault(table, words), "");
    }
}

TEST_F(LoadTest, ALargeTableAddsNothingAfterAWordItCannotCount) {
    const std::vector<std::string> words = WordsOfALargeTable();
    const std::size_t room = words.size() - 50;  // words still wait when the count is full
    CWordTable table;
    // Starts the total so high that exactly room more words fit: of the 78,002 words, 77,952 are
    // counted and the next one throws.
    table.Context().m_nTotalWords =
        std::numeric_limits<std::int32_t>::max() - static_cast<std::int32_t>(room);
    ScriptedStream stream(Joined(words), 4099);
    std::vector<std::string> handedOn;
    EXPECT_THROW(ReadIntoTable(stream, EWordRule::Bytes, table, nullptr,
                               [&](CWordEntry* entry) { handedOn.emplace_back(entry->Text()); }),
                 CTooManyWords);
    const std::vector<std::string> counted(words.begin(), words.begin() + room);
    EXPECT_EQ(handedOn, counted);
    EXPECT_EQ(table.Total(), std::numeric_limits<std::int32_t>::max());
    // Takes the head start off again, so that the total is the number of words really added before
    // the table is compared with them.
    table.Context().m_nTotalWords = static_cast<std::int32_t>(room);
    EXPECT_EQ(FirstTableFault(table, counted), "");
}

TEST_F(LoadTest, WordsCutAcrossReadsAndBlocksComeOutWhole) {
    // Words, runs of separators and a very long word, ending on every byte of a read
    // and of the loader's 64 KiB block.
    std::string text = "Rock-'n'-ROLL, abc123def  x -- y\n";
    for (int i = 0; i < 40'000; ++i) {
        text += NthWord(i % 700) + (i % 3 == 0 ? ", " : " ");
    }
    // 70,000 letters are more than the 65,536 bytes of a block, so this word cannot lie within
    // one. "last" has no separator after it and is closed by the end of the text.
    text += std::string(70000, 'W') + " last";
    const std::vector<std::string> words = PlainWords(text);
    // The opening line gives six words: rock-'n'-roll, abc, def, x, -- and y. The long word and
    // "last" make eight beside the 40,000. This checks the expected list itself before any table
    // is compared with it.
    ASSERT_EQ(words.size(), 40'000u + 8);
    // Single bytes put a cut at every position; 65535 and 65537 fall one byte short of and one
    // past 64 KiB, so their cuts drift against the block; the last size offers the whole text at
    // once.
    const std::size_t chunks[] = {1, 2, 3, 5, 4099, 65535, 65537, text.size()};
    for (const std::size_t chunk : chunks) {
        SCOPED_TRACE(chunk);
        CWordTable table;
        ScriptedStream stream(text, chunk);
        ReadIntoTable(stream, EWordRule::Bytes, table, nullptr, [](CWordEntry*) {});
        EXPECT_EQ(FirstTableFault(table, words), "");
    }
}

TEST_F(LoadTest, WordsPlacedOneByOneBuildTheSameModelAndLinesAsALoad) {
    const std::vector<std::string> words = {"the", "cat", "saw", "the", "the"};
    std::string text;
    std::vector<std::string> all;
    for (int i = 0; i < 5; ++i) {
        all.insert(all.end(), words.begin(), words.end());
    }
    CPlacedWord* last = nullptr;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A new line begins with no word to its left. Without the reset, word 20 would be placed
        // as the neighbour of word 19 on the line above.
        if (i % WORDS_PER_LINE == 0) {
            last = nullptr;
        }
        m_exploration->PlaceWord(all[i], last, static_cast<int>(i / WORDS_PER_LINE));
        text += all[i] + " ";
    }
    EXPECT_EQ(FirstTableFault(Words(), all), "");
    EXPECT_EQ(LineLengths()[0], 20u);
    EXPECT_EQ(LineLengths()[1], 5u);
    EXPECT_EQ(Lines()[1].front()->m_pEntry->Text(), "the");
    EXPECT_EQ(Lines()[1].front()->m_pLeft, nullptr);
    // Taken before the load below, which replaces the exploration these words were placed in.
    const std::vector<std::string> placed = ShownWords();
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(ShownWords(), placed);
}

// "a a a ..." without end, a block at a time.
class EndlessStream {
public:
    // Fills the whole buffer and never returns 0, so nothing but the limit on words can end the
    // reading.
    std::size_t Read(void* buffer, std::size_t count) {
        auto* bytes = static_cast<char*>(buffer);
        for (std::size_t i = 0; i < count; ++i) {
            bytes[i] = (m_nServed++ % 2 == 0) ? 'a' : ' ';
        }
        return count;
    }

    // Unicode letters would read the same bytes.
    std::size_t ReadBinary(void* buffer, std::size_t count) { return Read(buffer, count); }

private:
    // Carries on from call to call, so letters and spaces keep alternating even after a read of an
    // odd size.
    std::uint64_t m_nServed = 0;
};

TEST_F(LoadTest, ATextOfMoreWordsThanTheCountHoldsIsRefusedBeforeAnyCountWraps) {
    // Only this many words still fit, so the limit is reached after some 200,000 bytes instead of
    // more than four billion.
    constexpr std::int32_t kRoom = 100'000;
    CWordTable table;
    table.Context().m_nTotalWords = std::numeric_limits<std::int32_t>::max() - kRoom;
    EndlessStream stream;
    try {
        ReadIntoTable(stream, EWordRule::Bytes, table, nullptr, [](CWordEntry*) {});
        ADD_FAILURE() << "an endless text was read to its end";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "The text has more than 2,147,483,647 words.");
    }
    EXPECT_EQ(table.Total(), std::numeric_limits<std::int32_t>::max());
    ASSERT_EQ(table.Entries().size(), 1u);
    const CWordEntry& a = *table.Entries()[0];
    EXPECT_EQ(a.Count(), static_cast<std::uint32_t>(kRoom));
    // The count stops at 100,000, and that many words in a row form 99,999 neighbouring pairs. All
    // of them join "a" to itself, so the successor total and the single predecessor link both hold
    // that number.
    EXPECT_EQ(a.LinkTotal(LINK_SUCC), kRoom - 1);
    EXPECT_EQ(a.Links(LINK_PRED)[0].m_nCount, kRoom - 1);
    EXPECT_GT(a.GetPointSize(), 0);
}

// In a child process whose address space may grow by 64 MiB only, a text of a
// million distinct words (some 300 MB as a table) runs out of memory: the load ends
// in std::bad_alloc, the half-built tables are destroyed and cleared cleanly, and
// a small text then loads exactly.
TEST_F(LoadTest, RunningOutOfMemoryWhileLoadingIsACleanBadAlloc) {
    if (!kAllocationFailureThrows) {
        GTEST_SKIP() << "allocation failure aborts under AddressSanitizer; run in a plain build";
    }
    // Both files are written before the fork, while memory is not yet limited.
    const TempFile many(TextOfWords(1'000'000));
    const TempFile small("the cat saw the");
    // The failures start at 10 and become 10, 11 and 12. The exit status is the only thing the
    // parent learns, since a gtest failure recorded in the child stays there.
    enum Outcome { kRecovered = 0, kLoadedWhole = 10, kOtherError, kWrongAfterwards };
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child leaves through _exit on every path. It must not return into the test runner, and
    // its copies of the temporary files must not run their destructors while the parent still owns
    // the files.
    if (child == 0) {
        // Returns the limit that held before, which is put back before the small text is loaded.
        const rlimit limit = LimitAddressSpaceGrowth(64 << 20);
        // Keeps this value if the load succeeds in spite of the limit, in which case the test has
        // shown nothing and must fail.
        int outcome = kLoadedWhole;
        const CLoadedText failed = CExploration::Load(many.Path(), EWordRule::Bytes, m_window);
        if (failed.exploration == nullptr && failed.failure == "out of memory") {
            outcome = kRecovered;
        } else if (failed.exploration == nullptr) {
            outcome = kOtherError;
        }
        ::setrlimit(RLIMIT_AS, &limit);
        if (outcome == kRecovered) {
            const bool loaded = LoadPath(small.Path());
            // "the cat saw the" has four words and three entries, and the first entry, "the",
            // counts 2. Any difference means that the failed load left something behind.
            const bool exact = loaded && Words().Total() == 4 && Words().Entries().size() == 3 &&
                               Words().Entries()[0]->Count() == 2 && Lines()[0].size() == 4;
            outcome = exact ? kRecovered : kWrongAfterwards;
        }
        ::_exit(outcome);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only if the child exited by itself; after a crash the
    // message gives the signal.
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), kRecovered);
}

TEST_F(LoadTest, AWordOfSeveralMegabytesIsOneWord) {
    const std::string giant(3 << 20, 'Q');
    ASSERT_TRUE(Load(giant + " tail"));
    ASSERT_EQ(Words().Entries().size(), 2u);
    EXPECT_EQ(Words().Entries()[0]->Text(), std::string(3 << 20, 'q'));
    // 3 << 20 is 3,145,728 letters, at 7 pixels each plus the gap: "tail" stands at x =
    // 22,020,101, which still fits an int.
    EXPECT_EQ(Lines()[0][1]->m_x, 7 * (3 << 20) + 5);
}

TEST_F(LoadTest, BinaryInputLoadsAsWordsOfWordBytesOnly) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 generator(3);
    std::string bytes(256 * 1024, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator());
    }
    ASSERT_TRUE(Load(bytes));
    std::int64_t occurrences = 0;
    for (const auto& entry : Words().Entries()) {
        occurrences += entry->Count();
        for (char byte : entry->Text()) {
            ASSERT_TRUE((byte >= 'a' && byte <= 'z') || byte == '\'' || byte == '-')
                << entry->Text();
        }
    }
    // Adding up the counts of the entries must give the total, so no occurrence is lost or counted
    // twice.
    EXPECT_EQ(occurrences, Words().Total());
    EXPECT_GT(occurrences, 0);
}

// The reading half runs on a thread of its own and touches no surface; the other half
// lays the first page out as a whole load does.
TEST_F(LoadTest, ReadOnAThreadThenShownHereIsTheLoadAndTellsItsProgress) {
    const std::string text = TextOfWords(200'000);
    const TempFile file(text);
    std::vector<std::uint64_t> reported;
    CBuiltCorpus read;
    // Joined at once, so the thread and the test never touch read or reported at the same time,
    // and neither needs a lock.
    std::thread([&] {
        read = CCorpus::Read(file.Path(), {},
                             {[&reported](std::uint64_t made) { reported.push_back(made); }, {}});
    }).join();
    ASSERT_NE(read.corpus, nullptr) << read.failure;
    EXPECT_EQ(m_window.extentCalls + m_window.ascentCalls, 0) << "nothing measured yet";
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    // In parts of the whole, told every so many bytes.
    EXPECT_LE(reported.back(), PROGRESS_END);
    // The last report may come up to REPORT_EVERY bytes before the end, so it must exceed that
    // share of PROGRESS_END but need not reach it.
    EXPECT_GT(reported.back(),
              PROGRESS_END * (text.size() - CCountingStream::REPORT_EVERY) / text.size());

    // Takes over what the thread read. Nothing has been measured until here; the first page is
    // laid out on this thread.
    const CLoadedText shown = CExploration::Shown(std::move(read), m_window);
    ASSERT_TRUE(LoadPath(file.Path()));
    ASSERT_NE(shown.exploration, nullptr);
    EXPECT_GT(m_window.extentCalls, 0);
    EXPECT_EQ(shown.exploration->Words().Total(), Words().Total());
    for (int i = 0; i < LINE_COUNT; ++i) {
        // Must hold before the inner loop, which uses one line's length to index both.
        ASSERT_EQ(shown.exploration->Lines()[i].size(), Lines()[i].size());
        for (std::size_t k = 0; k < Lines()[i].size(); ++k) {
            EXPECT_EQ(shown.exploration->Lines()[i][k]->m_pEntry->Text(),
                      Lines()[i][k]->m_pEntry->Text());
            EXPECT_EQ(shown.exploration->Lines()[i][k]->m_x, Lines()[i][k]->m_x);
        }
    }
}

TEST_F(LoadTest, AStopEndsTheReadingCancelledWithinSixtyFourKibibytes) {
    const std::string text = TextOfWords(300'000);
    const TempFile file(text);
    // A stop asked for in advance must let no report through, so last and stoppedAt both stay 0.
    // Otherwise the first report asks for it, in the middle of the reading.
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before);
        std::stop_source stop;
        if (before) {
            stop.request_stop();
        }
        std::uint64_t stoppedAt = 0;
        std::uint64_t last = 0;
        const CBuiltCorpus read = CCorpus::Read(file.Path(), {},
                                                {[&](std::uint64_t bytes) {
                                                     last = bytes;
                                                     // True only for the call that makes the request, so
                                                     // stoppedAt keeps the first report while last
                                                     // follows every one. A further report would set them
                                                     // apart.
                                                     if (stop.request_stop()) {
                                                         stoppedAt = bytes;
                                                     }
                                                 },
                                                 stop.get_token()});
        EXPECT_TRUE(read.cancelled);
        EXPECT_EQ(read.corpus, nullptr);
        // A cancelled read is not a failed one: there is no corpus, but no reason and no error
        // either.
        EXPECT_EQ(read.failure, "");
        EXPECT_EQ(read.error, nullptr);
        EXPECT_EQ(last, stoppedAt) << "no read after the stop";
    }
}

}  // namespace
