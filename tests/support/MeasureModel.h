// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/WordSequence.h"
#include "model/WordTable.h"
#include "support/SeveralTexts.h"
#include "support/ZipfText.h"

// A model of texts with each text's words in order, as a corpus keeps them.
struct MeasureModel {
    explicit MeasureModel(const Texts& texts) : texts(texts) {
        AddTexts(*words, texts, true, &sequences);
    }
    std::uint32_t Entry(const std::string& word) const {
        return static_cast<std::uint32_t>(words->PositionOf(word));
    }
    std::string Word(std::uint32_t entry) const {
        return std::string(words->Entries()[entry]->Text());
    }

    Texts texts;
    std::unique_ptr<CWordTable> words = std::make_unique<CWordTable>();
    std::vector<CWordSequence> sequences;
};

// The hand-worked text: twelve words, "a" five times, "b" three, "c" and "d" twice.
inline const std::vector<std::string> HAND_WORKED = {"a", "b", "a", "c", "b", "a",
                                                     "d", "c", "a", "b", "d", "a"};

// count texts of the given sizes, drawn from one Zipf-like vocabulary, so that words
// and phrases recur and texts differ.
inline Texts ZipfTexts(const std::vector<std::size_t>& sizes, std::size_t vocabulary = 300) {
    CZipfText zipf(vocabulary);
    Texts texts;
    for (const std::size_t size : sizes) {
        std::vector<std::string>& text = texts.emplace_back();
        while (text.size() < size) {
            text.push_back(zipf.NextWord());
        }
    }
    return texts;
}
