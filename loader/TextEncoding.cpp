// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/TextEncoding.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucsdet.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "loader/formats/DocumentFormat.h"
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
// nothing when it cannot be read or is a document.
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
        // A document is read as the UTF-8 text its reader extracts, not as its bytes.
        if (DocumentFormatOf(head) != EDocumentFormat::PlainText) {
            return std::nullopt;
        }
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

// Below this confidence, out of 100, ICU's charset detection is a guess: it gives a
// Cyrillic text in any of its encodings about 26, a Latin text misread about 17.
constexpr std::int32_t kConfident = 20;
// Windows-1252, the commonest, stands unless another Latin encoding leads it by this
// much: their letters differ in a few bytes, which a short text may not tell apart.
constexpr std::int32_t kLatinLead = 10;
// Fewer bytes beyond ASCII than this tell no encoding: they stay Windows-1252.
constexpr std::size_t kLeastEvidence = 32;

bool HasByteOrderMark(std::string_view head) {
    return head.starts_with("\xEF\xBB\xBF") || head.starts_with("\xFF\xFE") ||
           head.starts_with("\xFE\xFF");
}

// Whether encoding, a known one, writes a Latin alphabet other than Windows-1252's.
bool IsLatin(std::string_view encoding) {
    constexpr std::array<std::string_view, 8> kLatin = {"ISO-8859-2",  "ISO-8859-3",  "ISO-8859-4",
                                                        "ISO-8859-9",  "ISO-8859-10", "ISO-8859-13",
                                                        "ISO-8859-14", "ISO-8859-15"};
    return std::find(kLatin.begin(), kLatin.end(), encoding) != kLatin.end();
}

// Whether more than half of head's runs of non-ASCII bytes are not UTF-8.
bool MostlyNotUtf8(std::string_view head, bool whole) {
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
        std::size_t judged = end;
        if (end == head.size() && !whole) {
            // The head's end may cut the run's last sequence: judge what comes before it.
            while (judged > i && end - judged < 3 &&
                   (static_cast<unsigned char>(head[judged - 1]) & 0xC0) == 0x80) {
                --judged;
            }
            if (--judged <= i) {
                break;
            }
        }
        ++runs;
        invalid += IsUtf8(head.substr(i, judged - i)) ? 0 : 1;
        i = end;
    }
    return invalid * 2 > runs;
}

// The known encoding that ICU's charset detection names for head with confidence;
// empty for none.
std::string_view DetectedEncoding(std::string_view head) {
    if (static_cast<std::size_t>(std::count_if(
            head.begin(), head.end(), [](char byte) { return !IsAscii(byte); })) < kLeastEvidence) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, decltype(&ucsdet_close)> detector(ucsdet_open(&status),
                                                                              ucsdet_close);
    ucsdet_setText(detector.get(), head.data(), static_cast<std::int32_t>(head.size()), &status);
    std::int32_t found = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &found, &status);
    if (U_FAILURE(status)) {
        return {};
    }
    // The matches come most confident first.
    std::string_view best;
    std::int32_t bestConfidence = 0;
    std::int32_t windows1252 = 0;
    for (std::int32_t i = 0; i < found; ++i) {
        const std::int32_t confidence = ucsdet_getConfidence(matches[i], &status);
        // Hebrew in logical order, "ISO-8859-8-I", has the bytes of ISO-8859-8.
        std::string_view name = ucsdet_getName(matches[i], &status);
        if (name.ends_with("-I")) {
            name.remove_suffix(2);
        }
        std::string_view known = KnownEncoding(name);
        // Windows-1252 holds ISO-8859-1's letters.
        if (known == "ISO-8859-1" || known == "Windows-1252") {
            windows1252 = std::max(windows1252, confidence);
            known = "Windows-1252";
        }
        if (best.empty() && confidence >= kConfident && !known.empty() &&
            !known.starts_with("UTF-")) {
            best = known;
            bestConfidence = confidence;
        }
    }
    return IsLatin(best) && bestConfidence - windows1252 < kLatinLead ? "Windows-1252" : best;
}

std::string_view HeadEncoding(std::string_view head, bool whole) {
    if (HasByteOrderMark(head) || !MostlyNotUtf8(head, whole)) {
        return {};
    }
    const std::string_view detected = DetectedEncoding(head);
    return detected.empty() ? "Windows-1252" : detected;
}

std::string_view FileHeadEncoding(const std::string& path) {
    const auto head = FileHead(path);
    return head ? HeadEncoding(head->first, head->second) : std::string_view();
}

std::string NotUtf8Notice(std::string_view encoding) {
    return "Read as " + std::string(encoding) + ": the text is not UTF-8.";
}

bool IsNotAText(std::string_view head) {
    return !head.starts_with("\xFF\xFE") && !head.starts_with("\xFE\xFF") &&
           head.find('\0') != head.npos;
}

bool FileIsNotAText(const std::string& path) {
    const auto head = FileHead(path);
    return head && IsNotAText(head->first);
}

std::string ByteRuleMisreads(std::string_view head, bool whole) {
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) {
        return "The text is UTF-16";
    }
    if (head.starts_with("\xEF\xBB\xBF")) {
        return "The text is UTF-8, as its byte-order mark says";
    }
    if (IsNotAText(head)) {
        return {};
    }
    const std::string encoding(HeadEncoding(head, whole));
    const icu::UnicodeString text(head.data(), static_cast<std::int32_t>(head.size()),
                                  encoding.empty() ? "UTF-8" : encoding.c_str());
    std::size_t letters = 0;
    std::size_t beyond = 0;
    std::int32_t firstBeyond = -1;
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (u_isalpha(c)) {
            ++letters;
            if (c >= 0x80) {
                ++beyond;
                firstBeyond = firstBeyond < 0 ? i : firstBeyond;
            }
        }
    }
    if (beyond * 5 > letters) {
        return "More than a fifth of the text's letters lie beyond A to Z";
    }
    if (firstBeyond < 0) {
        return {};
    }
    // The whole word that the first such letter stands in, as an example.
    std::int32_t start = firstBeyond;
    while (start > 0 && u_isalpha(text.char32At(text.moveIndex32(start, -1)))) {
        start = text.moveIndex32(start, -1);
    }
    std::int32_t end = firstBeyond;
    while (end < text.length() && u_isalpha(text.char32At(end))) {
        end = text.moveIndex32(end, 1);
    }
    std::string word;
    text.tempSubStringBetween(start, end).toUTF8String(word);
    return "Words such as \u201C" + word + "\u201D are cut at their letters beyond A to Z";
}

std::string FileByteRuleMisreads(const std::string& path) {
    const auto head = FileHead(path);
    return head ? ByteRuleMisreads(head->first, head->second) : std::string();
}
