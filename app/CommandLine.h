// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What the command line asks for.
struct CCommandLine {
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    std::optional<std::string> textFile;  // --text FILE, or FILE after --explore
    std::string documentFile;             // FILE, opened as the document
    bool unicodeLetters = false;          // --unicode, or --encoding
    std::string encoding;                 // --encoding NAME: a known encoding, or empty
    int context = 0;                      // --context N: 1 to 3; 0: the remembered one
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
