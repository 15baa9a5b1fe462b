// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WordContext.h"

#include <limits>
#include <stdexcept>

#include "model/TooManyWords.h"

namespace {
// The adapters read through this pointer at each use, so a context must be hidden or replaced here
// before it is destroyed.
const CWordContext* shownContext = nullptr;
}  // namespace

void CWordContext::CountOneWord() {
    // Tested before the increment, because overflowing a signed integer is undefined.
    if (m_nTotalWords == std::numeric_limits<std::int32_t>::max()) {
        throw CTooManyWords();
    }
    ++m_nTotalWords;
}

std::uint32_t CWordContext::AddEntry(CWordEntry* entry, std::string_view text) {
    const std::size_t position = m_entries.size();
    const std::size_t textsBefore = m_texts.size();
    // Subtracting from the limit avoids a sum that could overflow; earlier calls kept textsBefore
    // within it.
    if (text.size() > std::numeric_limits<std::uint32_t>::max() - textsBefore) {
        throw std::length_error("The text's distinct words come to more than 4 GiB.");
    }
    try {
        m_entries.push_back(entry);
        m_texts += text;
        m_textEnds.push_back(static_cast<std::uint32_t>(m_texts.size()));
        // Counted last, so that no later step can fail and require the count to be taken back.
        CountOneWord();
    } catch (...) {
        // Cutting back to the old sizes works whichever step threw.
        m_entries.resize(position);
        m_textEnds.resize(position);
        m_texts.resize(textsBefore);
        throw;
    }
    return static_cast<std::uint32_t>(position);
}

void CWordContext::RemoveLastEntry() {
    // The popped vectors give what follows: the last remaining end is where the removed text
    // began, and the new size is the removed entry's number. At least one entry must exist.
    m_entries.pop_back();
    m_textEnds.pop_back();
    m_texts.resize(m_textEnds.empty() ? 0 : m_textEnds.back());
    m_metrics.erase(static_cast<std::uint32_t>(m_entries.size()));
    m_rulers.erase(static_cast<std::uint32_t>(m_entries.size()));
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
    // Hiding a context that another has already replaced leaves the newer one shown.
    if (shownContext == context) {
        shownContext = nullptr;
    }
}
