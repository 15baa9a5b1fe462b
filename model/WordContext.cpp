// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WordContext.h"

#include <limits>

#include "model/TooManyWords.h"

namespace {
const CWordContext* shownContext = nullptr;
}  // namespace

void CWordContext::CountOneWord() {
    if (m_nTotalWords == std::numeric_limits<std::int32_t>::max()) {
        throw CTooManyWords();
    }
    ++m_nTotalWords;
}

std::uint32_t CWordContext::AddEntry(CWordEntry* entry) {
    m_entries.push_back(entry);
    try {
        CountOneWord();
    } catch (...) {
        m_entries.pop_back();
        throw;
    }
    return static_cast<std::uint32_t>(m_entries.size() - 1);
}

CTotalWordsAdapter::operator std::int32_t() const {
    return shownContext != nullptr ? shownContext->m_nTotalWords : 0;
}

CMeasureWndAdapter::operator CSurfaceSource*() const {
    return shownContext != nullptr ? shownContext->m_pMeasureWnd : nullptr;
}

void ShowWordContext(const CWordContext* context) {
    shownContext = context;
}

void HideWordContext(const CWordContext* context) {
    if (shownContext == context) {
        shownContext = nullptr;
    }
}
