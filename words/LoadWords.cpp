// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/LoadWords.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "loader/CountingStream.h"
#include "loader/ReadWords.h"
#include "platform/FileException.h"
#include "platform/StdioFile.h"
#include "words/ProgressLine.h"
#include "words/WordsError.h"

namespace {

// Why the text at path could not be opened; looked up after the fact, since the
// open itself says no more than that it failed.
std::string OpenFailure(const std::string& path) {
    struct stat status {};
    const int result = path == "-" ? ::fstat(STDIN_FILENO, &status) : ::stat(path.c_str(), &status);
    if (result != 0) {
        return std::strerror(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return std::strerror(EISDIR);
    }
    if (path != "-" && ::access(path.c_str(), R_OK) != 0) {
        return std::strerror(errno);
    }
    return "the system refused it";
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

// Reads the text at path into words as LoadWords does, without clearing words first.
void ReadText(const std::string& path, CWordTable& words, std::ostream* terminal, EWordRule rule,
              CWordSequence* sequence, const std::string& encoding) {
    const bool standardInput = path == "-";
    CStdioFile file;
    if (!(standardInput ? file.OpenStandardInput() : file.OpenAnyFile(path))) {
        throw CWordsError("cannot open " + DescribeText(path) + ": " + OpenFailure(path));
    }
    std::optional<CProgressLine> progress;
    if (terminal != nullptr && !standardInput) {
        if (const auto size = FileSize(path); size && *size > PROGRESS_FROM_BYTES) {
            progress.emplace(*terminal, path, *size);
        }
    }
    CReadWatch watch;
    if (progress) {
        watch.progress = [&progress](std::uint64_t bytes) { progress->Show(bytes); };
    }
    CCountingStream stream(file, std::move(watch));
    try {
        ReadIntoTable(
            stream, rule, words, nullptr,
            [&](CWordEntry*) {
                if (sequence != nullptr) {
                    sequence->Add(static_cast<std::uint32_t>(words.LastPosition()));
                }
            },
            encoding);
    } catch (const CFileException& error) {
        throw CWordsError("cannot read " + DescribeText(path) + ": " +
                          std::strerror(error.m_lOsError));
    }
}

}  // namespace

std::string DescribeText(const std::string& path) {
    return path == "-" ? "standard input" : "'" + path + "'";
}

void LoadWords(const std::string& path, CWordTable& words, std::ostream* terminal, EWordRule rule,
               CWordSequence* sequence, const std::string& encoding) {
    words.Clear();
    ReadText(path, words, terminal, rule, sequence, encoding);
}

void LoadTexts(std::span<const std::string> paths, CWordTable& words, std::ostream* terminal,
               EWordRule rule, std::vector<CWordSequence>* sequences, const std::string& encoding) {
    words.Clear();
    if (sequences != nullptr) {
        sequences->assign(paths.size(), {});
    }
    for (std::size_t t = 0; t < paths.size(); ++t) {
        if (t > 0) {
            words.BeginText();
        }
        ReadText(paths[t], words, terminal, rule, sequences != nullptr ? &(*sequences)[t] : nullptr,
                 encoding);
    }
}
