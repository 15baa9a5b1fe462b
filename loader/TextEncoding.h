// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// How many of a text's first bytes decide how Unicode letters decode it.
inline constexpr std::size_t ENCODING_HEAD_BYTES = 64 * 1024;

// The encodings that Unicode letters can be told to read a text in, in place of
// telling it from the text's head; ICU's converters know each by this name.
inline constexpr std::array<std::string_view, 25> KNOWN_ENCODINGS = {
    "UTF-8",       "UTF-16LE",    "UTF-16BE",    "Windows-1252", "ISO-8859-1",
    "ISO-8859-2",  "ISO-8859-3",  "ISO-8859-4",  "ISO-8859-5",   "ISO-8859-6",
    "ISO-8859-7",  "ISO-8859-8",  "ISO-8859-9",  "ISO-8859-10",  "ISO-8859-11",
    "ISO-8859-13", "ISO-8859-14", "ISO-8859-15", "KOI8-R",       "Windows-1251",
    "Shift_JIS",   "EUC-JP",      "GB18030",     "Big5",         "EUC-KR"};

// The known encoding that name names, whatever its case and with or without its
// hyphens and underscores ("utf8", "shift-jis"); empty for none.
std::string_view KnownEncoding(std::string_view name);

// The known encodings' names for a message or a usage text, in their order, separated
// by commas and the last by "or"; a series of three or more numbered names is written
// as its first and last ("ISO-8859-1 to -11").
std::string KnownEncodingList();

// The encoding that Unicode letters, told none, read a text that begins with head in:
// empty when a byte-order mark names it or the text is UTF-8, else one of
// KNOWN_ENCODINGS. A text is not UTF-8 when it has no byte-order mark and more than
// half of the runs of non-ASCII bytes in head are not UTF-8: a few bad sequences among
// good ones are a UTF-8 text's faults and stay U+FFFD each. A run that the end of head
// cuts short counts only when head is the whole text. Such a text is read in the known
// encoding that ICU's charset detection names with confidence, ISO-8859-1 as
// Windows-1252, which holds its letters; without a confident answer, in Windows-1252.
std::string_view HeadEncoding(std::string_view head, bool whole);

// Reads a text's first ENCODING_HEAD_BYTES, or all of a shorter one, into buffer
// through read(char*, size_t) -> size_t, reading at most step bytes a call, as often
// as it takes. Returns how many it got; whole says whether that is the whole text.
template <class Read>
std::size_t ReadHead(Read&& read, char* buffer, std::size_t step, bool& whole) {
    std::size_t got = 0;
    whole = false;
    while (got < ENCODING_HEAD_BYTES && !whole) {
        const std::size_t more = read(buffer + got, std::min(step, ENCODING_HEAD_BYTES - got));
        got += more;
        whole = more == 0;
    }
    return got;
}

// The same for the text in the file at path; empty when it cannot be read, or is a
// document (DocumentFormatOf), which is read as UTF-8.
std::string_view FileHeadEncoding(const std::string& path);

// What the reader is told of a text read in encoding, one that HeadEncoding chose:
// "Read as Windows-1252: the text is not UTF-8."
std::string NotUtf8Notice(std::string_view encoding);

// What a head holding NUL bytes is told under either rule: it is no text, and no
// rule reads it.
inline constexpr char NOT_A_TEXT[] = "This is not a text: it holds NUL bytes";
// Whether head is no text: it holds NUL bytes and no byte-order mark names UTF-16.
bool IsNotAText(std::string_view head);
// The same for the text in the file at path; false when it cannot be read, or is a
// document, whose text is read rather than its bytes.
bool FileIsNotAText(const std::string& path);

// Why the byte rule, which keeps to A to Z, misreads a text that begins with head, as
// a sentence without its full stop, or empty when it reads it well: the text begins
// with a UTF-16 or UTF-8 byte-order mark, more than a fifth of its letters lie beyond
// A to Z, or any does, which cuts its word (the first such word named). Unicode
// letters read such a text. A head that IsNotAText is no text
// for either rule: empty.
std::string ByteRuleMisreads(std::string_view head, bool whole);
// The same for the text in the file at path; empty when it cannot be read, or is a
// document.
std::string FileByteRuleMisreads(const std::string& path);
