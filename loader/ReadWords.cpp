// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/ReadWords.h"

#include "loader/MemoryStream.h"
#include "loader/TextEncoding.h"
#include "loader/formats/Document.h"
#include "platform/FileException.h"
#include "platform/StdioFile.h"

std::vector<std::string> WordsOf(std::string_view text, EWordRule rule) {
    CMemoryStream stream(text);
    std::vector<std::string> words;
    // The view is valid only during the call, so each word is copied; returning nothing, the
    // callback lets the reading go on to the end of text.
    ReadWords(stream, rule, [&words](std::string_view word) { words.emplace_back(word); });
    return words;
}

bool FileHasUnicodeWords(const std::string& path) {
    CStdioFile file;
    // FileIsNotAText is also false for a file it cannot read, so whether Open succeeds must still
    // be checked.
    if (FileIsNotAText(path) || !file.Open(path)) {
        return false;
    }
    // Only the callback sets this, so a text that ends without a word leaves it false.
    bool found = false;
    try {
        ReadTextOf(file, {}, {}, [&found](auto& stream, const std::string& encoding) {
            // The first word is enough.
            ReadWords(
                stream, EWordRule::Unicode,
                [&found](std::string_view) {
                    found = true;
                    return false;
                },
                encoding);
        });
    } catch (const CFileException&) {
        return false;
    } catch (const CDocumentError&) {
        return false;
    }
    return found;
}
