// SPDX-License-Identifier: GPL-3.0-or-later
// Which texts one pairing occurs in, in a corpus of 1,000 generated texts of 1,000
// words each where the pairing "planted here" stands 10 times a text, 10,000 in all,
// and each of its words as often again apart: the first query, which makes the index,
// and a later one.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "explore/Corpus.h"
#include "explore/Provenance.h"
#include "support/ZipfText.h"

namespace {

constexpr int kTexts = 1'000;
constexpr int kWords = 1'000;

const CCorpus& Planted() {
    static const std::unique_ptr<CCorpus> corpus = [] {
        auto made = std::make_unique<CCorpus>(CReadOptions{}, "0");
        CZipfText zipf(100'000);
        for (int t = 0; t < kTexts; ++t) {
            if (t > 0) {
                made->BeginText(std::to_string(t));
            }
            for (int i = 0; i < kWords; ++i) {
                // Every 100 words the pairing; 50 words later each of its words alone.
                if (i % 100 == 0) {
                    made->AddWord("planted", nullptr);
                } else if (i % 100 == 1 || i % 100 == 52) {
                    made->AddWord("here", nullptr);
                } else if (i % 100 == 50) {
                    made->AddWord("planted", nullptr);
                } else {
                    made->AddWord(zipf.NextWord(), nullptr);
                }
            }
        }
        return made;
    }();
    return *corpus;
}

CPairing PlantedPairing() {
    const CWordTable& words = Planted().Words();
    return {static_cast<std::uint32_t>(words.PositionOf("planted")),
            static_cast<std::uint32_t>(words.PositionOf("here"))};
}

void Report(benchmark::State& state, const CProvenance& provenance, std::size_t texts) {
    const double words = static_cast<double>(Planted().Words().Total());
    state.counters["index_bytes_per_word"] = static_cast<double>(provenance.Bytes()) / words;
    state.counters["texts_found"] = static_cast<double>(texts);
}

void BM_ProvenanceFirstQuery(benchmark::State& state) {
    const CPairing pairing = PlantedPairing();
    std::size_t found = 0;
    for (auto _ : state) {
        const CProvenance provenance(Planted().Sequences(), Planted().Words().Entries().size());
        found = provenance.TextsOf(pairing).size();
        benchmark::DoNotOptimize(found);
    }
    Report(state, CProvenance(Planted().Sequences(), Planted().Words().Entries().size()), found);
}
BENCHMARK(BM_ProvenanceFirstQuery)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ProvenanceLaterQuery(benchmark::State& state) {
    const CPairing pairing = PlantedPairing();
    const CProvenance& provenance = Planted().Provenance();
    std::size_t found = 0;
    for (auto _ : state) {
        found = provenance.TextsOf(pairing).size();
        benchmark::DoNotOptimize(found);
    }
    Report(state, provenance, found);
}
BENCHMARK(BM_ProvenanceLaterQuery)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
