// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore/PlacedWord.h"

#include <cstdint>

#include "explore/DrawExploration.h"
#include "model/WordEntry.h"
#include "platform/DC.h"

int CPlacedWord::LeftEdge() const {
    return m_bRightToLeft ? SaturatedInt(std::int64_t{PICTURE_WIDTH} - m_x - m_pEntry->GetWidth())
                          : m_x;
}

CRect CPlacedWord::GetRect() const {
    if (m_pEntry == nullptr) {
        return {};
    }
    const CSize extent = m_pEntry->GetExtent();
    const int top = SaturatedInt(std::int64_t{m_y} - m_pEntry->GetAscent());
    const int left = LeftEdge();
    return {left, top, SaturatedInt(std::int64_t{left} + extent.cx),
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
    // The ascent comes from the measuring window, as the line's layout did. The word goes
    // out as one string, so that its letters are shaped and ordered as its script needs;
    // one too long to lay out whole goes with its ruler, so only what is seen is drawn.
    dc.TextOut(LeftEdge(), SaturatedInt(std::int64_t{m_y} - m_pEntry->GetAscent()),
               m_pEntry->Text(), m_pEntry->GetRuler());
    dc.SelectObject(oldFont);
    if (oldAlign != 0) {
        dc.SetTextAlign(oldAlign);
    }
    dc.SetBkMode(oldBkMode);
}
