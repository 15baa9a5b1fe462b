// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the contexts of two and three words of a real-like text of 1,070,000 words,
// and what they hold per distinct sequence.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "model/SequenceContexts.h"
#include "model/WordTable.h"
#include "support/ZipfText.h"

namespace {

constexpr std::size_t kVocabulary = 50'000;
constexpr int kWords = 1'070'000;

// The text's words as entry positions, made once.
const CWordSequence& Text() {
    static const CWordSequence sequence = [] {
        CWordTable table;
        CWordSequence words;
        CZipfText text(kVocabulary);
        for (int i = 0; i < kWords; ++i) {
            table.AddOccurrence(text.NextWord(), nullptr);
            words.Add(static_cast<std::uint32_t>(table.LastPosition()));
        }
        return words;
    }();
    return sequence;
}

void BM_CountContexts(benchmark::State& state) {
    const CWordSequence* texts[] = {&Text()};
    const int n = static_cast<int>(state.range(0));
    std::optional<CSequenceContexts> contexts;
    for (auto _ : state) {
        contexts.reset();
        contexts.emplace(n, texts);
        benchmark::DoNotOptimize(contexts->Size());
    }
    state.SetItemsProcessed(state.iterations() * kWords);
    state.counters["sequences"] = static_cast<double>(contexts->Size());
    state.counters["bytes/sequence"] =
        static_cast<double>(contexts->HeldBytes()) / static_cast<double>(contexts->Size());
}
BENCHMARK(BM_CountContexts)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
