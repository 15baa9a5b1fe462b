// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// Bytes in memory handed out as a file hands them, in pieces of at most `most` bytes a
// call, under either of a stream's two reads.
class CTextPieces {
public:
    CTextPieces(std::string_view text, std::size_t most) : m_text(text), m_nMost(most) {}
    std::size_t Read(void* buffer, std::size_t count) {
        const std::size_t given = std::min({count, m_nMost, m_text.size()});
        std::memcpy(buffer, m_text.data(), given);
        m_text.remove_prefix(given);
        return given;
    }
    std::size_t ReadBinary(void* buffer, std::size_t count) { return Read(buffer, count); }

private:
    std::string_view m_text;
    std::size_t m_nMost;
};
