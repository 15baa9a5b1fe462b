// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Distinct words of seven letters. Crafted ones are chosen so that the bits of
// std::hash<std::string_view> that an unkeyed hash index of up to 2^21 slots would
// take from its upper half fall into one band of 4,096 slots: one cluster for linear
// probing. Random ones have the same shape and no such choice.
class CCraftedWords {
public:
    static std::vector<std::string> Crafted(std::size_t count) {
        std::vector<std::string> words;
        words.reserve(count);
        for (std::uint64_t serial = 0; words.size() < count; ++serial) {
            const std::string word = Spell(serial);
            const std::uint64_t slotBits = std::hash<std::string_view>{}(word) >> 32;
            if ((slotBits & kBandMask) == 0) {
                words.push_back(word);
            }
        }
        return words;
    }

    // Scattered over all spellable words by a multiplier prime to 26, so distinct.
    static std::vector<std::string> Random(std::size_t count) {
        std::vector<std::string> words;
        words.reserve(count);
        for (std::uint64_t serial = 0; words.size() < count; ++serial) {
            words.push_back(Spell(serial * 3'141'592'653u % kSpellable));
        }
        return words;
    }

private:
    static constexpr std::size_t kLength = 7;
    static constexpr std::uint64_t kSpellable = 8'031'810'176;  // 26^7
    // Bits 12 to 20 of the slot: zero puts a word among the first 4,096 slots.
    static constexpr std::uint64_t kBandMask = ((1u << 21) - 1) & ~((1u << 12) - 1);

    static std::string Spell(std::uint64_t serial) {
        std::string word(kLength, 'a');
        for (char& letter : word) {
            letter = static_cast<char>('a' + serial % 26);
            serial /= 26;
        }
        return word;
    }
};
