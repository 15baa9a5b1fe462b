// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/ReadWords.h"

#include <algorithm>
#include <cstring>

#include "loader/TextEncoding.h"
#include "platform/FileException.h"
#include "platform/StdioFile.h"

namespace {
// Bytes in memory, read as a file is, in either mode.
class CMemoryStream {
public:
    // Keeps only a view: the bytes must outlive the stream.
    explicit CMemoryStream(std::string_view bytes) : m_bytes(bytes) {}
    std::size_t Read(void* buffer, std::size_t count) {
        // Once the bytes are used up this is 0, which tells the reader of the stream that it has
        // ended.
        const std::size_t got = std::min(count, m_bytes.size());
        std::memcpy(buffer, m_bytes.data(), got);
        m_bytes.remove_prefix(got);
        return got;
    }
    std::size_t ReadBinary(void* buffer, std::size_t count) { return Read(buffer, count); }

private:
    std::string_view m_bytes;
};
}  // namespace

std::vector<std::string> WordsOf(std::string_view text, EWordRule rule) {
    CMemoryStream stream(text);
    std::vector<std::string> words;
    // Each word is copied, as its view is valid only during the call.
    ReadWords(stream, rule, [&words](std::string_view word) { words.emplace_back(word); });
    return words;
}

bool FileHasUnicodeWords(const std::string& path) {
    CStdioFile file;
    // FileIsNotAText is also false for a file it cannot read, so Open is still checked. It reads
    // through a file of its own, which leaves this one at its start.
    if (FileIsNotAText(path) || !file.Open(path)) {
        return false;
    }
    bool found = false;
    try {
        // The first word is enough.
        ReadWords(file, EWordRule::Unicode, [&found](std::string_view) {
            found = true;
            return false;
        });
    } catch (const CFileException&) {
        // A failed read before the first word counts as no words.
        return false;
    }
    return found;
}
