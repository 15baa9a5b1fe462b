// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "loader/GutenbergText.h"

// The text stream and the tokenizer written as plainly as possible, to hold the real
// ones against.

// The bytes of a file read as text: CR LF becomes LF, and 0x1A ends the text.
inline std::string PlainTranslation(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\x1a'; ++i) {
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
            text.push_back(bytes[i]);
        }
    }
    return text;
}

// What of text is read between Project Gutenberg's marks (GutenbergText.h), for a text
// no longer than GUTENBERG_START_WITHIN: all of it without a start line, else what
// follows the first start line, up to the first end line after it; cut, when given,
// says whether it had a start line.
inline std::string PlainBetweenMarks(std::string_view text, bool* cut = nullptr) {
    std::vector<std::string_view> lines;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t lf = text.find('\n', from);
        const std::size_t end = lf == std::string_view::npos ? text.size() : lf + 1;
        lines.push_back(text.substr(from, end - from));
        from = end;
    }
    std::size_t i = 0;
    while (i < lines.size() && GutenbergMark(lines[i]) != EGutenbergMark::Start) {
        ++i;
    }
    if (cut != nullptr) {
        *cut = i < lines.size();
    }
    if (i == lines.size()) {
        return std::string(text);
    }
    std::string between;
    for (++i; i < lines.size(); ++i) {
        if (lines[i].size() <= GUTENBERG_MARK_MOST &&
            GutenbergMark(lines[i]) == EGutenbergMark::End) {
            break;
        }
        between += lines[i];
    }
    return between;
}

// The lower-cased runs of letters, apostrophes and hyphens of a text, in order.
inline std::vector<std::string> PlainWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char byte : text) {
        if (byte >= 'A' && byte <= 'Z') {
            word.push_back(static_cast<char>(byte - 'A' + 'a'));
        } else if ((byte >= 'a' && byte <= 'z') || byte == '\'' || byte == '-') {
            word.push_back(byte);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}
