// SPDX-License-Identifier: GPL-3.0-or-later
// Process start to first paint of the main window, in a fresh process: the program's
// own start-up, timed from the launch instant that bench/startup.sh hands over in
// PELMAR_LAUNCH_NS (nanoseconds of CLOCK_REALTIME). Prints the milliseconds.
//   PELMAR_LAUNCH_NS=... bench_startup_time [--unicode] [TEXT]
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/PelmarShuffleApp.h"
#include "app/Resources.h"
#include "platform/FrameWnd.h"
#include "platform/View.h"

namespace {
// Ends the run once the main window's view has painted for the first time.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(long long launchNs) : m_nLaunchNs(launchNs) {}

    bool eventFilter(QObject* target, QEvent* event) override {
        CFrameWnd* frame = AfxGetApp()->MainFrame();
        if (!m_bSeen && event->type() == QEvent::Paint && frame != nullptr &&
            target == static_cast<QWidget*>(frame->GetActiveView())) {
            m_bSeen = true;
            // Queued, so the paint itself has run when the time is taken.
            QTimer::singleShot(0, frame, [this, frame] {
                const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::system_clock::now().time_since_epoch())
                                          .count();
                std::printf("%.1f\n", static_cast<double>(now - m_nLaunchNs) / 1e6);
                frame->close();
            });
        }
        return false;
    }

private:
    long long m_nLaunchNs;
    bool m_bSeen = false;
};
}  // namespace

int main(int argc, char** argv) {
    const char* launch = std::getenv("PELMAR_LAUNCH_NS");
    if (launch == nullptr) {
        std::fprintf(stderr, "run through bench/startup.sh\n");
        return 2;
    }
    const bool unicode = argc > 1 && std::string_view(argv[1]) == "--unicode";
    const int textArg = unicode ? 2 : 1;
    const std::optional<std::string> text =
        argc > textArg ? std::optional<std::string>(argv[textArg]) : std::nullopt;
    int qtArgc = 1;
    QApplication qtApp(qtArgc, argv);
    QApplication::setWindowIcon(ProgramIcon());
    FirstPaint firstPaint(std::stoll(launch));
    qtApp.installEventFilter(&firstPaint);
    CPelmarShuffleApp app(text, {}, unicode);
    return app.Run();
}
