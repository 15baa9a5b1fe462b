// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/WordSequence.h"
#include "model/WordTable.h"
#include "support/GeneratedText.h"

// Texts as lists of words, in the order a table takes them.
using Texts = std::vector<std::vector<std::string>>;

inline std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// count texts of up to longest words each, drawn from a vocabulary of words "w0" to
// "w<vocabulary - 1>": small enough that sequences of words recur.
inline Texts GeneratedTexts(std::uint32_t seed, int count, int vocabulary, std::size_t longest) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> pickWord(0, vocabulary - 1);
    std::uniform_int_distribution<std::size_t> pickLength(0, longest);
    Texts texts(static_cast<std::size_t>(count));
    for (std::vector<std::string>& words : texts) {
        words.resize(pickLength(generator));
        for (std::string& word : words) {
            word = NumberedWord(pickWord(generator));
        }
    }
    return texts;
}

// Adds texts to table, BeginText between them, each one by one or in one bulk; each
// text's words go to sequences as entry positions, when given.
inline void AddTexts(CWordTable& table, const Texts& texts, bool bulk,
                     std::vector<CWordSequence>* sequences = nullptr) {
    for (std::size_t t = 0; t < texts.size(); ++t) {
        if (t > 0) {
            table.BeginText();
        }
        if (sequences != nullptr) {
            sequences->emplace_back();
        }
        const auto add = [&] {
            for (const std::string& word : texts[t]) {
                table.AddOccurrence(word, nullptr);
                if (sequences != nullptr) {
                    sequences->back().Add(static_cast<std::uint32_t>(table.LastPosition()));
                }
            }
        };
        if (bulk) {
            table.AddInBulk(add);
        } else {
            add();
        }
    }
}
