// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's measures, run as the built program, on the twelve words worked by
// hand in the measures' own tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempFile.h"
#include "words/RunProgram.h"

namespace {

// Positions 0 to 11: a b a c b a d c a b d a.
constexpr std::string_view kTwelve = "A b a, c b a.\nD c a b d a";

// A run of the program and what it prints on standard output, or, for a failure
// (status 2), the cause it prints on standard error.
struct Case {
    // Arguments only; RunProgram puts the executable in front.
    std::vector<std::string> args;
    // For a failure this is the bare cause: ExpectRuns adds the program's name before it and the
    // newline after it.
    std::string printed;
};

// One status holds for the whole list, so successes and failures go in separate calls. The other
// stream must be empty: nothing on standard error after a success, no partial table on standard
// output after a failure. A program that ends without exiting normally has status -1 and matches
// neither.
void ExpectRuns(const std::vector<Case>& cases, int status) {
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ProgramRun run = RunProgram(c.args);
        EXPECT_EQ(run.status, status);
        EXPECT_EQ(run.out, status == 0 ? c.printed : "");
        EXPECT_EQ(run.err, status == 0 ? "" : "pelmarshuffle-words: " + c.printed + "\n");
    }
}

class MeasuresProgramTest : public ::testing::Test {
protected:
    // The second and third texts are the two halves of the first, so the worked positions serve
    // for all three. GoogleTest builds the fixture anew for each test, and with it the files.
    const TempFile m_twelve{kTwelve};
    const TempFile m_first{"a b a c b a"};
    const TempFile m_second{"d c a b d a"};
};

// The word a stands at 0, 2, 5, 8 and 11. Within two places of it lie nine positions, each counted
// once however many a's are near: 0 1 2 3 4 6 7 9 10. A word is thus expected count * 9 / 12
// times. For b that is 2.25 against 3 found: mi = log2(3 / 2.25) = 0.4150 and t = 0.75 / sqrt(3) =
// 0.4330. For a it is 3.75 against 2, so both are negative, yet its ll is the largest and puts it
// first unless --by says otherwise.
TEST_F(MeasuresProgramTest, EachMeasurePrintsItsTableAfterAHeader) {
    const std::string twelve = m_twelve.Path();
    // Of the pairs only "a b" (0 and 8) and "b a" (1 and 4) come twice; all the others, and every
    // three-word cluster, come once and stay out unless --min is 1. Over two files there is no "a
    // d", though the first ends in a and the second begins with d: clusters do not cross files.
    // Keyness carries a sign: d, 0 times in one text of six words and 2 in the other, gives 2 * 2
    // * ln 2 = 2.7726, negative when the target is the text that lacks it, and rows run from
    // highest to lowest.
    ExpectRuns(
        {
            {{"--collocates", "A", "--span", "2", twelve},
             "word\ttogether\tcount\tmi\tt\tll\n"
             "a\t2\t5\t-0.9069\t-1.2374\t6.7659\n"
             "b\t3\t3\t0.4150\t0.4330\t2.0388\n"
             "c\t2\t2\t0.4150\t0.3536\t1.2788\n"
             "d\t2\t2\t0.4150\t0.3536\t1.2788\n"},
            {{"--collocates", "a", "--span=2", "--by", "mi", twelve},
             "word\ttogether\tcount\tmi\tt\tll\n"
             "b\t3\t3\t0.4150\t0.4330\t2.0388\n"
             "c\t2\t2\t0.4150\t0.3536\t1.2788\n"
             "d\t2\t2\t0.4150\t0.3536\t1.2788\n"
             "a\t2\t5\t-0.9069\t-1.2374\t6.7659\n"},
            // Span 1: b alone is found three times.
            {{"--collocates", "a", "--by", "count", "--min", "3", "--span", "1", twelve},
             "word\ttogether\tcount\tmi\tt\tll\n"
             "b\t3\t3\t0.7776\t0.7217\t3.9353\n"},
            {{"--clusters", "2", twelve}, "cluster\tcount\na b\t2\nb a\t2\n"},
            {{"--clusters", "2", "--min", "1", "--with", "D", m_first.Path(), m_second.Path()},
             "cluster\tcount\nd c\t1\nb d\t1\nd a\t1\n"},
            {{"--clusters", "3", twelve}, "cluster\tcount\n"},
            {{"--keyness", "1", m_first.Path(), m_second.Path()},
             "word\ttarget\trest\tll\n"
             "b\t2\t1\t0.3398\n"
             "a\t3\t2\t0.2014\n"
             "c\t1\t1\t0.0000\n"
             "d\t0\t2\t-2.7726\n"},
            // With two files, the added texts are the second.
            {{"--keyness", "added", m_first.Path(), m_second.Path()},
             "word\ttarget\trest\tll\n"
             "d\t2\t0\t2.7726\n"
             "c\t1\t1\t0.0000\n"
             "a\t2\t3\t-0.2014\n"
             "b\t1\t2\t-0.3398\n"},
            {{"--list-texts", m_first.Path(), m_second.Path()},
             "number\tpath\twords\tdistinct\n1\t" + m_first.Path() + "\t6\t3\n2\t" +
                 m_second.Path() + "\t6\t4\n"},
        },
        0);
}

TEST_F(MeasuresProgramTest, CsvIsTheSameTableInRfc4180InAnyLocale) {
    // The rows of the first collocates case, with commas for tabs and each line, the last
    // included, ended by CR LF.
    const std::string csv =
        "word,together,count,mi,t,ll\r\n"
        "a,2,5,-0.9069,-1.2374,6.7659\r\n"
        "b,3,3,0.4150,0.4330,2.0388\r\n"
        "c,2,2,0.4150,0.3536,1.2788\r\n"
        "d,2,2,0.4150,0.3536,1.2788\r\n";
    EXPECT_EQ(RunProgram({"--csv", "--collocates", "a", "--span", "2", m_twelve.Path()}).out, csv);
    // A German locale would write decimal commas, were the numbers written through it.
    const ProgramRun german =
        RunScript("LC_ALL=de_DE.UTF-8 \"$1\" --collocates a --span 2 --csv " + m_twelve.Path());
    // The path is put into the script unquoted, so it has to be free of spaces and shell
    // characters.
    EXPECT_EQ(german.status, 0);
    EXPECT_EQ(german.out, csv);
}

TEST_F(MeasuresProgramTest, StopWordsComeFromAFileOrTheCommonestWords) {
    // The capital and the blank line are deliberate: B must stop b, and the empty line must stop
    // nothing.
    const TempFile stop("B\n\nc\n");
    // Stop words take away rows, not evidence: a and d keep the figures they have in the full
    // table, because b and c still count as positions around a.
    EXPECT_EQ(RunProgram({"--collocates", "a", "--span", "2", "--stop-words", stop.Path(),
                          m_twelve.Path()})
                  .out,
              "word\ttogether\tcount\tmi\tt\tll\n"
              "a\t2\t5\t-0.9069\t-1.2374\t6.7659\n"
              "d\t2\t2\t0.4150\t0.3536\t1.2788\n");
    // Both pairs that come twice, "a b" and "b a", hold the stopped b, so only the header is left.
    EXPECT_EQ(RunProgram({"--clusters", "2", "--stop-words", stop.Path(), m_twelve.Path()}).out,
              "cluster\tcount\n");
    EXPECT_EQ(
        RunProgram({"--keyness", "2", "--stop-words", stop.Path(), m_first.Path(), m_second.Path()})
            .out,
        "word\ttarget\trest\tll\nd\t2\t0\t2.7726\na\t2\t3\t-0.2014\n");
    // The twelve words have four distinct words, all among the commonest 50.
    EXPECT_EQ(
        RunProgram({"--keyness", "1", "--stop-words", "auto", m_first.Path(), m_second.Path()}).out,
        "word\ttarget\trest\tll\n");
}

TEST_F(MeasuresProgramTest, ContextsFindPhrasesWildcardsAndRegularExpressionsInEachOrder) {
    const std::string twelve = m_twelve.Path();
    ExpectRuns(
        {
            {{"--contexts", "\"B  A\"", "--width", "1", twelve},
             "page 1, line 1: a [b a] c\npage 1, line 1: c [b a] d\n"},
            // Ordered by the word after: a, a, b, c.
            {{"--contexts", "/[cd]/", "--sort", "R1", "--width", "1", twelve},
             "page 1, line 1: d [c] a\npage 1, line 1: b [d] a\npage 1, line 1: a [c] b\n"
             "page 1, line 1: a [d] c\n"},
            // Two places before: none, a, b, c, d.
            {{"--contexts", "A*", "--sort", "L2", "--width", "1", twelve},
             "page 1, line 1: [a] b\npage 1, line 1: b [a] c\npage 1, line 1: d [a]\n"
             "page 1, line 1: b [a] d\npage 1, line 1: c [a] b\n"},
            // Three before: none for the first three, then a, a and b; equal ones in text order.
            {{"--contexts", "?", "--sort", "L3", "--width", "0", m_first.Path()},
             "page 1, line 1: [a]\npage 1, line 1: [b]\npage 1, line 1: [a]\npage 1, line 1: [c]\n"
             "page 1, line 1: [a]\npage 1, line 1: [b]\n"},
            // Three after: none past the text's end first.
            {{"--contexts", "d", "--sort", "R3", twelve},
             "page 1, line 1: a c b a d c a b [d] a\n"
             "page 1, line 1: a b a c b a [d] c a b d a\n"},
        },
        0);
}

TEST_F(MeasuresProgramTest, EachErrorSaysWhatIsAllowed) {
    const std::string twelve = m_twelve.Path();
    // Shared by the two refusals below, which add the argument as typed and, for a regular
    // expression, the name of ICU's error.
    const std::string allowed =
        "--contexts needs a word, a \"phrase\" in double quotes, a wildcard (* any letters, ? "
        "one) or an ICU /regular expression/ between slashes, not ";
    // Ranges are tried just outside their ends: 0 and 11 for a span of 1 to 10, 1 and 6 for
    // clusters of 2 to 5. A keyness of 0 is wrong for any texts, while 3 is wrong only because two
    // files are given, so that message names the upper end. Words, phrases and patterns that match
    // nothing are errors as well, not empty tables.
    ExpectRuns(
        {
            {{"--collocates", "a", "--by", "mean", twelve},
             "--by needs mi, t, ll or count, not 'mean'"},
            {{"--collocates", "a", "--span", "0", twelve},
             "--span needs a whole number of words from 1 to 10, not '0'"},
            {{"--collocates", "a", "--span", "11", twelve},
             "--span needs a whole number of words from 1 to 10, not '11'"},
            {{"--collocates", "a", "--min", "0", twelve},
             "--min needs a whole number from 1, not '0'"},
            {{"--collocates", "two words", twelve}, "--collocates needs a word, not 'two words'"},
            {{"--collocates", "zebra", twelve},
             "the word 'zebra' does not occur in '" + twelve + "'"},
            {{"--clusters", "6", twelve},
             "--clusters needs a whole number of words from 2 to 5, not '6'"},
            {{"--clusters", "1", twelve},
             "--clusters needs a whole number of words from 2 to 5, not '1'"},
            {{"--clusters", "2", "--with", "zebra", twelve},
             "the word 'zebra' does not occur in '" + twelve + "'"},
            {{"--keyness", "0", twelve},
             "--keyness needs a text's number from 1, or added, not '0'"},
            {{"--keyness", "added", twelve}, "--keyness added needs two FILEs or more"},
            {{"--keyness", "3", m_first.Path(), m_second.Path()},
             "--keyness needs a text's number from 1 to 2 (see --list-texts), not 3"},
            {{"--contexts", "/a(/", twelve}, allowed + "'/a(/' (U_REGEX_MISMATCHED_PAREN)"},
            {{"--contexts", "\"...\"", twelve}, allowed + "'\"...\"'"},
            {{"--contexts", "a", "--sort", "L4", twelve},
             "--sort needs L1, L2, L3, R1, R2 or R3, not 'L4'"},
            {{"--contexts", "\"d d\"", twelve},
             "the phrase 'd d' does not occur in '" + twelve + "'"},
            {{"--contexts", "z*", twelve}, "no word of '" + twelve + "' matches 'z*'"},
            {{"--contexts", "/z+/", twelve}, "no word of '" + twelve + "' matches '/z+/'"},
            {{"--span", "3", twelve}, "--span needs --collocates"},
            {{"--by", "t", "--clusters", "2", twelve}, "--by needs --collocates"},
            {{"--min", "3", "--keyness", "1", twelve}, "--min needs --collocates or --clusters"},
            {{"--with", "a", "--collocates", "a", twelve}, "--with needs --clusters"},
            {{"--sort", "L1", "--collocates", "a", twelve}, "--sort needs --contexts"},
            {{"--stop-words", "auto", "--tsv", twelve},
             "--stop-words needs --collocates, --clusters or --keyness"},
            {{"--stop-words", "/nonexistent/stop.txt", "--clusters", "2", twelve},
             "cannot open '/nonexistent/stop.txt': No such file or directory"},
            {{"--tsv", "--collocates", "a", twelve},
             "one of --tsv, --pairs, --summary, --walk, --page, --contexts, --collocates, "
             "--clusters, --keyness and --list-texts at a time"},
            {{"--csv", "--contexts", "a", twelve},
             "--tsv, --pairs, --summary, --walk, --page, --contexts and --csv cannot be combined"},
        },
        2);
}

}  // namespace
