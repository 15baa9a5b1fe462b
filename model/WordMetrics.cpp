// SPDX-License-Identifier: GPL-3.0-or-later
#include <utility>

#include "model/WordEntry.h"
#include "platform/SurfaceSource.h"

namespace {
// Runs measure(dc) on window's surface with the word's point font selected, and leaves
// the surface as it was. Does nothing without a window.
template <class Measure>
void MeasureInFont(const CWordEntry& entry, CSurfaceSource* window, bool alignLeftTop,
                   Measure measure) {
    // The caller has already stored 0, so returning here leaves that as the result.
    if (window == nullptr) {
        return;
    }
    const std::unique_ptr<CDC> dc = window->GetDC();
    // An oldAlign of 0 means either that the alignment was left alone or that it was 0 before. The
    // three flags are themselves 0 in Win32, so neither case needs restoring.
    const unsigned oldAlign = alignLeftTop ? dc->SetTextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP) : 0;
    CFont font;
    // CreatePointFont takes tenths of a point, so 12 points are passed as 120.
    font.CreatePointFont(entry.GetPointSize() * 10, entry.Face(), *dc);
    const CFont oldFont = dc->SelectObject(font);
    measure(*dc);
    if (oldAlign != 0) {
        dc->SetTextAlign(oldAlign);
    }
    // The old font goes back in while font still exists; font is destroyed on return and must not
    // be the selected one then.
    dc->SelectObject(oldFont);
}
}  // namespace

int CWordEntry::GetPointSize() const {
    if (m_nCount >= 20) {
        // 12 + floor(1000 * c / T), in exactly these double steps.
        const double share = static_cast<double>(m_nCount) / static_cast<double>(TableTotal());
        // The cast drops the fraction toward zero: 30 of 4000 words give -7.5, then -7, and so 19
        // points. In a long text the share nears 0, so a count of 20 can come out smaller than the
        // 18 points of a count of 19.
        const double negativeThousandths = share * -1000.0;
        return 12 - static_cast<int>(negativeThousandths);
    }
    if (m_nCount >= 10) {
        return 18;
    }
    if (m_nCount >= 4) {
        return 16;
    }
    // Counts 1, 2 and 3 give 10, 12 and 14.
    return 8 + 2 * static_cast<int>(m_nCount);
}

CSize CWordEntry::GetExtent() {
    const CWordMetrics& metrics = Metrics();
    // A negative value means not yet measured. MeasureExtent writes to the same metrics, so the
    // reference shows the new values below.
    if (metrics.cx < 0 || metrics.cy < 0) {
        MeasureExtent();
    }
    return {metrics.cx, metrics.cy};
}

int CWordEntry::GetWidth() {
    const CWordMetrics& metrics = Metrics();
    if (metrics.cx < 0) {
        MeasureExtent();
    }
    return metrics.cx;
}

int CWordEntry::GetAscent() {
    const CWordMetrics& metrics = Metrics();
    if (metrics.ascent < 0) {
        MeasureAscent();
    }
    return metrics.ascent;
}

int CWordEntry::GetOverhang() {
    const CWordMetrics& metrics = Metrics();
    if (metrics.overhang < 0) {
        MeasureOverhang();
    }
    return metrics.overhang;
}

const CTextRuler& CWordEntry::GetRuler() {
    static const CTextRuler none;
    // Called for its side effect: the measuring that fills in the extent also stores the ruler.
    GetExtent();
    const auto found = m_context.m_rulers.find(m_nPosition);
    return found != m_context.m_rulers.end() ? found->second : none;
}

void CWordEntry::MeasureExtent() {
    CWordMetrics& metrics = Metrics();
    // Zero counts as measured, so without a surface the getters return 0 and do not try again.
    metrics.cx = metrics.cy = 0;
    // A word that no longer has a ruler must not keep the old one, and emplace would not replace
    // it.
    m_context.m_rulers.erase(m_nPosition);
    MeasureInFont(*this, m_context.m_pMeasureWnd, true, [this, &metrics](const CDC& dc) {
        const CSize extent = dc.GetTextExtent(Text());
        metrics.cx = extent.cx;
        metrics.cy = extent.cy;
        if (CTextRuler ruler = dc.GetTextRuler(Text()); !ruler.empty()) {
            m_context.m_rulers.emplace(m_nPosition, std::move(ruler));
        }
    });
}

void CWordEntry::MeasureAscent() {
    CWordMetrics& metrics = Metrics();
    metrics.ascent = 0;
    // The ascent comes from the font alone, so the text is not passed.
    MeasureInFont(*this, m_context.m_pMeasureWnd, false,
                  [&metrics](const CDC& dc) { metrics.ascent = dc.GetTextAscent(); });
}

void CWordEntry::MeasureOverhang() {
    CWordMetrics& metrics = Metrics();
    metrics.overhang = 0;
    MeasureInFont(*this, m_context.m_pMeasureWnd, false, [this, &metrics](const CDC& dc) {
        metrics.overhang = dc.GetTextOverhang(Text());
    });
}
