// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/KeyedHash.h"

#include <bit>
#include <random>

namespace {
// Hashes a byte string under a 128-bit key by mixing it, 8 bytes at a time, into four 64-bit words
// that are xored together at the end. CKeyedHash draws its key once, when constructed, so its
// hashes can be compared only under the same object or a copy, and are not fit to be stored for
// another run.
struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void Round() {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }

    void Rounds(int count) {
        for (int i = 0; i < count; ++i) {
            Round();
        }
    }

    void Absorb(std::uint64_t block, int rounds) {
        v3 ^= block;
        Rounds(rounds);
        v0 ^= block;
    }
};

// Bytes are read little-endian, as the algorithm defines them; the compiler makes one
// load of a whole block.
std::uint64_t LoadLittleEndian(const char* bytes, std::size_t count) {
    std::uint64_t block = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Without the unsigned cast, a negative char would spread its sign over the higher bytes.
        // The bytes 01 02 give 0x0201.
        block |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return block;
}

std::uint64_t RandomWord(std::random_device& device) {
    return (std::uint64_t{device()} << 32) | device();
}
}  // namespace

CKeyedHash::CKeyedHash() {
    std::random_device device;
    m_k0 = RandomWord(device);
    m_k1 = RandomWord(device);
}

template <int kBlockRounds, int kFinalRounds>
std::uint64_t SipHash(std::uint64_t k0, std::uint64_t k1, std::string_view bytes) {
    SipState state{k0 ^ 0x736f6d6570736575ull, k1 ^ 0x646f72616e646f6dull,
                   k0 ^ 0x6c7967656e657261ull, k1 ^ 0x7465646279746573ull};
    const std::size_t whole = bytes.size() & ~std::size_t{7};
    for (std::size_t i = 0; i < whole; i += 8) {
        state.Absorb(LoadLittleEndian(bytes.data() + i, 8), kBlockRounds);
    }
    // The last block is absorbed even when no bytes remain. Of 13 bytes, the last 5 fill its low
    // 40 bits and the length 13 its top byte, which a tail of at most 7 never reaches.
    state.Absorb(LoadLittleEndian(bytes.data() + whole, bytes.size() - whole) |
                     (std::uint64_t{bytes.size() & 0xFF} << 56),
                 kBlockRounds);
    state.v2 ^= 0xFF;
    state.Rounds(kFinalRounds);
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

// The template's body is visible only here, so a variant used elsewhere must be instantiated here
// to link.
template std::uint64_t SipHash<1, 3>(std::uint64_t, std::uint64_t, std::string_view);
template std::uint64_t SipHash<2, 4>(std::uint64_t, std::uint64_t, std::string_view);
