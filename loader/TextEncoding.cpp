// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/TextEncoding.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/FileException.h"
#include "platform/StdioFile.h"

namespace {
// The number after a name's last hyphen ("ISO-8859-11": 11); none when something else
// follows it.
std::optional<int> NameNumber(std::string_view name) {
    const std::size_t hyphen = name.rfind('-');
    if (hyphen == std::string_view::npos) {
        return std::nullopt;
    }
    int number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + hyphen + 1, end, number);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return number;
}

// Whether next is the name after name in a numbered series: "ISO-8859-10" after
// "ISO-8859-9".
bool NumberedNext(std::string_view name, std::string_view next) {
    const std::optional<int> number = NameNumber(name);
    return number && NameNumber(next) == *number + 1 &&
           name.substr(0, name.rfind('-')) == next.substr(0, next.rfind('-'));
}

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
    std::vector<std::string> names;
    for (std::size_t first = 0; first < KNOWN_ENCODINGS.size();) {
        std::size_t last = first;
        while (last + 1 < KNOWN_ENCODINGS.size() &&
               NumberedNext(KNOWN_ENCODINGS[last], KNOWN_ENCODINGS[last + 1])) {
            ++last;
        }
        if (last - first >= 2) {
            const std::string_view end = KNOWN_ENCODINGS[last];
            names.push_back(std::string(KNOWN_ENCODINGS[first]) + " to " +
                            std::string(end.substr(end.rfind('-'))));
        } else {
            names.insert(names.end(), KNOWN_ENCODINGS.begin() + first,
                         KNOWN_ENCODINGS.begin() + last + 1);
        }
        first = last + 1;
    }
    std::string list = names.front();
    for (std::size_t i = 1; i < names.size(); ++i) {
        list += (i + 1 == names.size() ? " or " : ", ") + names[i];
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
