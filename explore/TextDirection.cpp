// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/TextDirection.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <new>

#include "model/Utf8Prefix.h"

namespace {
// A word's level comes from its first few thousand characters: no line shows more of
// one, and a megabyte word would otherwise be converted whole at every layout.
constexpr std::size_t kOrderedWordBytes = 4096;

icu::UnicodeString WordStart(std::string_view utf8) {
    const std::string_view start = Utf8Prefix(utf8, kOrderedWordBytes);
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(start.data(), static_cast<std::int32_t>(start.size())));
}
}  // namespace

bool ReadsRightToLeft(std::string_view utf8) {
    // The first strong character decides, as ubidi_getBaseDirection has it; a long word
    // is not read past it.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int64_t>(utf8.size());
    for (std::int64_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        switch (u_charDirection(c)) {
            case U_LEFT_TO_RIGHT:
                return false;
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
                return true;
            default:
                break;
        }
    }
    return false;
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
        line.append(WordStart(word));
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
