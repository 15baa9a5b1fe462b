// SPDX-License-Identifier: GPL-3.0-or-later
// Reads each input as a document of the formats FUZZ_FORMATS names, each through its
// reader, as a hostile file would be read: a reader may refuse it with a reason, and
// must otherwise give valid UTF-8, within the memory an archive's cap allows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzTarget.h"
#include "loader/formats/Document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // What the content tells must not matter to the reader: each reads it anyway.
    (void)DocumentFormatOf(bytes);
    for (const EDocumentFormat format : {FUZZ_FORMATS}) {
        try {
            const CExtractedDocument document = ExtractDocument(format, bytes);
            Require(IsUtf8(document.text) ? "" : "a text that is not UTF-8");
            Require(IsUtf8(document.title) ? "" : "a title that is not UTF-8");
        } catch (const CDocumentError&) {
            // Refused, with a reason: what a damaged or hostile file gets.
        }
    }
    return 0;
}
