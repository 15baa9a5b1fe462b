// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// Bytes in memory, read as a file is, in either mode, with no translation: a text the
// program made rather than one a file holds.
class CMemoryStream {
public:
    explicit CMemoryStream(std::string_view bytes) : m_bytes(bytes) {}
    std::size_t Read(void* buffer, std::size_t count) {
        const std::size_t got = std::min(count, m_bytes.size());
        std::memcpy(buffer, m_bytes.data(), got);
        m_bytes.remove_prefix(got);
        return got;
    }
    std::size_t ReadBinary(void* buffer, std::size_t count) { return Read(buffer, count); }

private:
    std::string_view m_bytes;
};
