// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordsProgram.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "explore/Exploration.h"
#include "loader/TextEncoding.h"
#include "model/ProbabilityRows.h"
#include "support/Books.h"
#include "support/Encoded.h"
#include "support/FakeWindow.h"
#include "support/GeneratedText.h"
#include "support/ModelGlobals.h"
#include "support/ReferenceModel.h"
#include "support/TempFile.h"
#include "words/LoadWords.h"
#include "words/RunProgram.h"

namespace {

using namespace std::string_literals;

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Read up to the 0x1A byte, the text has twelve words: the, cat, saw, the, dog, the, dog, saw,
// don't-care, cats, the, end. Seven are distinct. "ignored words" follows the 0x1A and must stay
// out of the counts. Many tests below hard-code numbers taken from this text, so a change here
// changes those too.
constexpr std::string_view kFixture =
    "The cat saw the dog.\r\nThe DOG saw don't-care cats;\r\nthe end\x1a ignored words";

// Each line gets its own newline, the last one too, as the program ends its rows; an empty list
// gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

class WordsProgramTest : public ModelTest {};

// The walk of length words from from through words, followed draw by draw.
std::string FollowWalk(const CWordTable& words, const std::string& from, int length,
                       CRandom random) {
    // The generator comes in by value, so the draws made here leave the caller's copy where it
    // was. A from that is not in the table yields a null entry, and the result is from alone.
    const CWordEntry* word = words.FindEntry(from);
    std::string walk = from;
    // The count starts at 1 because from is itself the first word of the walk: a length of 200
    // takes at most 199 draws. A word without a successor gives null, which ends the walk early.
    for (int printed = 1; printed < length && word != nullptr; ++printed) {
        word = word->NeighbourForDraw(LINK_SUCC, random.Next());
        if (word != nullptr) {
            walk += " " + word->GetText();
        }
    }
    return walk + "\n";
}

// A text of 300 short words in which x is followed by eleven others.
std::string WalkText() {
    std::string text;
    for (int i = 0; i < 300; ++i) {
        // The squares leave only the remainders 0, 1, 4, 9, 5 and 3 on division by 11, so x is
        // followed by wa, wb, we, wj, wf and wd. Remainder 0 comes up once in eleven steps and the
        // others twice, which gives the links unequal weights. Each w word has x as its one
        // successor, so about half the draws of a walk make a real choice.
        text += "w" + std::string(1, static_cast<char>('a' + i * i % 11)) + " x ";
    }
    return text;
}

TEST_F(WordsProgramTest, PrintsTheRowsTheWindowProgramLists) {
    // Words with apostrophes and hyphens, separators of every kind, and shares of
    // 10 % and more beside smaller ones; loaded here the way the window program loads it.
    std::string text(kFixture.substr(0, kFixture.find('\x1a')));
    // The fixture was cut before its 0x1A byte because reading stops there: words appended after
    // it would not count. Here "\tnow" joins only on each third round, so the word after abc123def
    // varies.
    for (int i = 0; i < 40; ++i) {
        text += " Rock-'n'-roll! e-mail -- caf\xe9s abc123def";
        text += i % 3 == 0 ? "\tnow" : "";
    }
    const TempFile file(text);
    CFakeWindow window;
    const CLoadedText loaded = CExploration::Load(file.Path(), EWordRule::Bytes, window);
    // A fatal check, since the next line dereferences the pointer; a failed load ends the test
    // here instead of crashing it.
    ASSERT_NE(loaded.exploration, nullptr);
    const CWordTable& words = loaded.exploration->Words();

    const ProgramRun run = RunProgram({file.Path()});
    EXPECT_EQ(run.status, 0);
    // The hint leaves the status at 0 and goes to standard error, apart from the rows. The file
    // holds the accented letter as the single byte E9, while the message shows it in UTF-8 as C3
    // A9.
    EXPECT_EQ(run.err, "pelmarshuffle-words: '" + file.Path() +
                           "': Words such as \u201Ccaf\xC3\xA9s\u201D are cut at their letters "
                           "beyond A to Z; --unicode reads it\n")
        << "a hint beside the rows";
    // The expected rows are built from a table loaded in this process, so the test compares the
    // command's output with what ProbabilityRows gives the same text, down to order and rounding.
    EXPECT_EQ(run.out, Lines(ProbabilityRows(words)));
}

TEST_F(WordsProgramTest, PrintsTsvAndSummary) {
    const TempFile file(kFixture);
    const ProgramRun tsv = RunProgram({"--tsv", file.Path()});
    EXPECT_EQ(tsv.status, 0);
    // Rows come in the order in which the words first occur, not by count: saw with 2 stands below
    // cat with 1. A share is the count over the 12 occurrences, so 4 gives 33.333333.
    EXPECT_EQ(tsv.out,
              "word\tcount\tshare\nthe\t4\t33.333333\ncat\t1\t8.333333\nsaw\t2\t16.666667\n"
              "dog\t2\t16.666667\ndon't-care\t1\t8.333333\ncats\t1\t8.333333\nend\t1\t8.333333\n");
    const ProgramRun summary = RunProgram({file.Path(), "--summary"});
    EXPECT_EQ(summary.status, 0);
    // Twelve words in a row make eleven neighbouring pairs; "the dog" occurs twice among them and
    // is counted once, which leaves 10. Here the option comes after the file name, so options must
    // be accepted in either place.
    EXPECT_EQ(summary.out, "occurrences 12\ndistinct 7\npairs 10\n");
}

TEST_F(WordsProgramTest, AProjectGutenbergBookIsCountedBetweenItsMarksUnlessWhole) {
    const TempFile book(
        "The Project Gutenberg eBook of Emma\r\n"
        "*** START OF THE PROJECT GUTENBERG EBOOK EMMA ***\r\n"
        "Emma Woodhouse, handsome, clever\r\n"
        "*** END OF THE PROJECT GUTENBERG EBOOK EMMA ***\r\n"
        "Section 1\r\n");
    // The empty rule is the default reading by bytes. Both rules must give the same figures, as
    // the book's words are plain ASCII.
    for (const std::vector<std::string>& rule : {std::vector<std::string>{}, {"--unicode"}}) {
        std::vector<std::string> args = rule;
        args.insert(args.end(), {"--summary", book.Path()});
        const ProgramRun between = RunProgram(args);
        EXPECT_EQ(between.status, 0);
        EXPECT_EQ(between.out, "occurrences 4\ndistinct 4\npairs 3\n");
        EXPECT_EQ(between.err, "") << "nothing is told of the cut";
        // The header's words, the marks' and the licence's too.
        args.push_back("--whole");
        // The lines hold 6, 7, 4, 7 and 1 words, which makes 25; the digit in "Section 1" is no
        // word. The walk over the cut also adds pairs such as "clever end", so a wrongly placed
        // cut shows in the pairs as well as in the words.
        EXPECT_EQ(RunProgram(args).out, "occurrences 25\ndistinct 12\npairs 16\n");
    }
}

TEST_F(WordsProgramTest, WalksWithTheProgramsFirstDraws) {
    const TempFile tiny(kFixture);
    // Without --from the walk starts at the text's first word. It was asked for 100 words but
    // stops at "end", the last word of the text, which has no successor.
    EXPECT_EQ(RunProgram({"--walk", "100", tiny.Path()}).out, "the cat saw the end\n");
    // The value may follow an equals sign, and the word given to --from is lower-cased before it
    // is looked up.
    EXPECT_EQ(RunProgram({"--walk=5", "--from", "DOG", tiny.Path()}).out, "dog the dog the end\n");

    // A longer walk, followed here draw by draw from a fresh generator.
    const TempFile longer(WalkText());
    CFakeWindow window;
    const CLoadedText loaded = CExploration::Load(longer.Path(), EWordRule::Bytes, window);
    ASSERT_NE(loaded.exploration, nullptr);
    const CWordTable& words = loaded.exploration->Words();
    const ProgramRun run = RunProgram({"--walk", "200", "--from", "x", longer.Path()});
    EXPECT_EQ(run.status, 0);
    // CRandom() here and the generator in the newly started program must begin in the same state
    // and be drawn from once per word. An extra draw anywhere before or during the program's walk
    // would shift the words that follow.
    EXPECT_EQ(run.out, FollowWalk(words, "x", 200, CRandom()));
}

TEST_F(WordsProgramTest, ASeedStartsTheGeneratorSoWalksRepeatPerSeedAndDifferBetweenThem) {
    const TempFile file(WalkText());
    CFakeWindow window;
    const CLoadedText loaded = CExploration::Load(file.Path(), EWordRule::Bytes, window);
    ASSERT_NE(loaded.exploration, nullptr);
    const CWordTable& words = loaded.exploration->Words();
    const auto walk = [&](const std::string& seed) {
        // Each call starts a new process, so no generator state passes from one walk to the next
        // and equal seeds can be compared.
        return RunProgram({"--walk", "60", "--from", "x", "--seed", seed, file.Path()}).out;
    };
    // 0 and 4294967295 are the two ends of the range that --seed accepts; the last would not fit a
    // signed 32-bit number.
    for (const std::uint32_t seed : {0u, 1u, 2u, 12345u, 4294967295u}) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(walk(std::to_string(seed)), FollowWalk(words, "x", 60, CRandom(seed)));
    }
    EXPECT_EQ(walk("7"), walk("7"));
    EXPECT_NE(walk("7"), walk("8"));
    // This ties the default to a number: a walk without --seed equals the walk for seed 1.
    EXPECT_EQ(walk("1"), RunProgram({"--walk", "60", "--from", "x", file.Path()}).out)
        << "without a seed the walk starts where the process's generator does";
}

TEST_F(WordsProgramTest, PairsAreTheModelsSuccessorLinks) {
    // Words of skewed frequency, so that links repeat and counts differ.
    std::vector<std::string> sequence;
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        // The operators apply from left to right: the square modulo 97, then that modulo 1 + i %
        // 13. For i = 20 this is 400 % 97 = 12, then 12 % 8 = 4, so NthWord(4). The index stays
        // below 13, and small ones are far more frequent because the second divisor is often
        // small.
        sequence.push_back(NthWord(i * i % 97 % (1 + i % 13)));
        // Each ninth word is followed by a comma and a line break instead of a space. The
        // reference gets the bare sequence, so the program must pair words across such separators
        // too.
        text += sequence.back() + (i % 9 == 8 ? ",\n" : " ");
    }
    const ReferenceModel model(sequence);
    std::vector<std::pair<std::string, int>> pairs;  // "word\tnext\t", count
    for (const std::string& word : model.order) {
        // The rows follow model.order and, within a word, the order of its successor links.
        // Comparing whole outputs therefore checks the order of the rows as well as their counts.
        for (const auto& [next, count] : model.entries.at(word).links[LINK_SUCC]) {
            pairs.emplace_back(word + '\t' + next + '\t', count);
        }
    }
    // The lambda holds pairs by reference, so the same call gives the rows in model order before
    // the sort below and in count order after it. Each key already ends in a tab, and only the
    // count is added.
    const auto tsv = [&] {
        std::string lines = "word\tnext\tcount\n";
        for (const auto& [words, count] : pairs) {
            lines += words + std::to_string(count) + '\n';
        }
        return lines;
    };
    const TempFile file(text);
    const ProgramRun run = RunProgram({"--pairs", file.Path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, tsv());

    // The sort must be stable: pairs of equal count keep their earlier order, and the program is
    // held to the same order for ties. A plain std::sort could shuffle them and make the test fail
    // at random.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    EXPECT_EQ(RunProgram({"--pairs", "--by-count", file.Path()}).out, tsv());
}

TEST_F(WordsProgramTest, ReadsNamedPipesDeviceNamesAndProcessSubstitutionsToTheirEnd) {
    const TempFile file(kFixture);
    const std::string summary = "occurrences 12\ndistinct 7\npairs 10\n";
    // The same file read by its plain name sets the standard; if that already differs, the
    // comparisons below would say nothing about pipes.
    ASSERT_EQ(RunProgram({"--summary", file.Path()}).out, summary);

    EXPECT_EQ(RunProgram({"--summary", "/dev/stdin"}, std::string(kFixture)).out, summary);
    // Inside a script "$1" stands for the program. The <( ) form needs a shell that knows process
    // substitution; it hands the program a name whose contents come from a pipe and have no size
    // known beforehand.
    EXPECT_EQ(RunScript("\"$1\" --summary <(cat " + file.Path() + ")").out, summary);
    // An empty input is no error: the status is 0 and the counts are zero.
    const ProgramRun empty = RunProgram({"--summary", "/dev/null"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "occurrences 0\ndistinct 0\npairs 0\n");

    // A named pipe whose writer pauses between two pieces: the reader waits for both.
    const std::string fifo = file.Path() + ".fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The first 20 bytes are "The cat saw the dog." and the rest follows after 0.3 seconds. A
    // reader that took a short read for the end would report 5 words instead of 12. The writer
    // runs in the background because opening a pipe waits for the other end, and the program's
    // status is saved before wait replaces it.
    const ProgramRun piped = RunScript("{ head -c 20 " + file.Path() + "; sleep 0.3; tail -c +21 " +
                                       file.Path() + "; } > " + fifo + " & \"$1\" --summary " +
                                       fifo + "; status=$?; wait; exit $status");
    // The pipe is a file of its own beside the TempFile, so it is removed here. The checks come
    // after the removal, which therefore happens whether they pass or not.
    std::filesystem::remove(fifo);
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(piped.out, summary);
}

TEST_F(WordsProgramTest, AFailedWriteIsAnError) {
    const TempFile file(kFixture);
    for (const std::string& args : std::vector<std::string>{
             "--help", "-h", "--version", "--pairs " + file.Path(), "--walk 3 " + file.Path()}) {
        SCOPED_TRACE(args);
        // Linux fails writes to /dev/full as if the disk were full. Short output can sit in a
        // buffer, so the failure may appear only when that is flushed; the program must look at
        // the result of the flush before it reports success. The arguments are pasted unquoted, so
        // that the shell splits them at the spaces.
        const ProgramRun run = RunScript("\"$1\" " + args + " > /dev/full");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "pelmarshuffle-words: cannot write to standard output\n");
    }
}

TEST_F(WordsProgramTest, ReadsStandardInputAndTheDefaultFile) {
    const TempFile file(kFixture);
    const std::string rows = RunProgram({file.Path()}).out;
    // Stops the test unless real rows came back; otherwise two empty outputs would compare as
    // equal below.
    ASSERT_THAT(rows, StartsWith("16.6667 - dog  (2)\n"));
    EXPECT_EQ(RunProgram({"-"}, std::string(kFixture)).out, rows);
    EXPECT_EQ(RunProgram({"--summary", "-"}, "").out, "occurrences 0\ndistinct 0\npairs 0\n");

    const std::filesystem::path dir = file.Path() + ".d";
    std::filesystem::create_directory(dir);
    std::filesystem::copy_file(file.Path(), dir / "Pelmar.txt");
    // With no arguments the program reads Pelmar.txt in its working directory, which is the last
    // argument here. The directory is made for this test, so no other file of that name can be
    // picked up.
    EXPECT_EQ(RunProgram({}, {}, false, dir.string()).out, rows);
    std::filesystem::remove_all(dir);
}

TEST_F(WordsProgramTest, UnicodeLettersCountWordsOfAnyScript) {
    const TempFile russian("Привет, мир! ПРИВЕТ — don’t Don't");
    const ProgramRun tsv = RunProgram({"--unicode", "--tsv", russian.Path()});
    EXPECT_EQ(tsv.status, 0);
    // The typographic apostrophe is turned into the plain one, so both spellings count as don't.
    // With the two cases of the first word that makes 2 of 5 twice, or 40 %.
    EXPECT_EQ(tsv.out,
              "word\tcount\tshare\nпривет\t2\t40.000000\nмир\t1\t20.000000\n"
              "don't\t2\t40.000000\n");
    // The start word is lower-cased beyond A to Z as well. Its only successor is the first word of
    // the text; from there the draw chooses between going back and going on to don't.
    EXPECT_EQ(RunProgram({"--unicode", "--walk", "3", "--from", "МИР", russian.Path()}).out,
              "мир привет don't\n");
}

TEST_F(WordsProgramTest, UnicodeLettersReadATextThatIsNotUtf8AsWindows1252AndSaySo) {
    // The a is written as \x61 because a hexadecimal escape takes in as many hex digits as follow:
    // \xE9a would be read as one number too large for a char.
    const TempFile french("l'\xE9t\xE9 dernier, l'oc\xE9\x61n");
    const ProgramRun run = RunProgram({"--unicode", "--tsv", french.Path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "word\tcount\tshare\nl'été\t1\t33.333333\ndernier\t1\t33.333333\n"
              "l'océan\t1\t33.333333\n");
    EXPECT_EQ(run.err, "pelmarshuffle-words: '" + french.Path() +
                           "': Read as Windows-1252: the text is not UTF-8. --encoding "
                           "chooses another.\n");
    // The temporary file lives until the end of the full expression, so it still exists while the
    // program reads it.
    EXPECT_EQ(RunProgram({"--unicode", TempFile("l'\xC3\xA9t\xC3\xA9").Path()}).err, "");
    // The s suffix makes a std::string of the literal's full length; a plain C string would end at
    // the first NUL. The text opens with the UTF-16 byte order mark FF FE, so its encoding is
    // recognised and there is nothing to tell.
    EXPECT_EQ(RunProgram({"--unicode", "--summary", TempFile("\xFF\xFEH\0i\0"s).Path()}).err, "");
}

TEST_F(WordsProgramTest, AnEncodingNamedReadsTheTextInItUnderUnicodeLetters) {
    const TempFile koi8(Encoded("Привет, мир! Привет", "KOI8-R"));
    // --encoding is enough by itself to count by Unicode letters; no --unicode is given here, yet
    // the Cyrillic words come out whole.
    const ProgramRun run = RunProgram({"--encoding", "koi8-r", "--tsv", koi8.Path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "word\tcount\tshare\nпривет\t2\t66.666667\nмир\t1\t33.333333\n");
    EXPECT_EQ(run.err, "") << "read as asked: no word of Windows-1252";
    // The same bytes without a named encoding are not valid UTF-8, so the program falls back and
    // says so. This shows that the silence above comes from the option.
    EXPECT_THAT(RunProgram({"--unicode", "--tsv", koi8.Path()}).err,
                HasSubstr("Read as Windows-1252"));
}

TEST_F(WordsProgramTest, TheByteRuleHintsAtUnicodeLettersWhereItMisreadsAText) {
    const TempFile utf16("\xFF\xFEH\0i\0 \0t\0h\0e\0r\0e\0"s);
    const ProgramRun run = RunProgram({"--summary", utf16.Path()});
    EXPECT_EQ(run.status, 0);
    // Each NUL byte separates words, so "Hi there" falls apart into h, i, t, h, e, r, e: seven
    // words, five of them distinct, with six different pairs.
    EXPECT_EQ(run.out, "occurrences 7\ndistinct 5\npairs 6\n") << "the words stay as they were";
    EXPECT_EQ(run.err, "pelmarshuffle-words: '" + utf16.Path() +
                           "': The text is UTF-16; --unicode reads it\n");
    // No rule reads a file that is no text: it is told so, with no advice, under both.
    const TempFile binary("ELF\x01\x00\x00 binary"s);
    // The NUL bytes come without a byte order mark, so unlike the UTF-16 text above this is not
    // taken for text in either mode.
    for (const bool unicode : {false, true}) {
        EXPECT_EQ(RunProgram(unicode ? std::vector<std::string>{"--unicode", binary.Path()}
                                     : std::vector<std::string>{binary.Path()})
                      .err,
                  "pelmarshuffle-words: '" + binary.Path() +
                      "': This is not a text: it holds NUL bytes\n");
    }
    EXPECT_EQ(RunProgram({TempFile("plain English words").Path()}).err, "");
}

TEST_F(WordsProgramTest, ATextWithoutWordsOfAToZHintsAtUnicodeLetters) {
    const TempFile russian("Привет, мир!");
    // In UTF-8 the Cyrillic letters consist of bytes above 7F, none of them an ASCII letter, so
    // the byte rule finds no word. The status stays 0, since the hint is advice and not an error.
    const ProgramRun bytes = RunProgram({"--summary", russian.Path()});
    EXPECT_EQ(bytes.status, 0);
    EXPECT_EQ(bytes.out, "occurrences 0\ndistinct 0\npairs 0\n");
    EXPECT_EQ(bytes.err, "pelmarshuffle-words: '" + russian.Path() +
                             "' has no words of the letters A to Z; --unicode reads its other "
                             "letters as words\n");
    // No hint where Unicode letters find nothing either, or the text cannot be read again.
    EXPECT_EQ(RunProgram({TempFile("12 — « » …").Path()}).err, "");
    EXPECT_EQ(RunProgram({"-"}, "Привет, мир!").err, "");
    EXPECT_EQ(RunProgram({"--unicode", TempFile("12 — « » …").Path()}).err, "");
}

TEST_F(WordsProgramTest, HelpAndVersionGoToStandardOutput) {
    const ProgramRun help = RunProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, StartsWith("Usage: pelmarshuffle-words "));
    EXPECT_EQ(help.err, "");
    const ProgramRun version = RunProgram({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "pelmarshuffle-words 1.0\n");
}

TEST_F(WordsProgramTest, EachErrorIsOneLineWithStatusTwoAndNoOutput) {
    const TempFile text(kFixture);
    const TempFile empty("");
    const std::string dir = std::filesystem::temp_directory_path().string();
    struct Case {
        std::vector<std::string> args;
        // Holds only the middle of the message; the loop below adds the program's name in front
        // and the newline behind.
        std::string err;
    };
    // Several cases give no file, so faulty options must be reported before the default file is
    // tried. A value may begin with a dash: in "--walk -3" the -3 is the value, not an option. The
    // long number exceeds 64 bits and 4294967296 is one above the largest seed; both must be
    // refused, not wrapped. Words not found are quoted in lower case, and with several files the
    // message names them in order.
    const Case cases[] = {
        {{"/nonexistent/book.txt"},
         "cannot open '/nonexistent/book.txt': No such file or directory"},
        {{dir}, "cannot open '" + dir + "': Is a directory"},
        // The program's own memory file: regular, and unreadable where nothing is mapped.
        {{"/proc/self/mem"}, "cannot read '/proc/self/mem': Input/output error"},
        {{"--bogus", text.Path()}, "unknown option '--bogus' (see --help)"},
        {{"-x"}, "unknown option '-x' (see --help)"},
        {{"--tsv=yes"}, "option '--tsv' takes no value"},
        {{"--walk"}, "option '--walk' needs a value"},
        {{"--walk", "0", text.Path()}, "--walk needs a positive whole number of words, not '0'"},
        {{"--walk", "-3"}, "--walk needs a positive whole number of words, not '-3'"},
        {{"--walk=2x"}, "--walk needs a positive whole number of words, not '2x'"},
        {{"--walk", "99999999999999999999"},
         "--walk needs a positive whole number of words, not '99999999999999999999'"},
        {{"--from", "the", text.Path()}, "--from needs --walk"},
        {{"--tsv", "--summary"},
         "--tsv, --pairs, --summary, --walk, --page, --contexts and --csv cannot be combined"},
        {{"--pairs", "--tsv"},
         "--tsv, --pairs, --summary, --walk, --page, --contexts and --csv cannot be combined"},
        {{"--seed", "5", text.Path()}, "--seed needs --walk"},
        {{"--walk", "3", "--seed", "4294967296"},
         "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--walk", "3", "--seed=-1"},
         "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--walk", "3", "--seed", "0x10"},
         "--seed needs a whole number from 0 to 4294967295, not '0x10'"},
        {{"--seed"}, "option '--seed' needs a value"},
        {{"--by-count", "--summary", text.Path()},
         "--by-count orders the rows, --tsv or --pairs, not --summary, --walk, --page, "
         "--contexts or --csv"},
        {{"--walk", "2", "--by-count", text.Path()},
         "--by-count orders the rows, --tsv or --pairs, not --summary, --walk, --page, "
         "--contexts or --csv"},
        {{text.Path(), "-", "-"}, "standard input (-) can be given only once"},
        {{text.Path(), "/nonexistent/book.txt"},
         "cannot open '/nonexistent/book.txt': No such file or directory"},
        {{"--walk", "3", "--context", "0"}, "--context takes 1, 2 or 3"},
        {{"--walk", "3", "--context=4"}, "--context takes 1, 2 or 3"},
        {{"--context", "2", text.Path()}, "--context needs --walk"},
        {{"--tsv", "--context", "2", text.Path()}, "--context needs --walk"},
        {{"--walk", "3", "--from", "zebra", text.Path(), empty.Path()},
         "the word 'zebra' does not occur in '" + text.Path() + "' and '" + empty.Path() + "'"},
        {{"--walk", "3", "--from", "Zebra", text.Path()},
         "the word 'zebra' does not occur in '" + text.Path() + "'"},
        {{"--walk", "3", empty.Path()}, "'" + empty.Path() + "' holds no words to walk"},
        {{"--page", "0"}, "--page needs a page number from 1, not '0'"},
        {{"--page", "2", text.Path()}, "'" + text.Path() + "' has 1 page, not 2"},
        {{"--csv", "--page", "1"},
         "--tsv, --pairs, --summary, --walk, --page, --contexts and --csv cannot be combined"},
        {{"--width", "3", text.Path()}, "--width needs --contexts"},
        {{"--contexts", "the", "--width", "x"}, "--width needs a whole number of words, not 'x'"},
        {{"--contexts", "Zebra", text.Path()},
         "the word 'zebra' does not occur in '" + text.Path() + "'"},
        {{"--encoding", "latin1", text.Path()},
         "unknown encoding 'latin1'; the known ones are: " + KnownEncodingList()},
        // The WORD of --contexts left out: the FILE's name cannot be a word.
        {{"--contexts", "Pelmar.txt"}, "--contexts needs a word, not 'Pelmar.txt'"},
        {{"--contexts", text.Path()}, "--contexts needs a word, not '" + text.Path() + "'"},
        {{"--contexts", ""}, "--contexts needs a word, not ''"},
        {{"--contexts", "two words", text.Path()}, "--contexts needs a word, not 'two words'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ProgramRun run = RunProgram(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Comparing the whole text, not a part of it, is what proves that the error is a single
        // line with no hint or usage text around it.
        EXPECT_EQ(run.err, "pelmarshuffle-words: " + c.err + "\n");
    }
}

TEST_F(WordsProgramTest, AnUnreadableFileNamesTheCause) {
    const TempFile file("words");
    ::chmod(file.Path().c_str(), 0);
    // std::system returns only a status, so the two streams are redirected into files and read
    // back afterwards.
    const TempFile out(""), err("");
    // Root reads every file: as root the program runs without the capabilities that
    // let it, so the file's mode holds for it as for anyone else.
    const std::string command =
        std::string(::geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search "
                                     : "") +
        PELMAR_WORDS_PROGRAM + " " + file.Path() + " >" + out.Path() + " 2>" + err.Path();
    // The result is a wait status, not the exit code. WEXITSTATUS has a meaning only if WIFEXITED
    // holds, hence the fatal check first.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(ReadFileBytes(out.Path()), "");
    EXPECT_EQ(ReadFileBytes(err.Path()),
              "pelmarshuffle-words: cannot open '" + file.Path() + "': Permission denied\n");
}

TEST_F(WordsProgramTest, ShowsProgressOnlyOnATerminalAndOnlyForALargeFile) {
    std::string large;
    // Grows in steps of five bytes until it is just over the limit, so the file is barely large
    // enough to show progress.
    while (large.size() <= PROGRESS_FROM_BYTES) {
        large += "word ";
    }
    const TempFile file(large);
    // Each "word " takes five bytes, so the size divided by 5 is the number of occurrences, and
    // the only word has the full 100 %.
    const std::string row = "100.0000 - word  (" + std::to_string(large.size() / 5) + ")\n";

    // The third argument makes the program see a terminal. The rows on standard output must be the
    // same with and without progress.
    const ProgramRun terminal = RunProgram({file.Path()}, {}, true);
    EXPECT_EQ(terminal.status, 0);
    EXPECT_EQ(terminal.out, row);
    EXPECT_THAT(terminal.err, StartsWith("\rReading " + file.Path() + ": 0.3 of 4.0 MB (6%)"));
    EXPECT_THAT(terminal.err, HasSubstr("\rReading " + file.Path() + ": 3.9 of 4.0 MB (98%)"));
    // The carriage return goes back to the start of the line and the escape sequence erases to its
    // end, so no progress text is left behind when the reading is done.
    EXPECT_THAT(terminal.err, EndsWith("\r\033[K"));

    const ProgramRun redirected = RunProgram({file.Path()});
    EXPECT_EQ(redirected.out, row);
    EXPECT_EQ(redirected.err, "");

    const TempFile small("word word");
    EXPECT_EQ(RunProgram({small.Path()}, {}, true).err, "");
}

// Fails every write with the given exception, as an allocation or the model might.
template <class Exception>
class ThrowingBuffer : public std::streambuf {
protected:
    // The buffer sets up no put area, so a single character goes through overflow and a string
    // through xsputn. Both throw, whichever way the program writes. The exception type must be
    // constructible from a C string.
    int_type overflow(int_type) override { throw Exception("too many"); }
    std::streamsize xsputn(const char*, std::streamsize) override { throw Exception("too many"); }
};

TEST_F(WordsProgramTest, OutOfMemoryAndOtherFailuresBecomeOneLine) {
    // WordsMain is called in this process because only so can it be given a stream that throws.
    // The arguments are the options alone, without a program name in front.
    const std::vector<std::string_view> args{"--version"};
    std::ostringstream err;
    {
        ThrowingBuffer<std::length_error> buffer;
        std::ostream out(&buffer);
        // Output operators catch what the buffer throws and set badbit. Only with badbit in the
        // exception mask is the original exception thrown on to the caller; without this line
        // WordsMain would see a failed stream, not the exception under test.
        out.exceptions(std::ios::badbit);
        EXPECT_EQ(WordsMain(args, out, err, false), 2);
        EXPECT_EQ(err.str(), "pelmarshuffle-words: too many\n");
    }
    // err is shared by both halves, so it is emptied; otherwise the first message would stand
    // before the second.
    err.str("");
    // std::bad_alloc has no constructor that takes a text, which ThrowingBuffer needs, so this
    // type adds one and ignores it. As a derived type it is still caught as std::bad_alloc, and
    // the message is then the fixed "out of memory" instead of "too many".
    struct NoMemory : std::bad_alloc {
        explicit NoMemory(const char*) {}
    };
    ThrowingBuffer<NoMemory> buffer;
    std::ostream out(&buffer);
    out.exceptions(std::ios::badbit);
    EXPECT_EQ(WordsMain(args, out, err, false), 2);
    EXPECT_EQ(err.str(), "pelmarshuffle-words: out of memory\n");
}

}  // namespace

namespace {

// The byte rule's words of text, plainly: runs of letters, apostrophes and hyphens.
std::vector<std::string> PlainWords(std::string_view text) {
    // The last entry is the word being built, and it alone may be empty. For "a, b." the list goes
    // from one empty entry to a, then a and an empty one, then a and b with an empty one behind,
    // which is dropped at the end.
    std::vector<std::string> words(1);
    for (const char c : text) {
        if (c == '\x1a') {
            break;
        }
        // The cast matters because a char may be negative for bytes above 7F, and std::isalpha is
        // undefined for negative values other than EOF.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'' || c == '-') {
            // A new entry is opened only after a word that has letters, so a run of separators
            // such as a comma and a line break does not leave empty words between.
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

std::string JoinWords(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string text;
    // The range excludes to, and the space goes in front of each word but the first. With from
    // equal to to the result is empty, which the contexts below use at the edges of the text.
    for (std::size_t i = from; i < to; ++i) {
        text += (i > from ? " " : "") + words[i];
    }
    return text;
}

TEST_F(WordsProgramTest, PagesAndContextsAreTheTextsOwnWords) {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        // Needle stands at 5, 102, 199 and so on up to 975, eleven times in all. Its capital
        // checks that pages and contexts show the words in lower case.
        text += (i % 97 == 5 ? std::string("Needle") : NthWord(i % 50)) + (i % 9 ? " " : ",\n");
    }
    const TempFile file(text);
    const std::vector<std::string> words = PlainWords(text);
    // The expected pages and contexts below are worked out from this list, so its length is
    // checked first: one word for each round of the loop.
    ASSERT_EQ(words.size(), 1000u);
    for (const int page : {1, 2, 3}) {
        std::string expected;
        // A page holds 440 words in lines of 20, which makes 22 lines; line is the index of the
        // first word in its line. Page 3 begins at word 880 and has only 6 lines, because min cuts
        // the range at 1000.
        for (std::size_t line = (page - 1) * 440u; line < std::min<std::size_t>(1000, page * 440u);
             line += 20) {
            expected += JoinWords(words, line, std::min<std::size_t>(1000, line + 20)) + "\n";
        }
        EXPECT_EQ(RunProgram({"--page", std::to_string(page), file.Path()}).out, expected);
    }
    for (const std::size_t width : {0u, 3u, 8u}) {
        std::string expected;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] != "needle") {
                continue;
            }
            // The width is limited to i because these numbers are unsigned: 5 - 8 would wrap round
            // to a huge index. The first needle, at 5, has only words 0 to 4 before it even at
            // width 8.
            const std::string before = JoinWords(words, i - std::min(i, width), i);
            const std::string after =
                JoinWords(words, i + 1, std::min(words.size(), i + 1 + width));
            expected += "page " + std::to_string(i / 440 + 1) + ", line " +
                        std::to_string(i % 440 / 20 + 1) + ": " + before +
                        (before.empty() ? "" : " ") + "[needle]" + (after.empty() ? "" : " ") +
                        after + "\n";
        }
        // Width 8 is asked for by leaving --width out, so this case pins the default. It also
        // gives the word in capitals, which must find the same places.
        const std::vector<std::string> args =
            width == 8 ? std::vector<std::string>{"--contexts", "NEEDLE", file.Path()}
                       : std::vector<std::string>{"--contexts", "needle", "--width",
                                                  std::to_string(width), file.Path()};
        EXPECT_EQ(RunProgram(args).out, expected) << width;
    }
}

TEST_F(WordsProgramTest, CsvListsTheWordTableLargestCountFirst) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> options;
        std::string csv;
    };
    // Before and After count distinct neighbours, not occurrences. In "b a b c b a" the word b
    // follows a and c and is followed by a twice and by c once, hence 2 and 2. Lines end in CR LF.
    // A word with a comma or a quotation mark is put in quotation marks, and a mark inside it is
    // doubled.
    const Case cases[] = {
        {"equal counts in first-seen order",
         "b a b c b a",
         {},
         "Word,Count,Share (%),Before,After\r\n"
         "b,3,50.0000,2,2\r\n"
         "a,2,33.3333,1,1\r\n"
         "c,1,16.6667,1,1\r\n"},
        // "a" had one word before it and two after; "d" none after.
        {"before and after apart",
         "a b c a d",
         {},
         "Word,Count,Share (%),Before,After\r\n"
         "a,2,40.0000,1,2\r\n"
         "b,1,20.0000,1,1\r\n"
         "c,1,20.0000,1,1\r\n"
         "d,1,20.0000,1,0\r\n"},
        // Under Unicode letters a comma between digits within letters and a quotation
        // mark between Hebrew letters stay inside their words; no word holds a line
        // break.
        {"quoted words",
         "ab1,5cd צה\"ל ab1,5cd",
         {"--unicode"},
         "Word,Count,Share (%),Before,After\r\n"
         "\"ab1,5cd\",2,66.6667,1,1\r\n"
         "\"צה\"\"ל\",1,33.3333,1,1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFile file(c.text);
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"--csv", file.Path()});
        const ProgramRun run = RunProgram(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.csv);
    }
}

// Texts of letter words from a vocabulary of vocabulary, length words each: "a b c" as
// the file's bytes, and the words as the byte rule reads them.
std::vector<std::vector<std::string>> LetterTexts(std::uint32_t seed, int count, int vocabulary,
                                                  int length) {
    std::mt19937 generator(seed);
    // The standard fixes the numbers of std::mt19937 but not how this distribution maps them, so
    // the texts may differ between standard libraries. The tests can bear that because they work
    // out the expected output from the same texts.
    std::uniform_int_distribution<int> pick(0, vocabulary - 1);
    std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(count));
    for (std::vector<std::string>& words : texts) {
        for (int i = 0; i < length; ++i) {
            words.push_back(NthWord(pick(generator)));
        }
    }
    return texts;
}

std::string JoinedWords(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

// The walk of length words through texts after contexts of up to context words, drawn
// from a generator started from seed as the reference model weighs them. fallbacks
// counts the draws that fell back from the longest context the walk had.
std::string ReferenceWalk(const std::vector<std::vector<std::string>>& texts, std::size_t context,
                          std::uint32_t seed, std::size_t length, int& fallbacks) {
    const ReferenceModel model(texts);
    std::vector<ReferenceContexts> contexts;
    // contexts[n - 2] holds the sequences of n words. Single words are left to model, so a context
    // of 1 leaves this list empty.
    for (std::size_t n = 2; n <= context; ++n) {
        contexts.emplace_back(n, texts);
    }
    CRandom random(seed);
    // The walk begins with the first word of the first text, so there must be at least one text
    // and it must not be empty.
    std::vector<std::string> walk = {texts.front().front()};
    while (walk.size() < length) {
        // One number is drawn for each word and used again for the shorter contexts. Drawing anew
        // on a fallback would put this walk out of step with the program's for the rest of its
        // length.
        const int draw = random.Next();
        const std::string* next = nullptr;
        bool drawn = false;
        // A walk of one word has no pair to look up yet; starting from the smaller of the two
        // lengths keeps that from counting as a fallback. The longest context is tried first.
        for (std::size_t n = std::min(context, walk.size()); n >= 2 && !drawn; --n) {
            const ReferenceContexts::Sequence last(walk.end() - static_cast<std::ptrdiff_t>(n),
                                                   walk.end());
            const auto found = contexts[n - 2].sequences.find(last);
            // A sequence can be unusable in two ways: after a fallback the walk may have put words
            // together that stand in no text in that order, or the sequence occurs only at the end
            // of a text and has no successor.
            if (found != contexts[n - 2].sequences.end() &&
                !found->second.links[LINK_SUCC].empty()) {
                next = ReferenceModel::Draw(found->second.links[LINK_SUCC], draw);
                drawn = true;
            } else {
                // Counts steps rather than words: if neither the last three nor the last two words
                // lead on, a single draw adds 2.
                ++fallbacks;
            }
        }
        if (!drawn) {
            // The last resort is the ordinary walk's choice by the last word alone. If that gives
            // null, the walk ends short of length.
            next = model.NeighbourForDraw(walk.back(), LINK_SUCC, draw);
        }
        if (next == nullptr) {
            break;
        }
        walk.push_back(*next);
    }
    return JoinedWords(walk) + "\n";
}

TEST_F(WordsProgramTest, SeveralFilesMakeOneModelWithoutPairingsAcrossThem) {
    // "dog" ends the first and begins the second, "end" ends the second and begins the third.
    const TempFile a("The cat saw the dog."), b("dog the end"), c("end END");
    const ProgramRun tsv = RunProgram({"--tsv", a.Path(), b.Path(), c.Path()});
    EXPECT_EQ(tsv.status, 0);
    // The last column numbers the files from 1 in the order of the command line, each listed once:
    // end occurs twice in the third file, yet shows 2,3.
    EXPECT_EQ(tsv.out,
              "word\tcount\tshare\ttexts\n"
              "the\t3\t30.000000\t1,2\ncat\t1\t10.000000\t1\nsaw\t1\t10.000000\t1\n"
              "dog\t2\t20.000000\t1,2\nend\t3\t30.000000\t2,3\n");
    // The files have 4, 2 and 1 pairs of their own, 7 together. Read as one running text they
    // would have 8, for "dog dog" would arise where the first file meets the second.
    EXPECT_EQ(RunProgram({"--summary", a.Path(), b.Path(), c.Path()}).out,
              "occurrences 10\ndistinct 5\npairs 7\n");
    // Standard input as one of them, in its place.
    EXPECT_EQ(RunProgram({"--tsv", a.Path(), "-", c.Path()}, "dog the end").out, tsv.out);
    // Pages and contexts read the first file's words.
    EXPECT_EQ(RunProgram({"--page", "1", a.Path(), b.Path()}).out, "the cat saw the dog\n");
    EXPECT_EQ(RunProgram({"--contexts", "end", c.Path(), b.Path()}).out,
              RunProgram({"--contexts", "end", c.Path()}).out);

    // Larger texts: every pairing in order with its count, as the reference counts them.
    const auto texts = LetterTexts(7, 3, 30, 2000);
    const TempFile first(JoinedWords(texts[0])), second(JoinedWords(texts[1])),
        third(JoinedWords(texts[2]));
    const ReferenceModel model(texts);
    std::string pairs = "word\tnext\tcount\n";
    for (const std::string& word : model.order) {
        for (const auto& [next, count] : model.entries.at(word).links[LINK_SUCC]) {
            pairs += word + '\t' + next + '\t' + std::to_string(count) + '\n';
        }
    }
    EXPECT_EQ(RunProgram({"--pairs", first.Path(), second.Path(), third.Path()}).out, pairs);
}

TEST_F(WordsProgramTest, SeveralFilesMakeOneModelAndTsvListsTheFilesOfEachWord) {
    // File t holds "all" and a word of its own: the t-th letter, then "ab", "bb" and on.
    constexpr int kMany = 40;
    // A deque never moves its elements when it grows at the end, so the TempFile objects stay
    // where they were made and need not be movable.
    std::deque<TempFile> files;
    std::string many = "word\tcount\tshare\ttexts\nall\t40\t50.000000\t1";
    for (int t = 0; t < kMany; ++t) {
        files.emplace_back("all " + NthWord(t));
        many += t > 0 ? "," + std::to_string(t + 1) : "";
    }
    many += '\n';
    // All the files together hold 80 words, two each, so a word of one file has 1 / 80, or 1.25 %.
    // The row for "all" comes first, as it opens the first file; the others follow in file order.
    for (int t = 0; t < kMany; ++t) {
        many += NthWord(t) + "\t1\t1.250000\t" + std::to_string(t + 1) + '\n';
    }
    struct Case {
        std::size_t files;
        std::string tsv;
    };
    const Case cases[] = {
        {2,
         "word\tcount\tshare\ttexts\n"
         "all\t2\t50.000000\t1,2\na\t1\t25.000000\t1\nb\t1\t25.000000\t2\n"},
        {8,
         "word\tcount\tshare\ttexts\n"
         "all\t8\t50.000000\t1,2,3,4,5,6,7,8\n"
         "a\t1\t6.250000\t1\nb\t1\t6.250000\t2\nc\t1\t6.250000\t3\n"
         "d\t1\t6.250000\t4\ne\t1\t6.250000\t5\nf\t1\t6.250000\t6\n"
         "g\t1\t6.250000\t7\nh\t1\t6.250000\t8\n"},
        {kMany, many},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.files) + " files");
        std::vector<std::string> args{"--tsv"};
        // Each case takes the first c.files of the same files, so the expected file numbers are
        // simply the places in the deque plus one.
        for (std::size_t t = 0; t < c.files; ++t) {
            args.push_back(files[t].Path());
        }
        const ProgramRun run = RunProgram(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.tsv);
    }
}

TEST_F(WordsProgramTest, WalksAfterLongerContextsFollowTheReferenceAndItsFallbacks) {
    // Few words, so that sequences recur; short texts, so that some of their ends had
    // no successor and the walk falls back from them.
    const auto texts = LetterTexts(11, 3, 7, 40);
    const TempFile first(JoinedWords(texts[0])), second(JoinedWords(texts[1])),
        third(JoinedWords(texts[2]));
    int fallbacks = 0;
    for (const std::uint32_t seed : {1u, 2u, 99u, 4'000'000'000u}) {
        const std::string seedText = std::to_string(seed);
        const std::vector<std::string> walk = {"--walk",     "400",         "--seed",    seedText,
                                               first.Path(), second.Path(), third.Path()};
        auto withContext = [&](const std::string& context) {
            std::vector<std::string> args = walk;
            args.insert(args.begin(), {"--context", context});
            return RunProgram(args);
        };
        // A context of one word must change nothing, not even the number of draws, compared with a
        // walk without the option.
        EXPECT_EQ(withContext("1").out, RunProgram(walk).out) << seed;
        for (const std::size_t context : {2u, 3u}) {
            SCOPED_TRACE("seed " + seedText + ", context " + std::to_string(context));
            const ProgramRun run = withContext(std::to_string(context));
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.out, ReferenceWalk(texts, context, seed, 400, fallbacks));
        }
    }
    // fallbacks adds up over the seeds and both context lengths. Without this check the test could
    // pass without having tried the fallback at all, for instance after a change to the texts
    // above.
    EXPECT_GT(fallbacks, 0) << "no walk fell back to a shorter context";
}

}  // namespace

TEST_F(WordsProgramTest, ReadsADocumentAsTheTextItHolds) {
    const std::vector<std::string> paragraphs = {"The ferry crossed at dawn,",
                                                 "and the caf\u00e9 lamp swung at dawn."};
    const TempFile plain(paragraphs[0] + "\n" + paragraphs[1] + "\n");
    // The paragraphs become a p and an h2 element in separate parts. The plain file has line
    // breaks instead, and as the pairs must agree, "dawn and" has to be counted across the parts.
    const TempFile epub(
        Epub("Dawn", {"<p>" + paragraphs[0] + "</p>", "<h2>" + paragraphs[1] + "</h2>"}));
    for (const bool unicode : {false, true}) {
        const auto run = [unicode](const TempFile& file) {
            return unicode ? RunProgram({"--unicode", "--pairs", file.Path()})
                           : RunProgram({"--pairs", file.Path()});
        };
        const ProgramRun fromPlain = run(plain);
        const ProgramRun fromEpub = run(epub);
        EXPECT_EQ(fromEpub.status, 0);
        EXPECT_EQ(fromEpub.out, fromPlain.out);
        // Equal outputs could both be empty, so one pair that must be there is looked for as well.
        EXPECT_NE(fromEpub.out.find("ferry\tcrossed\t1"), std::string::npos) << fromEpub.out;
        EXPECT_EQ(fromEpub.err, "") << "no hint on the archive's bytes";
    }
    // An EPUB is a ZIP archive, whose directory stands at its end; the first 300 bytes are left
    // without it. The program must refuse the file with status 2 and print no rows, not count the
    // raw bytes.
    const TempFile truncated(Epub("Dawn", {"<p>" + paragraphs[0] + "</p>"}).substr(0, 300));
    const ProgramRun refused = RunProgram({truncated.Path()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_THAT(refused.err,
                ::testing::StartsWith("pelmarshuffle-words: cannot read '" + truncated.Path() +
                                      "': it is a damaged or truncated archive"));
}
