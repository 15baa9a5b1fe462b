// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// SipHash-c-d (Aumasson and Bernstein) of a byte string under the 128-bit key
// (k0, k1): c rounds for each 8-byte block, d rounds to finish. Defined for 1-3 and
// for 2-4, the variant of the reference vectors.
template <int kBlockRounds, int kFinalRounds>
std::uint64_t SipHash(std::uint64_t k0, std::uint64_t k1, std::string_view bytes);

// SipHash-1-3, the variant hash tables use, under a secret random key: nobody can
// choose texts whose hashes collide, so a hash index stays fast whatever words a
// text brings.
class CKeyedHash {
public:
    // A fresh random key.
    CKeyedHash();

    std::uint64_t operator()(std::string_view bytes) const {
        return SipHash<1, 3>(m_k0, m_k1, bytes);
    }

private:
    std::uint64_t m_k0;
    std::uint64_t m_k1;
};
