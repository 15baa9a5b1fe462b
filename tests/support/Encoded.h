// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

// utf8 in encoding, by ICU's converter, with no byte-order mark; a character that the
// encoding lacks fails the test.
inline std::string Encoded(std::string_view utf8, const std::string& encoding) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(encoding.c_str(), &status);
    // Without this callback ICU would put a substitute for a character the encoding lacks and
    // report success; stopping leaves an error in status.
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    // The length counts UTF-16 units, so three letters get 16 bytes; output needing more sets an
    // error status.
    std::string bytes(static_cast<std::size_t>(text.length()) * 4 + 4, '\0');
    // ICU calls return at once when status already holds a failure, so the one check below also
    // covers an encoding name that did not open.
    const std::int32_t length =
        ucnv_fromUChars(converter, bytes.data(), static_cast<std::int32_t>(bytes.size()),
                        text.getBuffer(), text.length(), &status);
    ucnv_close(converter);
    EXPECT_TRUE(U_SUCCESS(status)) << encoding << ": " << u_errorName(status);
    bytes.resize(static_cast<std::size_t>(std::max(length, 0)));
    return bytes;
}
