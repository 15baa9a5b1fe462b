// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/Options.h"

#include "model/WordTable.h"
#include "words/WordsError.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Lets a test pass a braced list. The views point at string literals, which outlive the call.
CWordsOptions Parse(std::vector<std::string_view> args) {
    return ParseOptions(args);
}

TEST(OptionsTest, ReadsEachOutputAndItsValues) {
    struct Case {
        std::vector<std::string_view> args;
        EWordsOutput output;
        std::string path;
        std::uint64_t walkLength;
        std::optional<std::string> from;
        // Optional because 0 is a valid seed and has to differ from none given.
        std::optional<std::uint32_t> seed = {};
        bool byCount = false;
    };
    // With no file named the path is Pelmar.txt. After "--" even "--tsv" is a path. Help and
    // version win over what follows them, so "--bogus" is not refused and the paths a and b are
    // not taken. The two long numbers are 2^64 - 1 and 2^32 - 1, the largest their fields hold.
    const Case cases[] = {
        {{}, EWordsOutput::Rows, "Pelmar.txt", 0, {}},
        {{"book.txt"}, EWordsOutput::Rows, "book.txt", 0, {}},
        {{"-"}, EWordsOutput::Rows, "-", 0, {}},
        {{"--tsv", "book.txt"}, EWordsOutput::Tsv, "book.txt", 0, {}},
        {{"book.txt", "--summary"}, EWordsOutput::Summary, "book.txt", 0, {}},
        {{"--walk", "12"}, EWordsOutput::Walk, "Pelmar.txt", 12, {}},
        {{"--from", "Don't", "--walk", "3", "b"}, EWordsOutput::Walk, "b", 3, "don't"},
        {{"--walk=18446744073709551615", "--from=THE"},
         EWordsOutput::Walk,
         "Pelmar.txt",
         18446744073709551615u,
         "the"},
        {{"--", "--tsv"}, EWordsOutput::Rows, "--tsv", 0, {}},
        {{"--version", "--bogus"}, EWordsOutput::Version, "Pelmar.txt", 0, {}},
        {{"--help", "a", "b"}, EWordsOutput::Help, "Pelmar.txt", 0, {}},
        {{"-h", "--bogus"}, EWordsOutput::Help, "Pelmar.txt", 0, {}},
        {{"--pairs", "b"}, EWordsOutput::Pairs, "b", 0, {}},
        {{"--by-count"}, EWordsOutput::Rows, "Pelmar.txt", 0, {}, {}, true},
        {{"--tsv", "--by-count"}, EWordsOutput::Tsv, "Pelmar.txt", 0, {}, {}, true},
        {{"--by-count", "--pairs"}, EWordsOutput::Pairs, "Pelmar.txt", 0, {}, {}, true},
        {{"--seed", "0", "--walk", "2"}, EWordsOutput::Walk, "Pelmar.txt", 2, {}, 0u},
        {{"--walk=2", "--seed=4294967295"}, EWordsOutput::Walk, "Pelmar.txt", 2, {}, 4294967295u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CWordsOptions options = Parse(c.args);
        EXPECT_EQ(options.m_output, c.output);
        EXPECT_EQ(options.m_paths, std::vector<std::string>{c.path});
        // No case sets a context, so this checks the default.
        EXPECT_EQ(options.m_read.context, 1);
        EXPECT_EQ(options.m_nWalkLength, c.walkLength);
        EXPECT_EQ(options.m_from, c.from);
        EXPECT_EQ(options.m_seed, c.seed);
        EXPECT_EQ(options.m_bByCount, c.byCount);
    }
}

TEST(OptionsTest, ReadsSeveralFilesInOrderAndTheWalksContext) {
    const CWordsOptions options =
        Parse({"a.txt", "--walk", "3", "-", "--context=3", "--", "-b.txt"});
    // A lone "-" keeps its place among the files, and "-b.txt" is a file only because it comes
    // after "--".
    EXPECT_EQ(options.m_paths, (std::vector<std::string>{"a.txt", "-", "-b.txt"}));
    EXPECT_EQ(options.m_read.context, 3);
    // The context may come before the walk it belongs to.
    EXPECT_EQ(Parse({"--context", "2", "--walk", "1"}).m_read.context, 2);
}

// More than a command line holds, so told here rather than by running the program.
TEST(OptionsTest, AsManyFilesAsAModelHoldsAreReadAndOneMoreIsRefused) {
    // One name repeated: files are counted as given, without merging equal ones, and none needs to
    // exist, as parsing opens nothing.
    std::vector<std::string_view> paths(CWordTable::MAX_TEXTS, "a.txt");
    EXPECT_EQ(Parse(paths).m_paths.size(), paths.size());
    paths.push_back("b.txt");
    // Caught by hand because the message matters too: it gives the limit and the number of files
    // given, here MAX_TEXTS + 1.
    try {
        Parse(paths);
        ADD_FAILURE() << "one file too many was taken";
    } catch (const CWordsError& error) {
        EXPECT_EQ(std::string(error.what()), "at most " + std::to_string(CWordTable::MAX_TEXTS) +
                                                 " FILEs make one model, not " +
                                                 std::to_string(paths.size()));
    }
}

TEST(OptionsTest, UnicodeLettersMakeTheWalksFirstWordAsTheTextsWords) {
    EXPECT_EQ(Parse({"book.txt"}).m_read.rule, EWordRule::Bytes);
    // --unicode comes after --from on purpose: the first word can be folded only once all
    // arguments are read.
    const CWordsOptions unicode = Parse({"--walk", "2", "--from", "ÉTÉ’S", "--unicode"});
    EXPECT_EQ(unicode.m_read.rule, EWordRule::Unicode);
    // Folding lowers É and also turns the curly apostrophe into a straight one, so that the word
    // matches the text's.
    EXPECT_EQ(unicode.m_from, "été's");
    // Under Bytes only the ASCII letters T and S are lowered; É and the curly apostrophe stay as
    // typed.
    EXPECT_EQ(Parse({"--walk", "2", "--from", "ÉTÉ’S"}).m_from, "ÉtÉ’s");
}

TEST(OptionsTest, AnEncodingIsKnownByAnySpellingOfItsNameAndTurnsUnicodeLettersOn) {
    const CWordsOptions options = Parse({"--encoding=shift-jis", "book.txt"});
    EXPECT_EQ(options.m_read.encoding, "Shift_JIS");
    // Turned on by the encoding alone, without --unicode.
    EXPECT_EQ(options.m_read.rule, EWordRule::Unicode);
    EXPECT_EQ(Parse({"--encoding", "UTF16LE"}).m_read.encoding, "UTF-16LE");
    EXPECT_EQ(Parse({"--unicode"}).m_read.encoding, "") << "none named: as the text tells";
}

}  // namespace
