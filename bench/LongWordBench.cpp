// SPDX-License-Identifier: GPL-3.0-or-later
// A text that is one very long word: how long the view takes to read it, to paint it
// for the first time, and to tick and paint again while it is hovered; and how long
// drawing such a word takes wherever it lies.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/QtSurface.h"
#include "view/PelmarShuffleView.h"

namespace {

class BenchView : public CPelmarShuffleView {
public:
    using CPelmarShuffleView::OnMouseMove;
    using CPelmarShuffleView::OnTimer;
};

enum Word { kAscii, kAccented, kHan };

// The word: 10 MB of "a" read by the byte rule; 1 MB of "é" or of "字" read as
// Unicode letters.
std::string WordBytes(Word word) {
    if (word == kAscii) {
        return std::string(10'000'000, 'a');
    }
    const std::string letter = word == kAccented ? "\xC3\xA9" : "\xE5\xAD\x97";
    std::string bytes;
    bytes.reserve(1'000'000);
    while (bytes.size() + letter.size() <= 1'000'000) {
        bytes += letter;
    }
    return bytes;
}

double MillisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Median of the times, in microseconds.
double Median(std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    return micros[micros.size() / 2];
}

// Reads the text into a shown 640 x 480 view and paints it once: the read (with the
// layout pass) and the first paint are timed apart. Then ticks with the word hovered:
// the first measures how far its ink reaches, once.
void BM_LongWord(benchmark::State& state) {
    const auto word = static_cast<Word>(state.range(0));
    QTemporaryFile file;
    file.open();
    const std::string bytes = WordBytes(word);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();

    std::vector<double> readMs, paintMs, firstTickMs, tickUs;
    for (auto _ : state) {
        BenchView view;
        view.SetWordRule(word == kAscii ? EWordRule::Bytes : EWordRule::Unicode);
        view.resize(640, 480);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view)) {
            std::abort();
        }
        auto start = std::chrono::steady_clock::now();
        if (!view.LoadText(file.fileName().toStdString())) {
            state.SkipWithError("the text was not read");
            return;
        }
        readMs.push_back(MillisSince(start));
        start = std::chrono::steady_clock::now();
        view.repaint();
        paintMs.push_back(MillisSince(start));

        // The middle of the first word where the window shows it.
        const CRect cell = view.Lines()[0][0]->GetRect();
        view.OnMouseMove({std::min(cell.right, 640) / 2, (cell.top + cell.bottom) / 2});
        if (view.Hovered() == nullptr) {
            state.SkipWithError("the word is not hovered");
            return;
        }
        start = std::chrono::steady_clock::now();
        view.OnTimer(SHUFFLE_TIMER_ID);
        firstTickMs.push_back(MillisSince(start));
        for (int i = 0; i < 100; ++i) {
            start = std::chrono::steady_clock::now();
            view.OnTimer(SHUFFLE_TIMER_ID);
            tickUs.push_back(MillisSince(start) * 1000);
        }
    }
    state.counters["read_ms"] = Median(readMs);
    state.counters["first_paint_ms"] = Median(paintMs);
    state.counters["first_tick_ms"] = Median(firstTickMs);
    state.counters["tick_median_us"] = Median(tickUs);
}

BENCHMARK(BM_LongWord)
    ->ArgName("word")
    ->Arg(kAscii)
    ->Arg(kAccented)
    ->Arg(kHan)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One draw of the 10 MB word on a 640 x 480 picture, its start, middle or end in view:
// what is drawn and gone over is what can be seen, wherever that lies in the word.
void BM_DrawLongWordPart(benchmark::State& state) {
    QImage image(640, 480, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 DPI
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    CDC dc(std::make_unique<CQtSurface>(image, &painter));
    dc.SetBkMode(TRANSPARENT);
    CFont font;
    font.CreatePointFont(100, "Arial", dc);
    dc.SelectObject(font);
    const std::string word = WordBytes(kAscii);
    const CTextRuler ruler = dc.GetTextRuler(word);
    const int width = dc.GetTextExtent(word).cx;
    const int x = state.range(0) == 0 ? 0 : state.range(0) == 1 ? -width / 2 : 320 - width;
    for (auto _ : state) {
        dc.TextOut(x, 100, word, ruler);
    }
}

BENCHMARK(BM_DrawLongWordPart)
    ->ArgName("seen")  // 0: the start, 1: the middle, 2: the end
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
