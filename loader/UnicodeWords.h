// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// How many bytes the reader asks for at a time, unless told otherwise.
inline constexpr std::size_t UNICODE_BLOCK_BYTES = 64 * 1024;

// The words of a text under Unicode letters. The bytes are UTF-8 (an invalid
// sequence reads as U+FFFD), or UTF-16 in the byte order of a leading byte-order
// mark, or Windows-1252 when the text's head is mostly not UTF-8 (TextEncoding.h); a
// UTF-8 byte-order mark is skipped, and U+001A ends the text. A text in an encoding
// named by the reader is read in it alone, past a byte-order mark of that encoding,
// and its bytes that the encoding has no character for read as U+FFFD. ICU's word
// break iterator for the root locale cuts it, and each segment whose rule status is
// letter, kana or ideographic is a word, made by UnicodeWord. Plain C++ over ICU.
class CUnicodeWordReader {
public:
    // Reads up to count raw bytes into buffer and returns how many; 0 at the end.
    using ReadBytes = std::function<std::size_t(char* buffer, std::size_t count)>;

    // read is called for blockSize bytes at a time; its exceptions pass through Next.
    // encoding, when not empty, is one of KNOWN_ENCODINGS.
    explicit CUnicodeWordReader(ReadBytes read, std::size_t blockSize = UNICODE_BLOCK_BYTES,
                                std::string encoding = {});
    ~CUnicodeWordReader();
    CUnicodeWordReader(const CUnicodeWordReader&) = delete;
    CUnicodeWordReader& operator=(const CUnicodeWordReader&) = delete;

    // Sets word to the next word of the text; false at its end.
    bool Next(std::string& word);

private:
    class CState;
    std::unique_ptr<CState> m_pState;
};

// A word as the text spells it, in UTF-16, made into the word the model holds:
// U+2019 and U+02BC become the apostrophe, then ICU's full lower-case mapping for
// the root locale, then normalisation form C, held as UTF-8.
std::string UnicodeWord(std::u16string_view spelled);

// The same for a word given in UTF-8 (an invalid sequence reads as U+FFFD).
std::string UnicodeWordFromUtf8(std::string_view spelled);
