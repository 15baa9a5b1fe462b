#include "model/WordTable.h"

#include <utility>

CWordTable::~CWordTable() {
    Clear();
}

CWordEntry* CWordTable::AddOccurrence(std::string text, CWnd* window) {
    CWordEntry* entry = FindEntry(text);
    if (entry != nullptr) {
        ++entry->m_nCount;
        ++g_nTotalWords;
    } else {
        entry = m_entries.emplace_back(std::make_unique<CWordEntry>(std::move(text), window)).get();
        m_index.emplace(entry->Text(), entry);
    }
    if (m_pLast != nullptr) {
        entry->AddLink(m_pLast, LINK_PRED);
        m_pLast->AddLink(entry, LINK_SUCC);
    }
    m_pLast = entry;
    return entry;
}

CWordEntry* CWordTable::FindEntry(std::string_view text) const {
    const auto found = m_index.find(text);
    return found != m_index.end() ? found->second : nullptr;
}

void CWordTable::Clear() {
    m_index.clear();
    m_entries.clear();
    m_pLast = nullptr;
    g_nTotalWords = 0;
}
