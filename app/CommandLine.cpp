// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <string_view>

namespace {
// Starts from a fresh CCommandLine, so options read before the mistake are not carried into the
// result.
CCommandLine Error(std::string message) {
    CCommandLine line;
    line.action = CCommandLine::Action::Error;
    line.error = std::move(message);
    return line;
}
}  // namespace

// Goes through the arguments once, left to right, and stops at the first error, --help or
// --version. So "a --help b" asks for help, while "a b --help" is an error about the second file.
// Rules that involve several options wait until the loop is done, which makes their order on the
// line irrelevant.
CCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    // The views point into the strings of args and are valid only as long as those are.
    const std::vector<std::string_view> views(args.begin(), args.end());
    CCommandLine line;
    bool optionsEnded = false;
    // A flag of its own, because an empty argument counts as a FILE too and would leave
    // documentFile looking unset.
    bool haveDocument = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is taken as a file name, and after "--" so is anything else, such as
        // "--text".
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            if (haveDocument) {
                return Error("only one file can be opened, but '" + arg + "' is a second");
            }
            line.documentFile = arg;
            haveDocument = true;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            line.action = CCommandLine::Action::Help;
            // Returning here also skips the checks after the loop: "--text= --help" still shows
            // the help.
            return line;
        } else if (arg == "--version") {
            line.action = CCommandLine::Action::Version;
            return line;
        } else if (arg == "--text") {
            // The next argument is the name whatever it looks like: "--text --explore" reads a
            // file called "--explore". Stepping i here keeps the loop from reading it again as an
            // option.
            if (++i == args.size()) {
                return Error("option '--text' needs a file name");
            }
            line.textFile = args[i];
        } else if (arg.starts_with("--text=")) {
            // 7 is the length of "--text=", so "--text=a.txt" leaves "a.txt". Nothing after the
            // sign leaves an empty name, which is refused after the loop.
            line.textFile = arg.substr(7);
        } else if (arg == "--explore") {
            line.explore = true;
        } else {
            try {
                // A false result means that the option is not one of the shared ones. One that is
                // known but wrongly used raises CReadOptionError, whose message becomes the error.
                if (!ReadSharedOption(views, i, line.read)) {
                    return Error("unknown option '" + arg + "'");
                }
            } catch (const CReadOptionError& error) {
                return Error(error.what());
            }
        }
    }
    // An unset textFile means that the option was not given, an empty one that it came without a
    // name. Testing here covers both spellings.
    if (line.textFile && line.textFile->empty()) {
        return Error("option '--text' needs a file name");
    }
    // A desktop entry's one command, with or without the file it was handed.
    if (line.explore && haveDocument) {
        if (line.textFile) {
            return Error("with '--explore', FILE is the text, so '--text' cannot name another");
        }
        // "--explore a.txt" and "a.txt --explore" both end with textFile "a.txt" and no document.
        // The clear is needed because a moved-from string may hold anything.
        line.textFile = std::move(line.documentFile);
        line.documentFile.clear();
    }
    return line;
}

// The option names and defaults are written out by hand, so a change in ParseCommandLine has to be
// repeated here. EncodingUsage supplies the description of NAME in the middle.
std::string Usage() {
    return "Usage: pelmarshuffle [--unicode] [--encoding NAME] [--context N] [--whole]\n"
           "                     [--text TEXT] [FILE]\n"
           "   or: pelmarshuffle [--unicode] [--encoding NAME] [--context N] [--whole]\n"
           "                     --explore [TEXT]\n"
           "Shows the first 440 words of a text in a window, each sized by how often it\n"
           "occurs. While the pointer rests on a word, its neighbours are drawn again and\n"
           "again from the words that stood before and after it in the text.\n"
           "\n"
           "The text is Pelmar.txt in the current folder; when it cannot be opened, a\n"
           "dialog asks for one.\n"
           "\n"
           "  --text TEXT   read TEXT as the text instead (no dialog)\n"
           "  --unicode     words are letters of any script (UTF-8, or UTF-16 with a\n"
           "                byte-order mark) instead of A to Z alone\n"
           "  --encoding NAME\n"
           "                " +
           EncodingUsage(16) +
           "  --context N   draw each neighbour from the N words (1, 2 or 3) that the\n"
           "                hovered word makes with the words shown beside it, as far as\n"
           "                the text had them (default: the menu's last choice, else 1)\n"
           "  --whole       read the whole text: without it, a Project Gutenberg book is\n"
           "                read between its start and end lines, without its header\n"
           "                and licence (default: the menu's Whole File)\n"
           "  FILE          open FILE as the program's document, which is always empty\n"
           "  --explore     read FILE, when one is given, as the text instead (the\n"
           "                desktop entry's form: with no FILE, the text is as above)\n"
           "  -h, --help    show this help and exit\n"
           "  --version     show the version and exit\n"
           "\n"
           "Keys: arrows, Home and End move from word to word, Space holds still, F1 focus\n"
           "mode, Ctrl+C copies, Ctrl+Shift+S saves the picture, Ctrl+T opens another text,\n"
           "Ctrl+Shift+T adds one to it, Ctrl+Plus/Minus/0 zoom, F11 full screen, Escape\n"
           "closes; the menu (right button, Shift+F10) lists them all. A text file dropped\n"
           "onto the window is opened as the text, or added to it with Ctrl held.\n"
           "Exit status: 0 when the window was closed, 1 when no text could be loaded or\n"
           "FILE could not be opened, 2 for a wrong command line or when this help or\n"
           "the version could not be written.\n";
}

int PrintAnswer(const std::string& answer, std::ostream& out, std::ostream& err) {
    // The flush makes a failed write, as on a full disk, show in the stream's state now; left in
    // the buffer, it would fail after 0 had been returned.
    if (out << answer << std::flush) {
        return 0;
    }
    err << "pelmarshuffle: cannot write to standard output\n";
    return 2;
}
