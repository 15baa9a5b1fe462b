// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFrame.h"

#include <QScreen>
#include <algorithm>
#include <array>
#include <iterator>

#include "app/JournalWnd.h"
#include "app/KeysDlg.h"
#include "app/WordProbabilitiesDlg.h"
#include "app/WordsContextsWnd.h"
#include "platform/Settings.h"
#include "view/PelmarShuffleView.h"

namespace {
// Carries out the main window's commands and keeps its three display states: zoom, full screen and
// Whole Lines. PreCreateWindow reads the zoom and Whole Lines from the settings, and showEvent
// hands them to the view. Later changes go through StepZoom and the two toggles, which use
// ApplyZoom to size the window and scale the view. ApplyZoom does nothing in full screen, so
// leaving full screen calls it again.
constexpr std::array kZoomSteps{100, 125, 150, 200, 250, 300};
}  // namespace

std::vector<int> ZoomSteps(QSize screen) {
    // The first step goes in untested, so the result is never empty and callers may use its front
    // or step back from its end.
    std::vector<int> steps{kZoomSteps.front()};
    for (const int step : kZoomSteps) {
        // Both sides are scaled by 100 to stay in whole numbers. A free area of 1024 x 768 takes
        // 150, as 640 * 150 = 96000 is within 102400 and 480 * 150 = 72000 within 76800, but not
        // 200, as 128000 is too wide.
        if (step > steps.back() && PICTURE_WIDTH * step <= screen.width() * 100 &&
            PICTURE_HEIGHT * step <= screen.height() * 100) {
            steps.push_back(step);
        }
    }
    return steps;
}

QPoint BesidePlace(QRect screen, QRect frame, QSize size, bool rightToLeft) {
    constexpr int kGap = 8;
    int x = 0;
    // QRect::right() is the last pixel inside, hence the + 1 for the edge. A frame at 100, 640
    // wide, has right() 739, so the window would open at 748.
    if (frame.right() + 1 + kGap + size.width() <= screen.right() + 1) {
        x = frame.right() + 1 + kGap;
    } else if (frame.left() - kGap - size.width() >= screen.left()) {
        x = frame.left() - kGap - size.width();
    } else {
        x = rightToLeft ? screen.left() : screen.right() + 1 - size.width();
    }
    // The window lines up with the frame's top, moves up if its bottom would leave the screen, and
    // stops at the screen's top if it is too tall.
    const int y =
        std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - size.height()));
    // A window wider than the screen would get an x left of it in the last case; the left edge
    // wins.
    return {std::max(screen.left(), x), y};
}

bool CMainFrame::OnCmdMsg(unsigned id) {
    if (id == ID_VIEW_PROBABILITIES) {
        OnViewProbabilities();
        return true;
    }
    if (id == ID_VIEW_WORDS_CONTEXTS) {
        OpenTool(m_pWordsContexts);
        return true;
    }
    if (id == ID_VIEW_JOURNAL) {
        OpenTool(m_pJournal);
        return true;
    }
    if (id == ID_HELP_KEYS) {
        OnHelpKeys();
        return true;
    }
    if (id == ID_VIEW_ZOOM_IN || id == ID_VIEW_ZOOM_OUT || id == ID_VIEW_ZOOM_RESET) {
        StepZoom(id == ID_VIEW_ZOOM_IN ? 1 : id == ID_VIEW_ZOOM_OUT ? -1 : 0);
        return true;
    }
    if (id == ID_VIEW_FULL_SCREEN) {
        ToggleFullScreen();
        return true;
    }
    if (id == ID_VIEW_WHOLE_LINES) {
        ToggleWholeLines();
        return true;
    }
    return CFrameWnd::OnCmdMsg(id);
}

bool CMainFrame::LeaveFullScreen() {
    if (!m_bFullScreen) {
        return false;
    }
    ToggleFullScreen();
    return true;
}

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs)) {
        return false;
    }
    // A border and the system menu alone: no minimise or maximise box, no resizing; in
    // Whole Lines, a maximise box and any size.
    m_bWholeLines = CSettings::OfApp().WholeLines();
    cs.flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    cs.flags.setFlag(Qt::WindowMaximizeButtonHint, m_bWholeLines);
    const int zoom = CSettings::OfApp().Zoom();
    // A zoom remembered from a larger screen shows as the largest step this one holds.
    const std::vector<int> steps = ZoomSteps(screen()->availableGeometry().size());
    // A remembered value that is no known step gives 100. Otherwise upper_bound finds the first
    // step above it and prev the largest one not above it: 250 with steps 100, 125 and 150 gives
    // 150. As steps start at 100, prev has an element to go to. The setting itself is not
    // rewritten, so a larger screen can show 250 again.
    m_nZoom = std::find(kZoomSteps.begin(), kZoomSteps.end(), zoom) != kZoomSteps.end()
                  ? *std::prev(std::upper_bound(steps.begin(), steps.end(), zoom))
                  : 100;
    cs.size = QSize(PICTURE_WIDTH, PICTURE_HEIGHT) * ShownScale();
    return true;
}

void CMainFrame::showEvent(QShowEvent* event) {
    if (CPelmarShuffleView* view = View(); view != nullptr && !m_bFullScreen) {
        view->SetZoom(ShownScale());
        view->SetWholeLines(m_bWholeLines);
    }
    // The window opens at the picture's size, which Whole Lines then sets free.
    if (m_bWholeLines && !m_bFullScreen) {
        SetOuterSize(QSize());
    }
    CFrameWnd::showEvent(event);
}

// The dialog lives here rather than in the view, which sits below the dialogs.
void CMainFrame::OnViewProbabilities() {
    const auto* view = dynamic_cast<const CPelmarShuffleView*>(GetActiveView());
    CWordProbabilitiesDlg dialog(this);
    // The dialog points to the view's own words, or to nothing without a view; exec() keeps both
    // in use until the dialog closes.
    dialog.m_pWords = view != nullptr ? &view->Words() : nullptr;
    dialog.exec();
}

void CMainFrame::OnHelpKeys() {
    CKeysDlg(this).exec();
}

CWordsContextsWnd* CMainFrame::WordsContexts() const {
    return m_pWordsContexts;
}

CJournalWnd* CMainFrame::Journal() const {
    return m_pJournal;
}

template <class TTool>
void CMainFrame::OpenTool(QPointer<TTool>& tool) {
    CPelmarShuffleView* view = View();
    if (view == nullptr) {
        return;
    }
    // A QPointer turns null when its window is destroyed, so such a tool is made and placed anew,
    // while one that still exists keeps its place.
    if (tool == nullptr) {
        tool = new TTool(*view, this);
        const CLineTable& lines = view->Lines();
        // The first item of the first line decides the direction; an empty line counts as left to
        // right.
        const bool rightToLeft = !lines[0].empty() && lines[0].front()->m_bRightToLeft;
        tool->move(BesidePlace(screen()->availableGeometry(), frameGeometry(),
                               tool->frameGeometry().size(), rightToLeft));
    }
    tool->show();
    tool->raise();
    tool->activateWindow();
}

void CMainFrame::StepZoom(int direction) {
    const int before = m_nZoom;
    const std::vector<int> steps = ZoomSteps(screen()->availableGeometry().size());
    const auto step = std::find(steps.begin(), steps.end(), m_nZoom);
    // A zoom that is not among this screen's steps, as after a move to a smaller one, also goes
    // back to the first. At either end the zoom stays as it is: from 150 as the last step, +1
    // gives 150 again.
    if (direction == 0 || step == steps.end()) {
        m_nZoom = steps.front();
    } else if (direction > 0 && step + 1 != steps.end()) {
        m_nZoom = *(step + 1);
    } else if (direction < 0 && step != steps.begin()) {
        m_nZoom = *(step - 1);
    }
    CSettings::OfApp().SetZoom(m_nZoom);
    ApplyZoom(before);
    if (CPelmarShuffleView* view = View(); view != nullptr) {
        view->ShowNotice(QString("Zoom %1 %").arg(m_nZoom));
    }
}

void CMainFrame::ApplyZoom(int before) {
    if (m_bFullScreen) {
        return;
    }
    const double scale = ShownScale();
    if (m_bWholeLines) {
        // The window the reader sized grows or shrinks by the step, and the picture
        // fitted to it with it.
        SetOuterSize(QSize());
        // Multiplied before it is divided: 800 x 600 going from 100 to 125 becomes 1000 x 750.
        // When before equals the zoom, the size is unchanged.
        resize(size() * m_nZoom / before);
    } else {
        SetOuterSize(QSize(PICTURE_WIDTH, PICTURE_HEIGHT) * scale);
    }
    // A window that grew keeps on the screen where it can.
    const QRect screen = this->screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // std::clamp needs its upper bound no lower than its lower one. For a frame 1300 wide on a
    // screen of 1280 from 0, the bound would be -20; max raises it to 0, so the title bar's start
    // stays in view.
    move(std::clamp(frame.left(), screen.left(),
                    std::max(screen.left(), screen.right() + 1 - frame.width())),
         std::clamp(frame.top(), screen.top(),
                    std::max(screen.top(), screen.bottom() + 1 - frame.height())));
    if (CPelmarShuffleView* view = View(); view != nullptr) {
        view->SetZoom(scale);
    }
}

void CMainFrame::ToggleFullScreen() {
    // Changed first, because showEvent and ApplyZoom test it: ApplyZoom below would return at once
    // if it were still set on leaving.
    m_bFullScreen = !m_bFullScreen;
    if (m_bFullScreen) {
        // The fixed size would hold the window to its zoom.
        m_normalPos = pos();
        SetOuterSize(QSize());
        showFullScreen();
        // Without a window manager to honour the state, the window covers the screen itself.
        setGeometry(screen()->geometry());
    } else {
        showNormal();
        move(m_normalPos);
        // With the present zoom as the one before, the step is 1: a Whole Lines window keeps its
        // size, and otherwise the fixed size is set again.
        ApplyZoom(m_nZoom);
    }
    if (CPelmarShuffleView* view = View(); view != nullptr) {
        view->SetFitToWindow(m_bFullScreen);
    }
}

void CMainFrame::ToggleWholeLines() {
    m_bWholeLines = !m_bWholeLines;
    CSettings::OfApp().SetWholeLines(m_bWholeLines);
    if (!m_bFullScreen) {
        // A new window flag hides the window until it is shown again.
        setWindowFlag(Qt::WindowMaximizeButtonHint, m_bWholeLines);
        // A maximised window has to return to its normal state before it takes the fixed size.
        if (!m_bWholeLines) {
            showNormal();
        }
        ApplyZoom(m_nZoom);
        show();
    }
    if (CPelmarShuffleView* view = View(); view != nullptr) {
        view->SetWholeLines(m_bWholeLines);
    }
}

// Null when there is no active view or it is of another class, so callers test the result.
CPelmarShuffleView* CMainFrame::View() const {
    return dynamic_cast<CPelmarShuffleView*>(GetActiveView());
}
