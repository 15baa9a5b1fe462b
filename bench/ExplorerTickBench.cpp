#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "ZipfText.h"
#include "view/PelmarShuffleView.h"

namespace {

// The view with its handlers in reach.
class BenchView : public CPelmarShuffleView {
public:
    using CPelmarShuffleView::OnMouseMove;
    using CPelmarShuffleView::OnTimer;
};

enum Text { kSample, kZipf };

// A 640 x 480 view on screen showing 22 full lines: of the bundled sample, or of a
// 20,000-word Zipf text, whose commonest words are drawn at over 100 points.
class ShownView {
public:
    explicit ShownView(Text text) {
        m_view.LoadText(text == kSample ? PELMAR_SAMPLE_TEXT : ZipfFile());
        m_view.resize(640, 480);
        m_view.show();
        if (!QTest::qWaitForWindowExposed(&m_view)) {
            std::abort();
        }
    }
    BenchView& View() { return m_view; }

private:
    std::string ZipfFile() {
        CZipfText text(2'000);
        std::string bytes;
        for (int i = 0; i < 20'000; ++i) {
            bytes += text.NextWord();
            bytes += text.NextSeparator();
        }
        m_file.open();
        m_file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        m_file.close();
        return m_file.fileName().toStdString();
    }

    QTemporaryFile m_file;
    BenchView m_view;
};

// Median and 95th percentile of the iterations' times, in microseconds.
void ReportSpread(benchmark::State& state, std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p95_us"] = micros[micros.size() * 95 / 100];
}

template <class Step>
void TimeEach(benchmark::State& state, Step step) {
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    ReportSpread(state, std::move(micros));
}

// One tick with a word near the middle hovered in focus mode: the reshuffle and a full
// paint. Large words from the line above may take the hover; any line will do.
void BM_Tick(benchmark::State& state) {
    ShownView shown(static_cast<Text>(state.range(0)));
    BenchView& view = shown.View();
    const CRect rect = view.Lines()[10][9]->GetRect();
    view.OnMouseMove({rect.left + 1, (rect.top + rect.bottom) / 2});
    if (view.Hovered() == nullptr) {
        state.SkipWithError("no word hovered");
        return;
    }
    TimeEach(state, [&] { view.OnTimer(SHUFFLE_TIMER_ID); });
    state.counters["tick_budget_us"] = 20'000;
}

// A pointer move that hits nothing: every one of the 440 words is tested.
void BM_PointerMoveMiss(benchmark::State& state) {
    ShownView shown(kSample);
    BenchView& view = shown.View();
    TimeEach(state, [&] { view.OnMouseMove({639, 479}); });
}

BENCHMARK(BM_Tick)
    ->ArgName("zipf")
    ->Arg(kSample)
    ->Arg(kZipf)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);
BENCHMARK(BM_PointerMoveMiss)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
