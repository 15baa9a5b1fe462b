// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Distinct letter-only words: "a", "b", ..., "z", "ab", "bb", ...
inline std::string NthWord(int n) {
    std::string word;
    do {
        word.push_back(static_cast<char>('a' + n % 26));
        n /= 26;
    } while (n > 0);
    return word;
}

// "w0", "w1", ...: words told apart by their number. Appended to "w" rather than
// summed as "w" + std::to_string(n), on which GCC 12 at -O3 warns falsely
// (-Wrestrict) of an overlapping copy.
inline std::string NumberedWord(int n) {
    std::string word = "w";
    word += std::to_string(n);
    return word;
}

inline std::string TextOfWords(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += NthWord(i) + (i % 7 == 6 ? ".\n" : " ");
    }
    return text;
}

// A long word of count letters of alphabet (each a string, UTF-8), varied so that a
// part of it taken from the wrong letter shows.
inline std::string VariedLetters(int count, const std::vector<std::string>& alphabet) {
    std::string word;
    for (int i = 0; i < count; ++i) {
        word += alphabet[static_cast<std::size_t>(i * 7 + i / 13) % alphabet.size()];
    }
    return word;
}
