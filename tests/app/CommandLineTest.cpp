// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace {

using Action = CCommandLine::Action;

// Runs a table of argument lists through ParseCommandLine. Rows that end in Run also have their
// text, document and explore flag compared; for the other actions those fields are left unchecked.
TEST(CommandLineTest, ReadsTheTextTheDocumentAndTheQuestions) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        // Empty when no text is named, which is distinct from an empty name: "--text=" is an
        // error.
        std::optional<std::string> text;
        std::string document;
    };
    // A "--" ends the options, so a "--text" after it is a document name, and a lone "-" is one
    // too. Help wins over the unknown option after it. With --explore the single plain argument
    // becomes the text instead of the document, on whichever side of the option it stands; with
    // --text as well, a plain argument is an error.
    const Case cases[] = {
        {{}, Action::Run, {}, ""},
        {{"notes.dat"}, Action::Run, {}, "notes.dat"},
        {{"--text", "mine.txt"}, Action::Run, "mine.txt", ""},
        {{"--text=mine.txt", "doc"}, Action::Run, "mine.txt", "doc"},
        {{"--", "--text"}, Action::Run, {}, "--text"},
        {{"-"}, Action::Run, {}, "-"},
        {{"--help", "--bogus"}, Action::Help, {}, ""},
        {{"-h"}, Action::Help, {}, ""},
        {{"--version"}, Action::Version, {}, ""},
        {{"--bogus"}, Action::Error, {}, ""},
        {{"--text"}, Action::Error, {}, ""},
        {{"--text="}, Action::Error, {}, ""},
        {{"one", "two"}, Action::Error, {}, ""},
        // The desktop entry's command, from the menu and from a file manager.
        {{"--explore"}, Action::Run, {}, ""},
        {{"--explore", "/home/me/book.txt"}, Action::Run, "/home/me/book.txt", ""},
        {{"/home/me/book.txt", "--explore"}, Action::Run, "/home/me/book.txt", ""},
        {{"--explore", "--", "-book.txt"}, Action::Run, "-book.txt", ""},
        {{"--explore", "--text", "a.txt"}, Action::Run, "a.txt", ""},
        {{"--explore", "--text", "a.txt", "b.txt"}, Action::Error, {}, ""},
    };
    for (const Case& c : cases) {
        const CCommandLine line = ParseCommandLine(c.args);
        const std::string args = ::testing::PrintToString(c.args);
        EXPECT_EQ(line.action, c.action) << args;
        if (c.action == Action::Run) {
            EXPECT_EQ(line.textFile, c.text) << args;
            EXPECT_EQ(line.documentFile, c.document) << args;
            // The expected flag is searched for in the raw arguments. That holds while no row puts
            // "--explore" after "--", where it would be a plain name.
            EXPECT_EQ(line.explore,
                      std::find(c.args.begin(), c.args.end(), "--explore") != c.args.end())
                << args;
        }
        // An error message must be there for Error and absent for the other actions.
        EXPECT_EQ(line.error.empty(), c.action != Action::Error) << args;
    }
}

// The values of the options shared with the companion, and their errors, are in
// SharedOptionsTest; here, how they stand among the window's own.
TEST(CommandLineTest, TheSharedOptionsStandAmongTheWindowsOwn) {
    EXPECT_EQ(ParseCommandLine({"--text", "mine.txt"}).read.options.rule, EWordRule::Bytes);
    // A plain argument may come before the options, and both ways of giving a value,
    // "--text=mine.txt" and "--encoding big5", work in one line.
    const CCommandLine line =
        ParseCommandLine({"doc", "--unicode", "--text=mine.txt", "--encoding", "big5"});
    EXPECT_EQ(line.action, Action::Run);
    EXPECT_EQ(line.read.options.rule, EWordRule::Unicode);
    // The encoding comes back in its listed spelling, not as typed.
    EXPECT_EQ(line.read.options.encoding, "Big5");
    EXPECT_EQ(line.textFile, "mine.txt");
    EXPECT_EQ(line.documentFile, "doc");
    EXPECT_EQ(ParseCommandLine({"--", "--unicode"}).documentFile, "--unicode");
    EXPECT_EQ(ParseCommandLine({"--", "--unicode"}).read.options.rule, EWordRule::Bytes);
    // Without --context the remembered one holds.
    EXPECT_FALSE(ParseCommandLine({"--text", "a.txt"}).read.contextGiven);
    // The 3 must be taken as the option's value and not as a document name. It is the largest
    // value accepted; the 4 below is refused.
    const CCommandLine context = ParseCommandLine({"--context", "3", "--text", "a.txt"});
    EXPECT_TRUE(context.read.contextGiven);
    EXPECT_EQ(context.read.options.context, 3);
    EXPECT_EQ(context.textFile, "a.txt");
    EXPECT_EQ(ParseCommandLine({"--context", "4", "doc"}).action, Action::Error);
}

struct Outcome {
    // The exit code, or -1 when the command did not exit normally, for example when a signal ended
    // it.
    int status;
    std::string output;  // standard output and standard error together
};

// Runs the program with the given arguments and environment assignments.
Outcome RunProgram(const std::string& command) {
    // popen hands the string to a shell, so callers may use assignments, redirections and groups.
    // The appended redirection binds to the last command in the string, which matters to callers
    // that redirect output themselves.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    // Reads until the pipe gives nothing more, so the output is complete before pclose waits for
    // the exit status.
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), got);
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(CommandLineTest, TheProgramAnswersHelpVersionAndMistakesWithoutAWindow) {
    // With these variables unset no display or Qt platform is named, so an answer below cannot
    // depend on opening a window.
    const std::string program =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + std::string(PELMAR_PROGRAM);
    const Outcome help = RunProgram(program + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find(
                  "Usage: pelmarshuffle [--unicode] [--encoding NAME] [--context N] [--whole]"),
              std::string::npos);

    const Outcome version = RunProgram(program + " --version");
    EXPECT_EQ(version.status, 0);
    // Compared whole: since both streams are joined, a stray warning on standard error would fail
    // this too.
    EXPECT_EQ(version.output, "pelmarshuffle 1.0\n");

    for (const auto& [args, error] : {std::pair{" --bogus", "unknown option '--bogus'"},
                                      std::pair{" --context 5", "--context takes 1, 2 or 3"}}) {
        const Outcome wrong = RunProgram(program + args);
        EXPECT_EQ(wrong.status, 2) << args;
        EXPECT_EQ(wrong.output, "pelmarshuffle: " + std::string(error) +
                                    "\nTry 'pelmarshuffle --help' for more information.\n");
    }

    // Standard output to a full device; standard error still to the pipe.
    for (const char* question : {" --help", " -h", " --version"}) {
        // The braces make RunProgram's "2>&1" apply to the group, whose standard error is then the
        // pipe, while the inner redirection moves standard output alone. Without them the error
        // message would follow standard output into /dev/full, where writes fail, and be lost.
        const Outcome full = RunProgram("{ " + program + question + " >/dev/full; }");
        EXPECT_EQ(full.status, 2) << question;
        EXPECT_EQ(full.output, "pelmarshuffle: cannot write to standard output\n") << question;
    }

    // Without arguments the program does need a window. It must end with 1, unlike the 2 for
    // mistakes on the command line, and suggest a way to run without a display.
    const Outcome headless = RunProgram(program);
    EXPECT_EQ(headless.status, 1);
    EXPECT_NE(headless.output.find("xvfb-run pelmarshuffle"), std::string::npos);
    EXPECT_EQ(headless.output.find("qt.qpa"), std::string::npos) << "no abort from Qt";
}

// Each run has a minute: a program that waits for a click fails instead of hanging.
const std::string kTimedProgram = "timeout 60 " + std::string(PELMAR_PROGRAM);

TEST(CommandLineTest, AGivenTextThatCannotBeLoadedEndsTheProgramAtOnceWithItsReason) {
    // The offscreen platform needs no display, so the failure comes from the text and not from
    // opening the window.
    const Outcome missing =
        RunProgram("QT_QPA_PLATFORM=offscreen " + kTimedProgram + " --text /nonexistent/mine.txt");
    // timeout itself reports 124 when the minute runs out, so a 1 shows that the program ended by
    // itself.
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(
        missing.output.find(
            "pelmarshuffle: cannot load '/nonexistent/mine.txt': No such file or directory\n"),
        std::string::npos)
        << missing.output;
}

TEST(CommandLineTest, ADisplayThatCannotBeReachedIsToldPlainly) {
    // Here DISPLAY is set but is expected to have no server behind it, unlike the earlier run with
    // no display named. The message must therefore repeat the display's name.
    const Outcome stale =
        RunProgram("env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4095 " + kTimedProgram);
    EXPECT_EQ(stale.status, 1);
    EXPECT_NE(stale.output.find("pelmarshuffle: there is no display to open the window on (the "
                                "display ':4095' cannot be reached)."),
              std::string::npos)
        << stale.output;
    EXPECT_NE(stale.output.find("xvfb-run pelmarshuffle"), std::string::npos);
    // Qt's platform messages carry this category name; its absence shows that the program's own
    // message came instead.
    EXPECT_EQ(stale.output.find("qt.qpa"), std::string::npos) << stale.output;
}

}  // namespace
