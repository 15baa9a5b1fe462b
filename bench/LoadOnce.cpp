// Loading as a user meets it: one load of one file in a fresh process, so the heap's
// first-touch page faults are paid as they are in the programs.
//   bench_load_once --generate FILE   writes the real-like text of the loading benchmark
//   bench_load_once FILE              loads FILE once and prints the figures
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "ZipfText.h"
#include "loader/TextLoader.h"
#include "support/FakeWindow.h"

namespace {

constexpr std::size_t kVocabulary = 50'000;
constexpr int kWords = 1'070'000;

int Generate(const char* path) {
    std::ofstream out(path, std::ios::binary);
    CZipfText text(kVocabulary);
    for (int i = 0; i < kWords; ++i) {
        out << text.NextWord() << text.NextSeparator();
    }
    return out ? 0 : 1;
}

int Load(const char* path) {
    CFakeWindow window;
    CWordTable words;
    CLineTable lines;
    const auto start = std::chrono::steady_clock::now();
    if (!CTextLoader(words, lines, &window).LoadText(path)) {
        std::fprintf(stderr, "cannot open %s\n", path);
        return 1;
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::size_t pairs = 0;
    for (const auto& entry : words.Entries()) {
        pairs += entry->Links(LINK_SUCC).size();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    const double peakBytes = static_cast<double>(usage.ru_maxrss) * 1024;
    std::printf(
        "%.2f MB in %.1f ms: %.1f MB/s; %d words, %zu distinct, %zu pairs; peak RSS %.1f MiB, "
        "%.0f bytes a pair\n",
        megabytes, seconds.count() * 1e3, megabytes / seconds.count(), g_nTotalWords,
        words.Entries().size(), pairs, peakBytes / (1 << 20),
        peakBytes / static_cast<double>(pairs));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--generate") == 0) {
        return Generate(argv[2]);
    }
    if (argc == 2) {
        return Load(argv[1]);
    }
    std::fprintf(stderr, "usage: bench_load_once [--generate] FILE\n");
    return 2;
}
