// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/PlacedWord.h"

#include <cstdint>

#include "model/WordEntry.h"
#include "platform/DC.h"

CRect CPlacedWord::GetRect() const {
    if (m_pEntry == nullptr) {
        return {};
    }
    const CSize extent = m_pEntry->GetExtent();
    const int top = SaturatedInt(std::int64_t{m_y} - m_pEntry->GetAscent());
    return {m_x, top, SaturatedInt(std::int64_t{m_x} + extent.cx),
            SaturatedInt(std::int64_t{top} + extent.cy)};
}

bool CPlacedWord::HitTest(CPoint point) const {
    return m_pEntry != nullptr && GetRect().PtInRect(point);
}

void CPlacedWord::Draw(CDC& dc) const {
    if (m_pEntry == nullptr) {
        return;
    }
    const unsigned oldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const int oldBkMode = dc.SetBkMode(TRANSPARENT);
    CFont font;
    font.CreatePointFont(m_pEntry->GetPointSize() * 10, m_pEntry->Face(), dc);
    const CFont oldFont = dc.SelectObject(font);
    // The ascent comes from the measuring window, as the line's layout did.
    dc.TextOut(m_x, SaturatedInt(std::int64_t{m_y} - m_pEntry->GetAscent()), m_pEntry->Text());
    dc.SelectObject(oldFont);
    if (oldAlign != 0) {
        dc.SetTextAlign(oldAlign);
    }
    dc.SetBkMode(oldBkMode);
}
