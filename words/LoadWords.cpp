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

#include "loader/formats/Document.h"
#include "platform/FileException.h"
#include "platform/StdioFile.h"
#include "words/ProgressLine.h"
#include "words/WordsError.h"

namespace {

// Why the text at path could not be opened; looked up after the fact, since the
// open itself says no more than that it failed.
std::string OpenFailure(const std::string& path) {
    struct stat status {};
    // Standard input has no path to look up, so its open descriptor is asked instead. Each
    // strerror(errno) below directly follows the call that failed, before anything else can change
    // errno.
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

// The error_code overload reports failure without throwing. No size is an ordinary answer here:
// the text is still read, but without a progress line.
std::optional<std::uint64_t> FileSize(const std::string& path) {
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

// Reads the text at path into corpus's last text, as LoadTexts does.
void ReadText(const std::string& path, CCorpus& corpus, std::ostream* terminal) {
    const bool standardInput = path == "-";
    CStdioFile file;
    if (!(standardInput ? file.OpenStandardInput() : file.OpenAnyFile(path))) {
        throw CWordsError("cannot open " + DescribeText(path) + ": " + OpenFailure(path));
    }
    const std::optional<std::uint64_t> size = standardInput ? std::nullopt : FileSize(path);
    std::optional<CProgressLine> progress;
    // The comparison is strict: a file of exactly 4,000,000 bytes shows no progress line. Standard
    // input has no size, so it shows none either.
    if (terminal != nullptr && size && *size > PROGRESS_FROM_BYTES) {
        progress.emplace(*terminal, path, *size);
    }
    CReadWatch watch;
    if (progress) {
        // The callback refers to the local progress, so watch must not be used after this function
        // returns.
        watch.progress = [&progress](std::uint64_t bytes) { progress->Show(bytes); };
    }
    // Both kinds of failure become a CWordsError that names the text; other exceptions go through
    // unchanged.
    try {
        corpus.ReadText(file, size, watch);
    } catch (const CFileException& error) {
        throw CWordsError("cannot read " + DescribeText(path) + ": " +
                          std::strerror(error.m_lOsError));
    } catch (const CDocumentError& error) {
        throw CWordsError("cannot read " + DescribeText(path) + ": " + error.what());
    }
}

}  // namespace

std::string DescribeText(const std::string& path) {
    return path == "-" ? "standard input" : "'" + path + "'";
}

std::unique_ptr<CCorpus> LoadTexts(std::span<const std::string> paths, const CReadOptions& options,
                                   ETextOrder order, std::ostream* terminal) {
    // The constructor already takes the first path, so BeginText is called from the second text
    // on. ReadText fills the corpus's last text, so each BeginText must come before its ReadText.
    // paths must not be empty, since front() is taken here.
    auto corpus = std::make_unique<CCorpus>(options, paths.front(), order);
    for (std::size_t t = 0; t < paths.size(); ++t) {
        if (t > 0) {
            corpus->BeginText(paths[t]);
        }
        ReadText(paths[t], *corpus, terminal);
    }
    // Contexts are counted once, after the last text is in.
    corpus->CountContexts(options.context);
    return corpus;
}

std::string ReadListFile(const std::string& path) {
    CStdioFile file;
    if (!(path == "-" ? file.OpenStandardInput() : file.OpenAnyFile(path))) {
        throw CWordsError("cannot open " + DescribeText(path) + ": " + OpenFailure(path));
    }
    std::string bytes;
    char block[1 << 16];
    try {
        // ReadBinary hands over up to 65,536 bytes at a time, and a count of 0 ends the loop. The
        // bytes are appended by length, so a zero byte in the list does not cut it short.
        for (std::size_t got; (got = file.ReadBinary(block, sizeof block)) > 0;) {
            bytes.append(block, got);
        }
    } catch (const CFileException& error) {
        throw CWordsError("cannot read " + DescribeText(path) + ": " +
                          std::strerror(error.m_lOsError));
    }
    return bytes;
}
