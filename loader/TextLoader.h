#pragma once

#include <string>
#include <utility>

#include "loader/LineTable.h"
#include "loader/UnicodeWords.h"
#include "loader/WordBytes.h"
#include "model/WordTable.h"

class CWnd;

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
    void PlaceWord(std::string text, CPlacedWord*& last, int line);

    // Where the next word of a text goes: WORDS_PER_LINE words to a line.
    struct CNextPlace {
        CPlacedWord* last = nullptr;
        int line = 0;
        int wordsOnLine = 0;
    };
    // Hands word to PlaceWord at place, then moves place on by one word.
    void PlaceNext(std::string word, CNextPlace& place);

    // Cuts everything that stream delivers into lower-cased words and hands each to
    // PlaceWord, WORDS_PER_LINE to a line. Stream has Read(void*, size_t) -> size_t.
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

template <class Stream>
void CTextLoader::ReadWords(Stream& stream) {
    m_words.AddInBulk([&] {
        std::string word;
        CNextPlace place;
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
            PlaceNext(std::exchange(word, {}), place);
        }
        if (!word.empty()) {
            MakeLower(word);
            PlaceNext(std::move(word), place);
        }
    });
}
