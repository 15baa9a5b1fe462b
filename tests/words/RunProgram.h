// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFile.h"

// What a run of the built pelmarshuffle-words left behind.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFileBytes(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// Runs command (the executable, then its arguments) with input piped to its standard
// input, standard output in a file and standard error in a file or, with
// errIsTerminal, on a pseudo-terminal whose output is collected; in workingDir unless
// that is empty.
inline ProgramRun RunCommand(const std::vector<std::string>& command, const std::string& input,
                             bool errIsTerminal, const std::string& workingDir) {
    const TempFile out(""), err("");
    int inputPipe[2];
    if (::pipe(inputPipe) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    // Written before the program starts: it must fit in the pipe.
    EXPECT_LT(input.size(), 65536u);
    if (!input.empty() &&
        ::write(inputPipe[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
        ADD_FAILURE() << "input not written";
    }
    ::close(inputPipe[1]);

    int terminal = -1;
    int terminalSide = -1;
    if (errIsTerminal) {
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return {};
        }
        // Held open here too, so what the program wrote stays readable after it ends.
        terminalSide = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
    }

    std::vector<char*> argv;
    for (const std::string& arg : command) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const std::string outPath = out.Path();
    const std::string errPath = err.Path();

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(inputPipe[0], STDIN_FILENO);
        ::dup2(::open(outPath.c_str(), O_WRONLY | O_TRUNC), STDOUT_FILENO);
        ::dup2(errIsTerminal ? terminalSide : ::open(errPath.c_str(), O_WRONLY | O_TRUNC),
               STDERR_FILENO);
        if (!workingDir.empty() && ::chdir(workingDir.c_str()) != 0) {
            ::_exit(126);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(inputPipe[0]);
    ProgramRun run;
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFileBytes(outPath);
    if (errIsTerminal) {
        ::close(terminalSide);
        ::fcntl(terminal, F_SETFL, O_NONBLOCK);
        char buffer[4096];
        for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;) {
            run.err.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(terminal);
    } else {
        run.err = ReadFileBytes(errPath);
    }
    return run;
}

// Runs the built pelmarshuffle-words on args, as RunCommand does.
inline ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& input = {},
                             bool errIsTerminal = false, const std::string& workingDir = {}) {
    std::vector<std::string> command{PELMAR_WORDS_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    return RunCommand(command, input, errIsTerminal, workingDir);
}

// Runs a bash script in which "$1" is the built pelmarshuffle-words, with input on
// its standard input.
inline ProgramRun RunScript(const std::string& script, const std::string& input = {}) {
    return RunCommand({"/bin/bash", "-c", script, "bash", PELMAR_WORDS_PROGRAM}, input, false, {});
}
