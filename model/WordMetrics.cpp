// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WordEntry.h"
#include "platform/SurfaceSource.h"

namespace {
// Runs measure(dc) on window's surface with the word's point font selected, and leaves
// the surface as it was. Does nothing without a window.
template <class Measure>
void MeasureInFont(const CWordEntry& entry, CSurfaceSource* window, bool alignLeftTop,
                   Measure measure) {
    if (window == nullptr) {
        return;
    }
    const std::unique_ptr<CDC> dc = window->GetDC();
    const unsigned oldAlign = alignLeftTop ? dc->SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP) : 0;
    CFont font;
    font.CreatePointFont(entry.GetPointSize() * 10, entry.Face(), *dc);
    const CFont oldFont = dc->SelectObject(font);
    measure(*dc);
    if (oldAlign != 0) {
        dc->SetTextAlign(oldAlign);
    }
    dc->SelectObject(oldFont);
}
}  // namespace

int CWordEntry::GetPointSize() const {
    if (m_nCount >= 20) {
        // 12 + floor(1000 * c / T), in exactly these double steps.
        const double share = static_cast<double>(m_nCount) / static_cast<double>(TableTotal());
        const double negativeThousandths = share * -1000.0;
        return 12 - static_cast<int>(negativeThousandths);
    }
    if (m_nCount >= 10) {
        return 18;
    }
    if (m_nCount >= 4) {
        return 16;
    }
    return 8 + 2 * static_cast<int>(m_nCount);
}

CSize CWordEntry::GetExtent() {
    if (m_cx < 0 || m_cy < 0) {
        MeasureExtent();
    }
    return {m_cx, m_cy};
}

int CWordEntry::GetWidth() {
    if (m_cx < 0) {
        MeasureExtent();
    }
    return m_cx;
}

int CWordEntry::GetAscent() {
    if (m_nAscent < 0) {
        MeasureAscent();
    }
    return m_nAscent;
}

int CWordEntry::GetOverhang() {
    if (m_nOverhang < 0) {
        MeasureOverhang();
    }
    return m_nOverhang;
}

void CWordEntry::MeasureExtent() {
    m_cx = m_cy = 0;
    MeasureInFont(*this, m_context.m_pMeasureWnd, true, [this](const CDC& dc) {
        const CSize extent = dc.GetTextExtent(m_strText);
        m_cx = extent.cx;
        m_cy = extent.cy;
    });
}

void CWordEntry::MeasureAscent() {
    m_nAscent = 0;
    MeasureInFont(*this, m_context.m_pMeasureWnd, false,
                  [this](const CDC& dc) { m_nAscent = dc.GetTextAscent(); });
}

void CWordEntry::MeasureOverhang() {
    m_nOverhang = 0;
    MeasureInFont(*this, m_context.m_pMeasureWnd, false,
                  [this](const CDC& dc) { m_nOverhang = dc.GetTextOverhang(m_strText); });
}
