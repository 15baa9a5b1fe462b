// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/TextDirection.h"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace {
icu::UnicodeString FromUtf8(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
}
}  // namespace

bool ReadsRightToLeft(std::string_view utf8) {
    const icu::UnicodeString text = FromUtf8(utf8);
    return ubidi_getBaseDirection(text.getBuffer(), text.length()) == UBIDI_RTL;
}

std::vector<std::size_t> OrderOnLine(std::span<const std::string_view> words, bool rightToLeft) {
    if (words.empty()) {
        return {};
    }
    // The words stand as the text had them, a space apart, so that the algorithm
    // resolves a word without a strong character by its neighbours.
    icu::UnicodeString line;
    std::vector<std::int32_t> starts;
    for (const std::string_view word : words) {
        if (!starts.empty()) {
            line.append(u' ');
        }
        starts.push_back(line.length());
        line.append(FromUtf8(word));
    }
    const UBiDiLevel paragraph = rightToLeft ? 1 : 0;
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_open());
    ubidi_setPara(bidi.getAlias(), line.getBuffer(), line.length(), paragraph, nullptr, &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
    if (U_FAILURE(status)) {
        // With valid arguments the algorithm fails only for want of memory.
        throw std::bad_alloc();
    }
    // A word that mixes directions goes with its lowest level, the outer one.
    std::vector<UBiDiLevel> wordLevels(words.size(), paragraph);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::int32_t end = i + 1 < starts.size() ? starts[i + 1] - 1 : line.length();
        if (starts[i] < end) {
            wordLevels[i] = *std::min_element(levels + starts[i], levels + end);
        }
    }
    std::vector<std::int32_t> visual(words.size());
    ubidi_reorderVisual(wordLevels.data(), static_cast<std::int32_t>(words.size()), visual.data());
    std::vector<std::size_t> order(visual.begin(), visual.end());
    if (rightToLeft) {
        std::reverse(order.begin(), order.end());
    }
    return order;
}
