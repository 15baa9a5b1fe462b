// SPDX-License-Identifier: GPL-3.0-or-later
// The options that the window and the companion both take for how a text is read:
// each program's own parser accepts the same values and says the same of a wrong one.
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "explore/ReadOptionArgs.h"
#include "loader/TextEncoding.h"
#include "words/Options.h"

namespace {

// What a program's parser made of the arguments: the read options, or the message of
// its error.
struct Parsed {
    CReadOptions read;
    std::string error;
};

Parsed ParsedByWindow(const std::vector<std::string>& args) {
    const CCommandLine line = ParseCommandLine(args);
    return {line.read.options, line.error};
}

Parsed ParsedByCompanion(const std::vector<std::string>& args) {
    // The companion's --context is a walk's.
    std::vector<std::string_view> words = {"--walk", "1"};
    words.insert(words.end(), args.begin(), args.end());
    try {
        return {ParseOptions(words).m_read, ""};
    } catch (const std::exception& error) {
        return {{}, error.what()};
    }
}

TEST(SharedOptionsTest, BothProgramsReadTheSameValuesAndRefuseTheSameWithOneMessage) {
    const std::string unknown = "'; the known ones are: " + KnownEncodingList();
    struct Case {
        std::vector<std::string> args;
        CReadOptions read;
        std::string error;
    };
    // Made by a function, not braced in each row: GCC 12 at -O3 takes a braced row's
    // string for uninitialised.
    const auto read = [](EWordRule rule, const char* encoding, int context) {
        CReadOptions options;
        options.rule = rule;
        options.encoding = encoding;
        options.context = context;
        return options;
    };
    const CReadOptions none = read(EWordRule::Bytes, "", 1);
    CReadOptions whole = none;
    whole.whole = true;
    const std::vector<Case> cases = {
        {{}, none, ""},
        {{"--unicode"}, read(EWordRule::Unicode, "", 1), ""},
        // Any spelling of a known name; an encoding means Unicode letters.
        {{"--encoding", "windows1251"}, read(EWordRule::Unicode, "Windows-1251", 1), ""},
        {{"--encoding=shift-jis"}, read(EWordRule::Unicode, "Shift_JIS", 1), ""},
        {{"--encoding", "Big5", "--unicode"}, read(EWordRule::Unicode, "Big5", 1), ""},
        {{"--context", "3"}, read(EWordRule::Bytes, "", 3), ""},
        {{"--context=2", "--unicode"}, read(EWordRule::Unicode, "", 2), ""},
        {{"--context", "1", "--context", "2"}, read(EWordRule::Bytes, "", 2), ""},
        {{"--encoding", "EBCDIC"}, none, "unknown encoding 'EBCDIC" + unknown},
        {{"--encoding=latin1"}, none, "unknown encoding 'latin1" + unknown},
        {{"--encoding="}, none, "unknown encoding '" + unknown},
        {{"--encoding"}, none, "option '--encoding' needs the name of an encoding"},
        {{"--context", "5"}, none, "--context takes 1, 2 or 3"},
        {{"--context=0"}, none, "--context takes 1, 2 or 3"},
        {{"--context", "two"}, none, "--context takes 1, 2 or 3"},
        {{"--context=22"}, none, "--context takes 1, 2 or 3"},
        {{"--context", "-1"}, none, "--context takes 1, 2 or 3"},
        {{"--context="}, none, "--context takes 1, 2 or 3"},
        {{"--context"}, none, "option '--context' needs a number of words: 1, 2 or 3"},
        {{"--unicode=yes"}, none, "option '--unicode' takes no value"},
        {{"--whole"}, whole, ""},
        {{"--whole=yes"}, none, "option '--whole' takes no value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        for (const Parsed& parsed : {ParsedByWindow(c.args), ParsedByCompanion(c.args)}) {
            EXPECT_EQ(parsed.error, c.error);
            EXPECT_EQ(parsed.read.rule, c.read.rule);
            EXPECT_EQ(parsed.read.encoding, c.read.encoding);
            EXPECT_EQ(parsed.read.context, c.read.context);
            EXPECT_EQ(parsed.read.whole, c.read.whole);
        }
    }
}

// Line breaks and their indents as single spaces.
std::string Unwrapped(const std::string& text) {
    std::string unwrapped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            unwrapped += text[i];
            continue;
        }
        unwrapped += ' ';
        while (i + 1 < text.size() && text[i + 1] == ' ') {
            ++i;
        }
    }
    return unwrapped;
}

TEST(SharedOptionsTest, BothUsageTextsListTheKnownEncodingsInLinesOfEightyColumns) {
    for (const std::string& usage : {Usage(), UsageText()}) {
        EXPECT_NE(Unwrapped(usage).find("Unicode letters, with the text read in the encoding "
                                        "NAME: " +
                                        KnownEncodingList()),
                  std::string::npos)
            << usage;
        EXPECT_NE(usage.find("  --whole "), std::string::npos) << usage;
        std::size_t start = 0;
        for (std::size_t end; (end = usage.find('\n', start)) != std::string::npos;
             start = end + 1) {
            EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
        }
    }
}

}  // namespace
