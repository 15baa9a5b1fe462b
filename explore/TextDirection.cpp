// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/TextDirection.h"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>

#include <cstdint>

bool ReadsRightToLeft(std::string_view utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
    return ubidi_getBaseDirection(text.getBuffer(), text.length()) == UBIDI_RTL;
}
