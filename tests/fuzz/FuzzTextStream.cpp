// SPDX-License-Identifier: GPL-3.0-or-later
// Reads each input as a text stream in chunks of mixed sizes and holds what arrives
// against the plain translation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "PlainText.h"
#include "platform/StdioFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The first byte picks the chunk sizes; the rest is the file.
    static constexpr std::size_t kChunks[] = {1, 1, 2, 3, 7, 16, 255, 4096, 65536, 100'000};
    std::uint32_t pick = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    CStdioFile file;
    Require(file.Open(WriteInput(bytes)) ? "" : "the input file does not open");
    std::string text;
    std::vector<char> chunk;
    for (;;) {
        pick = pick * 1103515245u + 12345u;
        chunk.resize(kChunks[(pick >> 16) % std::size(kChunks)]);
        const std::size_t got = file.Read(chunk.data(), chunk.size());
        Require(got <= chunk.size() ? "" : "Read reports more than was asked");
        if (got == 0) {
            break;
        }
        text.append(chunk.data(), got);
    }
    Require(file.Read(chunk.data(), 1) == 0 ? "" : "bytes after the end of the text");
    Require(text == PlainTranslation(bytes) ? "" : "the stream differs from the plain translation");
    return 0;
}
