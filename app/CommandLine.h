// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "explore/ReadOptionArgs.h"

// What the command line asks for.
struct CCommandLine {
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    std::optional<std::string> textFile;  // --text FILE, or FILE after --explore
    std::string documentFile;             // FILE, opened as the document
    CReadOptionArgs read;                 // --unicode, --encoding NAME, --context N
    bool explore = false;                 // --explore
    std::string error;                    // for Action::Error, one plain sentence
};

// Reads the arguments after the program's name.
CCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string Usage();

// Writes the answer to --help or --version on out and returns the exit status: 0, or
// 2 with a message on err when the answer could not be written.
int PrintAnswer(const std::string& answer, std::ostream& out, std::ostream& err);
