// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "loader/LineTable.h"
#include "loader/UnicodeWords.h"
#include "loader/WordBytes.h"
#include "model/WordTable.h"

class CWnd;
class CWordSink;

// How a text is cut into words: by the ASCII word bytes, or, with Unicode letters,
// by ICU's word segmentation of the decoded text (see UnicodeWords.h).
enum class EWordRule { Bytes, Unicode };

// Reads a text into a word table and a line table: every word of the text goes to
// the table, the first LINE_COUNT * WORDS_PER_LINE are also placed, then laid out.
class CTextLoader {
public:
    // window is the one words are measured on.
    CTextLoader(CWordTable& words, CLineTable& lines, CWnd* window,
                EWordRule rule = EWordRule::Bytes)
        : m_words(words), m_lines(lines), m_pWindow(window), m_eRule(rule) {}

    // False for an empty path or a file that cannot be opened; the tables are then
    // untouched. Otherwise both are cleared and refilled from the file. A read error
    // raises CFileException and leaves what was read so far, not laid out.
    bool LoadText(const std::string& path);

    // Adds one occurrence of text to the word table and, on a shown line, places it
    // right of last.
    void PlaceWord(std::string_view text, CPlacedWord*& last, int line);

    // Runs fill(CWordSink&), which hands the words of one text to the sink in text
    // order, and has the word table settle them in bulk (CWordTable::AddInBulk). Any
    // word rule feeds the model through here. Clears nothing: LoadText clears both
    // tables first and lays the lines out after.
    template <class Fill>
    void AddWords(Fill fill);

    // Cuts everything that stream delivers into lower-cased words by the byte rule
    // and adds them as AddWords does. Stream has Read(void*, size_t) -> size_t.
    template <class Stream>
    void ReadWords(Stream& stream);

    // The same for the words that reader gives, as they come.
    void ReadWords(CUnicodeWordReader& reader);

private:
    CWordTable& m_words;
    CLineTable& m_lines;
    CWnd* m_pWindow;
    EWordRule m_eRule;
};

// Takes the words of one text in text order, each lower-cased and not empty, and
// hands each to CTextLoader::PlaceWord, WORDS_PER_LINE to a line.
class CWordSink {
public:
    explicit CWordSink(CTextLoader& loader) : m_loader(loader) {}

    void Add(std::string_view word) {
        m_loader.PlaceWord(word, m_pLast, m_nLine);
        if (++m_nOnLine == WORDS_PER_LINE) {
            ++m_nLine;
            m_nOnLine = 0;
            m_pLast = nullptr;
        }
    }

private:
    CTextLoader& m_loader;
    int m_nLine = 0;    // rises without bound
    int m_nOnLine = 0;  // words on the current line
    CPlacedWord* m_pLast = nullptr;
};

template <class Fill>
void CTextLoader::AddWords(Fill fill) {
    m_words.AddInBulk([&] {
        CWordSink sink(*this);
        fill(sink);
    });
}

template <class Stream>
void CTextLoader::ReadWords(Stream& stream) {
    AddWords(
        [&](CWordSink& sink) { CutWords(stream, [&](std::string_view word) { sink.Add(word); }); });
}
