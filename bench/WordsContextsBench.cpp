// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the whole of a long text: turning a page, and the Words and Contexts window
// opened, filtered and selecting a frequent word, on a generated 1,070,000-word text;
// and a frequent word's dispersion plotted and its collocates listed on one of
// 10,000,000 words.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/CollocatesPane.h"
#include "app/DispersionPane.h"
#include "app/WordsContextsWnd.h"
#include "explore/WordIndex.h"
#include "support/ZipfText.h"
#include "view/Commands.h"
#include "view/PelmarShuffleView.h"

namespace {

constexpr int kWords = 1'070'000;
constexpr int kTenMillion = 10'000'000;

// A large text of words words, shown in a 640 x 480 view, made once for every benchmark.
class LargeText {
public:
    static LargeText& Get(int words = kWords) {
        // Its widgets go with the application: destroyed after it, at exit, they crashed.
        static std::map<int, std::unique_ptr<LargeText>> texts;
        std::unique_ptr<LargeText>& text = texts[words];
        if (text == nullptr) {
            text.reset(new LargeText(words));
            qAddPostRoutine([] { texts.clear(); });
        }
        return *text;
    }
    CPelmarShuffleView& View() { return m_view; }

private:
    explicit LargeText(int words) {
        CZipfText zipf(60'000);
        std::string bytes;
        for (int i = 0; i < words; ++i) {
            bytes += zipf.NextWord();
            bytes += zipf.NextSeparator();
        }
        m_file.open();
        m_file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        m_file.close();
        m_view.LoadText(m_file.fileName().toStdString());
        m_view.resize(640, 480);
        m_view.show();
        if (!QTest::qWaitForWindowExposed(&m_view)) {
            std::abort();
        }
    }

    QTemporaryFile m_file;
    CPelmarShuffleView m_view;
};

// Times step in each iteration, then runs undo untimed; reports the median and the
// 95th percentile.
template <class Step, class Undo = void (*)()>
void TimeEach(
    benchmark::State& state, Step step, Undo undo = [] {}) {
    std::vector<double> millis;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        millis.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        state.PauseTiming();
        undo();
        state.ResumeTiming();
    }
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p95_ms"] = millis[millis.size() * 95 / 100];
}

// Page Down with its synchronous repaint, round the text from its last page.
void BM_PageDown(benchmark::State& state) {
    CPelmarShuffleView& view = LargeText::Get().View();
    TimeEach(state, [&] {
        view.SendCommand(view.Exploration().Page() + 1 == view.Exploration().PageCount()
                             ? ID_PAGE_FIRST
                             : ID_PAGE_NEXT);
    });
    state.counters["pages"] = view.Exploration().PageCount();
    // What the words in order cost, beside the model.
    state.counters["sequence_bytes_per_word"] =
        static_cast<double>(view.Exploration().Sequence().HeldBytes()) / kWords;
}

// The window made, its table filled and shown, and painted once.
void BM_OpenWordsContexts(benchmark::State& state) {
    CPelmarShuffleView& view = LargeText::Get().View();
    std::size_t indexBytes = 0;
    TimeEach(state, [&] {
        CWordsContextsWnd window(view, nullptr);
        window.show();
        window.repaint();
        indexBytes = window.Table().Index()->HeldBytes();
    });
    state.counters["distinct"] = static_cast<double>(view.Words().Entries().size());
    state.counters["index_bytes_per_word"] = static_cast<double>(indexBytes) / kWords;
}

// One letter typed into the filter, and the table painted.
void BM_FilterOneLetter(benchmark::State& state) {
    CWordsContextsWnd window(LargeText::Get().View(), nullptr);
    window.show();
    window.repaint();
    int kept = 0;
    TimeEach(
        state,
        [&] {
            window.FilterEdit().setText("e");
            window.repaint();
            kept = window.Table().rowCount();
        },
        [&] { window.FilterEdit().clear(); });
    state.counters["rows_kept"] = kept;
}

// The word of view's text whose count is nearest count.
std::uint32_t EntryNear(const CPelmarShuffleView& view, std::uint32_t count) {
    const auto& entries = view.Words().Entries();
    std::uint32_t chosen = 0;
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const auto distance = [count](std::uint32_t other) {
            return other > count ? other - count : count - other;
        };
        if (distance(entries[i]->Count()) < distance(entries[chosen]->Count())) {
            chosen = i;
        }
    }
    return chosen;
}

// Selecting chosen in window, shown, and repainting shown, which shows it; between the
// iterations another word is selected.
void TimeSelecting(benchmark::State& state, CWordsContextsWnd& window, std::uint32_t chosen,
                   QWidget& shown) {
    window.FollowBox().setChecked(false);
    window.show();
    window.repaint();
    TimeEach(
        state,
        [&] {
            window.SelectEntry(chosen);
            shown.repaint();
        },
        [&] { window.SelectEntry(chosen == 0 ? 1 : 0); });
}

// The word whose count is nearest 50,000 selected: its occurrences found, its
// neighbours listed and the first screenful of contexts painted.
void BM_SelectFrequentWord(benchmark::State& state) {
    CPelmarShuffleView& view = LargeText::Get().View();
    const auto& entries = view.Words().Entries();
    const std::uint32_t chosen = EntryNear(view, 50'000);
    CWordsContextsWnd window(view, nullptr);
    TimeSelecting(state, window, chosen, window.ContextsView());
    state.counters["occurrences"] = entries[chosen]->Count();
}

// In tab of window, on the text of 10,000,000 words, selecting the word whose count is
// nearest 50,000 and repainting shown, which shows what the tab made of it; the word.
std::uint32_t TimeTabOfFrequentWord(benchmark::State& state, CWordsContextsWnd& window,
                                    QWidget& tab, QWidget& shown) {
    const CPelmarShuffleView& view = LargeText::Get(kTenMillion).View();
    const std::uint32_t chosen = EntryNear(view, 50'000);
    window.Tabs().setCurrentWidget(&tab);
    window.resize(800, 600);
    TimeSelecting(state, window, chosen, shown);
    state.counters["occurrences"] = view.Words().Entries()[chosen]->Count();
    state.counters["words"] = static_cast<double>(view.Exploration().Sequence().Size());
    return chosen;
}

// The Dispersion tab: the word's places found in the text, plotted and painted.
void BM_DispersionOfFrequentWord(benchmark::State& state) {
    CWordsContextsWnd window(LargeText::Get(kTenMillion).View(), nullptr);
    TimeTabOfFrequentWord(state, window, window.Dispersion(), window.Dispersion().Canvas());
    state.counters["plot_width"] = window.Dispersion().Canvas().width();
}

// The Collocates tab: the word's collocates within 5 words worked out, listed and
// painted.
void BM_CollocatesOfFrequentWord(benchmark::State& state) {
    CWordsContextsWnd window(LargeText::Get(kTenMillion).View(), nullptr);
    window.SelectEntry(
        TimeTabOfFrequentWord(state, window, window.Collocates(), window.Collocates().Table()));
    state.counters["collocates"] = static_cast<double>(window.Collocates().Rows().size());
    state.counters["computed"] = window.Collocates().Computed();
}

BENCHMARK(BM_PageDown)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OpenWordsContexts)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_FilterOneLetter)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_SelectFrequentWord)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_DispersionOfFrequentWord)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_CollocatesOfFrequentWord)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
