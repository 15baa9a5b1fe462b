/*
 * Lays a word's box around its baseline, from m_y less the ascent down to its full height, and
 * hit-tests points against it; without an entry nothing is hit.
 */
#include "loader/PlacedWord.h"

#include "model/WordEntry.h"

CRect CPlacedWord::GetRect() const {
    if (m_pEntry == nullptr) {
        return {};
    }
    const CSize extent = m_pEntry->GetExtent();
    const int ascent = m_pEntry->GetAscent();
    return {m_x, m_y - ascent, m_x + extent.cx, m_y + extent.cy - ascent};
}

bool CPlacedWord::HitTest(CPoint point) const {
    return m_pEntry != nullptr && GetRect().PtInRect(point);
}
