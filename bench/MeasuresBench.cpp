// SPDX-License-Identifier: GPL-3.0-or-later
// The measures on a 10-million-word model of a thousand texts:
// collocates of a word of about 50,000 occurrences, keyness of one text against the
// other 999, a phrase of two frequent words and a wildcard; and the clusters of three
// words of a 1-million-word text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "explore/Clusters.h"
#include "explore/Collocates.h"
#include "explore/Keyness.h"
#include "explore/PhraseSearch.h"
#include "model/WordTable.h"
#include "support/ZipfText.h"

namespace {

constexpr std::size_t kVocabulary = 100'000;
// Divides the ten million words evenly: 10,000,000 / 1,000 gives each text 10,000.
constexpr int kTexts = 1'000;

// The sequences hold entry positions in this very table, so the two are only meaningful together;
// a position looked up in another model's table would name a different word.
struct Model {
    std::unique_ptr<CWordTable> words = std::make_unique<CWordTable>();
    std::vector<CWordSequence> texts;
};

// texts texts of size words each, from one generator.
Model Generate(int texts, std::size_t size) {
    Model model;
    CZipfText zipf(kVocabulary);
    for (int t = 0; t < texts; ++t) {
        // Called between texts only, so the first text's words go in without it, and a model of
        // one text never calls it.
        if (t > 0) {
            model.words->BeginText();
        }
        // Taken afresh for each text, since a later emplace_back may move the vector's elements
        // and leave an older reference dangling.
        CWordSequence& text = model.texts.emplace_back();
        text.Reserve(size);
        model.words->AddInBulk([&] {
            for (std::size_t i = 0; i < size; ++i) {
                model.words->AddOccurrence(zipf.NextWord(), nullptr);
                // Has to follow its own AddOccurrence directly: LastPosition speaks of the word
                // added last, and another add in between would put the wrong word in the sequence.
                text.Add(static_cast<std::uint32_t>(model.words->LastPosition()));
            }
        });
    }
    return model;
}

// Built on the first call and kept until exit. Callers fetch it before their timing loop, so the
// build is not in the measured time.
const Model& TenMillion() {
    static const Model model = Generate(kTexts, 10'000'000 / kTexts);
    return model;
}

const Model& OneMillion() {
    static const Model model = Generate(1, 1'000'000);
    return model;
}

// The entry whose count is nearest count.
std::uint32_t EntryNear(const CWordTable& words, std::uint32_t count) {
    // On a tie the lower position stays, because only a strictly smaller distance replaces it: for
    // 50,000, counts of 49,990 and 50,010 give whichever comes first. Asking for UINT32_MAX gives
    // the highest count. An empty table also yields 0, which is then no valid entry.
    std::uint32_t best = 0;
    for (std::uint32_t entry = 0; entry < words.Entries().size(); ++entry) {
        const auto distance = [&](std::uint32_t e) {
            // Widened to signed before subtracting, so a count of 3 against 5 gives -2 and then 2,
            // where unsigned arithmetic would wrap round to a huge distance.
            return std::abs(static_cast<long>(words.Entries()[e]->Count()) - long{count});
        };
        if (distance(entry) < distance(best)) {
            best = entry;
        }
    }
    return best;
}

void BM_Collocates(benchmark::State& state) {
    const Model& model = TenMillion();
    const std::uint32_t node = EntryNear(*model.words, 50'000);
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = Collocates(*model.words, model.texts, node, DEFAULT_SPAN).size();
        benchmark::DoNotOptimize(rows);
    }
    // The count actually found, since the nearest word need not occur exactly 50,000 times.
    state.counters["occurrences"] = model.words->Entries()[node]->Count();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_Collocates)->Unit(benchmark::kMillisecond);

void BM_Clusters(benchmark::State& state) {
    const Model& model = OneMillion();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = Clusters(*model.words, model.texts, 3).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["clusters"] = static_cast<double>(rows);
    // A constant, the 4 bytes of one 32-bit position, not something measured in the run.
    state.counters["index_bytes/word"] = sizeof(std::uint32_t);
}
BENCHMARK(BM_Clusters)->Unit(benchmark::kMillisecond);

void BM_Keyness(benchmark::State& state) {
    const Model& model = TenMillion();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = Keyness(*model.words, model.texts, 0).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["texts"] = static_cast<double>(model.texts.size());
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_Keyness)->Unit(benchmark::kMillisecond);

void BM_PhraseOfTwoFrequentWords(benchmark::State& state) {
    const Model& model = TenMillion();
    // The commonest word and the word that most often follows it.
    const CWordEntry* first = model.words->Entries()[EntryNear(*model.words, UINT32_MAX)];
    // Stays null if the word has no successor, and the phrase below dereferences it, so the chosen
    // word must be followed by another at least once.
    const CWordLink* next = nullptr;
    for (const CWordLink& link : first->Links(LINK_SUCC)) {
        if (next == nullptr || link.m_nCount > next->m_nCount) {
            next = &link;
        }
    }
    const std::vector<std::string> phrase = {first->GetText(), first->Target(*next)->GetText()};
    std::size_t matches = 0;
    for (auto _ : state) {
        matches = FindPhrase(*model.words, model.texts, phrase).size();
        benchmark::DoNotOptimize(matches);
    }
    state.counters["first_word"] = first->Count();
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_PhraseOfTwoFrequentWords)->Unit(benchmark::kMillisecond);

void BM_Wildcard(benchmark::State& state) {
    const Model& model = TenMillion();
    // Made once outside the loop, so the time covers the search and not the making of the pattern.
    const CWordPattern pattern = CWordPattern::Wildcard("?a*");
    std::size_t matches = 0;
    for (auto _ : state) {
        matches = FindPattern(*model.words, model.texts, pattern).size();
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_Wildcard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
