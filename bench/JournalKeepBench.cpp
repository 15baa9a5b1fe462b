// SPDX-License-Identifier: GPL-3.0-or-later
// Return in the explorer: the hovered line kept in the text's journal, which is
// written whole to a new file renamed over the old, with journals of several sizes.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "view/PelmarShuffleView.h"

namespace {

class BenchView : public CPelmarShuffleView {
public:
    using CPelmarShuffleView::OnMouseMove;
};

void BM_KeepLine(benchmark::State& state) {
    // The journals go to a folder of the run's own.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    BenchView view;
    if (!view.LoadText(PELMAR_SAMPLE_TEXT)) {
        std::abort();
    }
    view.resize(640, 480);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::abort();
    }
    const CRect word = view.Lines()[5][3]->GetRect();
    view.OnMouseMove({(word.left + word.right) / 2, (word.top + word.bottom) / 2});
    view.SendCommand(ID_VIEW_HOLD);
    const auto kept = static_cast<std::size_t>(state.range(0));
    while (view.Journal().Journal().Lines().size() < kept) {
        view.SendCommand(ID_JOURNAL_KEEP);
    }
    for (auto _ : state) {
        view.SendCommand(ID_JOURNAL_KEEP);
        state.PauseTiming();
        // Back to the journal's size, for the next keep.
        view.Journal().Remove({kept});
        state.ResumeTiming();
    }
    if (view.Journal().Journal().Lines().size() != kept) {
        state.SkipWithError("the journal did not keep its size");
    }
}
BENCHMARK(BM_KeepLine)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
