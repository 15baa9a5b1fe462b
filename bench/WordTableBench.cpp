// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "TableFigures.h"
#include "model/WordTable.h"
#include "support/ZipfText.h"

namespace {

// Times filling a word table with a million generated words, one AddOccurrence each, and a plain
// pass over the same words to set it against. Both benchmarks share the list that Words() builds
// on its first call, before their timed loops start, so generating the text is not measured.
constexpr std::size_t kOccurrences = 1'000'000;
constexpr std::size_t kVocabulary = 50'000;

const std::vector<std::string>& Words() {
    static const std::vector<std::string> words = [] {
        CZipfText text(kVocabulary);
        std::vector<std::string> all;
        all.reserve(kOccurrences);
        for (std::size_t i = 0; i < kOccurrences; ++i) {
            all.push_back(text.NextWord());
        }
        return all;
    }();
    return words;
}

// Letters of the words alone; no separators are counted, since the list holds none.
std::int64_t Bytes(const std::vector<std::string>& words) {
    std::int64_t bytes = 0;
    for (const std::string& word : words) {
        bytes += static_cast<std::int64_t>(word.size());
    }
    return bytes;
}

// The floor: touching every byte of every word once.
void BM_PlainPass(benchmark::State& state) {
    const auto& words = Words();
    for (auto _ : state) {
        unsigned sum = 0;
        for (const std::string& word : words) {
            for (char byte : word) {
                sum += static_cast<unsigned char>(byte);
            }
        }
        // Without this use of the sum the compiler could drop both loops and time nothing.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words.size()));
    state.SetBytesProcessed(state.iterations() * Bytes(words));
}

void BM_AddOccurrences(benchmark::State& state) {
    const auto& words = Words();
    TableFigures figures;
    for (auto _ : state) {
        // Taken before the table exists, so that the growth in heap use is the table's own.
        const std::int64_t heapBefore = HeapInUse();
        auto table = std::make_unique<CWordTable>();
        for (const std::string& word : words) {
            table->AddOccurrence(word, nullptr);
        }
        // Counting the pairs and freeing the table stay out of the time. The figures must be taken
        // before the reset, while the table still holds its memory.
        state.PauseTiming();
        figures = TableFigures::Of(*table, heapBefore);
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words.size()));
    state.SetBytesProcessed(state.iterations() * Bytes(words));
    // The figures are those of the last iteration, not a sum or a mean.
    figures.Report(state);
}

BENCHMARK(BM_PlainPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddOccurrences)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
