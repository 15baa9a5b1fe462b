// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "loader/UnicodeWords.h"
#include "loader/WordBytes.h"
#include "model/WordTable.h"
#include "model/WordsAhead.h"

class CSurfaceSource;

// How a text is cut into words: by the ASCII word bytes, or, with Unicode letters,
// by ICU's word segmentation of the decoded text (see UnicodeWords.h).
enum class EWordRule { Bytes, Unicode };

// Reads stream to its end and hands each of its words under rule, lower-cased and not
// empty, to add(std::string_view) in text order; an add that returns false ends it
// early. The view is valid during the call only. The byte rule reads the text stream (Read(void*,
// size_t) -> size_t), Unicode letters the bytes as they are in the file (ReadBinary, the same
// shape), in encoding when one is named (one of KNOWN_ENCODINGS). What the stream raises passes
// through, and the word it cut short is dropped.
template <class Stream, class Add>
void ReadWords(Stream& stream, EWordRule rule, Add&& add, const std::string& encoding = {}) {
    if (rule == EWordRule::Bytes) {
        CutWords(stream, add);
        return;
    }
    CUnicodeWordReader reader(
        [&stream](char* buffer, std::size_t count) { return stream.ReadBinary(buffer, count); },
        UNICODE_BLOCK_BYTES, encoding);
    std::string word;
    while (reader.Next(word) && HandOn(add, word)) {
    }
}

// The words of text, a reader's query, cut and folded under rule as a file's are.
std::vector<std::string> WordsOf(std::string_view text, EWordRule rule);

// Whether the file at path holds a word under Unicode letters. False, too, when it
// cannot be opened or read, or is no text (FileIsNotAText).
bool FileHasUnicodeWords(const std::string& path);

// Reads every word of stream under rule (and encoding, as ReadWords) into words, settled
// in bulk (CWordTable::AddInBulk), and hands the entry of each occurrence to
// added(CWordEntry*) in text order. window goes to the entries made, to measure them.
template <class Stream, class Added>
void ReadIntoTable(Stream& stream, EWordRule rule, CWordTable& words, CSurfaceSource* window,
                   Added&& added, const std::string& encoding = {}) {
    words.AddInBulk([&] {
        CWordsAhead ahead(words, window);
        try {
            ReadWords(
                stream, rule, [&](std::string_view word) { ahead.Take(word, added); }, encoding);
        } catch (...) {
            // What was read before the stream failed counts, as if added at once.
            ahead.Finish(added);
            throw;
        }
        ahead.Finish(added);
    });
}
