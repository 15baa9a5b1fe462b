#include "loader/TextLoader.h"

#include "platform/StdioFile.h"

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
    ReadWords(file);
    m_lines.Layout();
    file.Close();
    return true;
}

void CTextLoader::PlaceWord(std::string_view text, CPlacedWord*& last, int line) {
    m_lines.Place(m_words.AddOccurrence(text, m_pWindow), last, line);
}
