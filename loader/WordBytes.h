// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Words are maximal runs of the ASCII letters, the apostrophe and the hyphen-minus;
// every other byte, 0x80 to 0xFF included, separates words.
constexpr bool IsWordByte(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '\'' ||
           byte == '-';
}

// Each byte as it stands in a lower-cased word: A to Z become a to z, whatever the
// locale; 0 for a byte that separates words.
inline constexpr std::array<unsigned char, 256> kLowerWordByte = [] {
    std::array<unsigned char, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        if (IsWordByte(static_cast<unsigned char>(byte))) {
            table[byte] =
                static_cast<unsigned char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
        }
    }
    return table;
}();

// Lower-cases A to Z and nothing else, whatever the locale.
inline void MakeLower(std::string& text) {
    for (char& byte : text) {
        if (byte >= 'A' && byte <= 'Z') {
            byte = static_cast<char>(byte - 'A' + 'a');
        }
    }
}

// Hands word to add; false when add answers false, which ends the reading.
template <class Add>
bool HandOn(Add& add, std::string_view word) {
    if constexpr (std::is_same_v<std::invoke_result_t<Add&, std::string_view>, bool>) {
        return add(word);
    } else {
        add(word);
        return true;
    }
}

// Reads stream to its end a block at a time and hands each word, lower-cased, to
// add(std::string_view) in text order; an add that returns false ends it early.
// Stream has Read(void*, size_t) -> size_t. The view is valid during the call only.
// When Read raises, the word it cut short is dropped.
template <class Stream, class Add>
void CutWords(Stream& stream, Add&& add) {
    constexpr std::size_t kBlock = 64 * 1024;
    // One byte more, for a separator after the block: a word's run needs no bounds check.
    std::vector<unsigned char> block(kBlock + 1);
    std::string carried;  // the start of a word that runs on into the next block
    std::size_t got = 0;
    while ((got = stream.Read(block.data(), kBlock)) > 0) {
        unsigned char* const bytes = block.data();
        bytes[got] = ' ';
        std::size_t i = 0;
        while (i < got) {
            const std::size_t start = i;
            // Lower-cased in place: the block is ours.
            for (unsigned char lower = 0; (lower = kLowerWordByte[bytes[i]]) != 0; ++i) {
                bytes[i] = lower;
            }
            const std::string_view word(reinterpret_cast<const char*>(bytes) + start, i - start);
            if (i == got) {
                carried += word;
                break;
            }
            if (!carried.empty()) {
                carried += word;
                if (!HandOn(add, carried)) {
                    return;
                }
                carried.clear();
            } else if (!word.empty() && !HandOn(add, word)) {
                return;
            }
            for (++i; i < got && kLowerWordByte[bytes[i]] == 0; ++i) {
            }
        }
    }
    if (!carried.empty()) {
        HandOn(add, carried);
    }
}
