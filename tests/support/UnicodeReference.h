// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "loader/UnicodeWords.h"

// The words of a UTF-8 text without a byte-order mark, cut plainly: the whole text
// decoded at once up to U+001A, one break iterator over all of it.
inline std::vector<std::string> ReferenceUnicodeWords(std::string_view utf8) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
    if (const std::int32_t end = text.indexOf(char16_t{0x1A}); end >= 0) {
        text.truncate(end);
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    breaks->setText(text);
    std::vector<std::string> words;
    for (std::int32_t start = breaks->first(), end = breaks->next();
         end != icu::BreakIterator::DONE; start = end, end = breaks->next()) {
        const std::int32_t rule = breaks->getRuleStatus();
        if (rule >= UBRK_WORD_LETTER && rule < UBRK_WORD_IDEO_LIMIT) {
            words.push_back(UnicodeWord(std::u16string_view(
                text.getBuffer() + start, static_cast<std::size_t>(end - start))));
        }
    }
    return words;
}

// The words the reader finds in bytes, read blockSize bytes at a time, in encoding
// when one is named.
inline std::vector<std::string> ReadAll(std::string_view bytes,
                                        std::size_t blockSize = UNICODE_BLOCK_BYTES,
                                        std::string encoding = {}) {
    std::size_t at = 0;
    CUnicodeWordReader reader(
        [&](char* buffer, std::size_t count) {
            count = std::min(count, bytes.size() - at);
            std::memcpy(buffer, bytes.data() + at, count);
            at += count;
            return count;
        },
        blockSize, std::move(encoding));
    std::vector<std::string> words;
    for (std::string word; reader.Next(word);) {
        words.push_back(word);
    }
    return words;
}
