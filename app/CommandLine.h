#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks for.
struct CCommandLine {
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    std::optional<std::string> textFile;  // --text FILE
    std::string documentFile;             // FILE, opened as the document
    bool unicodeLetters = false;          // --unicode
    std::string error;                    // for Action::Error, one plain sentence
};

// Reads the arguments after the program's name.
CCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string Usage();
