// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/ShownText.h"

#include <string_view>

#include "model/Utf8Prefix.h"
#include "model/WordEntry.h"

// Turns the words placed on the page into plain text. One function joins the words of a line, and
// the other runs it over the LINE_COUNT lines without a cut.
std::string ShownLineText(const CLineTable& lines, int line, std::size_t maxWordBytes) {
    std::string text;
    for (const auto& word : lines[line]) {
        if (word->m_pEntry == nullptr) {
            continue;
        }
        // Tested on the text, not the index, so a skipped first word leaves no leading space.
        if (!text.empty()) {
            text += ' ';
        }
        const std::string_view whole = word->m_pEntry->Text();
        if (whole.size() <= maxWordBytes) {
            text += whole;
            continue;
        }
        text += Utf8Prefix(whole, maxWordBytes);
        // The ellipsis comes on top of maxWordBytes, which bounds only the word's own part.
        text += "\u2026";
    }
    return text;
}

std::string ShownText(const CLineTable& lines) {
    std::string text;
    for (int line = 0; line < LINE_COUNT; ++line) {
        const std::string words = ShownLineText(lines, line);
        // A short text leaves lines without words, which are no part of its text.
        if (!words.empty()) {
            text += words;
            text += '\n';
        }
    }
    return text;
}
