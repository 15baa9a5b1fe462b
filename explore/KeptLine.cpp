// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/KeptLine.h"

#include "explore/Exploration.h"
#include "model/WordEntry.h"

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

std::uint32_t CKeptLine::Sources() const {
    std::uint32_t sources = 0;
    for (const CKeptWord& word : words) {
        sources |= word.texts;
    }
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
    for (const auto& word : exploration.Lines()[exploration.HoverLine()]) {
        if (word->m_pEntry != nullptr) {
            kept.words.push_back({.text = word->m_pEntry->GetText(),
                                  .pointSize = word->m_pEntry->GetPointSize(),
                                  .colourText = word->m_nText,
                                  .texts = word->m_nTexts});
        }
    }
    return kept;
}
