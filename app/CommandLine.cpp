// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "loader/TextEncoding.h"

namespace {
CCommandLine Error(std::string message) {
    CCommandLine line;
    line.action = CCommandLine::Action::Error;
    line.error = std::move(message);
    return line;
}
}  // namespace

CCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CCommandLine line;
    bool optionsEnded = false;
    bool haveDocument = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            line.action = CCommandLine::Action::Help;
            return line;
        } else if (!optionsEnded && arg == "--version") {
            line.action = CCommandLine::Action::Version;
            return line;
        } else if (!optionsEnded && arg == "--text") {
            if (++i == args.size()) {
                return Error("option '--text' needs a file name");
            }
            line.textFile = args[i];
        } else if (!optionsEnded && arg.starts_with("--text=")) {
            line.textFile = arg.substr(7);
        } else if (!optionsEnded && arg == "--explore") {
            line.explore = true;
        } else if (!optionsEnded && arg == "--unicode") {
            line.unicodeLetters = true;
        } else if (!optionsEnded && (arg == "--encoding" || arg.starts_with("--encoding="))) {
            if (arg == "--encoding" && ++i == args.size()) {
                return Error("option '--encoding' needs the name of an encoding");
            }
            const std::string name = arg == "--encoding" ? args[i] : arg.substr(11);
            line.encoding = KnownEncoding(name);
            if (line.encoding.empty()) {
                return Error("unknown encoding '" + name + "'; the known ones are " +
                             KnownEncodingList());
            }
            // Only Unicode letters read a text through an encoding.
            line.unicodeLetters = true;
        } else if (!optionsEnded && (arg == "--context" || arg.starts_with("--context="))) {
            if (arg == "--context" && ++i == args.size()) {
                return Error("option '--context' needs a number of words: 1, 2 or 3");
            }
            const std::string words = arg == "--context" ? args[i] : arg.substr(10);
            if (words != "1" && words != "2" && words != "3") {
                return Error("context of '" + words + "' words; it is 1, 2 or 3");
            }
            line.context = words[0] - '0';
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            return Error("unknown option '" + arg + "'");
        } else if (haveDocument) {
            return Error("only one file can be opened, but '" + arg + "' is a second");
        } else {
            line.documentFile = arg;
            haveDocument = true;
        }
    }
    if (line.textFile && line.textFile->empty()) {
        return Error("option '--text' needs a file name");
    }
    // A desktop entry's one command, with or without the file it was handed.
    if (line.explore && haveDocument) {
        if (line.textFile) {
            return Error("with '--explore', FILE is the text, so '--text' cannot name another");
        }
        line.textFile = std::move(line.documentFile);
        line.documentFile.clear();
    }
    return line;
}

std::string Usage() {
    return "Usage: pelmarshuffle [--unicode] [--encoding NAME] [--context N] [--text TEXT]\n"
           "                     [FILE]\n"
           "   or: pelmarshuffle [--unicode] [--encoding NAME] [--context N] --explore [TEXT]\n"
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
           "                Unicode letters, with the text read in the encoding NAME:\n"
           "                UTF-8, UTF-16LE, UTF-16BE, Windows-1252, ISO-8859-1 to -11,\n"
           "                ISO-8859-13 to -15, KOI8-R, Windows-1251, Shift_JIS, GB18030,\n"
           "                Big5 or EUC-KR\n"
           "  --context N   draw each neighbour from the N words (1, 2 or 3) that the\n"
           "                hovered word makes with the words shown beside it, as far as\n"
           "                the text had them (default: the menu's last choice, else 1)\n"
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
    if (out << answer << std::flush) {
        return 0;
    }
    err << "pelmarshuffle: cannot write to standard output\n";
    return 2;
}
