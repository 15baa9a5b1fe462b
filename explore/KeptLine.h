// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CExploration;

// A word of a kept line as it was shown: its text, its size in points, the text whose
// colour it was drawn in, and the texts the pairing it was drawn from occurs in.
struct CKeptWord {
    std::string text;
    int pointSize = 0;
    int colourText = 0;  // 0, the first text's black, or an added text's hue
    // Numbers in CKeptLine::texts, ascending.
    std::vector<std::uint32_t> texts{0};
    bool operator==(const CKeptWord&) const = default;
};

// A line as it stood when it was kept: its words in reading order, where it stood
// (page and line from 0), the words of context its neighbours were drawn from, and
// the model's texts by path, the shown one first, that its words' texts count in.
struct CKeptLine {
    std::vector<CKeptWord> words;
    int page = 0;
    int line = 0;
    int context = 1;
    std::vector<std::string> texts;
    bool operator==(const CKeptLine&) const = default;

    // The words separated by single spaces.
    std::string Text() const;
    // The texts that any of its words came from, by number in texts, ascending.
    std::vector<std::uint32_t> Sources() const;
};

// The hovered line of exploration as it stands; none with nothing hovered.
std::optional<CKeptLine> KeepHoveredLine(const CExploration& exploration);
