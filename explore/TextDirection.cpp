// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/TextDirection.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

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
