// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

#include "loader/CountingStream.h"
#include "loader/MemoryStream.h"
#include "loader/formats/DocumentFormat.h"
#include "model/ReadWatch.h"
#include "platform/StdioFile.h"

// A document's text as its reader extracted it, in UTF-8: every block (a paragraph, a
// heading, a cell, a page, a chapter) ends with a line break, so that it ends a word.
struct CExtractedDocument {
    std::string text;
    std::string title;  // from the document's own metadata; empty where it names none
};

// Raised where a document cannot be read: what() says why, in plain words, as a file
// error does ("it is encrypted (DRM) ...").
class CDocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A document is read into memory whole, so one larger than this is refused.
inline constexpr std::uint64_t MOST_DOCUMENT_BYTES = std::uint64_t{1} << 30;

// The text of bytes, a whole file in format, in UTF-8 (a broken sequence that a
// library left becomes U+FFFD); a plain text's is its bytes, made UTF-8 too. A stop
// requested through stop raises CReadCancelled between the document's parts
// (chapters, pages).
CExtractedDocument ExtractDocument(EDocumentFormat format, std::string_view bytes,
                                   const std::stop_token& stop = {});

// Reads what is left of stream (ReadBinary(void*, size_t) -> size_t) into memory, to
// be extracted; raises CDocumentError past MOST_DOCUMENT_BYTES.
template <class Stream>
std::string ReadDocumentBytes(Stream& stream) {
    constexpr std::size_t kBlock = 64 * 1024;
    std::string bytes;
    std::size_t got = 0;
    do {
        if (bytes.size() > MOST_DOCUMENT_BYTES) {
            throw CDocumentError("it is too large to read as a document (more than 1 GiB)");
        }
        const std::size_t size = bytes.size();
        bytes.resize(size + kBlock);
        got = stream.ReadBinary(bytes.data() + size, kBlock);
        bytes.resize(size + got);
    } while (got > 0);
    return bytes;
}

// Whether bytes are UTF-8 throughout; false, too, past 2 GiB.
bool IsUtf8(std::string_view bytes);

// watch with its progress scaled: told scale(n) where it would be told n.
template <class Scale>
CReadWatch Scaled(const CReadWatch& watch, Scale scale) {
    if (!watch.progress) {
        return {{}, watch.stop};
    }
    return {[&watch, scale](std::uint64_t told) { watch.progress(scale(told)); }, watch.stop};
}

// Hands read(stream, encoding) the text that file, open and not read yet, holds, to be
// cut into words: for a document (told by DocumentFormatOf its head), its extracted
// text, from memory, in UTF-8; for a plain text the file itself, in encoding. Either
// stream raises CReadCancelled within 64 KiB once watch's stop is requested; watch
// hears how far the reading has come in the file's bytes, a document's in two halves:
// the file read, then its text's words. Raises CDocumentError for a document that
// cannot be read, and what the file raises.
template <class Read>
void ReadTextOf(CStdioFile& file, const CReadWatch& watch, const std::string& encoding,
                Read&& read) {
    const EDocumentFormat format = DocumentFormatOf(file.PeekHead());
    if (format == EDocumentFormat::PlainText) {
        CCountingStream counted(file, watch);
        read(counted, encoding);
        return;
    }
    CCountingStream counted(file, Scaled(watch, [](std::uint64_t bytes) { return bytes / 2; }));
    const std::string bytes = ReadDocumentBytes(counted);
    const CExtractedDocument document = ExtractDocument(format, bytes, watch.stop);
    CMemoryStream text(document.text);
    const double perTextByte = static_cast<double>(bytes.size() - bytes.size() / 2) /
                               static_cast<double>(std::max<std::size_t>(document.text.size(), 1));
    CCountingStreamOf<CMemoryStream> words(
        text, Scaled(watch, [half = bytes.size() / 2, perTextByte](std::uint64_t read) {
            return half + static_cast<std::uint64_t>(static_cast<double>(read) * perTextByte);
        }));
    read(words, std::string("UTF-8"));
}
