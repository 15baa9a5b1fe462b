// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QtGlobal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/FontMessages.h"
#include "app/PelmarShuffleApp.h"
#include "app/Resources.h"

namespace {
// Whether Qt has somewhere to open a window: a chosen platform, or a desktop session.
bool HasDisplay() {
    return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
}

void ExplainNoDisplay(const std::string& why) {
    std::cerr << "pelmarshuffle: there is no display to open the window on (" << why
              << ").\nRun it in a desktop session, or on a virtual display: xvfb-run "
                 "pelmarshuffle\n";
}

// Qt's messages while the application starts: the window system's own chatter is left
// out, and its fatal one, a display that cannot be reached, becomes the plain message
// and status 1 in place of an abort.
void StartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr) {
            display = std::getenv("WAYLAND_DISPLAY");
        }
        ExplainNoDisplay(display != nullptr
                             ? "the display '" + std::string(display) + "' cannot be reached"
                             : "the window system cannot be reached");
        std::_Exit(1);
    }
    if (!std::string_view(context.category != nullptr ? context.category : "")
             .starts_with("qt.qpa")) {
        std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
    }
}
}  // namespace

int main(int argc, char** argv) {
    const CCommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CCommandLine::Action::Help:
            return PrintAnswer(Usage(), std::cout, std::cerr);
        case CCommandLine::Action::Version:
            return PrintAnswer("pelmarshuffle 1.0\n", std::cout, std::cerr);
        case CCommandLine::Action::Error:
            std::cerr << "pelmarshuffle: " << line.error
                      << "\nTry 'pelmarshuffle --help' for more information.\n";
            return 2;
        case CCommandLine::Action::Run:
            break;
    }
    if (!HasDisplay()) {
        ExplainNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return 1;
    }

    // The arguments are the program's own; Qt gets none of them.
    int qtArgc = 1;
    const QtMessageHandler handler = qInstallMessageHandler(StartUpMessage);
    QApplication qtApp(qtArgc, argv);
    qInstallMessageHandler(handler);
    LimitFontMessages();
    QApplication::setWindowIcon(ProgramIcon());
    const CReadOptions& read = line.read.options;
    // Without --context, 0 leaves the remembered one in force.
    CPelmarShuffleApp app(line.textFile, QString::fromLocal8Bit(line.documentFile),
                          read.rule == EWordRule::Unicode, line.explore, read.encoding,
                          line.read.contextGiven ? read.context : 0, read.whole);
    const int status = app.Run();
    if (const std::string failure = app.TextFailure(); !failure.empty()) {
        std::cerr << "pelmarshuffle: cannot load '" << *line.textFile << "': " << failure << '\n';
    }
    if (!app.ShellFileError().isEmpty()) {
        std::cerr << "pelmarshuffle: cannot open '" << line.documentFile
                  << "': " << app.ShellFileError().toStdString() << '\n';
    }
    return status;
}
