// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

#include "platform/FrameWnd.h"

class CJournalWnd;
class CPelmarShuffleView;
class CWordsContextsWnd;

// The zoom steps in percent, of 100, 125, 150, 200, 250 and 300, at which a screen
// whose free area is `screen` shows the whole picture unfitted: 100 always.
std::vector<int> ZoomSteps(QSize screen);

// Where a window of size opens beside the main window at frame on a screen whose free
// area is screen: right of it, else left of it, where there is room; else over the
// side its lines do not start from, the right for lines from left to right.
QPoint BesidePlace(QRect screen, QRect frame, QSize size, bool rightToLeft);

// The main window: 640 x 480 pixels at 100 %, fixed, with a title bar and a close box
// only; in Whole Lines, of any size, with a maximise box. It zooms the whole picture in steps,
// remembered in the settings, and shows it full screen on request. It runs the word probabilities
// and the keys dialogs for the view.
class CMainFrame : public CFrameWnd {
public:
    bool OnCmdMsg(unsigned id) override;
    bool LeaveFullScreen() override;

    // The zoom in percent, one of the steps this screen shows.
    int Zoom() const { return m_nZoom; }
    // The zoom as shown.
    double ShownScale() const { return m_nZoom / 100.0; }
    bool FullScreen() const { return m_bFullScreen; }
    bool WholeLines() const { return m_bWholeLines; }
    // The Words and Contexts window, once opened.
    CWordsContextsWnd* WordsContexts() const;
    // The Journal window, once opened.
    CJournalWnd* Journal() const;

protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnViewProbabilities();
    void OnHelpKeys();
    // Words and Contexts and the Journal: a tool window of the view's, made at the
    // first request beside this window, and shown.
    template <class TTool>
    void OpenTool(QPointer<TTool>& tool);
    // One step up (+1) or down (-1) the zoom steps, or back to 100 % (0); the zoom
    // is remembered and told on the picture.
    void StepZoom(int direction);
    // Sizes the window and scales the view for the zoom, which was before: the picture's
    // size at the zoom, or in Whole Lines the window's own size by the step. Full
    // screen, nothing changes.
    void ApplyZoom(int before);
    void ToggleFullScreen();
    // Whole Lines on or off, remembered: a window of any size, with a maximise box, or
    // the picture's fixed size again.
    void ToggleWholeLines();
    CPelmarShuffleView* View() const;

    int m_nZoom = 100;
    bool m_bFullScreen = false;  // asked for; a window system may not report the state
    bool m_bWholeLines = false;
    QPoint m_normalPos;  // where the window stood before full screen
    QPointer<CWordsContextsWnd> m_pWordsContexts;
    QPointer<CJournalWnd> m_pJournal;
};
