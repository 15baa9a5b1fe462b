#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PelmarShuffleApp.h"
#include "app/Resources.h"

namespace {
// Whether Qt has somewhere to open a window: a chosen platform, or a desktop session.
bool HasDisplay() {
    return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
}
}  // namespace

int main(int argc, char** argv) {
    const CCommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CCommandLine::Action::Help:
            std::cout << Usage();
            return 0;
        case CCommandLine::Action::Version:
            std::cout << "pelmarshuffle 1.0\n";
            return 0;
        case CCommandLine::Action::Error:
            std::cerr << "pelmarshuffle: " << line.error
                      << "\nTry 'pelmarshuffle --help' for more information.\n";
            return 2;
        case CCommandLine::Action::Run:
            break;
    }
    if (!HasDisplay()) {
        std::cerr << "pelmarshuffle: there is no display to open the window on (neither DISPLAY\n"
                     "nor WAYLAND_DISPLAY is set). Run it in a desktop session, or on a virtual\n"
                     "display: xvfb-run pelmarshuffle\n";
        return 1;
    }

    // The arguments are the program's own; Qt gets none of them.
    int qtArgc = 1;
    QApplication qtApp(qtArgc, argv);
    QApplication::setWindowIcon(ProgramIcon());
    CPelmarShuffleApp app(line.textFile, QString::fromLocal8Bit(line.documentFile));
    const int status = app.Run();
    if (const std::string failure = app.TextFailure(); !failure.empty()) {
        std::cerr << "pelmarshuffle: cannot load '" << *line.textFile << "': " << failure << '\n';
    }
    return status;
}
