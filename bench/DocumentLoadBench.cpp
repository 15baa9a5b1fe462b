// SPDX-License-Identifier: GPL-3.0-or-later
// A 5 MB book read as an EPUB against the same book as a plain text, each read as the
// window reads a text (CCorpus::Read, the words kept in order), in turn in each
// iteration: the times of both and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "explore/Corpus.h"
#include "support/Books.h"
#include "support/ZipfText.h"

namespace {

// The text ends with the first word that reaches this size. Chapters are measured with their
// markup, so the book comes to some fifty of them.
constexpr std::size_t kBookBytes = 5'000'000;
constexpr std::size_t kChapterBytes = 100'000;

struct CBookFiles {
    std::filesystem::path plain = std::filesystem::temp_directory_path() / "pelmar-bench-book.txt";
    std::filesystem::path epub = std::filesystem::temp_directory_path() / "pelmar-bench-book.epub";

    CBookFiles() {
        CZipfText text(50'000, 0.7, 20270105);
        std::string plainText;
        // The one empty chapter gives chapters.back() something to append to from the first
        // paragraph on.
        std::vector<std::string> chapters(1);
        std::string paragraph;
        while (plainText.size() < kBookBytes) {
            const std::string word = text.NextWord();
            plainText += word + ' ';
            paragraph += word + ' ';
            // A paragraph ends after the word that takes it past 600 bytes, at the same word in
            // both files, so that they hold the same words in the same order.
            if (paragraph.size() > 600) {
                plainText += '\n';
                chapters.back() += "<p>" + paragraph + "</p>\n";
                paragraph.clear();
                // Tested only where a paragraph ends, so no paragraph is split between chapters.
                if (chapters.back().size() > kChapterBytes) {
                    chapters.emplace_back();
                }
            }
        }
        // The words since the last paragraph break are already in plainText; without this line the
        // EPUB would lack them.
        chapters.back() += "<p>" + paragraph + "</p>";
        Write(plain, plainText);
        Write(epub, Epub("A Generated Book", chapters));
    }
    ~CBookFiles() {
        std::filesystem::remove(plain);
        std::filesystem::remove(epub);
    }

    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // anything reads the file.
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

double SecondsToRead(const std::filesystem::path& path) {
    const auto start = std::chrono::steady_clock::now();
    CBuiltCorpus read = CCorpus::Read(path.string(), CReadOptions{});
    // The clock stops before the check and before the corpus is freed, so neither is timed.
    const auto end = std::chrono::steady_clock::now();
    if (read.corpus == nullptr) {
        std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), read.failure.c_str());
        std::abort();
    }
    benchmark::DoNotOptimize(read.corpus->Words().Entries().size());
    return std::chrono::duration<double>(end - start).count();
}

void BM_EpubAgainstPlainText(benchmark::State& state) {
    // Static, as the library may call this function several times while it settles the number of
    // iterations: the files are written once and removed at exit.
    static const CBookFiles book;
    double plain = 0;
    double epub = 0;
    for (auto _ : state) {
        const double plainSeconds = SecondsToRead(book.plain);
        const double epubSeconds = SecondsToRead(book.epub);
        plain += plainSeconds;
        epub += epubSeconds;
        // The reported time is the EPUB's alone; the plain text's shows only in the counters.
        state.SetIterationTime(epubSeconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = 1000 * plain / n;
    state.counters["epub_ms"] = 1000 * epub / n;
    // A ratio of sums, not a mean of ratios: 2 s plain and 3 s EPUB give 1.5.
    state.counters["ratio"] = epub / plain;
    state.counters["plain_MB"] = static_cast<double>(std::filesystem::file_size(book.plain)) / 1e6;
    state.counters["epub_MB"] = static_cast<double>(std::filesystem::file_size(book.epub)) / 1e6;
}
BENCHMARK(BM_EpubAgainstPlainText)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
