#include "app/CommandLine.h"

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
    return line;
}

std::string Usage() {
    return "Usage: pelmarshuffle [--text TEXT] [FILE]\n"
           "Shows the first 440 words of a text in a window, each sized by how often it\n"
           "occurs. While the pointer rests on a word, its neighbours are drawn again and\n"
           "again from the words that stood before and after it in the text.\n"
           "\n"
           "The text is Pelmar.txt in the current folder; when it cannot be opened, a\n"
           "dialog asks for one.\n"
           "\n"
           "  --text TEXT   read TEXT as the text instead (no dialog)\n"
           "  FILE          open FILE as the program's document, which is always empty\n"
           "  -h, --help    show this help and exit\n"
           "  --version     show the version and exit\n"
           "\n"
           "Keys: arrows, Home and End move from word to word, Space holds still, F1 focus\n"
           "mode, Ctrl+C copies, Ctrl+Shift+S saves the picture, Ctrl+Plus/Minus/0 zoom,\n"
           "F11 full screen, Escape closes; the menu (right button, Shift+F10) lists them all.\n"
           "Exit status: 0 when the window was closed, 1 when no text could be loaded or\n"
           "FILE could not be opened, 2 for a wrong command line.\n";
}
