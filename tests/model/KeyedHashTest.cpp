// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/KeyedHash.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The reference vectors of SipHash-2-4: key 00 01 ... 0f, message 00 01 ... of the
// given length: no block, a partial one, and a whole block and a partial one.
TEST(KeyedHashTest, MatchesTheReferenceVectors) {
    const std::pair<std::size_t, std::uint64_t> cases[] = {
        {0, 0x726fdb47dd0e0e31ull},
        {1, 0x74f839c593dc67fdull},
        {15, 0xa129ca6149be45e5ull},
    };
    for (const auto& [length, expected] : cases) {
        std::string message;
        for (std::size_t i = 0; i < length; ++i) {
            message.push_back(static_cast<char>(i));
        }
        const std::uint64_t hash =
            SipHash<2, 4>(0x0706050403020100ull, 0x0f0e0d0c0b0a0908ull, message);
        EXPECT_EQ(hash, expected) << length;
    }
}

TEST(KeyedHashTest, FreshKeysDifferAndAKeyHashesAlike) {
    const CKeyedHash first;
    const CKeyedHash second;
    EXPECT_EQ(first("pelmar"), first("pelmar"));
    EXPECT_NE(first("pelmar"), second("pelmar"));
}

}  // namespace
