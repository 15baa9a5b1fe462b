// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QSize>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/ZipfText.h"
#include "view/PelmarShuffleView.h"

namespace {

// The view with its handlers in reach.
class BenchView : public CPelmarShuffleView {
public:
    using CPelmarShuffleView::OnMouseMove;
    using CPelmarShuffleView::OnTimer;
};

enum Text { kSample, kZipf, kLarge, kMillion, kTenMillion };

constexpr QSize kFullHd(1920, 1080);

// The point size at which "the" is height pixels tall, measured on window.
int PointsForHeight(CWnd& window, int height) {
    const std::unique_ptr<CDC> dc = window.GetDC();
    int points = 12;
    for (CFont font; font.CreatePointFont((points + 1) * 10, "Arial", *dc) &&
                     (dc->SelectObject(font), dc->GetTextExtent("the").cy <= height);) {
        ++points;
    }
    return points;
}

// A 640 x 480 view on screen showing 22 full lines: of the bundled sample; of a
// 20,000-word Zipf text, whose commonest words are drawn at over 100 points; or of
// the same text with "the" and "of" added, so many that they stand 400 and 150 pixels
// tall, as "the" does in a text made mostly of it. The ratio of device pixels to
// logical ones is the screen's: QT_SCALE_FACTOR sets it. At a zoom the window is
// larger and the same picture is drawn larger.
class ShownView {
public:
    // context: the words of context neighbours are drawn from, counted with the text.
    explicit ShownView(Text text, int zoomPercent = 100, int context = 1) {
        m_view.SetContextWords(context);
        m_view.LoadText(text == kSample       ? PELMAR_SAMPLE_TEXT
                        : text == kMillion    ? WriteFile(ZipfWords(0, 0, 1'070'000, 50'000))
                        : text == kTenMillion ? WriteFile(ZipfWords(0, 0, 10'000'000, 100'000))
                                              : WriteFile(ZipfWords(text == kLarge ? 400 : 0,
                                                                    text == kLarge ? 150 : 0)));
        m_view.SetZoom(zoomPercent / 100.0);
        m_view.resize(640 * zoomPercent / 100, 480 * zoomPercent / 100);
        m_view.show();
        if (!QTest::qWaitForWindowExposed(&m_view)) {
            std::abort();
        }
    }
    BenchView& View() { return m_view; }

private:
    // length words of a vocabulary, of which "the" and "of" are as tall as asked (0: as
    // few as happen).
    std::string ZipfWords(int theHeight, int ofHeight, std::size_t length = 20'000,
                          std::size_t vocabulary = 2'000) {
        // A share of s thousandths is 12 + s points.
        const auto count = [this, length](int height) {
            return height == 0 ? 0
                               : static_cast<std::size_t>(PointsForHeight(m_view, height) - 12) *
                                     length / 1000;
        };
        std::vector<std::string> words(count(theHeight), "the");
        words.resize(words.size() + count(ofHeight), "of");
        CZipfText text(vocabulary);
        while (words.size() < length) {
            const std::string& word = text.NextWord();
            if (theHeight == 0 || (word != "the" && word != "of")) {
                words.push_back(word);
            }
        }
        if (theHeight != 0) {
            std::shuffle(words.begin(), words.end(), std::mt19937(20261217));
        }
        std::string bytes;
        for (const std::string& word : words) {
            bytes += word;
            bytes += text.NextSeparator();
        }
        return bytes;
    }

    std::string WriteFile(const std::string& bytes) {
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
// paint. Large words from the lines below may take the hover; any line will do. The
// hovered line, drawn twice, holds words of the largest size.
void TimeHoveredTicks(benchmark::State& state, BenchView& view, int word) {
    const CRect rect = view.Lines()[10][word]->GetRect();
    const QPoint at = view.Geometry().ToWindow(CPoint{rect.left + 1, (rect.top + rect.bottom) / 2});
    view.OnMouseMove({at.x(), at.y()});
    if (view.Hovered() == nullptr) {
        state.SkipWithError("no word hovered");
        return;
    }
    int tallest = 0;
    for (int line = 0; line < LINE_COUNT; ++line) {
        for (const auto& placed : view.Lines()[line]) {
            tallest = std::max(tallest, placed->m_pEntry->GetExtent().cy);
        }
    }
    TimeEach(state, [&] { view.OnTimer(SHUFFLE_TIMER_ID); });
    state.counters["pixel_ratio"] = view.devicePixelRatioF();
    state.counters["tallest_px"] = tallest;
    state.counters["tick_budget_us"] = 20'000;
}

// In Whole Lines the window is 1920 x 1080.
void TimeTicks(benchmark::State& state, Text text, int zoomPercent, int context = 1,
               bool wholeLines = false) {
    ShownView shown(text, zoomPercent, context);
    BenchView& view = shown.View();
    if (wholeLines) {
        view.SetWholeLines(true);
        view.resize(kFullHd);
        view.repaint();
    }
    TimeHoveredTicks(state, view, text == kLarge ? 0 : 9);
}

void BM_Tick(benchmark::State& state) {
    TimeTicks(state, static_cast<Text>(state.range(0)), 100);
}

// A tick with the whole picture zoomed, in percent: the sample, and the text whose
// largest words are 400 and 150 pixels tall at 100 %.
void BM_ZoomedTick(benchmark::State& state) {
    TimeTicks(state, static_cast<Text>(state.range(0)), static_cast<int>(state.range(1)));
}

// A tick on a text of 1,070,000 words with neighbours drawn from 1, 2 or 3 words of
// context.
void BM_ContextTick(benchmark::State& state) {
    TimeTicks(state, kMillion, 100, static_cast<int>(state.range(0)));
}

// Whole Lines in a 1920 x 1080 window: a tick of the sample, and a step of a resize,
// painted whole.
void BM_WholeLinesTick(benchmark::State& state) {
    TimeTicks(state, kSample, 100, 1, true);
}

void BM_WholeLinesResize(benchmark::State& state) {
    ShownView shown(kSample);
    BenchView& view = shown.View();
    view.SetWholeLines(true);
    int step = 0;
    TimeEach(state, [&] {
        view.resize(step++ % 2 == 0 ? kFullHd : kFullHd - QSize(16, 9));
        view.repaint();
    });
}

// Whole Lines at 1920 x 1080 on a text of 10,000,000 words, with a word found: a tick
// of a hovered word, and the hover moved between two words, the strip then showing the
// places of another across the text.
void BM_WholeLinesStripTick(benchmark::State& state) {
    ShownView shown(kTenMillion);
    BenchView& view = shown.View();
    view.SetWholeLines(true);
    view.resize(kFullHd);
    view.FindWord(QString::fromStdString(view.Lines()[0][1]->m_pEntry->GetText()));
    view.repaint();
    TimeHoveredTicks(state, view, 9);
}

void BM_WholeLinesStripNewWord(benchmark::State& state) {
    ShownView shown(kTenMillion);
    BenchView& view = shown.View();
    view.SetWholeLines(true);
    view.resize(kFullHd);
    view.repaint();
    std::array<QPoint, 2> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CRect rect = view.Lines()[10][i]->GetRect();
        points[i] = view.Geometry().ToWindow(CPoint{rect.left + 1, (rect.top + rect.bottom) / 2});
    }
    std::size_t occurrences = 0;
    int step = 0;
    TimeEach(state, [&] {
        const QPoint at = points[static_cast<std::size_t>(step++ % 2)];
        view.OnMouseMove({at.x(), at.y()});
        occurrences += view.Hovered() != nullptr ? view.Hovered()->m_pEntry->Count() : 0;
    });
    state.counters["occurrences_per_word"] =
        static_cast<double>(occurrences) / static_cast<double>(step);
}

// A pointer move that hits nothing: every one of the 440 words is tested.
void BM_PointerMoveMiss(benchmark::State& state) {
    ShownView shown(kSample);
    BenchView& view = shown.View();
    TimeEach(state, [&] { view.OnMouseMove({639, 479}); });
}

BENCHMARK(BM_Tick)
    ->ArgName("text")
    ->Arg(kSample)
    ->Arg(kZipf)
    ->Arg(kLarge)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);
BENCHMARK(BM_ZoomedTick)
    ->ArgNames({"text", "zoom"})
    ->ArgsProduct({{kSample, kLarge}, {100, 200, 300}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);
BENCHMARK(BM_ContextTick)
    ->ArgName("context")
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);
BENCHMARK(BM_WholeLinesTick)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_WholeLinesResize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeLinesStripTick)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_WholeLinesStripNewWord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerMoveMiss)->Unit(benchmark::kMicrosecond);

}  // namespace
