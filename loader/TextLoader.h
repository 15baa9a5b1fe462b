#pragma once

#include <string>
#include <utility>

#include "loader/LineTable.h"
#include "loader/WordBytes.h"
#include "model/WordTable.h"

class CWnd;

// Reads a text into a word table and a line table: every word of the text goes to
// the table, the first LINE_COUNT * WORDS_PER_LINE are also placed, then laid out.
class CTextLoader {
public:
    // window is the one words are measured on.
    CTextLoader(CWordTable& words, CLineTable& lines, CWnd* window)
        : m_words(words), m_lines(lines), m_pWindow(window) {}

    // False for an empty path or a file that cannot be opened; the tables are then
    // untouched. Otherwise both are cleared and refilled from the file. A read error
    // raises CFileException and leaves what was read so far, not laid out.
    bool LoadText(const std::string& path);

    // Adds one occurrence of text to the word table and, on a shown line, places it
    // right of last.
    void PlaceWord(std::string text, CPlacedWord*& last, int line);

    // Cuts everything that stream delivers into lower-cased words and hands each to
    // PlaceWord, WORDS_PER_LINE to a line. Stream has Read(void*, size_t) -> size_t.
    template <class Stream>
    void ReadWords(Stream& stream);

private:
    CWordTable& m_words;
    CLineTable& m_lines;
    CWnd* m_pWindow;
};

template <class Stream>
void CTextLoader::ReadWords(Stream& stream) {
    m_words.AddInBulk([&] {
        std::string word;
        int line = 0;
        int wordsOnLine = 0;
        CPlacedWord* last = nullptr;
        unsigned char byte = 0;
        while (stream.Read(&byte, 1) == 1) {
            if (IsWordByte(byte)) {
                word.push_back(static_cast<char>(byte));
                continue;
            }
            if (word.empty()) {
                continue;
            }
            MakeLower(word);
            PlaceWord(std::exchange(word, {}), last, line);
            if (++wordsOnLine == WORDS_PER_LINE) {
                ++line;
                wordsOnLine = 0;
                last = nullptr;
            }
        }
        if (!word.empty()) {
            MakeLower(word);
            PlaceWord(std::move(word), last, line);
        }
    });
}
