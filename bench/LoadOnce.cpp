// SPDX-License-Identifier: GPL-3.0-or-later
// Loading as a user meets it: one load of one file in a fresh process, so the heap's
// first-touch page faults are paid as they are in the programs.
//   bench_load_once --generate FILE         writes the real-like text of the loading benchmark
//   bench_load_once --generate-latin FILE   the same words, a quarter of them with accents,
//                                           as a text under Unicode letters meets them
//   bench_load_once --generate-large FILE   80 MB of a large vocabulary: some 600,000
//                                           distinct words, half of them drawn from the
//                                           few successors of the word before
//   bench_load_once --generate-large-400 FILE   the same at 400 MB, from a vocabulary five
//                                               times as large
//   bench_load_once [--unicode] FILE        loads FILE once and prints the figures
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "explore/Exploration.h"
#include "support/FakeWindow.h"
#include "support/ZipfText.h"

namespace {

constexpr std::size_t kVocabulary = 50'000;
constexpr int kWords = 1'070'000;
// Words drawn from a vocabulary of this many make some 600,000 distinct ones in 80 MB.
constexpr std::size_t kLargeVocabulary = 1'300'000;
constexpr std::size_t kLargeBytes = 80'000'000;

// word with accented letters, in UTF-8, when it begins with a to g: e becomes é or
// ë, u becomes ü, s ß, and so on, the same for every occurrence.
std::string Accented(const std::string& word) {
    static constexpr const char* kAccents[][2] = {{"e", "\u00e9"}, {"u", "\u00fc"}, {"a", "\u00e0"},
                                                  {"o", "\u00f4"}, {"s", "\u00df"}, {"c", "\u00e7"},
                                                  {"e", "\u00eb"}};
    if (word[0] < 'a' || word[0] > 'g') {
        return word;
    }
    const auto& [plain, accented] = kAccents[word[0] - 'a'];
    std::string result;
    for (const char letter : word) {
        result += letter == plain[0] ? accented : std::string(1, letter);
    }
    return result;
}

int Generate(const char* path, bool latin) {
    std::ofstream out(path, std::ios::binary);
    CZipfText text(kVocabulary);
    for (int i = 0; i < kWords; ++i) {
        out << (latin ? Accented(text.NextWord()) : text.NextWord()) << text.NextSeparator();
    }
    return out ? 0 : 1;
}

// scale: how many times the 80 MB text, in bytes and in vocabulary.
int GenerateLarge(const char* path, std::size_t scale) {
    std::ofstream out(path, std::ios::binary);
    CZipfText text(scale * kLargeVocabulary, 0.5);
    for (std::size_t bytes = 0; bytes < scale * kLargeBytes;) {
        const std::string& word = text.NextWord();
        const char* separator = text.NextSeparator();
        out << word << separator;
        bytes += word.size() + std::strlen(separator);
    }
    return out ? 0 : 1;
}

int Load(const char* path, EWordRule rule) {
    CFakeWindow window;
    const auto start = std::chrono::steady_clock::now();
    // Processor time too: on a shared machine, the wall clock counts other programs.
    const std::clock_t startCpu = std::clock();
    const CLoadedText loaded = CExploration::Load(path, rule, window);
    if (loaded.exploration == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", path, loaded.failure.c_str());
        return 1;
    }
    const CWordTable& words = loaded.exploration->Words();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    const double cpuSeconds = static_cast<double>(std::clock() - startCpu) / CLOCKS_PER_SEC;
    std::size_t pairs = 0;
    for (const auto& entry : words.Entries()) {
        pairs += entry->Links(LINK_SUCC).size();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    const double peakBytes = static_cast<double>(usage.ru_maxrss) * 1024;
    std::printf(
        "%.2f MB in %.1f ms: %.1f MB/s (processor %.1f ms: %.1f MB/s); %d words, %zu distinct, "
        "%zu pairs; peak RSS %.1f MiB, %.0f bytes a pair\n",
        megabytes, seconds.count() * 1e3, megabytes / seconds.count(), cpuSeconds * 1e3,
        megabytes / cpuSeconds, words.Total(), words.Entries().size(), pairs, peakBytes / (1 << 20),
        peakBytes / static_cast<double>(pairs));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--generate") == 0) {
        return Generate(argv[2], false);
    }
    if (argc == 3 && std::strcmp(argv[1], "--generate-large") == 0) {
        return GenerateLarge(argv[2], 1);
    }
    if (argc == 3 && std::strcmp(argv[1], "--generate-large-400") == 0) {
        return GenerateLarge(argv[2], 5);
    }
    if (argc == 3 && std::strcmp(argv[1], "--generate-latin") == 0) {
        return Generate(argv[2], true);
    }
    if (argc == 3 && std::strcmp(argv[1], "--unicode") == 0) {
        return Load(argv[2], EWordRule::Unicode);
    }
    if (argc == 2) {
        return Load(argv[1], EWordRule::Bytes);
    }
    std::fprintf(stderr,
                 "usage: bench_load_once [--generate | --generate-latin | --generate-large |\n"
                 "                        --generate-large-400 | --unicode] "
                 "FILE\n");
    return 2;
}
