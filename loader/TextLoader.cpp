// SPDX-License-Identifier: GPL-3.0-or-later
#include "loader/TextLoader.h"

#include "platform/StdioFile.h"

// Opens the file, empties both tables, cuts the text by the chosen rule and lays out the lines
// last. Either ReadWords goes through AddWords, whose sink calls PlaceWord for each word.
bool CTextLoader::LoadText(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    CStdioFile file;
    if (!file.Open(path)) {
        return false;
    }
    // The placed words go before the entries they show.
    m_lines.Clear();
    m_words.Clear();
    if (m_eRule == EWordRule::Unicode) {
        // The reader pulls its bytes through a reference to file, so it must not outlive file.
        CUnicodeWordReader reader(
            [&file](char* buffer, std::size_t count) { return file.ReadBinary(buffer, count); });
        ReadWords(reader);
    } else {
        ReadWords(file);
    }
    m_lines.Layout();
    file.Close();
    return true;
}

void CTextLoader::PlaceWord(std::string_view text, CPlacedWord*& last, int line) {
    m_lines.Place(m_words.AddOccurrence(text, m_pWindow), last, line);
}

void CTextLoader::ReadWords(CUnicodeWordReader& reader) {
    AddWords([&reader](CWordSink& sink) {
        // One string serves every word, so the view given to Add holds only until the following
        // Next.
        std::string word;
        while (reader.Next(word)) {
            sink.Add(word);
        }
    });
}
