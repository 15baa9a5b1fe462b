#pragma once

#include <cstdint>
#include <string_view>

// SipHash-2-4 (Aumasson and Bernstein) of a byte string under a 128-bit key. Under a
// secret random key nobody can choose texts whose hashes collide, so a hash index
// stays fast whatever words a text brings.
class CKeyedHash {
public:
    // A fresh random key.
    CKeyedHash();
    CKeyedHash(std::uint64_t k0, std::uint64_t k1) : m_k0(k0), m_k1(k1) {}

    std::uint64_t operator()(std::string_view bytes) const;

private:
    std::uint64_t m_k0;
    std::uint64_t m_k1;
};
