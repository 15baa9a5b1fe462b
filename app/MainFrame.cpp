#include "app/MainFrame.h"

#include "app/WordProbabilitiesDlg.h"
#include "view/PelmarShuffleView.h"

bool CMainFrame::OnCmdMsg(unsigned id) {
    if (id == ID_VIEW_PROBABILITIES) {
        OnViewProbabilities();
        return true;
    }
    return CFrameWnd::OnCmdMsg(id);
}

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs)) {
        return false;
    }
    // A border and the system menu alone: no minimise or maximise box, no resizing.
    cs.flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    cs.size = QSize(640, 480);
    return true;
}

// The dialog lives here rather than in the view, which sits below the dialogs.
void CMainFrame::OnViewProbabilities() {
    const auto* view = dynamic_cast<const CPelmarShuffleView*>(GetActiveView());
    CWordProbabilitiesDlg dialog(this);
    dialog.m_pWords = view != nullptr ? &view->Words() : nullptr;
    dialog.exec();
}
