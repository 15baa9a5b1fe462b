// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/KeptLine.h"

#include <algorithm>

#include "explore/Exploration.h"
#include "model/WordEntry.h"

// Takes a copy of the hovered line out of an exploration and derives from that copy its plain text
// and the texts it drew on. KeepHoveredLine copies strings and numbers and holds no pointer to a
// placed word or entry, so the kept line stays valid after the exploration changes page or goes.
std::string CKeptLine::Text() const {
    std::string text;
    for (const CKeptWord& word : words) {
        if (!text.empty()) {
            text += ' ';
        }
        text += word.text;
    }
    return text;
}

// Gathers every word's numbers, then sorts before unique, which drops only adjacent duplicates:
// words with {0, 2} and {0, 1} give {0, 1, 2}.
std::vector<std::uint32_t> CKeptLine::Sources() const {
    std::vector<std::uint32_t> sources;
    for (const CKeptWord& word : words) {
        sources.insert(sources.end(), word.texts.begin(), word.texts.end());
    }
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    return sources;
}

std::optional<CKeptLine> KeepHoveredLine(const CExploration& exploration) {
    if (exploration.HoverLine() < 0) {
        return std::nullopt;
    }
    CKeptLine kept{.words = {},
                   .page = exploration.Page(),
                   .line = exploration.HoverLine(),
                   .context = exploration.Context(),
                   .texts = exploration.Paths()};
    // With one path each word gets {0}, and the provenance is not asked.
    const bool several = exploration.Paths().size() > 1;
    for (const auto& word : exploration.Lines()[exploration.HoverLine()]) {
        if (word->m_pEntry != nullptr) {
            // A word as its page has it is the first text's.
            kept.words.push_back(
                {.text = word->m_pEntry->GetText(),
                 .pointSize = word->m_pEntry->GetPointSize(),
                 .colourText = word->m_nText,
                 .texts = several && word->m_drawnFrom
                              ? exploration.Corpus().Provenance().TextsOf(*word->m_drawnFrom)
                              : std::vector<std::uint32_t>{0}});
        }
    }
    return kept;
}
