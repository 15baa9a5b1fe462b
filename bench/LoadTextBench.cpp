// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CraftedWords.h"
#include "TableFigures.h"
#include "explore/Exploration.h"
#include "platform/StdioFile.h"
#include "support/FakeWindow.h"
#include "support/ZipfText.h"

namespace {

constexpr std::size_t kVocabulary = 50'000;

// Project Gutenberg's wrapping as a book has it: a header ending in the start line, and
// the end line with the licence after it.
constexpr std::string_view kGutenbergHeader =
    "The Project Gutenberg eBook of A Generated Text\r\n\r\nTitle: A Generated Text\r\n\r\n"
    "Release date: January 1, 2027 [eBook #99999]\r\n\r\n"
    "*** START OF THE PROJECT GUTENBERG EBOOK A GENERATED TEXT ***\r\n";
constexpr std::string_view kGutenbergEnd =
    "\r\n*** END OF THE PROJECT GUTENBERG EBOOK A GENERATED TEXT ***\r\n";

// A generated text file of at least the given words and bytes, written in pieces
// so that the benchmark never holds it whole; wrapped as a Project Gutenberg book when
// asked, its words then those between the marks.
class GeneratedFile {
public:
    GeneratedFile(const std::string& name, std::int64_t minWords, std::int64_t minBytes,
                  std::uint32_t seed = 20261217, bool gutenberg = false)
        : m_path(std::filesystem::temp_directory_path() / name) {
        std::ofstream out(m_path, std::ios::binary);
        if (gutenberg) {
            out << kGutenbergHeader;
        }
        CZipfText text(kVocabulary, 0.7, seed);
        std::string chunk;
        std::int64_t written = 0;
        while (m_words < minWords || written < minBytes) {
            chunk += text.NextWord();
            chunk += text.NextSeparator();
            ++m_words;
            if (chunk.size() >= (1 << 16)) {
                out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                written += static_cast<std::int64_t>(chunk.size());
                chunk.clear();
            }
        }
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        if (gutenberg) {
            out << kGutenbergEnd;
            for (int section = 0; section < 350; ++section) {
                out << "Section " << section
                    << ". General terms of use and redistributing Project Gutenberg works\r\n";
            }
        }
    }
    // The words in this order, separated by spaces.
    GeneratedFile(const std::string& name, const std::vector<std::string>& words)
        : m_path(std::filesystem::temp_directory_path() / name),
          m_words(static_cast<std::int64_t>(words.size())) {
        std::ofstream out(m_path, std::ios::binary);
        for (const std::string& word : words) {
            out << word << ' ';
        }
    }
    ~GeneratedFile() { std::filesystem::remove(m_path); }

    std::string Path() const { return m_path.string(); }
    std::int64_t Bytes() const {
        return static_cast<std::int64_t>(std::filesystem::file_size(m_path));
    }
    std::int64_t Words() const { return m_words; }

private:
    std::filesystem::path m_path;
    std::int64_t m_words = 0;
};

// 0: a text of a million words; 1: one of 100 MB; 2: another million words, of another
// vocabulary; 3: the million words of 0 as a Project Gutenberg book, read between its
// marks; 4: the 100 MB of 1 so.
const GeneratedFile& File(std::int64_t which) {
    static const GeneratedFile small("pelmar-bench-1M-words.txt", 1'000'000, 0);
    static const GeneratedFile large("pelmar-bench-100MB.txt", 0, 100'000'000);
    static const GeneratedFile other("pelmar-bench-1M-other-words.txt", 1'000'000, 0, 2027);
    static const GeneratedFile book("pelmar-bench-1M-words-gutenberg.txt", 1'000'000, 0, 20261217,
                                    true);
    static const GeneratedFile largeBook("pelmar-bench-100MB-gutenberg.txt", 0, 100'000'000,
                                         20261217, true);
    const GeneratedFile* files[] = {&small, &large, &other, &book, &largeBook};
    return *files[which];
}

void Report(benchmark::State& state, const GeneratedFile& file) {
    state.SetBytesProcessed(state.iterations() * file.Bytes());
    state.SetItemsProcessed(state.iterations() * file.Words());
    state.counters["file_MB"] = static_cast<double>(file.Bytes()) / 1e6;
}

// The ceiling: read the file in large blocks and count its word bytes.
void BM_ByteScan(benchmark::State& state) {
    const GeneratedFile& file = File(state.range(0));
    std::vector<unsigned char> buffer(1 << 16);
    for (auto _ : state) {
        std::FILE* stream = std::fopen(file.Path().c_str(), "rb");
        std::int64_t wordBytes = 0;
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), stream)) > 0) {
            for (std::size_t i = 0; i < got; ++i) {
                wordBytes += IsWordByte(buffer[i]);
            }
        }
        std::fclose(stream);
        benchmark::DoNotOptimize(wordBytes);
    }
    Report(state, file);
}

// The text stream and the tokenizer alone, as the loader reads and cuts: no model.
void BM_CutWords(benchmark::State& state) {
    const GeneratedFile& file = File(state.range(0));
    for (auto _ : state) {
        CStdioFile stream;
        stream.Open(file.Path());
        std::int64_t words = 0;
        CutWords(stream, [&](std::string_view word) { words += !word.empty(); });
        benchmark::DoNotOptimize(words);
    }
    Report(state, file);
}

// Distinct words chosen to collide in an unkeyed hash index (range 0 is 1), or
// random words of the same shape (0); range 1 is how many.
const GeneratedFile& WordsFile(std::int64_t crafted, std::int64_t count) {
    static std::map<std::pair<std::int64_t, std::int64_t>, GeneratedFile> files;
    const auto key = std::make_pair(crafted, count);
    if (!files.contains(key)) {
        const auto n = static_cast<std::size_t>(count);
        files.try_emplace(
            key, "pelmar-bench-words-" + std::to_string(crafted) + "-" + std::to_string(count),
            crafted != 0 ? CCraftedWords::Crafted(n) : CCraftedWords::Random(n));
    }
    return files.at(key);
}

void Load(benchmark::State& state, const GeneratedFile& file) {
    CFakeWindow window;
    TableFigures figures;
    for (auto _ : state) {
        const std::int64_t heapBefore = HeapInUse();
        CLoadedText loaded = CExploration::Load(file.Path(), EWordRule::Bytes, window);
        if (loaded.exploration == nullptr) {
            state.SkipWithError("cannot load the generated file");
            break;
        }
        state.PauseTiming();
        figures = TableFigures::Of(loaded.exploration->Words(), heapBefore);
        loaded.exploration.reset();
        state.ResumeTiming();
    }
    Report(state, file);
    figures.Report(state);
}

void BM_LoadText(benchmark::State& state) {
    Load(state, File(state.range(0)));
}

void BM_LoadDistinctWords(benchmark::State& state) {
    Load(state, WordsFile(state.range(0), state.range(1)));
}

// Add Text: a 1,000,000-word text (File(range 0): the same again, whose pairings all
// stand in the model already, or one of other words) added to the first, loaded once
// beforehand; the time includes copying the shown model, as the window does before the
// work goes to a thread. To be set against BM_LoadText of the text added.
void BM_AddText(benchmark::State& state) {
    const GeneratedFile& file = File(state.range(0));
    CFakeWindow window;
    const CLoadedText shown = CExploration::Load(File(0).Path(), EWordRule::Bytes, window);
    if (shown.exploration == nullptr) {
        state.SkipWithError("cannot load the generated file");
        return;
    }
    for (auto _ : state) {
        CBuiltCorpus added = CCorpus::AddText(shown.exploration->Corpus().Copy(), file.Path(), 1);
        if (added.corpus == nullptr) {
            state.SkipWithError("cannot add the generated file");
            break;
        }
        state.PauseTiming();
        added.corpus.reset();
        state.ResumeTiming();
    }
    Report(state, file);
}

BENCHMARK(BM_ByteScan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadText)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddText)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDistinctWords)
    ->ArgsProduct({{0, 1}, {100'000, 1'000'000}})
    ->ArgNames({"crafted", "words"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
