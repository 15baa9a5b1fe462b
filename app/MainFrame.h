#pragma once

#include "platform/FrameWnd.h"

// The main window: 640 x 480 pixels, fixed, with a title bar and a close box only.
// It runs the word probabilities dialog for the view.
class CMainFrame : public CFrameWnd {
public:
    bool OnCmdMsg(unsigned id) override;

protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override;

private:
    void OnViewProbabilities();
};
