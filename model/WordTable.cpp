#include "model/WordTable.h"

#include <cstdint>
#include <utility>

CWordTable::~CWordTable() {
    Clear();
}

CWordEntry* CWordTable::AddOccurrence(std::string text, CWnd* window) {
    const std::uint32_t hash = HashOf(text);
    CWordEntry* entry = Find(hash, text);
    if (entry != nullptr) {
        CountOneWord();
        ++entry->m_nCount;
    } else {
        entry = m_entries.emplace_back(std::make_unique<CWordEntry>(std::move(text), window)).get();
        m_index.Insert(hash, m_entries.size() - 1);
    }
    if (m_pLast != nullptr) {
        entry->LinkAfter(m_pLast);
    }
    m_pLast = entry;
    return entry;
}

CWordEntry* CWordTable::FindEntry(std::string_view text) const {
    return Find(HashOf(text), text);
}

CWordEntry* CWordTable::Find(std::uint32_t hash, std::string_view text) const {
    const std::size_t found = m_index.Find(
        hash, [&](std::size_t position) { return m_entries[position]->Text() == text; });
    return found != CPositionIndex::npos ? m_entries[found].get() : nullptr;
}

void CWordTable::Clear() {
    m_index.Clear();
    m_entries.clear();
    m_pLast = nullptr;
    g_nTotalWords = 0;
}
