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
