// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
