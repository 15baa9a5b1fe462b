#include "view/PelmarShuffleView.h"

#include <QMenu>
#include <chrono>
#include <utility>

#include "loader/Reshuffle.h"
#include "loader/TextLoader.h"
#include "platform/FrameWnd.h"
#include "platform/PaintDC.h"
#include "view/TextLocator.h"

namespace {
constexpr std::chrono::milliseconds kShufflePeriod{20};
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kGreyedText = RGB(200, 200, 200);
}  // namespace

CPelmarShuffleView::CPelmarShuffleView(QWidget* parent, CGivenText* given)
    : CView(parent), m_pGivenText(given) {
    // Every paint covers the whole window: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The window goes first, and with it the timer; then the placed words, while the
// entries they show still exist; the members then go in reverse order: the
// off-screen surface, the lines, the word table.
CPelmarShuffleView::~CPelmarShuffleView() {
    DestroyWindow();
    if (g_pMeasureWnd == this) {
        g_pMeasureWnd = nullptr;
    }
    ClearLines();
}

bool CPelmarShuffleView::LoadText(const std::string& path) {
    return CTextLoader(m_words, m_lines, this).LoadText(path);
}

void CPelmarShuffleView::PlaceWord(std::string text, CPlacedWord*& last, int line) {
    CTextLoader(m_words, m_lines, this).PlaceWord(std::move(text), last, line);
}

void CPelmarShuffleView::ClearLines() {
    m_lines.Clear();
}

void CPelmarShuffleView::Reshuffle(CPlacedWord* word, CRandom& random) {
    ::Reshuffle(word, random);
}

int CPelmarShuffleView::OnCreate() {
    if (CView::OnCreate() == -1) {
        return -1;
    }
    KillTimer(SHUFFLE_TIMER_ID);
    SetTimer(SHUFFLE_TIMER_ID, kShufflePeriod);
    return LocateText(*this, m_pGivenText) ? 0 : -1;
}

void CPelmarShuffleView::OnDestroy() {
    CView::OnDestroy();
    KillTimer(SHUFFLE_TIMER_ID);
}

void CPelmarShuffleView::OnMouseMove(CPoint point) {
    m_pHovered = nullptr;
    m_nHoverLine = -1;
    for (int i = 0; i < LINE_COUNT && m_pHovered == nullptr; ++i) {
        // Each further hit on the line is tested where the reshuffles so far left it.
        for (const auto& word : m_lines[i]) {
            if (word->HitTest(point)) {
                m_pHovered = word.get();
                m_nHoverLine = i;
                Reshuffle(m_pHovered);
                RedrawWindow();
            }
        }
    }
}

void CPelmarShuffleView::OnTimer(unsigned id) {
    if (id == SHUFFLE_TIMER_ID && m_pHovered != nullptr) {
        Reshuffle(m_pHovered);
        RedrawWindow();
    }
}

void CPelmarShuffleView::OnKeyDown(unsigned nChar) {
    if (nChar == VK_F1) {
        m_bFocus = !m_bFocus;
    } else if (nChar == VK_ESCAPE) {
        if (CWnd* main = AfxGetMainWnd(); main != nullptr) {
            main->PostClose();
        }
    }
}

void CPelmarShuffleView::OnContextMenu(CPoint point) {
    CFrameWnd* frame = GetParentFrame();
    if (frame == nullptr) {
        return;
    }
    QMenu menu(this);
    menu.addAction("&Probabilities", [frame] { frame->SendCommand(ID_VIEW_PROBABILITIES); });
    menu.addAction("&About PelmarShuffle...", [frame] { frame->SendCommand(ID_APP_ABOUT); });
    menu.exec(QPoint(point.x, point.y));
}

bool CPelmarShuffleView::OnEraseBkgnd(CPaintDC* /*pDC*/) {
    return true;
}

void CPelmarShuffleView::OnDraw(CPaintDC* pDC) {
    if (m_pMemDC == nullptr) {
        m_pMemDC = std::make_unique<CMemDC>(*this);
    }
    {
        const CMemDC::CPicture picture = m_pMemDC->BeginPicture();
        m_pMemDC->FillSolidRect(GetClientRect(), kBackground);
        const bool greyOthers = m_bFocus && m_nHoverLine > -1;
        m_pMemDC->SetTextColor(greyOthers ? kGreyedText : kText);
        for (int i = 0; i < LINE_COUNT; ++i) {
            DrawLine(i);
        }
        if (greyOthers) {
            // The hovered line again, in black over its grey.
            m_pMemDC->SetTextColor(kText);
            DrawLine(m_nHoverLine);
        }
    }
    pDC->BitBlt(*m_pMemDC);
}

void CPelmarShuffleView::DrawLine(int line) {
    for (const auto& word : m_lines[line]) {
        word->Draw(*m_pMemDC);
    }
}
