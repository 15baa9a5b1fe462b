// SPDX-License-Identifier: GPL-3.0-or-later
// Reads each input between Project Gutenberg's marks, in blocks and calls of mixed sizes
// and as either stream, and holds what arrives against the plain reading.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "PlainText.h"
#include "loader/GutenbergText.h"
#include "support/TextPieces.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The plain reading knows nothing of how far the start mark is looked for.
    if (size < 1 || size > GUTENBERG_START_WITHIN) {
        return 0;
    }
    // The first byte picks the sizes and the stream; the rest is the text.
    static constexpr std::size_t kSizes[] = {1, 2, 3, 7, 16, 255, 4096, 65536};
    std::uint32_t pick = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    CTextPieces pieces(bytes, kSizes[pick % std::size(kSizes)]);
    CGutenbergText stream(pieces, false, kSizes[(pick >> 3) % std::size(kSizes)]);
    const bool binary = (pick & 0x80) != 0;
    std::string read;
    std::vector<char> chunk;
    for (;;) {
        pick = pick * 1103515245u + 12345u;
        chunk.resize(kSizes[(pick >> 16) % std::size(kSizes)]);
        const std::size_t got = binary ? stream.ReadBinary(chunk.data(), chunk.size())
                                       : stream.Read(chunk.data(), chunk.size());
        Require(got <= chunk.size() ? "" : "Read reports more than was asked");
        if (got == 0) {
            break;
        }
        read.append(chunk.data(), got);
    }
    bool cut = false;
    Require(read == PlainBetweenMarks(bytes, &cut) ? ""
                                                   : "the stream differs from the plain reading");
    Require(stream.Cut() == cut ? "" : "the stream tells the cut wrongly");
    return 0;
}
