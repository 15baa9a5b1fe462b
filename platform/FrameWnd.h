// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/CmdTarget.h"
#include "platform/FrameResources.h"
#include "platform/Wnd.h"

class CDocument;
class CView;

// How a frame window is to be made: its window flags and its outer size (0 x 0 for
// the system's choice).
struct CREATESTRUCT {
    Qt::WindowFlags flags;
    QSize size;
};

// A main frame: a top-level window around one view, with the accelerator table, that
// routes every command to the view, the document, itself and the application in turn.
class CFrameWnd : public QWidget, public CWnd, public CCmdTarget {
public:
    CFrameWnd();

    // Shapes the window, makes its view and creates it. False when either refuses.
    bool LoadFrame(const CFrameResources& resources, CDocument& document,
                   const std::function<CView*(QWidget* parent)>& makeView);

    // Runs command id through the view, the document, this frame and the application,
    // until one handles it. An exception out of a handler is dropped, as for the view's
    // handlers: an accelerator or a menu runs its command from Qt's event loop.
    void SendCommand(unsigned id);
    CView* GetActiveView() const { return m_pView; }
    // Escape: leaves full screen and says so; false, for a frame never full screen.
    virtual bool LeaveFullScreen() { return false; }

    std::unique_ptr<CDC> GetDC() override;
    void PostClose() override;

    // Gives the window a new fixed outer size, kept as the frame's own is; an invalid
    // size sets the size free, for the user to change.
    void SetOuterSize(QSize size);

protected:
    // Fills in the framework's defaults; a derived frame changes them. False cancels
    // the window.
    virtual bool PreCreateWindow(CREATESTRUCT& cs);

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Keeps the outer size where the window system reports a frame, else the client size.
    void FitOuterSize();

    CDocument* m_pDocument = nullptr;
    CView* m_pView = nullptr;  // a child widget
    QSize m_outerSize;
};
