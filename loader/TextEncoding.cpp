// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/TextEncoding.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/FileException.h"
#include "platform/StdioFile.h"

namespace {
bool IsUtf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto length = static_cast<std::int32_t>(bytes.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        if (c < 0) {
            return false;
        }
    }
    return true;
}

bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

// The first ENCODING_HEAD_BYTES of the file at path, and whether that is all of it;
// nothing when it cannot be read.
std::optional<std::pair<std::string, bool>> FileHead(const std::string& path) {
    CStdioFile file;
    if (!file.Open(path)) {
        return std::nullopt;
    }
    std::string head(ENCODING_HEAD_BYTES, '\0');
    try {
        bool whole = false;
        head.resize(ReadHead(
            [&file](char* buffer, std::size_t count) { return file.ReadBinary(buffer, count); },
            head.data(), head.size(), whole));
        return std::pair(std::move(head), whole);
    } catch (const CFileException&) {
        return std::nullopt;
    }
}
}  // namespace

std::string_view KnownEncoding(std::string_view name) {
    const std::string given(name);
    for (const std::string_view known : KNOWN_ENCODINGS) {
        // Known names end in a NUL of their own: each is a whole string literal.
        if (ucnv_compareNames(known.data(), given.c_str()) == 0) {
            return known;
        }
    }
    return {};
}

std::string KnownEncodingList() {
    std::string list;
    for (const std::string_view known : KNOWN_ENCODINGS) {
        list += list.empty() ? "" : ", ";
        list += known;
    }
    return list;
}

bool ReadsAsWindows1252(std::string_view head, bool whole) {
    if (head.starts_with("\xEF\xBB\xBF") || head.starts_with("\xFF\xFE") ||
        head.starts_with("\xFE\xFF")) {
        return false;
    }
    std::size_t runs = 0;
    std::size_t invalid = 0;
    for (std::size_t i = 0; i < head.size();) {
        if (IsAscii(head[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < head.size() && !IsAscii(head[end])) {
            ++end;
        }
        if (end == head.size() && !whole) {
            break;
        }
        ++runs;
        invalid += IsUtf8(head.substr(i, end - i)) ? 0 : 1;
        i = end;
    }
    return invalid * 2 > runs;
}

bool FileReadsAsWindows1252(const std::string& path) {
    const auto head = FileHead(path);
    return head && ReadsAsWindows1252(head->first, head->second);
}

std::string ByteRuleMisreads(std::string_view head, bool whole) {
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) {
        return "The text is UTF-16";
    }
    if (head.starts_with("\xEF\xBB\xBF")) {
        return "The text is UTF-8, as its byte-order mark says";
    }
    if (head.find('\0') != head.npos) {
        return "This is not a text: it holds NUL bytes";
    }
    const icu::UnicodeString text(head.data(), static_cast<std::int32_t>(head.size()),
                                  ReadsAsWindows1252(head, whole) ? "windows-1252" : "UTF-8");
    std::size_t letters = 0;
    std::size_t beyond = 0;
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (u_isalpha(c)) {
            ++letters;
            beyond += c >= 0x80 ? 1 : 0;
        }
    }
    return beyond * 5 > letters ? "More than a fifth of the text's letters lie beyond A to Z"
                                : std::string();
}

std::string FileByteRuleMisreads(const std::string& path) {
    const auto head = FileHead(path);
    return head ? ByteRuleMisreads(head->first, head->second) : std::string();
}
