// SPDX-License-Identifier: GPL-3.0-or-later
// The view's picture: painted off screen at its zoom or fitted, copied to the window,
// and saved.
#include "explore/DrawExploration.h"
#include "platform/PaintDC.h"
#include "view/PelmarShuffleView.h"
#include "view/PictureFile.h"

namespace {
constexpr COLORREF kBackground = RGB(255, 255, 255);
}  // namespace

void CPelmarShuffleView::SetZoom(double zoom) {
    m_zoom = zoom;
    RedrawWindow();
}

void CPelmarShuffleView::SetFitToWindow(bool fit) {
    m_bFitToWindow = fit;
    RedrawWindow();
}

CPictureGeometry CPelmarShuffleView::Geometry() const {
    return m_bFitToWindow ? CPictureGeometry::Fitted(size()) : CPictureGeometry::Zoomed(m_zoom);
}

const QImage* CPelmarShuffleView::Picture() const {
    return m_pMemDC != nullptr ? &m_pMemDC->Picture() : nullptr;
}

void CPelmarShuffleView::OnFileSavePicture() {
    if (m_pMemDC == nullptr) {
        RedrawWindow();
    }
    if (m_pMemDC != nullptr) {
        // The picture as it stands now: the words go on moving while the dialog is open.
        AskAndSavePicture(this, m_pMemDC->Picture(),
                          SvgPicture(size(), logicalDpiY(), Geometry().ToWindow(),
                                     [this](CDC& dc) { DrawPicture(dc); }));
    }
}

bool CPelmarShuffleView::OnEraseBkgnd(CPaintDC* /*pDC*/) {
    return true;
}

void CPelmarShuffleView::OnDraw(CPaintDC* pDC) {
    if (m_pMemDC == nullptr) {
        m_pMemDC = std::make_unique<CMemDC>(*this);
    }
    {
        const CRect& part = pDC->PaintRect();
        const bool whole =
            part.left <= 0 && part.top <= 0 && part.right >= width() && part.bottom >= height();
        // A whole paint shows whatever the next tick was to show whole.
        m_bRepaintWhole = m_bRepaintWhole && !whole;
        const CMemDC::CPicture picture =
            m_pMemDC->BeginPicture(Geometry().ToWindow(), whole ? nullptr : &part);
        DrawPicture(*m_pMemDC);
    }
    pDC->BitBlt(*m_pMemDC);
    if (!m_strNotice.isEmpty()) {
        pDC->DrawNotice(m_strNotice);
    }
}

void CPelmarShuffleView::DrawPicture(CDC& dc) {
    const CPictureGeometry geometry = Geometry();
    dc.FillSolidRect(geometry.WindowRect(size()), kBackground);
    DrawExploration(dc, *m_pExploration);
    // Words that slid beyond the picture stay out of the white around it.
    for (const CRect& margin : geometry.Margins(size())) {
        dc.FillSolidRect(margin, kBackground);
    }
}
